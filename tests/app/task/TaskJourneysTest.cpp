// A task's reward as a player claims it, over loopback to the demo account
// (the recommended quest 60124 done; its claim finishes an achievement
// among others already finished): the task strip's icon, the quest screen,
// the recommended quest's claim, the achievement pop-up it brings and its
// own claim, the next finished achievement shown, closed with the back key,
// and back on the city.
#include <gtest/gtest.h>

#include "app/constant/globalcmd.h"
#include "app/support/MainSceneJourney.h"

namespace {

namespace gc = varo::globalcmd;

class TaskJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
};

TEST_F(TaskJourneys, TheRecommendedQuestsRewardAndTheAchievementItFinishes) {
    // what, tap, screen on top, texts shown, window, until, missing
    walk({
        {"the task strip's icon",
         widget("btn_icon"),
         "TaskViewController",
         {"Quests", "Upgrade Research Institute to Lv.8", "Done", "Main Quest", "Daily Quests", "Legion Quests"},
         "",
         {},
         ""},
        {"the recommended quest's claim",
         widgetIn("RecommendTask", "button_complete"),
         "TaskViewController",
         {"Achievements", "Own Lv.8 Quarry ×3", "Claim"},
         "AchievementInfoController",
         {},
         ""},
        {"the achievement's claim",
         textShown("Claim"),
         "TaskViewController",
         {"Own Lv.5 Logging Field ×3"},
         "AchievementInfoController",
         {},
         ""},
        // The pop-up closes; the screen under it stays.
        {"the back key", backKey(), "TaskViewController", {"Upgrade War Halls to Lv.2", "Main Quest"}, "", {}, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
    std::vector<int64_t> claimed;
    for (const auto& body : sentBodies(gc::CMD_GAME_TASK, gc::CTS_TASK_CLAIM_PRIZE, "tutorial.TaskPB"))
        claimed.push_back(body.value("TaskID", int64_t(0)));
    EXPECT_EQ(claimed, (std::vector<int64_t>{60124, 66102}));
}

}  // namespace
