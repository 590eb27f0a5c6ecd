// The events as a player opens them, over loopback to the demo account (a
// gathering contest with four point tiers, the total recharge, a Legion
// contest): the side bar's events button, the events list, the contest with
// its point rewards, back on the list, and the total recharge, whose tiers
// are claimed on its own screen.
#include <gtest/gtest.h>

#include "app/support/MainSceneJourney.h"

namespace {

class ActivityJourneys : public testutil::MainSceneJourney {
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
        {"the gathering contest",
         rowOf("Gathering Contest(Personal)"),
         "ActivityPersonalController",
         {"Details", "Point Rewards", "Event Rewards"},
         "",
         {},
         ""},
        {"its point rewards", textShown("Point Rewards"), "ActivityPersonalController", {"500", "300"}, "", {}, ""},
        {"back", titleBar("btn_return"), "ActivitySetController", {"Total Recharge(Personal)"}, "", {}, ""},
        {"the total recharge",
         rowOf("Total Recharge(Personal)"),
         "RechargeActController",
         {},
         "",
         {},
         "the total-recharge event's screen, where a tier is claimed, is built by a later issue"},
    });
}

}  // namespace
