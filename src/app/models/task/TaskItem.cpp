/*
 * Derives a task's category and quality colour from its object id and sends the task's requests.
 * The constructor looks both up in ItemLibClassify, and Start and ReceiveReward then switch on the
 * stored category to choose the TaskCmd message. They return nothing, so a caller cannot tell from
 * the call whether a request went out.
 */
#include "app/models/task/TaskItem.h"

#include <map>
#include <string_view>

#include "app/command/task/TaskCmd.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Quality.h"
#include "platform/core/Log.h"

namespace varo {

// Finds the id's category, then the first of its id ranges that holds the id. Both ends belong to
// the range: with 100 to 199 marked "BLUE", 100 and 199 give BLUE and 200 moves on to the next
// range.
int64_t taskColorOf(int64_t taskID) {
    using namespace WholeDefine::Colors;
    static const std::map<std::string_view, int64_t> colors = {{"WHITE", WHITE},   {"GREEN", GREEN},   {"BLUE", BLUE},
                                                               {"PURPLE", PURPLE}, {"ORANGE", ORANGE}, {"RED", RED}};
    auto cateName = ItemLibClassify::GetCateTypeOID(taskID);
    if (!cateName) return 0;
    const auto* ranges = ItemLibClassify::GetObjectIDInfo(*cateName);
    if (!ranges) return 0;
    for (const auto& range : *ranges) {
        if (taskID < range.BEGINID || taskID > range.ENDID) continue;
        auto it = colors.find(range.COLOR);
        // The first matching range decides: a colour name outside the table gives 0 and later
        // ranges are not tried.
        return it == colors.end() ? 0 : it->second;
    }
    return 0;
}

// TaskMgr::updateList overwrites the category set here with that of the list the quest came in;
// the colour stays the one of the id.
TaskItem::TaskItem(int64_t objectID, int64_t privateID, int64_t state)
    : ObjectID_(objectID),
      PrivateID_(privateID),
      cateid_(ItemLibClassify::GetCateIDOID(objectID)),
      state_(state),
      color_(taskColorOf(objectID)) {}

void TaskItem::Start() const {
    using namespace objectCateID;
    switch (cateid_) {
        case DAILY_TASK:
            TaskCmd::sendStarDailyTask(ObjectID_, PrivateID_);
            return;
        case ALLIANCE_TASK:
            TaskCmd::sendStarAllianceTask(ObjectID_, PrivateID_);
            return;
        case ONLINE_TASK:
        case EMPIRE_TASK:
            return;  // the server runs these by itself
        default:
            plat::logErrorf("TaskItem: task {} of category {} cannot be started", ObjectID_, cateid_);
    }
}

void TaskItem::ReceiveReward() const {
    using namespace objectCateID;
    switch (cateid_) {
        case DAILY_TASK:
            TaskCmd::sendGetDailyReward(ObjectID_, PrivateID_);
            return;
        case ALLIANCE_TASK:
            TaskCmd::sendGetAllianceReward(ObjectID_, PrivateID_);
            return;
        case ONLINE_TASK:
            TaskCmd::sendGetOnlineReward(ObjectID_, PrivateID_);
            return;
        case EMPIRE_TASK:
            TaskCmd::sendGetEmpireTaskReward(ObjectID_);
            return;
        default:
            plat::logErrorf("TaskItem: task {} of category {} has no reward request", ObjectID_, cateid_);
    }
}

// No category or privilege is checked here; TaskMgr::AutoFinishTask does that before it calls
// this.
void TaskItem::ReqAutoCompleteTask() const { TaskCmd::sendAutoFinishTask(ObjectID_, PrivateID_); }

void TaskItem::RefreshDailyTaskList(int64_t isAtonce) { TaskCmd::sendRefreshDailyTaskList(isAtonce); }

void TaskItem::RefreshAllianceTaskList(int64_t isAtonce) { TaskCmd::sendRefreshAllianceTaskList(isAtonce); }

}  // namespace varo
