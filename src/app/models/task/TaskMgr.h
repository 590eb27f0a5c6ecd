#pragma once
// The player's tasks of the four categories (empire, daily, alliance,
// online). Its first load is complete once each category's list is in.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "app/command/TaskCmd.h"
#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"
#include "app/models/Item.h"
#include "app/models/queue/QueueOwner.h"

namespace varo {

struct TaskEntry {
    int64_t ObjectID = 0;  // the quest or task id
    int64_t PrivateID = 0;
    int64_t state = 0;
};

class TaskMgr : public Item, public WithModuleEvent, public WithIDEvent, public QueueHolder {
public:
    // EMPIRE_TASK, DAILY_TASK, ALLIANCE_TASK, ONLINE_TASK, in request order.
    static const std::array<int64_t, 4>& taskCategories();

    explicit TaskMgr(const plat::Record& properties);

    // The list of each category, then the medal list and the limit challenge.
    void InitTask();
    void ReqTaskList(int64_t cateid);

    // Empties the lists and forgets which categories have answered.
    void clearData() override;
    // clearData; the listeners of live views stay.
    void Refresh() override;

    // The list of a category, or nullptr before it arrives.
    const std::vector<TaskEntry>* GetTaskList(int64_t cateid) const;
    // The quest timers (types 8, 9, 10), one per quest category (`cate`).
    TimeQueueBook& questQueues() { return questQueues_; }

    // ---- the seasonal (iftar) gift: the least the city's event tank and
    // reward buttons read, until the gift's own messages are read here ----
    struct IftarGift {
        int64_t state = 0;            // IftarActivityState
        int64_t coolDownSeconds = 0;  // while the state is activity_cooldown
    };
    // activity_end while no gift data has arrived.
    int64_t getIftarActivityState() const;
    bool isIftarDataBack() const { return iftar_.has_value(); }
    // Seconds left of the cool-down, counted on the wall clock; 0 unless cooling down.
    int64_t getIftarCoolDownsSeconds() const;
    // Keeps a gift reply and raises event_iftar_data_back.
    void takeIftarData(const IftarGift& gift);
    // Sends the gift's collect request.
    void getIftarReward();
    // The online-reward claim of a task: its request is not built yet (logged).
    void ReceiveReward(const TaskEntry& task);

private:
    void reqTaskListRsp(const TaskCmd::QuestCate& reply);
    void getEmpireTaskListRsp(const TaskCmd::GroupTask& reply);
    // The category's quest timer from its list: CHANGE while it runs,
    // REMOVE for the one it replaces or that has ended.
    void takeQuestTimer(int64_t cateid, const std::optional<TimeInfo>& record);
    // Counts the category as answered; the notice goes out whenever all four are.
    void markAnswered(int64_t cateid);

    std::map<int64_t, std::vector<TaskEntry>> tasklist_;
    std::map<int64_t, bool> answered_;
    TimeQueueBook questQueues_;
    std::optional<IftarGift> iftar_;
    double iftarCoolDownEnd_ = 0;  // wall-clock seconds
};

}  // namespace varo
