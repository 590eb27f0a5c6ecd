#pragma once
// The player's tasks as the server reports them: the quest lists of the
// daily, alliance and online categories, the empire tasks with the
// achievements and medals of the honour wall, the alliance activeness
// tasks, the limit challenge and the seasonal (iftar) gift. The server
// decides every state; the manager rebuilds and orders the lists, counts
// the time records down and marks quests that VIP may finish at once.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/command/task/TaskCmd.h"
#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/Item.h"
#include "app/models/general/TimerItem.h"
#include "app/models/queue/QueueOwner.h"
#include "app/models/task/TaskItem.h"
#include "platform/core/RecordFwd.h"

namespace varo {

// The record of one category: the quest categories fill every field, the
// empire category `TaskList` alone.
struct TaskCateRecord {
    std::vector<TaskItem> TaskList;
    bool isFinished = false;
    int64_t finishNum = 0;    // items in Collect
    int64_t unFinishNum = 0;  // items in Waitting or CanStart
    std::shared_ptr<TimeInfo> refreshTime;
    std::shared_ptr<TimeInfo> timeInfo;  // the running quest's record
};

class TaskMgr : public Item, public WithModuleEvent, public WithIDEvent, public QueueHolder {
public:
    // ---- module events (addModuleEventListener) ----
    // A category's list was replaced or its running record changed
    // (`CateID`); for the empire list also a claim (`achievement`: the
    // claimed achievements) or a progress push (`achievement`: the pushed
    // achievements, `taskGroup`: every pushed record). After a claim a
    // second event with `info` "Achievement" and no category follows.
    struct TaskChanged {
        std::string type = "CHANGE";
        std::optional<int64_t> CateID;
        std::optional<std::vector<TaskCmd::GameTask>> achievement;
        std::optional<std::vector<TaskCmd::GameTask>> taskGroup;
        std::string info;

        static TaskChanged ofCate(int64_t cateid) { return {"CHANGE", cateid, std::nullopt, std::nullopt, ""}; }
        static TaskChanged claimed(std::vector<TaskCmd::GameTask> achievements) {
            return {"CHANGE", objectCateEmpire, std::move(achievements), std::nullopt, ""};
        }
        static TaskChanged pushed(std::vector<TaskCmd::GameTask> achievements, std::vector<TaskCmd::GameTask> all) {
            return {"CHANGE", objectCateEmpire, std::move(achievements), std::move(all), ""};
        }
        // A start, collection, auto-complete or empire claim was refused: the
        // list is as it was.
        static TaskChanged refused() { return {"REFUSED", std::nullopt, std::nullopt, std::nullopt, ""}; }
        static TaskChanged achievementInfo() {
            return {"CHANGE", std::nullopt, std::nullopt, std::nullopt, "Achievement"};
        }
        static constexpr int64_t objectCateEmpire = 2610;
    };
    // The server changed a medal's level, lock or wear flag.
    struct MedalChanged {
        int64_t MedalID = 0;
    };

    // The limit challenge as the client keeps it; without a current
    // challenge only `notExist` is set.
    struct LimitTask {
        bool notExist = true;
        bool isFinish = false;
        bool isDoing = false;
        int64_t id = 0;
        int64_t challengeTime = 0;
        std::vector<TaskCmd::RewardGoods> reward;
        std::vector<TaskCmd::GameTask> taskList;
    };

    // EMPIRE_TASK, DAILY_TASK, ALLIANCE_TASK, ONLINE_TASK, in request order.
    static const std::array<int64_t, 4>& taskCategories();
    // The reminder threshold of a new challenge countdown.
    static constexpr int64_t kReminderSeconds = 605;

