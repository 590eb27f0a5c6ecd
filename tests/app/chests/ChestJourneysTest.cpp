// A player's roads to the login bonus and the treasure boxes and back, over
// loopback to the demo account: the start-up pop-up of the bonus and its
// claim; the bottom bar's chest button with its badge, the ready chest
// opened from its drop window, the slot and the badge redrawn by the data
// that follows, and back to the main scene.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Events.h"
#include "app/constant/whole/Quality.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/buttons/BadgeLayer.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/chests/ChestsMgr.h"
#include "app/scenes/MainLayer.h"
#include "app/support/MainSceneJourney.h"
#include "app/views/chests/BonusController.h"
#include "app/views/chests/TreasureBoxController.h"
#include "app/views/chests/TreasureBoxWindows.h"
#include "app/views/main/bottom/MainBottomLayer.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Director.h"
#include "platform/ui/Text.h"

namespace {

namespace gc = varo::globalcmd;
using varo::chests::SlotState;

using testutil::firstOf;
using testutil::namedIn;

class ChestJourneys : public testutil::MainSceneJourney {
protected:
    plat::Node* chestButton() const {
        auto* holder = mainLayer().layerBottom()->getChildByName("btn_panel_5");
        if (!holder) holder = namedIn(mainLayer().layerBottom(), "btn_panel_5");
        return holder;
    }
    std::string badgeText() const {
        auto* badge = firstOf<varo::BadgeLayer>(chestButton());
        return badge && badge->countLabel() && badge->isVisible() ? badge->countLabel()->getString() : "";
    }
    std::vector<std::string> openedNames() const {
        std::vector<std::string> names;
        for (const auto& o : varo::ScreenRegistry::global().opened()) names.push_back(o.name);
        return names;
    }
};

TEST_F(ChestJourneys, TheStartOfPlayShowsTheLoginBonusAndItsClaimTakesTheDay) {
    // The day's game notices were seen already: the login bonus is the
    // start-up pop-up of this start.
    loadDemoCity();
    varo::mgr<varo::ActivityMgr>().RequestGameNotice();
    ASSERT_TRUE(settleUntil([] { return varo::mgr<varo::ActivityMgr>().isNeedPopNotice(); }));
    varo::mgr<varo::ActivityMgr>().setPopNoticeSwitchOff();
    enterMainScene(false);
    ASSERT_TRUE(settleUntil([&] { return topScreen() == "BonusController"; }));
    EXPECT_EQ(mainLayer().startupShown(), "BonusController");
    // 5002's ransom demand came with the heroes: the player closes it first.
    closeTips();
    auto* bonus = dynamic_cast<varo::BonusController*>(stack()->topViewController());
    ASSERT_NE(bonus, nullptr);
    ASSERT_EQ(bonus->rows().size(), 7u);
    // Two days taken: the rows start with day 3, today's.
    auto* today = bonus->rows()[0];
    EXPECT_EQ(today->day(), 3);
    ASSERT_TRUE(today->claimable());
    EXPECT_EQ(bonus->rows()[6]->day(), 2);

    // On its title: its reward icons show their details where they are tapped.
    tapNode(testutil::namedIn(today, "lab_title"));
    ASSERT_TRUE(settleUntil([&] {
        return !bonus->rows().empty() && !bonus->rows()[0]->claimable() && bonus->rows()[0]->day() == 4;
    })) << "the answer's record builds the rows again from day 4";
    const auto claims = sentBodies(gc::CMD_GAME_INIT, gc::CTS_DAILY_LOGIN_CHECK_IN, "tutorial.DailyLoginInfoPB");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]["id"], varo::WholeDefine::DailyLoginCate::DailyLogin_Bonus);

    back();
    EXPECT_EQ(topScreen(), "");
    settle(1);
    EXPECT_EQ(topScreen(), "") << "no other start-up pop-up follows";
    for (const auto& name : openedNames())
        for (const char* other : {"GameNoticePopView", "MainFortUpgrade", "RechargeCell"}) EXPECT_NE(name, other);
}

TEST_F(ChestJourneys, TheChestButtonLeadsToTheBoxesWhereTheReadyChestOpens) {
    enterMainScene();
    closeTips();
    // Free, points at the goal, the ready chest of slot 2 and the temporary chest.
    ASSERT_TRUE(settleUntil([&] { return badgeText() == "4"; })) << badgeText();
    auto* button = namedIn(chestButton(), "btn_bg");
    const size_t asked = receivedFor(gc::CMD_CHEST_MODULE, gc::CTS_REQUEST_CHEST_DATA).size();
    tapNode(button);
    ASSERT_TRUE(settleUntil([&] { return topScreen() == "TreasureBoxController"; }));
    EXPECT_TRUE(
        stepUntil([&] { return receivedFor(gc::CMD_CHEST_MODULE, gc::CTS_REQUEST_CHEST_DATA).size() == asked + 1; }));
    auto* boxes = dynamic_cast<varo::TreasureBoxController*>(stack()->topViewController());
    ASSERT_NE(boxes, nullptr);
    ASSERT_EQ(boxes->cells().size(), 6u);
    auto* ready = boxes->cells()[1];
    ASSERT_EQ(ready->state(), SlotState::Ready);
    EXPECT_TRUE(ready->animating());

    tapNode(ready);
    auto* drop = firstOf<varo::TreasureBoxDropView>(plat::Director::shared().getRunningScene());
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->slot(), 2);
    EXPECT_EQ(drop->action(), varo::chests::DropAction::Open);
    tapNode(drop->widgets().get("btn_open"));
    ASSERT_TRUE(settleUntil([&] { return ready->state() == SlotState::Empty; })) << "the data push redraws the slot";
    const auto opened = sentBodies(gc::CMD_CHEST_MODULE, gc::CTS_CHEST_OPREATE, "tutorial.ChestOperatePB");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["type"], varo::WholeDefine::ChestsType::DropChestOpen);
    EXPECT_EQ(opened[0]["infoNum"], 1) << "slot 2 is index 1";
    EXPECT_FALSE(ready->animating());
    EXPECT_EQ(firstOf<varo::TreasureBoxDropView>(plat::Director::shared().getRunningScene()), nullptr);
    EXPECT_EQ(badgeText(), "3");

    back();
    EXPECT_EQ(topScreen(), "");
}

}  // namespace
