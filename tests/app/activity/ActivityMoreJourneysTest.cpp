// More of the events as the demo account's player opens them over loopback:
// the Legion contest from the events list, its rankings' tab and the
// alliances' ranking window; and the turntable's draw records.
#include <gtest/gtest.h>

#include <string>

#include "app/Mgr.h"
#include "app/models/activity/TurnTableMgr.h"
#include "app/support/MainSceneJourney.h"
#include "app/util/I18n.h"

namespace {

// Each test starts on the main scene with its tips closed and hands walk() lists of steps. A step
// names itself, then gives what to tap, the screen, the texts and the window expected after it,
// and an extra condition to wait for.
class ActivityMoreJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
    // The caller names a text that must show on the list, so the walk goes on only once the row
    // that test needs has come in.
    Step eventsButton(const std::string& shows) {
        return {"the events button",
                widgetIn("ActivitySetButton", "actionButton"),
                "ActivitySetController",
                {shows},
                "",
                {},
                ""};
    }
    // The events' lower rows lie past the list's foot: the player drags them up.
    void dragTheEventsUp(float by) {
        // A fatal assertion leaves only this helper, so a failed drag skips the settling. The
        // second of settling lets the list come to rest before a row's button is tapped.
        ASSERT_TRUE(kit.drag("list_activity_set", {0, by}));
        settle(1);
    }
};

TEST_F(ActivityMoreJourneys, TheLegionContestsRankingsAndTheAlliancesRankingWindow) {
    walk({eventsButton("Legion Contest(Legion)")});
    // A fatal failure inside walk() ends walk() alone. Without this check the test would drag a
    // list that may not be there.
    if (HasFatalFailure() || IsSkipped()) return;
    dragTheEventsUp(520);
    // The drag is no step, so the journey is cut into two walks around it. The row is found by its
    // title, as other contests share the cell class.
    walk({
        {"the Legion contest",
         inRowShowing("ActivityNormalSetCell", "Legion Contest(Legion)", "btn_to"),
         "ActivityAllianceController",
         {"Details", "Point Rewards", "Event Rewards"},
         "",
         {},
         ""},
        {"its rankings' tab", textShown("Event Rewards"), "ActivityAllianceController", {}, "", {}, ""},
        {"the alliances' ranking",
         widget("btn_rank"),
         "ActivityAllianceController",
         {varo::i18nText("alliance_sp_rank_title")},
         "ActivityScrollWindow",
         {},
         ""},
        {"the ranking closed",
         backKey(),
         "ActivityAllianceController",
         {},
         "",
         [this] { return windows().empty(); },
         ""},
        {"back to the events", titleBar("btn_return"), "ActivitySetController", {}, "", {}, ""},
        {"back to the city", backKey(), "", {}, "", {}, ""},
    });
}

TEST_F(ActivityMoreJourneys, TheTurntablesDrawRecords) {
    // The turntable's row is listed only while it has time left. The time is awaited before the
    // events are opened, or the list could be built without the row.
    ASSERT_TRUE(settleUntil([] { return varo::mgr<varo::TurnTableMgr>().getTableRemainTime() > 0; }))
        << "the main scene's first requests bring the turntable";
    walk({eventsButton("Events")});
    if (HasFatalFailure() || IsSkipped()) return;
    dragTheEventsUp(500);
    // The row is looked up by its cell class. After the records close, the condition on windows()
    // makes sure the next back key leaves the screen and not a window.
    walk({
        {"the turntable's row",
         widgetIn("LuckyLotterySetCell", "btn_to"),
         "ActivityCircelRouletteController",
         {},
         "",
         {},
         ""},
        {"its records",
         widget("btn_record"),
         "ActivityCircelRouletteController",
         {varo::i18nText("activity_reward_title")},
         "ActivityCircleRouletteRecord",
         {},
         ""},
        {"the records closed",
         backKey(),
         "ActivityCircelRouletteController",
         {},
         "",
         [this] { return windows().empty(); },
         ""},
        {"back to the events", backKey(), "ActivitySetController", {}, "", {}, ""},
        {"back to the city", backKey(), "", {}, "", {}, ""},
    });
}

}  // namespace
