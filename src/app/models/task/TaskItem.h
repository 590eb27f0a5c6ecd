#pragma once
// One task as the task manager keeps it: a daily, alliance or online quest,
// an empire task, or a recommendation made for a screen. Its requests go
// through the task command module by its category.
#include <cstdint>
#include <string>

namespace varo {

class TaskItem {
public:
    TaskItem() = default;
    // Derives the category and the quality colour from the id.
    TaskItem(int64_t objectID, int64_t privateID, int64_t state);

    // Daily and alliance quests: the start request; online quests and
    // empire tasks send nothing; another category is logged.
    void Start() const;
    // The reward request of the category (empire tasks: the claim by id).
    void ReceiveReward() const;
    void ReqAutoCompleteTask() const;
    static void RefreshDailyTaskList(int64_t isAtonce = 0);
    static void RefreshAllianceTaskList(int64_t isAtonce = 0);

    int64_t ObjectID_ = 0;
    int64_t PrivateID_ = 0;
    int64_t cateid_ = 0;
    int64_t state_ = 0;
    std::string startTime_ = "0000:00:00 0000-00-00";
    int64_t star_ = 0;
    int64_t color_ = 0;
    std::string image_;
    int64_t targetNum_ = 0;
    int64_t finishNum_ = 0;
};

// The quality colour (WholeDefine::Colors) of a task id's range; 0 for none.
int64_t taskColorOf(int64_t taskID);

}  // namespace varo
