// A player's roads to the VIP and M-VIP screens and back, over loopback to
// the demo account (VIP 3 with 1200 points and its activation running; the
// M-VIP event 9201 open at level 3): the header's VIP button, a level's
// page, the VIP points' item screen and back; the activity set's M-VIP row,
// the event's rewards and its rank tab's ranking, a level pack bought and
// back to the set; the city's events board, whose M-VIP row opens the event
// at once.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/bars/LoadingBarBase.h"
#include "app/kit/buttons/BaseTypeButton.h"
#include "app/kit/tabs/TabBarThreeBtnLayer.h"
#include "app/models/chests/ChestsMgr.h"
#include "app/scenes/MainLayer.h"
#include "app/support/MainSceneJourney.h"
#include "app/support/SideBySide.h"
#include "app/util/I18n.h"
#include "app/views/activity/ActivityMvipController.h"
#include "app/views/activity/ActivitySetView/ActivitySetController.h"
#include "app/views/main/header/MainHeaderLayer.h"
#include "app/views/main/side/MainLayerBtnManager.h"
#include "app/views/vip/MVipController.h"
#include "app/views/vip/VIPControllerNew.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/page/UIPageViewEx.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ListView.h"

namespace {

namespace gc = varo::globalcmd;

using testutil::firstOf;
using testutil::namedIn;

class VipJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
};

TEST_F(VipJourneys, TheHeadersVipButtonLeadsToTheLevelsAndTheirPointsAndBack) {
    tapNode(namedIn(&mainLayer(), "btn_vip"));
    ASSERT_TRUE(settleUntil([&] { return topScreen() == "VIPControllerNew"; }));
    auto* screen = top<varo::VIPControllerNew>();
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(screen->filled().empty());
    EXPECT_EQ(screen->filled().front(), 3) << "the player's page at once";
    EXPECT_EQ(screen->pages()->getCurPageIdx(), 3);
    settle(1.6);
    EXPECT_EQ(screen->filled(), (std::vector<int64_t>{3, 2, 4, 1, 5, 15, 6, 14, 7, 13, 8, 12, 9, 11, 10}));
    // VIP is active: its time left counts down.
    auto* tip = screen->widgets().get<plat::Label>("lab_VIP_tip");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getString().substr(0, 3), "2d ");
    // The points bar at its width between the two levels, clear of the next
    // level and of the add button.
    auto* bar = screen->widgets().get<varo::LoadingBarBase>("LoadingBar_VIP_experience");
    ASSERT_NE(bar, nullptr);
    testutil::expectBarDrawnAt(*bar, 320, float(bar->percent()));
    for (const char* beside : {"lab_VIP_grade1", "lab_VIP_grade2", "btn_VIP_add_btn"}) {
        ASSERT_NE(screen->widgets().get(beside), nullptr);
        EXPECT_TRUE(testutil::apart(testutil::drawnBox(*bar), testutil::drawnBox(*screen->widgets().get(beside))))
            << beside;
    }

    // A swipe to level 4's page: its benefits against level 5's.
    const plat::Rect view = screen->pages()->getViewRect();
    const plat::Vec2 from{view.origin.x + view.size.width * 0.8f, view.origin.y + view.size.height / 2};
    plat::Director::shared().touchBegan(0, from);
    for (int i = 1; i <= 8; ++i) {
        kit.moveTo({from.x - 50.f * float(i), from.y});
        kit.stepFrames(1);
    }
    kit.release({from.x - 400, from.y});
    settle(0.5);
    EXPECT_EQ(screen->pages()->getCurPageIdx(), 4);
    ASSERT_NE(screen->pageLayer(4), nullptr);
    EXPECT_EQ(screen->pageLayer(4)->cells().size(), 8u);

    // The points: the item screen of the VIP point items, and back.
    tapNode(screen->widgets().get("btn_VIP_add_btn"));
    ASSERT_TRUE(settleUntil([&] { return topScreen() == "PropGetController"; }));
    back();
    EXPECT_EQ(topScreen(), "VIPControllerNew");
    back();
    EXPECT_EQ(topScreen(), "");
}

