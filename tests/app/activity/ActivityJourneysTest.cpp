// The events as a player opens them, over loopback to the demo account (a
// gathering contest with four point tiers, the total recharge, a Legion
// contest): the side bar's events button, the events list, the contest with
// its point rewards, back on the list, and the total recharge, whose tiers
// lead to the purchase screen from its own screen; and a move to another
// kingdom from the cross-server invasion's screen, refused, then taken, and
// home again.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Mgr.h"
#include "app/activity/ActivityRoads.h"
#include "app/constant/StateDefine.h"
#include "app/constant/whole/Events.h"
#include "app/kit/overlays/CloudLayer.h"
#include "app/models/activity/CountryIntrusionMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/invasion/ZergInvadeMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/scenes/MainLayer.h"
#include "app/support/MainSceneJourney.h"
#include "app/support/ScenarioVariants.h"
#include "app/support/StartOfPlayFixture.h"
#include "app/views/activity/ActivitySetView/ActivitySetCell.h"
#include "platform/ui/Text.h"

namespace {

class ActivityJourneys : public testutil::ActivityRoads<testutil::MainSceneJourney> {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
    // The "go" button of the events list's row of that title.
    std::function<plat::Node*()> rowOf(const std::string& title) const {
        return [find = widgetShowing("ActivityNormalSetCell", title)]() -> plat::Node* {
            plat::Node* row = find();
            return row ? testutil::namedIn(row, "btn_to") : nullptr;
        };
    }
};

TEST_F(ActivityJourneys, AContestsPointRewardsThenTheTotalRechargesTiers) {
    // what, tap, screen on top, texts shown, window, until, missing
    walk({
        {"the events button",
         widgetIn("ActivitySetButton", "actionButton"),
         "ActivitySetController",
         {"Events", "Gathering Contest(Personal)", "Total Recharge(Personal)", "Legion Contest(Legion)"},
         "",
         {},
         ""},
    });
    // The events' rows lie at the list's foot: the player drags them up.
    ASSERT_TRUE(kit.drag("list_activity_set", {0, 260}));
    settle(1);
    walk({
        {"the gathering contest",
         rowOf("Gathering Contest(Personal)"),
         "ActivityPersonalController",
         {"Details", "Point Rewards", "Event Rewards"},
         "",
         {},
         ""},
        {"its point rewards", textShown("Point Rewards"), "ActivityPersonalController", {"500", "300"}, "", {}, ""},
        {"back", titleBar("btn_return"), "ActivitySetController", {"Total Recharge(Personal)"}, "", {}, ""},
        // Its row's visible part takes the tap.
        {"the total recharge",
         widgetShowing("ActivityNormalSetCell", "Total Recharge(Personal)"),
         "RechargeActController",
         {"Top-up Event", "Topped up: 300", "Top up 200 in total for rewards", "$500", "Claimed"},
         "",
         {},
         ""},
        // The second tier's, unclaimed and whole in view (the third's only
        // peeks in at the list's lower edge).
        {"a tier's top-up button", widgetIn("panel_tier_2", "btn_recharge"), "FirstPayLayer", {}, "", {}, ""},
        {"back", titleBar("btn_return"), "RechargeActController", {"Topped up: 300"}, "", {}, ""},
        {"back again", titleBar("btn_return"), "ActivitySetController", {}, "", {}, ""},
    });
}

TEST_F(ActivityJourneys, TheGoldMinesPermitRowLeadsToTheTotalRecharge) { walk(totalRechargeFromTheGoldMinesPermit()); }

TEST_F(ActivityJourneys, TheLimitChallengesPopUpOverTheEventsAndBack) {
    // The demo's challenge runs: its tasks show, one of three done.
    walk({
        {"the events button",
         widgetIn("ActivitySetButton", "actionButton"),
         "ActivitySetController",
         {"Challenges"},
         "",
         {},
         ""},
    });
    if (HasFatalFailure() || IsSkipped()) return;
    // Its row's badge counts the two tasks still open.
    auto* row = dynamic_cast<varo::LimitChallengeSetCell*>(testutil::namedIn(front(), "LimitChallengeSetCell"));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->badge(), nullptr);
    EXPECT_TRUE(row->badge()->isVisible());
    ASSERT_NE(row->badge()->countLabel(), nullptr);
    EXPECT_EQ(row->badge()->countLabel()->getString(), "2");
    EXPECT_TRUE(row->badge()->inner()->getActionByTag(varo::BadgeLayer::kTipActionTag)) << "it hops";
    walk({
        {"the challenge's row",
         widgetIn("LimitChallengeSetCell", "btn_to"),
         "ActivitySetController",
         {"Completed: 1/3"},
         "LimitedChallengeLayer",
         {},
         ""},
        {"its close button", widget("btn_close"), "ActivitySetController", {}, "", {}, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
    EXPECT_TRUE(windows().empty());
}

TEST_F(ActivityJourneys, TheInvasionFromItsAnnouncementToItsWaves) {
    // The demo's invasion is announced, 6 s to its start, then taken part in
    // with its third wave on the way.
    walk({
        {"the events button", widgetIn("ActivitySetButton", "actionButton"), "ActivitySetController", {}, "", {}, ""},
    });
    // Its row lies far down the list.
    ASSERT_TRUE(kit.drag("list_activity_set", {0, 700}));
    settle(1);
    walk({
        {"the invasion's row",
         widgetIn("ZergInvadeSetCell", "btn_to"),
         "ZergInvadeViewController",
         {"Invasion", "Legion Invasion", "Starts"},
         "",
         {},
         ""},
        {"its start",
         {},
         "ZergInvadeViewController",
         {"Ends", "Wave of Invasion Wave 3"},
         "",
         [] {
             return varo::mgr<varo::ZergInvadeMgr>().getActivityStatus() ==
                    varo::WholeDefine::ZergInvadeState::TakePart;
         },
         ""},
        {"back", titleBar("btn_return"), "ActivitySetController", {}, "", {}, ""},
        {"back again", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

// The demo account with its armies and their commanders at home: its
// marches, its camp and its gathering on the map would hold the role back.
class CrossServerJourney : public testutil::MainSceneJourney {
protected:
    static constexpr int64_t kSelf = 5001;
    static bool ownArmy(const plat::Record& holder) {
        return holder.contains("armyInfo") && holder["armyInfo"].value("playerID", int64_t(0)) == kSelf;
    }
    void SetUp() override {
        auto scenario = startofplay::demoAccount();
        auto& map = scenario["worldMap"];
        auto& marches = map["marches"];
        marches.erase(
            std::remove_if(marches.begin(), marches.end(), [](const plat::Record& m) { return ownArmy(m["march"]); }),
            marches.end());
        auto& blocks = map["blocks"];
        blocks.erase(std::remove_if(blocks.begin(), blocks.end(), [](const plat::Record& b) { return ownArmy(b); }),
                     blocks.end());
        for (auto& b : blocks)
            if (b.contains("gatherData") && ownArmy(b["gatherData"])) b.erase("gatherData");
        // Their commanders are home with them.
        testutil::forEveryObject(scenario, [](plat::Record& o) {
            if (!o.contains("heroData") || !o["heroData"].contains("baseProperty")) return;
            auto& base = o["heroData"]["baseProperty"];
            if (base.value("state", int64_t(0)) == varo::StateDefine::HeroState::InMarch)
                base["state"] = varo::StateDefine::HeroState::Idle;
        });
        // Nor do the tiles it holds.
        scenario = startofplay::withFirstRule(
            std::move(scenario),
            {
                {"cmd", "CMD_WORLD_MAP_MODULE"},
                {"action", "CTS_REQUEST_PLAYER_POINT"},
                {"send", plat::Record::array({{{"cmd", "CMD_WORLD_MAP_MODULE"},
                                               {"action", "STC_REQUEST_PLAYER_POINT_BACK"},
                                               {"pbtype", "tutorial.PlayerPointPB"},
                                               {"record", {{"pointList", plat::Record::array()}}}}})},
            });
        enterMainScene(true, scenario);
        closeTips();
    }
};

TEST_F(CrossServerJourney, AMoveToAnotherKingdomRefusedThenTaken) {
    constexpr int64_t kCapturedHero = 10004;
    // The demo kingdom first invades Kingdom 4, whose gate refuses the move;
    // Kingdom 3 then takes it on the same connection.
    auto& intrusion = varo::mgr<varo::CountryIntrusionMgr>();
    const auto toTheInvasion = [&](const std::string& attacker, const std::string& defender) {
        walk({{"the events button",
               widgetIn("ActivitySetButton", "actionButton"),
               "ActivitySetController",
               {},
               "",
               [&intrusion] { return intrusion.getRemainingTemp() > 0; },
               ""}});
        // Its row lies down the list.
        ASSERT_TRUE(kit.drag("list_activity_set", {0, 700}));
        settle(1);
        walk({{"the invasion's row",
               widgetIn("CountryIntrusionSetCell", "btn_to"),
               "CountryIntrusionController",
               {"Kingdom Invasion", "Attack", attacker, defender, "Started"},
               "",
               {},
               ""}});
    };
    toTheInvasion("Kingdom 2", "Kingdom 4");
    if (HasFailure() || IsSkipped()) return;
    // The demo's captured hero holds the role back until its ransom is paid.
    walk({{"invade Kingdom 4",
           widget("btn_intrusion"),
           "CountryIntrusionController",
           {"This officer has been captured"},
           "SimpleTipWindow",
           {},
           ""}});
    closeTips();
    if (HasFailure() || IsSkipped()) return;
    varo::mgr<varo::HeroMgr>().PayRansom({kCapturedHero, 5});
    ASSERT_TRUE(settleUntil([] {
        const auto* hero = varo::mgr<varo::HeroMgr>().GetHeroItemByID(kCapturedHero);
        return hero && hero->state_ == varo::StateDefine::HeroState::Idle;
    }));
    closeTips();
    // The city's prisoners are asked about; Kingdom 4's gate refuses.
    walk({
        {"invade Kingdom 4 again",
         widget("btn_intrusion"),
         "CountryIntrusionController",
         {"Your prison holds prisoners"},
         "",
         {},
         ""},
        {"the move confirmed",
         textShown("OK"),
         "",
         {"Target not found"},
         "",
         [&intrusion] { return !varo::CloudLayer::current() && intrusion.getDefenSvrID() == 3; },
         ""},
    });
    EXPECT_EQ(varo::mgr<varo::PlayerMgr>().GetKingdom(), 2);
    closeTips();

    toTheInvasion("Kingdom 2", "Kingdom 3");
    if (HasFailure() || IsSkipped()) return;
    bool covered = false;
    walk({
        {"invade Kingdom 3",
         widget("btn_intrusion"),
         "CountryIntrusionController",
         {"Your prison holds prisoners"},
         "",
         {},
         ""},
        {"the move confirmed",
         textShown("OK"),
         "",
         {},
         "",
         [&] {
             covered = covered || varo::CloudLayer::current();
             return mainLayer().isWorldViewType() && !varo::CloudLayer::current() && screens().empty();
         },
         ""},
    });
    EXPECT_TRUE(covered) << "the clouds hide the move";
    EXPECT_EQ(varo::mgr<varo::PlayerMgr>().GetKingdom(), 3);
    EXPECT_TRUE(varo::mgr<varo::PlayerMgr>().isinvadeKingdom());
    // The world's guide on a first visit, then back in the city.
    walk({
        {"the world's guide closed",
         {},
         "",
         {},
         "",
         [this] {
             const auto shown = windows();
             if (std::find(shown.begin(), shown.end(), "WorldIntroducedWindow") != shown.end()) back();
             return windows().empty();
         },
         ""},
        {"the city",
         widget("img_btn_bg"),
         "",
         {},
         "",
         [this] { return !mainLayer().isWorldViewType() && windows().empty(); },
         ""},
    });
    if (HasFailure() || IsSkipped()) return;

    // Home again while the invasion's screen is open: the screen goes before
    // the reload, the clouds cover it and the world map ends it.
    // (Abroad, the demo's list names this kingdom on both sides.)
    toTheInvasion("Kingdom 3", "Kingdom 3");
    if (HasFailure() || IsSkipped()) return;
    // The demo has no way home: its push is handed to the manager.
    intrusion.CrossServerStateBackRsp({0, 0, 0, 2});
    EXPECT_TRUE(screens().empty());
    EXPECT_NE(varo::CloudLayer::current(), nullptr);
    EXPECT_EQ(varo::mgr<varo::PlayerMgr>().GetKingdom(), 2);
    EXPECT_TRUE(settleUntil(
        [&] { return mainLayer().isWorldViewType() && !varo::CloudLayer::current() && screens().empty(); }, 30));
}

}  // namespace
