// The quest screen's own lists as a player opens them, over loopback to the
// demo account: the recommended quest's details, the main quests with an
// achievement's window, and the daily quests with one quest's rewards
// opened; back on the city after each.
#include <gtest/gtest.h>

#include "app/support/MainSceneJourney.h"

namespace tasklists {

class TaskListsJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
    // The task strip's icon, then the quest screen's row of a category.
    std::vector<Step> category(const std::string& caption, const std::string& screen, std::vector<std::string> texts) {
        return {
            {"the task strip's icon", widget("btn_icon"), "TaskViewController", {"Quests", caption}, "", {}, ""},
            {caption,
             inRowShowing("TaskCell_" + std::string(caption == "Main Quest" ? "2610" : "2611"), caption, "btn_task"),
             screen,
             std::move(texts),
             "",
             {},
             ""}};
    }
};

TEST_F(TaskListsJourneys, TheRecommendedQuestsDetails) {
    walk({
        {"the task strip's icon", widget("btn_icon"), "TaskViewController", {"Quests"}, "", {}, ""},
        {"the recommended quest",
         widgetIn("RecommendTask", "button_goto"),
         "TaskInfoController",
         {"Research Institute Lv.8", "Upgrade Research Institute to Lv.8", "Rewards", "Done"},
         "",
         {},
         ""},
        {"back to the quests", titleBar("btn_return"), "TaskViewController", {"Main Quest"}, "", {}, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

TEST_F(TaskListsJourneys, TheMainQuestsAndAnAchievementsWindow) {
    auto steps = category("Main Quest", "MainTaskController", {"Main Quest"});
    steps.push_back({"the first quest's check",
                     widget("btn_check"),
                     "MainTaskController",
                     {"Achievements", "Own Lv.8 Quarry ×3", "Claim"},
                     "AchievementInfoController",
                     {},
                     ""});
    steps.push_back({"close it", backKey(), "MainTaskController", {}, "", {}, ""});
    steps.push_back({"back to the quests", titleBar("btn_return"), "TaskViewController", {"Daily Quests"}, "", {}, ""});
    steps.push_back({"back", titleBar("btn_return"), "", {}, "", {}, ""});
    walk(steps);
}

TEST_F(TaskListsJourneys, TheDailyQuestsAndAQuestsRewards) {
    auto steps = category("Daily Quests", "DaliyTaskController",
                          {"Daily Quests", "Epic Quest", "Common Quest", "Fine Quest", "Start", "Resets in"});
    steps.push_back({"a quest's rewards",
                     widget("btn_detail"),
                     "DaliyTaskController",
                     {"Silver x2500", "Officer EXP x1800"},
                     "",
                     {},
                     ""});
    steps.push_back({"back to the quests", titleBar("btn_return"), "TaskViewController", {"Main Quest"}, "", {}, ""});
    steps.push_back({"back", titleBar("btn_return"), "", {}, "", {}, ""});
    walk(steps);
}

}  // namespace tasklists
