// A player's roads to the lottery and back, over loopback to the demo
// account: from the goblin shop's bet to the roulette, a chip spin that
// lands on the server's cell and its prize window, and back; the goblin
// shop in the city, its hub to the slot machine, whose spin lands on the server's wheel,
// into its circle roulette, a draw that turns onto the won place while the
// gains toast keeps quiet, and back twice to the hub.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/lottery/LotteryRoads.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/activity/RouletteMgr.h"
#include "app/scenes/ScreenFeedbackHost.h"
#include "app/support/MainSceneJourney.h"
#include "app/util/I18n.h"
#include "app/views/lottery/CircelRouletteController.h"
#include "app/views/lottery/GoblinShopController.h"
#include "app/views/lottery/LotteryRules.h"
#include "app/views/lottery/RouletteController.h"
#include "app/views/lottery/SlotMachineController.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Director.h"

namespace {

namespace gc = varo::globalcmd;
using testutil::firstOf;
using testutil::namedIn;

constexpr int64_t kGoblinShopSlot = 2012;  // the demo city's goblin shop

class LotteryJourneys : public testutil::LotteryRoads<testutil::MainSceneJourney> {};

TEST_F(LotteryJourneys, TheGoblinShopsBetLeadsToTheRouletteWhoseSpinLandsOnTheServersCell) {
    enterMainScene();
    closeTips();
    // The road's first step waits for the roulette's prizes, and its last for all sixteen cells.
    walk(toTheLuckyRoulette());
    // A fatal assertion inside walk() returns from walk() only, so the test has to stop itself
    // before it uses a screen that never opened.
    if (HasFatalFailure() || IsSkipped()) return;
    auto* roulette = top<varo::RouletteController>();
    tapNode(roulette->widgets().get("btn_lucky"));
    ASSERT_TRUE(roulette->spinning());
    auto* scene = plat::Director::shared().getRunningScene();
    // The prize window marks the end of the spin. Before it, the highlight is still passing over
    // other cells, so the cell is compared only after this wait.
    ASSERT_TRUE(settleUntil([&] { return firstOf<varo::RouletteBaseRewardWin>(scene) != nullptr; }));
    EXPECT_EQ(roulette->highlighted(), 5) << "the reply's cell";
    EXPECT_EQ(
        sentBodies(gc::CMD_ROULETTE_MODULE, gc::CTS_BEGIN_RAND_ROULETTE, "tutorial.RoulettePB").at(0)["rewardType"],
        varo::RouletteMgr::RouletteBase);
    // The reward request goes over loopback, so it is awaited at the server before the prize
    // window is tapped away.
    ASSERT_TRUE(
        settleUntil([&] { return !receivedFor(gc::CMD_ROULETTE_MODULE, gc::CTS_GET_ROULETTE_REWARD).empty(); }));
    tapNode(firstOf<varo::RouletteBaseRewardWin>(scene));
    settle(0.3);
    EXPECT_EQ(firstOf<varo::RouletteBaseRewardWin>(scene), nullptr);
    back();
    EXPECT_EQ(topScreen(), "GoblinShopController");
    back();
    // An empty name means no screen is left over the city.
    EXPECT_EQ(topScreen(), "");
}

TEST_F(LotteryJourneys, TheGoblinShopLeadsToTheSlotMachineAndItsCircleDrawAndBack) {
    // Each draw gives the low end of its range, so what is drawn through this source is the same
    // in every run. Source and feedback host are set for the whole process and are put back at the
    // end of the test.
    varo::lottery::setDrawSource([](int64_t low, int64_t) { return low; });
    varo::Feedback::setHost(&varo::screenFeedbackHost());
    enterMainScene();
    closeTips();
    // The wheel data comes in after the scene is entered, so the shop is tapped only once it is
    // there.
    ASSERT_TRUE(settleUntil([] { return varo::mgr<varo::RouletteMgr>().isWheelDataBack(); }));
    tapNode(cityBuilding(kGoblinShopSlot)());
    ASSERT_TRUE(settleUntil([&] { return topScreen() == "GoblinShopController"; }));
    tapNode(seen("GoblinShopItem_37778"));
    ASSERT_TRUE(settleUntil([&] { return topScreen() == "SlotMachineController"; }));
    auto* slot = top<varo::SlotMachineController>();
    ASSERT_TRUE(slot->reelBuilt());
    EXPECT_FALSE(slot->widgets().get<varo::UIPushButton>("btn_enter")->isButtonEnabled()) << "no wheel selected yet";
    tapNode(slot->widgets().get("btn_start"));
    // Waits for the start before the end: a machine that has not begun yet is not running either,
    // and the next wait alone would pass at once.
    ASSERT_TRUE(settleUntil([&] { return slot->running(); }));
    ASSERT_TRUE(settleUntil([&] { return !slot->running(); }, 20));
    EXPECT_EQ(slot->landedWheel(), 2) << "the server's wheel on the landing line";
    // The landed wheel is what turns the enter button on; it was off before the spin.
    ASSERT_TRUE(slot->widgets().get<varo::UIPushButton>("btn_enter")->isButtonEnabled());

    tapNode(slot->widgets().get("btn_enter"));
    ASSERT_TRUE(settleUntil([&] { return topScreen() == "CircelRouletteController"; }));
    auto* circle = top<varo::CircelRouletteController>();
    ASSERT_EQ(circle->shownPlaces().size(), 10u);
    tapNode(circle->widgets().get("btn_start"));
    // Checked before the wait for the turn: the toast has to be quiet from the tap on, or it could
    // show the gain before the pointer stops.
    EXPECT_TRUE(varo::Feedback::isCircleRouletteRunning()) << "the gains toast keeps quiet";
    // Start, then end, as with the slot machine, so that the pointer is read only after a turn
    // that took place.
    ASSERT_TRUE(settleUntil([&] { return circle->turning(); }));
    EXPECT_EQ(circle->lastTurnPlaces(), 28) << "from place 1 to 3 with 10 extra";
    ASSERT_TRUE(settleUntil([&] { return !circle->turning(); }, 10));
    EXPECT_EQ(circle->pointer(), 3);
    EXPECT_FALSE(varo::Feedback::isCircleRouletteRunning());
    // Ten places were shown before the draw. Nine are left, and the missing one is place 3, where
    // the pointer stopped.
    const auto shown = circle->shownPlaces();
    EXPECT_EQ(shown.size(), 9u);
    EXPECT_EQ(std::find(shown.begin(), shown.end(), 3), shown.end()) << "the won place empties";

    // One step back for each screen entered: from the circle to the slot machine, then to the hub.
    back();
    ASSERT_TRUE(settleUntil([&] { return topScreen() == "SlotMachineController"; }));
    back();
    ASSERT_TRUE(settleUntil([&] { return topScreen() == "GoblinShopController"; }));
    EXPECT_FALSE(varo::Feedback::isCircleRouletteRunning());
    // Without this, later tests in the process would keep this test's feedback host and its fixed
    // draws.
    varo::Feedback::setHost(nullptr);
    varo::lottery::setDrawSource({});
}

}  // namespace