    // ---- named events (addEventListener) ----
    // The timed gift came in.
    struct IftarDataBack {
        static constexpr std::string_view name = ViewEventEnum::event_iftar_data_back;
    };
    // A limit-challenge message was taken (`eventType` "close": there
    // is no current challenge); sent before LimitChallengeDataBack.
    struct LimitChallengeStartBack {
        static constexpr std::string_view name = ViewEventEnum::event_limit_challeng_start_back;
        std::string eventType;
    };
    // The limit challenge's data came in; `taskID` is the task whose
    // status has just changed, if any (`eventType` "close": no challenge).
    struct LimitChallengeDataBack {
        static constexpr std::string_view name = ViewEventEnum::event_limit_challeng_data_back;
        std::optional<int64_t> taskID;
        std::string eventType;
    };
    // The limit challenge's time ran out.
    struct LimitChallengeRemoveView {
        static constexpr std::string_view name = ViewEventEnum::event_limit_challeng_remove_view;
    };
    // The medal is now worn.
    struct AchievementMedalSuccess {
        static constexpr std::string_view name = ViewEventEnum::event_AchievementMedal_success;
        int64_t MedalID = 0;
    };
    // Alliance activeness progress was pushed (the pushed task ids
    // with their completion counts).
    struct UpdateAllianceActivity {
        static constexpr std::string_view name = ViewEventEnum::event_update_alliance_activity;
        std::vector<std::pair<int64_t, int64_t>> data;
    };
    // The alliance activeness list was answered and replaced the held one.
    struct AllianceTaskListChanged {};
    // An achievement finished while the battle view runs; shown after it.
    struct AchievementBack {
        static constexpr std::string_view name = ViewEventEnum::event_achievement_back;
        int64_t id = 0;
    };

    explicit TaskMgr(const plat::Record& properties);

    // The list of each category, then the medal list and the limit challenge.
    void InitTask();
    void ReqTaskList(int64_t cateid);
    void StartTask(const TaskItem& task) const { task.Start(); }
    void GetTaskReward(const TaskItem& task) const { task.ReceiveReward(); }
    // Sent only while the VIP privilege of the quest's category holds.
    void AutoFinishTask(const TaskItem& task) const;
    void RefreshDailyTask(int64_t isAtonce = 0) const { TaskItem::RefreshDailyTaskList(isAtonce); }
    void RefreshAllianceTask(int64_t isAtonce = 0) const { TaskItem::RefreshAllianceTaskList(isAtonce); }
    // The online-reward claim of the first online task.
    void ReceiveReward(const TaskItem& task) const { task.ReceiveReward(); }

    // Empties every list and record and forgets which categories answered.
    void clearData() override;
    // clearData; the listeners of live views stay.
    void Refresh() override;

    // The category's record as read now, or null before its first list:
    // quests marked for VIP auto-completion while the right holds (a copy
    // valid until the next read; the stored items carry no mark).
    const TaskCateRecord* GetTaskList(int64_t cateid);
    // The record without the VIP marking (for readers that only count).
    const TaskCateRecord* taskRecord(int64_t cateid) const;
    // 2610, 2611, 2612.
    static std::vector<int64_t> GetAllTaskCateID();
    int64_t GetTaskFinishCount(int64_t cateid) const;
    // The item in the list of the id's category, or null.
    const TaskItem* GetTaskItem(int64_t taskID) const;
    // A changed running record (a speed-up of a quest queue).
    void UpdateTimeQueue(const TimeInfo& record) override;
    // The quest timers (types 8, 9, 10), one per quest category (`cate`).
    TimeQueueBook& questQueues() { return questQueues_; }

    // ---- alliance activeness ----
    void getAllanceTaskList() const { TaskCmd::sendAllanceTaskList(); }
    const std::vector<TaskCmd::AllianceActivenessTask>& getAllianceTaskList() const { return allianceActivityTask_; }

    // ---- empire tasks, achievements and medals ----
    void reqAchievementMedalList() const { TaskCmd::sendAchievementMedalList(); }
    void reqAchievementMedal(int64_t medalID) const { TaskCmd::sendAchievementMedal(medalID); }
    // By TaskID, then those in FinishQuest first; the stored list takes the order.
    const std::vector<TaskCmd::GameTask>& GetWallAchievement();
    std::vector<TaskCmd::GameTask> GetFinishAchievement() const;
    // The wall's achievements finished and not yet claimed, counted without
    // sorting or copying the list: badges recount it on every task change.
    size_t finishedWallAchievements() const;
    // By medal id; the stored list takes the order.
    const std::vector<TaskCmd::Medal>& GetWallMedal();
    // {propertyID: the worn medal's bonus}; empty when no worn medal adds it.
    std::map<int64_t, double> GetMedalBuffList(int64_t propertyID) const;
    // Whether a finished achievement may open its pop-up now (false: a
    // battle replay or the campaign or march screen is up). The screens
    // bind it; until then the pop-up may always open.
    static void setAchievementPopupAllowed(std::function<bool()> allowed);

