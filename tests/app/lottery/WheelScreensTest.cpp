// The hub and the wheel screens over the demo account, for what their
// journey does not reach: the more-info window opens once; fewer than
// three wheels build no reel and leave the spin off; a refused draw clears
// the turning flag and gives the draw back; take-all asks first only above
// the draws of what is left.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/activity/RouletteMgr.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/support/MainSceneJourney.h"
#include "app/support/OpenScreen.h"
#include "app/support/ScreenFixture.h"
#include "app/views/lottery/CircelRouletteController.h"
#include "app/views/lottery/GoblinShopController.h"
#include "app/views/lottery/SlotMachineController.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Director.h"

namespace {

using plat::Record;
using varo::RouletteMgr;
namespace gc = varo::globalcmd;

Record wheelRecord(int64_t index, int64_t cost, int64_t allCost) {
    Record list = Record::array();
    for (int i = 0; i < 10; ++i) list.push_back({{"reward", {{"key", 20000}, {"value", 1}}}, {"rewardFlag", i < 5}});
    return {{"index", index},
            {"cost", {{"key", 342}, {"value", cost}}},
            {"allCost", {{"key", 342}, {"value", allCost}}},
            {"wheelRewardList", list}};
}

class WheelScreens : public testutil::ScreenFixture {
protected:
    void SetUp() override {
        testutil::useShippedTexts();
        loadDemoCity();
    }
    void TearDown() override {
        kit.scene().removeAllChildren();
        varo::CircelRouletteController::isCircleRuning = false;
    }
    RouletteMgr& roulette() { return varo::mgr<RouletteMgr>(); }
};

TEST_F(WheelScreens, TheMoreInfoWindowOpensOnce) {
    auto hub = testutil::openAsTheStackDoes(kit, varo::GoblinShopController::create());
    hub->tapMoreInfo();
    hub->tapMoreInfo();
    size_t windows = 0;
    for (const auto& child : plat::Director::shared().getRunningScene()->getChildren())
        if (child->getTag() == varo::GoblinShopController::kMoreInfoTag) ++windows;
    EXPECT_EQ(windows, 1u);
    const auto rows = hub->rowNames();
    EXPECT_EQ(rows.front(), "blank");
    EXPECT_EQ(rows.back(), "panel_more_info");
}

TEST_F(WheelScreens, TwoWheelsBuildNoReelAndLeaveTheSpinOff) {
    roulette().SlotMachineDataBack(
        {{"err", 0}, {"wheelList", Record::array({wheelRecord(1, 20, 100), wheelRecord(2, 30, 100)})}});
    auto slot = testutil::openAsTheStackDoes(kit, varo::SlotMachineController::create());
    EXPECT_FALSE(slot->reelBuilt());
    EXPECT_FALSE(slot->widgets().get<varo::UIPushButton>("btn_start")->isButtonEnabled());
    slot->tapSpin();
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_TRUE(receivedFor(gc::CMD_ROULETTE_MODULE, gc::CTS_GET_SINGLE_WHEEL).empty());
    EXPECT_EQ(log.count("2 wheels build no reel"), 1u);
}

TEST_F(WheelScreens, ARefusedDrawClearsTheFlagAndTakeAllAsksOnlyAboveTheDraws) {
    // Five rewards left at 30 a draw: 150 takes all at once, 151 asks first.
    struct Case {
        int64_t allCost;
        bool asks;
    } cases[] = {{150, false}, {151, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.allCost);
        roulette().SlotMachineDataBack(
            {{"err", 0}, {"ID", 1}, {"wheelList", Record::array({wheelRecord(1, 30, c.allCost)})}});
        kit.scene().removeAllChildren();
        varo::CircelRouletteController::isCircleRuning = false;
        auto circle = testutil::openAsTheStackDoes(kit, varo::CircelRouletteController::create());
        ASSERT_EQ(circle->shownPlaces().size(), 5u);
        const size_t before = receivedFor(gc::CMD_ROULETTE_MODULE, gc::CTS_GET_WHEEL_ALL_REWARD).size();
        circle->getAllRewardCallBack();
        EXPECT_EQ(kit.find("SimpleWindow") != nullptr, c.asks);
        if (!c.asks) {
            EXPECT_TRUE(varo::CircelRouletteController::isCircleRuning);
            EXPECT_TRUE(waitForRequests(gc::CMD_ROULETTE_MODULE, gc::CTS_GET_WHEEL_ALL_REWARD, before + 1));
            continue;
        }
        // A draw the server refuses: the flag clears and the draw comes back.
        circle->startCircling();
        EXPECT_TRUE(varo::CircelRouletteController::isCircleRuning);
        EXPECT_FALSE(circle->widgets().get<varo::UIPushButton>("btn_start")->isButtonEnabled());
        roulette().StartLottoBack({{"err", 1701}});
        EXPECT_FALSE(varo::CircelRouletteController::isCircleRuning);
        EXPECT_TRUE(circle->widgets().get<varo::UIPushButton>("btn_start")->isButtonEnabled());
        EXPECT_EQ(receivedFor(gc::CMD_ROULETTE_MODULE, gc::CTS_GET_WHEEL_ALL_REWARD).size(), before)
            << "nothing sent before the confirmation";
    }
}

TEST_F(WheelScreens, TheRewardListShowsTheDearestWheelFirst) {
    roulette().SlotMachineDataBack(
        {{"err", 0},
         {"wheelList", Record::array({wheelRecord(1, 20, 100), wheelRecord(2, 40, 100), wheelRecord(3, 30, 100)})}});
    auto list = kit.show(varo::SlotMachineRewardLayer::create());
    EXPECT_EQ(list->order(), (std::vector<int64_t>{2, 3, 1}));
}

}  // namespace
