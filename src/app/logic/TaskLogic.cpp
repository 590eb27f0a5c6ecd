/*
 * Picks the empire task to put forward by matching the task manager's record against an order read
 * from the index tables. GetTaskListByState splits the record into pending and finished ids, the
 * pickers walk the order against them, and the winner is wrapped as a new TaskItem.
 * GetRecommendTask, also reached through GetDisplayEmpireRecommendTask, writes its choice to the
 * settings; the other pickers store nothing. The last two functions sort a list given by the
 * caller instead.
 */
#include "app/logic/TaskLogic.h"

#include <algorithm>
#include <string>

#include "app/Mgr.h"
#include "app/config/ltable/TaskLT.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Tasks.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/task/TaskMgr.h"
#include "platform/store/Settings.h"

namespace varo::TaskLogic {

namespace {

namespace Empire = WholeDefine::EmpireTaskStates;

std::vector<int64_t> orderOf(const std::vector<config::Row>& rows) {
    std::vector<std::pair<int64_t, int64_t>> indexed;
    for (const auto& row : rows) {
        auto index = row.integer("Index");
        auto task = row.integer("TaskID");
        // A row lacking either number is left out of the order.
        if (index && task) indexed.emplace_back(*index, *task);
    }
    // Stable, so rows with the same index keep their table order: (2, 71), (1, 70), (2, 72) give
    // the tasks 70, 71, 72.
    std::stable_sort(indexed.begin(), indexed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int64_t> order;
    for (const auto& [index, task] : indexed) order.push_back(task);
    return order;
}

bool contains(const std::vector<int64_t>& ids, int64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

TaskItem recommendation(int64_t taskID, int64_t state) {
    // Built anew from the id and the state; nothing else of the record's entry is carried over.
    TaskItem item(taskID, 0, state);
    item.cateid_ = objectCateID::EMPIRE_TASK;
    return item;
}

// The player id is part of the key, so players on one device keep separate recommendations.
std::string settingKey() { return "recommendTask_" + std::to_string(mgr<PlayerMgr>().GetPlayerid()); }

// Keeps the recommendation; the one it replaces counts as finished.
void rememberRecommendation(int64_t taskID) {
    auto& settings = plat::Settings::shared();
    const std::string key = settingKey();
    int64_t stored = 0;
    try {
        // stoll throws on text without a leading number and on a number out of range; both end in
        // the handler below.
        stored = std::stoll(settings.getString(key, "0"));
    } catch (const std::exception&) {
        stored = 0;  // a damaged value is replaced
    }
    // An unchanged recommendation leaves before the write, so repeated calls neither flush the
    // settings nor report a finished task.
    if (stored == taskID) return;
    settings.setString(key, std::to_string(taskID));
    settings.flush();
    // 0 means that nothing usable was stored, so there is no earlier task to report.
    if (stored != 0) mgr<DataAnalysisMgr>().FinishEmpireTask(stored);
}

}  // namespace

std::vector<int64_t> taskIndexOrder() { return orderOf(TaskLT::TaskIndex()); }
std::vector<int64_t> battleTaskIndexOrder() { return orderOf(TaskLT::BattleTaskIndex()); }

std::pair<std::vector<int64_t>, std::vector<int64_t>> GetTaskListByState() {
    std::pair<std::vector<int64_t>, std::vector<int64_t>> ids;
    const TaskCateRecord* record = mgr<TaskMgr>().taskRecord(objectCateID::EMPIRE_TASK);
    if (!record) return ids;
    // A task in any other state goes into neither list.
    for (const auto& item : record->TaskList) {
        if (item.state_ == Empire::PendingQuest) ids.first.push_back(item.ObjectID_);
        if (item.state_ == Empire::FinishQuest) ids.second.push_back(item.ObjectID_);
    }
    return ids;
}

std::optional<int64_t> SortTask(const std::vector<int64_t>& ids, const std::vector<int64_t>& index) {
    // The order decides, not the ids: ids 5 and 9 with the order 7, 9, 5 give 9. An id that the
    // order lacks is not picked.
    for (int64_t task : index)
        if (contains(ids, task)) return task;
    return std::nullopt;
}

std::optional<int64_t> GetRecommendTaskID(const std::vector<int64_t>& pendingIds, const std::vector<int64_t>& index) {
    return SortTask(pendingIds, index);
}

std::optional<TaskItem> GetRecommendTask(const std::vector<int64_t>& index) {
    auto task = SortTask(GetTaskListByState().first, index);
    if (!task) return std::nullopt;
    rememberRecommendation(*task);
    return recommendation(*task, Empire::PendingQuest);
}

std::optional<TaskItem> GetrEecommendFinishTask(const std::vector<int64_t>& index) {
    auto task = SortTask(GetTaskListByState().second, index);
    if (!task) return std::nullopt;
    return recommendation(*task, Empire::FinishQuest);
}

std::optional<TaskItem> GetDisplayEmpireRecommendTask(const std::vector<int64_t>& index) {
    // While a finished task is shown, the stored recommendation stays as it was.
    if (auto finished = GetrEecommendFinishTask(index)) return finished;
    return GetRecommendTask(index);
}

std::optional<TaskItem> GetRecommendTaskByIndex(const std::vector<int64_t>& index) {
    const auto [pending, finished] = GetTaskListByState();
    std::optional<int64_t> firstPending;
    // A finished task beats a pending one that stands earlier: with the order 1, 2, 3, task 1
    // pending and task 3 finished, the answer is 3. The choice is the same as in
    // GetDisplayEmpireRecommendTask, but nothing is stored.
    for (int64_t task : index) {
        if (contains(finished, task)) return recommendation(task, Empire::FinishQuest);
        if (!firstPending && contains(pending, task)) firstPending = task;
    }
    if (!firstPending) return std::nullopt;
    return recommendation(*firstPending, Empire::PendingQuest);
}

std::vector<TaskItem> GetRecommendTasks() {
    std::vector<TaskItem> tasks;
    // The main task comes first; an order without a match adds nothing, so a lone entry may be the
    // battle one.
    if (auto main = GetRecommendTaskByIndex(taskIndexOrder())) tasks.push_back(*main);
    if (auto battle = GetRecommendTaskByIndex(battleTaskIndexOrder())) tasks.push_back(*battle);
    return tasks;
}

std::vector<TaskItem> GetFinishedTask(const std::vector<TaskItem>& tasklist) {
    std::vector<TaskItem> finished;
    for (const auto& item : tasklist) {
        // Tested before the push, so the list holds at most FinishTaskNum tasks, the earliest in
        // the given order.
        if (finished.size() >= FinishTaskNum) break;
        if (item.state_ == Empire::FinishQuest) finished.push_back(item);
    }
    return finished;
}

std::array<std::vector<TaskItem>, 5> GetCTCList(const std::vector<TaskItem>& tasklist) {
    std::array<std::vector<TaskItem>, 5> groups;
    for (const auto& item : tasklist) {
        auto kind = TaskLT::GetTaskType(item.ObjectID_);
        // Groups 0 to 3 go by type and group 4 takes each task: one of type 2 lands in groups 2
        // and 4, one without a type or with type 7 only in 4. The range test also keeps the index
        // inside the array.
        if (kind && *kind >= 0 && *kind <= 3) groups[static_cast<size_t>(*kind)].push_back(item);
        groups[4].push_back(item);
    }
    return groups;
}

}  // namespace varo::TaskLogic