TEST_F(VipJourneys, TheActivitySetsMvipRowLeadsToTheEventItsRankingAndALevelPack) {
    auto& mvip = varo::mgr<varo::ChestsMgr>();
    ASSERT_TRUE(settleUntil([&] { return mvip.getMVipDataList().has_value(); }));
    auto* set = dynamic_cast<varo::BaseTypeButton*>(
        mainLayer().btnManager()->rightTopPanel()->getChildByName("ActivitySetButton"));
    ASSERT_NE(set, nullptr);
    tapNode(set->actionButton());
    ASSERT_TRUE(settleUntil([&] { return topScreen() == "ActivitySetController"; }));
    auto* hub = top<varo::ActivitySetController>();
    ASSERT_TRUE(settleUntil([&] { return hub->built(); }));
    plat::Node* row = nullptr;
    for (auto* r : hub->rows())
        if (r->className() == "ActivityNormalSetCell")
            if (auto* title = dynamic_cast<plat::Label*>(namedIn(r, "lab_title"));
                title && title->getString() == varo::i18nText("MVIP"))
                row = r;
    ASSERT_NE(row, nullptr) << "the open M-VIP event has its row";
    const size_t asked = receivedFor(gc::CMD_MVIP_MODULE, gc::CTS_REQUEST_MVIP_DATA).size();
    tapNode(namedIn(row, "btn_to"));
    ASSERT_TRUE(settleUntil([&] { return topScreen() == "MVipController"; }));
    EXPECT_TRUE(stepUntil([&] {
        return receivedFor(gc::CMD_MVIP_MODULE, gc::CTS_REQUEST_MVIP_DATA).size() == asked + 1;
    })) << "asked afresh";

    // The event's rewards: its three tabs; the rank tab's button shows the ranking.
    auto* screen = top<varo::MVipController>();
    tapNode(screen->widgets().get("btn_reward"));
    ASSERT_TRUE(settleUntil([&] { return topScreen() == "ActivityMvipController"; }));
    auto* event = top<varo::ActivityMvipController>();
    EXPECT_EQ(event->entry().actID, 9201);
    auto* tabs = firstOf<varo::TabBarThreeBtnLayer>(event);
    ASSERT_NE(tabs, nullptr);
    tapNode(tabs->tab(2));
    ASSERT_TRUE(event->tabBuilt(2));
    tapNode(namedIn(event->list(2), "btn_rank"));
    ASSERT_TRUE(settleUntil([&] { return topScreen() == "RankDetailLayer"; }));
    EXPECT_EQ(stack()->topViewController()->title(), varo::i18nText("MVIP_rank_kill"));
    ASSERT_TRUE(handleRepliesSoFar());
    const auto rankings = sentBodies(gc::CMD_RANK_MODULE, gc::CTS_REQUEST_RANKING_LIST, "tutorial.RankingListPB");
    bool asked26 = false;
    for (const auto& r : rankings)
        asked26 = asked26 || (r["rankingType"] == 26 && r["extraID"] == 9201 && r["stop"] == 10);
    EXPECT_TRUE(asked26) << "the M-VIP ranking of the event, places 0 to 10";
    back();
    EXPECT_EQ(topScreen(), "ActivityMvipController");
    back();
    EXPECT_EQ(topScreen(), "MVipController");

    // Level 2's pack: reached and not bought; bought, the data shows it.
    ASSERT_FALSE(mvip.isMVipMaxLevelBuy(2));
    tapNode(screen->widgets().get("btn_badge_2"));
    EXPECT_EQ(screen->packRow()->level(), 2);
    tapNode(screen->packRow()->widgets().get("btn_buy"));
    ASSERT_TRUE(settleUntil([&] { return mvip.isMVipMaxLevelBuy(2); }));
    const auto bought = sentBodies(gc::CMD_MVIP_MODULE, gc::CTS_MVIP_OPREATE, "tutorial.MvipOperatePB");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0]["infoNum"], 2);
    tapNode(screen->widgets().get("btn_badge_2"));
    EXPECT_TRUE(screen->packRow()->bought());
    EXPECT_TRUE(screen->packRow()->widgets().get("lab_get")->isVisible());
    back();
    EXPECT_EQ(topScreen(), "ActivitySetController");
}

TEST_F(VipJourneys, TheEventHubsMvipRowOpensTheEventAtOnce) {
    ASSERT_TRUE(settleUntil([&] { return varo::mgr<varo::ChestsMgr>().getMVipDataList().has_value(); }));
    const std::string title =
        varo::i18nText("activity_title_personal", {{"activityName", varo::i18nText("MVIP_title")}});
    walk({{"the city's events board",
           inCity(widget("btn_city_activity")),
           "ActivityViewController",
           {title},
           "",
           {},
           ""}});
    if (HasFatalFailure()) return;
    // The row stands below the first screenful: the player drags it into
    // view, then taps the row itself.
    auto row = inRowShowing("ActivityTypeCell", title, "img_bk");
    ASSERT_NE(dragIntoView(row), nullptr) << "the M-VIP row";
    walk({
        {"the M-VIP row", row, "ActivityMvipController", {"My Points", "2600", "How to Earn Points"}, "", {}, ""},
        {"back", backKey(), "ActivityViewController", {title}, "", {}, ""},
    });
}

}  // namespace
