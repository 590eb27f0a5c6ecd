// The events as a player opens them, over loopback to the demo account (a
// gathering contest with four point tiers, the total recharge, a Legion
// contest): the side bar's events button, the events list, the contest with
// its point rewards, back on the list, and the total recharge, whose tiers
// lead to the purchase screen from its own screen.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/activity/ActivityRoads.h"
#include "app/constant/WholeDefine.h"
#include "app/models/invasion/ZergInvadeMgr.h"
#include "app/support/MainSceneJourney.h"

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
        {"a tier's top-up button", lastWidget("btn_recharge"), "FirstPayLayer", {}, "", {}, ""},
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

}  // namespace
