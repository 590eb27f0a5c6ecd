#pragma once
// What the campaign screens share: the stars a chapter lights, the zones
// screen's path of slots, its arrows and its container, the label looks, and
// the vitality purchase that the bottom bars open, and how their views load
// their layouts.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Subscription.h"
#include "platform/engine/Color.h"
#include "platform/engine/Geometry.h"

#include "platform/engine/Node.h"

namespace plat::ui {
class Text;
}

namespace varo {
class WidgetStore;
}

namespace varo::pve {

inline constexpr plat::Color kGreen{101, 173, 34};
inline constexpr plat::Color kOpenName{241, 255, 200};
inline constexpr float kTitleBarHeight = 105;
inline constexpr float kTabBarHeight = 87;
inline constexpr double kFillInterval = 0.03;
inline constexpr float kCellWidth = 220;
inline constexpr float kCellHeight = 115;
inline constexpr int kOperator[4] = {0, 1, 2, 1};
inline constexpr float kContainerWidth = 960;
inline constexpr float kContainerHeight = 2048;

// 3 at the total, 2 from two thirds, 1 from one third, else 0 (exact
// comparisons); a chapter without zones lights none.
int litStars(int64_t stars, int64_t total);
// The centre of a zone pin's slot, in the container (y upwards).
plat::Vec2 slotCentre(int slot);
// The rotation (clockwise) of the arrow into a slot from the one before.
float arrowRotation(int slot);
// The zones screen's container for that many open zones and that view.
plat::Size containerSize(int64_t openCount, plat::Size view);

// A black outline of 1 point.
void outline(plat::ui::Text& label);

// The layout's root with every named widget of it in `widgets`; null, logged
// against the store's owner, when the layout cannot be read (the view stays
// empty). The caller places the root.
plat::Node::Ptr loadLayout(const char* file, WidgetStore& widgets);

// The march into a zone of a chapter; a tip instead when the player holds
// less than the zone's entry takes.
void enterZone(int64_t chapterID, int64_t zoneID);

// The vitality purchase of the campaign's bottom bars: a confirmation
// window whose confirm sends the purchase; the node that opened it ignores
// taps until the server answers, so that one tap buys once.
class VitalityPurchase {
public:
    void open(plat::Node& opener);
    bool waiting() const { return answer_.active(); }
    void cancel();

private:
    void hold(bool held);
    std::weak_ptr<plat::Node> opener_;
    plat::Subscription answer_;
};

// The vitality of the campaign's bottom bars: the named label shows the
// player's vitality, kept current while the bar is on the stage (`start` on
// enter, `stop` on exit, `end` on cleanup), and `buy` opens the purchase.
class VitalityCounter {
public:
    // The store must outlive the counter (a member declared before it).
    VitalityCounter(const WidgetStore& widgets, const char* label) : widgets_(widgets), label_(label) {}
    void refresh();
    void start();
    void stop() { listener_.cancel(); }
    void end();
    void buy(plat::Node& opener) { purchase_.open(opener); }
    const VitalityPurchase& purchase() const { return purchase_; }

private:
    const WidgetStore& widgets_;
    const char* label_;
    plat::Subscription listener_;
    VitalityPurchase purchase_;
};

}  // namespace varo::pve
