#pragma once
// The slot machine: a reel with one row a wheel of the wheel list. A paid
// spin lets the server select a wheel; the reel then runs row by row and
// slows to a stop with that wheel's row on the landing line (the third row
// from the bottom). Once a wheel is selected, the enter button opens its
// circle roulette. Fewer than three wheels build no reel (the spin stays
// off); a refused spin gives the buttons back.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/models/activity/RouletteMgr.h"
#include "app/views/lottery/RedPackWindows.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace varo {

class SlotMachineItem : public plat::ui::Layout {
    friend plat::NodeMaker;

public:
    static constexpr float kWidth = 454, kHeight = 97;
    static std::shared_ptr<SlotMachineItem> create(const RouletteMgr::Wheel& wheel, int64_t position,
                                                   int64_t threshold);
    int64_t getItemPos() const { return position_; }
    int64_t getItemWheelID() const { return wheel_.index; }
    // Plays the landing sound when the wheel's draw costs at least the threshold.
    bool playGoodiesSound() const;

private:
    SlotMachineItem() = default;
    void init();
    void addIcons();
    RouletteMgr::Wheel wheel_;
    int64_t position_ = 0;
    int64_t threshold_ = 0;
};

// Every wheel with its rewards, the dearest draw first.
class SlotMachineRewardLayer : public RedPackWindow {
public:
    static std::shared_ptr<SlotMachineRewardLayer> create();
    // The wheels in the order shown.
    const std::vector<int64_t>& order() const { return order_; }

private:
    friend plat::NodeMaker;
    void init();
    SlotMachineRewardLayer() = default;
    std::vector<int64_t> order_;
};

class SlotMachineController : public SimpleControllerBase {
public:
    static std::shared_ptr<SlotMachineController> create();
    WidgetStore& widgets() { return widgets_; }
    bool reelBuilt() const { return !rows_.empty(); }
    bool running() const { return running_; }
    int64_t landing() const { return landing_; }
    // The wheel of the row on the landing line; 0 without a reel.
    int64_t landedWheel() const;
    size_t stepsOfLastSpin() const { return lastSteps_; }
    void tapSpin();
    void tapEnter();
    void tapRewardList();

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    SlotMachineController() : SimpleControllerBase("SlotMachineController") {}
    void init();
    void initView();
    void refreshView();
    void resultBack();
    void runStep(size_t step);
    void stop();

    std::vector<SlotMachineItem*> rows_;  // by reel position, from 1
    plat::Node* inner_ = nullptr;
    std::array<plat::Node*, 2> bulbs_{};  // left, right
    int64_t bottom_ = 0;
    int64_t landing_ = 0;
    float nextPos_ = 0;
    float topPosY_ = 0;
    std::vector<double> steps_;
    size_t lastSteps_ = 0;
    bool running_ = false;
    plat::Subscription stepTimer_;
    bool sheet_ = false;
};

}  // namespace varo
