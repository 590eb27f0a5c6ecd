#pragma once
// The task command module: the daily, alliance and online quests and the
// seasonal gift (quest group), the empire tasks and achievements, the limit
// challenge, the achievement medals and the alliance activeness tasks (task
// group). It keeps no state.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/command/TimeInfo.h"
#include "app/command/cmdbase.h"

namespace varo::TaskCmd {

struct Quest {
    ObjectIdPair questID;
    int64_t state = 0;
    std::string startTime;
};

// The whole quest list of one category (every quest reply and push but the
// auto-complete reply).
struct QuestCate {
    int64_t err = 0;
    int64_t cate = 0;
    std::vector<Quest> questList;
    std::optional<TimeInfo> refreshTime;  // the next reset of the list
    std::optional<TimeInfo> timeInfo;     // the quest now running
    ObjectIdPair rewardQuestID;           // the quest whose reward was just paid
};

// The auto-complete reply.
struct QuestAnswer {
    int64_t err = 0;
};

// The first goal of a task (the only one the client reads).
struct TaskTarget {
    int64_t targetClass = 0;
    int64_t targetID = 0;
    int64_t targetOtherID = 0;
    int64_t targetNum = 0;        // the goal
    int64_t targetFinishNum = 0;  // the progress
    bool operator==(const TaskTarget&) const = default;
};

// One empire task, achievement (`taskType` 4) or challenge task.
struct GameTask {
    int64_t TaskID = 0;
    int64_t status = 0;
    int64_t Star = 0;
    int64_t taskType = 0;
    std::optional<TaskTarget> target;  // the first of `targetGroup`
    bool operator==(const GameTask&) const = default;
};

// The empire list, the claim reply (`error`, `taskid`) and the progress push.
struct GroupTask {
    int64_t error = 0;
    int64_t taskid = 0;
    std::vector<GameTask> taskGroup;
};

struct RewardGoods {
    int64_t key = 0;  // object id
    int64_t value = 0;
    bool operator==(const RewardGoods&) const = default;
};

// The limit challenge as the server holds it.
struct LimitChallenge {
    int64_t err = 0;
    int64_t id = 0;
    bool isFinish = false;
    std::vector<RewardGoods> reward;
    std::vector<GameTask> taskList;
    TimeInfo timeInfo;
};

struct Medal {
    int64_t err = 0;
    int64_t achievementMedalID = 0;
    int64_t achievementMedalLv = 0;
    bool isLocked = false;
    bool isSelected = false;
    bool operator==(const Medal&) const = default;
};

struct MedalList {
    int64_t err = 0;
    std::vector<Medal> achievementList;
};

struct AllianceActivenessTask {
    GameTask task;
    int64_t curCompleteCount = 0;
    bool operator==(const AllianceActivenessTask&) const = default;
};

struct AllianceActivenessGroup {
    int64_t err = 0;
    bool hasTaskGroup = false;
    std::vector<AllianceActivenessTask> taskGroup;
};

struct AllianceActiveness {
    int64_t err = 0;
};

struct TimeGift {
    int64_t err = 0;
    int64_t state = 0;
    TimeInfo timeInfo;
};

// Registers the descriptor files of the key "Task".
void registerallpbfiles();

// ---- the quest group ----
void sendGetTaskList(int64_t cateid);
void sendStarDailyTask(int64_t oid, int64_t pid);
void sendStarAllianceTask(int64_t oid, int64_t pid);
void sendGetDailyReward(int64_t oid, int64_t pid);
void sendGetAllianceReward(int64_t oid, int64_t pid);
void sendGetOnlineReward(int64_t oid, int64_t pid);
// isAtonce 1: the refresh item is bought with gold and used; 0: one from the bag.
void sendRefreshDailyTaskList(int64_t isAtonce = 0);
void sendRefreshAllianceTaskList(int64_t isAtonce = 0);
void sendAutoFinishTask(int64_t oid, int64_t pid);
void requestIftarData();
void getIftarReward();
// The seasonal gift's collect request under its older name.
inline void sendClaimTimeGift() { getIftarReward(); }

// ---- the task group ----
void sendGetEmpireTaskList();
void sendGetEmpireTaskReward(int64_t taskid);
void sendRequestLimitTaskData();
void sendStartLimitTask();
void sendReceivedLimitTaskReward();
void sendAchievementMedalList();
void sendAchievementMedal(int64_t medalId);
void sendAllanceTaskList();

std::optional<QuestCate> readQuestCatePB(plat::CommandMessage& message);
std::optional<QuestAnswer> readAutoFinishTask(plat::CommandMessage& message);
std::optional<TimeGift> readTimeGiftPb(plat::CommandMessage& message);
std::optional<GroupTask> readGetEmpireTaskList(plat::CommandMessage& message);
std::optional<GroupTask> readGetEmpireTaskReward(plat::CommandMessage& message);
std::optional<GroupTask> readUpdateEmpireTaskState(plat::CommandMessage& message);
std::optional<LimitChallenge> readLimitChallenge(plat::CommandMessage& message);
std::optional<MedalList> readGetAchievementMedalList(plat::CommandMessage& message);
std::optional<Medal> readAchievementMedal(plat::CommandMessage& message);
std::optional<AllianceActivenessGroup> readAllanceTaskList(plat::CommandMessage& message);
std::optional<AllianceActiveness> readUpDateAllanceTaskList(plat::CommandMessage& message);

// Quest replies and pushes.
extern const CmdReply<QuestCate> GetQuestListBack;
extern const CmdReply<QuestCate> StartDailyQuestBack;
extern const CmdReply<QuestCate> StartAllianceQuestBack;
extern const CmdReply<QuestCate> GetDailyRewardBack;
extern const CmdReply<QuestCate> GetAllianceRewardBack;
extern const CmdReply<QuestCate> GetOnlineRewardBack;
extern const CmdReply<QuestCate> RefreshDailyQuestListBack;
extern const CmdReply<QuestCate> RefreshAllianceQuestListBack;
extern const CmdReply<QuestAnswer> AutoCompleteBack;
extern const CmdReply<QuestCate> QuestFinish;      // push
extern const CmdReply<QuestCate> AutoRefreshBack;  // push
extern const CmdReply<TimeGift> GetTimeGiftBack;
extern const CmdReply<TimeGift> ClaimTimeGiftBack;
// Task replies and pushes.
extern const CmdReply<GroupTask> GetEmpireTaskListBack;
extern const CmdReply<GroupTask> ClaimEmpireTaskBack;
extern const CmdReply<GroupTask> EmpireTaskProgress;  // push
extern const CmdReply<LimitChallenge> RequestLimitChallengeBack;
extern const CmdReply<LimitChallenge> BeginLimitChallengeBack;
extern const CmdReply<LimitChallenge> ChallengeRewardBack;
extern const CmdReply<MedalList> AchievementMedalListBack;
extern const CmdReply<Medal> LightAchievementMedalBack;
extern const CmdReply<Medal> UpdateAchievementMedal;  // push
extern const CmdReply<AllianceActivenessGroup> AllianceActivenessListBack;
extern const CmdReply<AllianceActiveness> AllianceActivenessCount;          // push
extern const CmdReply<AllianceActivenessGroup> AllianceActivenessProgress;  // push

}  // namespace varo::TaskCmd
