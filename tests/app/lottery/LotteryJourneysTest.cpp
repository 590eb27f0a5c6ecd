// A player's roads to the lottery and back, over loopback to the demo
// account: from an item's ways to get it to the roulette, a chip spin that
// lands on the server's cell and its prize window, and back.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/activity/RouletteMgr.h"
#include "app/support/MainSceneJourney.h"
#include "app/util/I18n.h"
#include "app/views/lottery/RouletteController.h"
#include "platform/engine/Director.h"

namespace {

namespace gc = varo::globalcmd;
using testutil::firstOf;
using testutil::namedIn;

class LotteryJourneys : public testutil::MainSceneJourney {};

TEST_F(LotteryJourneys, AnItemsWaysToGetLeadToTheRouletteWhoseSpinLandsOnTheServersCell) {
    enterMainScene();
    closeTips();
    ASSERT_TRUE(settleUntil([] { return varo::mgr<varo::RouletteMgr>().getRouletteData().held; }))
        << "the main scene's first requests bring the roulette";
    // Spell books (42004) are a prize of the roulette.
    varo::ScreenRegistry::global().open(VARO_SCREEN("ChoiceViewWindow"), {{"itemID", 42004}});
    settle(0.5);
    ASSERT_EQ(windows().back(), "ChoiceViewWindow");
    auto* source = textShown(varo::i18nText("lucky_roulette"))();
    ASSERT_NE(source, nullptr);
    tapNode(source);
    ASSERT_TRUE(settleUntil([&] { return topScreen() == "RouletteController"; }));
    auto* roulette = top<varo::RouletteController>();
    ASSERT_TRUE(settleUntil([&] { return roulette->cells() == 16; }));
    tapNode(roulette->widgets().get("btn_lucky"));
    ASSERT_TRUE(roulette->spinning());
    auto* scene = plat::Director::shared().getRunningScene();
    ASSERT_TRUE(settleUntil([&] { return firstOf<varo::RouletteBaseRewardWin>(scene) != nullptr; }));
    EXPECT_EQ(roulette->highlighted(), 5) << "the reply's cell";
    EXPECT_EQ(
        sentBodies(gc::CMD_ROULETTE_MODULE, gc::CTS_BEGIN_RAND_ROULETTE, "tutorial.RoulettePB").at(0)["rewardType"],
        varo::RouletteMgr::RouletteBase);
    ASSERT_TRUE(
        settleUntil([&] { return !receivedFor(gc::CMD_ROULETTE_MODULE, gc::CTS_GET_ROULETTE_REWARD).empty(); }));
    tapNode(firstOf<varo::RouletteBaseRewardWin>(scene));
    settle(0.3);
    EXPECT_EQ(firstOf<varo::RouletteBaseRewardWin>(scene), nullptr);
    back();
    EXPECT_EQ(topScreen(), "");
}

}  // namespace
