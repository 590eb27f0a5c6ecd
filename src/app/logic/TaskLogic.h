#pragma once
// The task rules over the task manager's empire list: which empire task the
// screens recommend, the finished ones picked for display and the list
// grouped by task kind. No state; the recommendation's setting
// ("recommendTask_" + the player id) is the only thing written.
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "app/models/task/TaskItem.h"

namespace varo::TaskLogic {

inline constexpr size_t FinishTaskNum = 5;

// The task ids of an index table in the order of its `Index`.
std::vector<int64_t> taskIndexOrder();
std::vector<int64_t> battleTaskIndexOrder();

// The empire list's pending and finished task ids, in list order.
std::pair<std::vector<int64_t>, std::vector<int64_t>> GetTaskListByState();
// The first id of the index order that is among the ids.
std::optional<int64_t> SortTask(const std::vector<int64_t>& ids, const std::vector<int64_t>& index = taskIndexOrder());
std::optional<int64_t> GetRecommendTaskID(const std::vector<int64_t>& pendingIds,
                                          const std::vector<int64_t>& index = taskIndexOrder());
// The recommended pending task; keeps the setting and reports the one it
// replaces as finished.
std::optional<TaskItem> GetRecommendTask(const std::vector<int64_t>& index = taskIndexOrder());
std::optional<TaskItem> GetrEecommendFinishTask(const std::vector<int64_t>& index = taskIndexOrder());
// The finished recommendation, else the pending one (the main screen's strip).
std::optional<TaskItem> GetDisplayEmpireRecommendTask(const std::vector<int64_t>& index = taskIndexOrder());
// A finished task of the index, else a pending one; the setting stays.
std::optional<TaskItem> GetRecommendTaskByIndex(const std::vector<int64_t>& index);
// Of the task index, then of the battle index: at most two.
std::vector<TaskItem> GetRecommendTasks();
// At most five items in FinishQuest.
std::vector<TaskItem> GetFinishedTask(const std::vector<TaskItem>& tasklist);
// Construction, technology, collection, fight, then every item.
std::array<std::vector<TaskItem>, 5> GetCTCList(const std::vector<TaskItem>& tasklist);

}  // namespace varo::TaskLogic
