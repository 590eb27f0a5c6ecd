#pragma once
// The pop-up of a timed monster: its health, the time it stays, its reward
// icons (those it has, up to two), rally, attack and the description window.
#include <cstdint>
#include <memory>

#include "app/command/MapBlockRow.h"
#include "app/kit/window/WindowBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace varo {

class TimedMonsterLayer : public WindowBase {
public:
    static constexpr const char* kName = "TimedMonsterLayer";
    static constexpr const char* kLayout = "sjdt_tan_chu_kuang2.json";
    static constexpr int kZOrder = 100;
    static constexpr int kRewardIcons = 2;
    static std::shared_ptr<TimedMonsterLayer> create(const BlockRow& row);

    const WidgetStore& widgets() const { return widgets_; }
    // Seconds left as last drawn.
    int64_t secondsLeft() const { return shownLeft_; }
    bool ticking() const { return timer_.active(); }
    void btnMoreInfo();

private:
    friend plat::NodeMaker;
    TimedMonsterLayer() = default;
    void init(const BlockRow& row);
    // Mirrors the layout in the Arabic version, once it is loaded.
    void layOutForReading();
    void showRewards();
    void tick();
    void onCleanup() override;

    WidgetStore widgets_{kName};
    BlockRow row_;
    // The remaining seconds a record said and when it was read: the label
    // counts down from there, and a newer record of the tile starts it anew.
    int64_t baseLeft_ = 0;
    double baseAt_ = 0;
    int64_t shownLeft_ = 0;
    plat::Subscription timer_;
};

}  // namespace varo
