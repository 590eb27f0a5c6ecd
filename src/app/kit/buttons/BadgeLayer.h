#pragma once
// The count badge of tabs, menu rows and buttons: a small red circle with a
// number. Owners create one on the first positive count and remove it when
// the count drops to 0 or below (BadgeSlot does both).
#include <functional>
#include <memory>

#include "platform/engine/Node.h"

namespace plat::ui {
class Text;
}

namespace varo {

class BadgeLayer : public plat::Node {
public:
    static constexpr const char* kLayout = "badge.json";
    // The hop cycle of runTipAction: a pause, then four hops up and down.
    static constexpr double kTipPause = 5, kHopUp = 0.5, kHopDown = 0.25;
    static constexpr float kHopHeight = 10;
    static constexpr int kHops = 4;
    static constexpr int kTipActionTag = 0x6a6f;

    static std::shared_ptr<BadgeLayer> create();

    // The count's decimal text; neither capped nor hidden at 0.
    void setCount(long long count);
    // Repeats for ever: a wait of 5 s, then four hops of 10 up in 0.5 s and
    // down in 0.25 s. Only the inner layout moves; calling it again restarts
    // the cycle from the ground.
    void runTipAction();

    plat::Node* inner() const { return inner_.get(); }
    plat::ui::Text* countLabel() const { return count_; }

private:
    BadgeLayer() = default;
    plat::Node::Ptr inner_;
    plat::ui::Text* count_ = nullptr;
};

// A badge that exists exactly while its count is positive: created on the
// first positive count as a child of the holder (placed by the owner's
// function), updated by later ones, removed by a count of 0 or less.
class BadgeSlot {
public:
    using Place = std::function<void(BadgeLayer& badge, plat::Node& holder)>;
    void setCount(plat::Node& holder, long long count, const Place& place, int zOrder = 0);
    BadgeLayer* badge() const { return badge_.lock().get(); }

private:
    std::weak_ptr<BadgeLayer> badge_;
};

// A hopping count badge (runTipAction) that its owner shows or hides, a
// count of 0 included: created centred at `at` in the holder on its first
// show; a hide keeps it, hidden and brought back to the ground.
class TipBadgeSlot {
public:
    void show(plat::Node& holder, long long count, plat::Vec2 at, int zOrder = 10);
    void hide();
    BadgeLayer* badge() const { return badge_.lock().get(); }

private:
    std::weak_ptr<BadgeLayer> badge_;
};

}  // namespace varo