    // ---- the limit challenge ----
    void reqLimitTaskData() const { TaskCmd::sendRequestLimitTaskData(); }
    void startLimitTask() const { TaskCmd::sendStartLimitTask(); }
    void receivedLimitTaskReward() const { TaskCmd::sendReceivedLimitTaskReward(); }
    const LimitTask& isLimitTaskDataBack() const { return limitTask_; }
    bool isLimitTaskExpired() const { return limitTask_.notExist; }
    int64_t getLimitChallengeRemainTime() const { return *limitRemaining_; }
    // Shows the reminder through the to-do layer when it can (no full
    // screen, the city shown, the tip flag on); true when it was shown.
    // Bound by the screens; until then nothing is shown.
    static void setChallengeReminder(std::function<bool(std::string_view textKey)> show);
    // The countdown's reminder threshold now (0: none armed or spent).
    int64_t reminderThreshold() const;

    // ---- the seasonal (iftar) gift ----
    void requestIftarData() const { TaskCmd::requestIftarData(); }
    void getIftarReward() const { TaskCmd::getIftarReward(); }
    // activity_end while no gift data has arrived.
    int64_t getIftarActivityState() const;
    bool isIftarDataBack() const { return iftar_.has_value(); }
    // Seconds left of the cool-down; 0 unless cooling down.
    int64_t getIftarCoolDownsSeconds() const;

private:
    void questListRsp(const TaskCmd::QuestCate& reply);
    void reqTaskListRsp(const TaskCmd::QuestCate& reply);
    void StartTaskRsp(const TaskCmd::QuestCate& reply);
    void GetTaskRewardRsp(const TaskCmd::QuestCate& reply);
    void refreshRsp(const TaskCmd::QuestCate& reply, const char* tipKey);
    void autoCompleteRsp(const TaskCmd::QuestAnswer& reply);
    void refused(int64_t err, const char* tipKey);
    // A category's whole new list.
    void updateList(const TaskCmd::QuestCate& reply);
    // The category's quest timer: CHANGE while it runs, REMOVE for the one
    // it replaces or that has ended.
    void takeQuestTimer(int64_t cateid, const std::shared_ptr<TimeInfo>& record);
    // Counts the category as answered; the notice goes out whenever all four are.
    void markAnswered(int64_t cateid);
    bool knownQuestCategory(int64_t cateid) const;

    void getEmpireTaskListRsp(const TaskCmd::GroupTask& reply);
    void getEmpireTaskRewardRsp(const TaskCmd::GroupTask& reply);
    void updateEmpireTaskStateRsp(const TaskCmd::GroupTask& reply);
    void announceAchievement(int64_t taskID);
    void startTaskGuide(int64_t taskID);
    void getAchievementMedalListBackRsp(const TaskCmd::MedalList& reply);
    void getAchievementMedalBackRsp(const TaskCmd::Medal& reply);
    void getUpdateAchievementMedalRsp(const TaskCmd::Medal& reply);

    void getAllanceTaskListRsp(const TaskCmd::AllianceActivenessGroup& reply);
    void getAllianceTaskProcessRsp(const TaskCmd::AllianceActivenessGroup& reply);

    void limitChallengeRsp(const TaskCmd::LimitChallenge& reply, bool checkErr, bool forgetStatuses);
    bool tryReminder();
    void iftarRsp(const TaskCmd::TimeGift& reply);

    std::map<int64_t, TaskCateRecord> tasklist_;
    std::map<int64_t, bool> answered_;
    TimeQueueBook questQueues_;
    std::map<int64_t, std::unique_ptr<TimerItem>> refreshCountdowns_;
    std::vector<TaskCmd::AllianceActivenessTask> allianceActivityTask_;
    std::vector<TaskCmd::GameTask> wallAchievement_;
    std::vector<TaskCmd::Medal> wallMedal_;

    LimitTask limitTask_;
    std::shared_ptr<int64_t> limitRemaining_ = std::make_shared<int64_t>(0);
    std::unique_ptr<TimerItemExtend> limitCountdown_;
    std::map<int64_t, int64_t> limitStatuses_;

    std::optional<TaskCmd::TimeGift> iftar_;
    std::shared_ptr<TimeInfo> iftarCoolDown_ = std::make_shared<TimeInfo>();
    TimerItem iftarCountdown_;
};

}  // namespace varo
