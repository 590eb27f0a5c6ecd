#include "app/models/task/TaskMgr.h"
#include "app/ModuleCatalogue.h"

#include <algorithm>

#include "app/constant/objectCate.h"
#include "app/models/ManagerSupport.h"
#include "platform/core/Log.h"

namespace varo {

namespace {

constexpr int64_t kAchievementType = 4;

}  // namespace

const std::array<int64_t, 4>& TaskMgr::taskCategories() {
    using namespace objectCateID;
    static const std::array<int64_t, 4> categories = {EMPIRE_TASK, DAILY_TASK, ALLIANCE_TASK, ONLINE_TASK};
    return categories;
}

TaskMgr::TaskMgr(const plat::Record& properties) : Item(properties), WithModuleEvent(this), WithIDEvent(this) {
    own(addReplyRows({
        replyRow(TaskCmd::GetQuestListBack, [this](const TaskCmd::QuestCate& r) { reqTaskListRsp(r); }),
        replyRow(
            TaskCmd::GetEmpireTaskListBack, [this](const TaskCmd::GroupTask& r) { getEmpireTaskListRsp(r); },
            [this] { markAnswered(objectCateID::EMPIRE_TASK); }),
    }));
    TaskCmd::registerallpbfiles();
}

void TaskMgr::InitTask() {
    for (int64_t cateid : taskCategories()) ReqTaskList(cateid);
    TaskCmd::sendAchievementMedalList();
    TaskCmd::sendRequestLimitTaskData();
}

void TaskMgr::ReqTaskList(int64_t cateid) {
    if (cateid == objectCateID::EMPIRE_TASK)
        TaskCmd::sendGetEmpireTaskList();
    else
        TaskCmd::sendGetTaskList(cateid);
}

void TaskMgr::clearData() {
    tasklist_.clear();
    answered_.clear();
}

void TaskMgr::Refresh() {
    clearData();
    removeAllModuleEventListeners();
    idEvents().removeAllIDEventListeners();
}

const std::vector<TaskEntry>* TaskMgr::GetTaskList(int64_t cateid) const {
    auto it = tasklist_.find(cateid);
    return it == tasklist_.end() ? nullptr : &it->second;
}

void TaskMgr::reqTaskListRsp(const TaskCmd::QuestCate& reply) {
    const int64_t cateid = reply.cate;
    const auto& categories = taskCategories();
    if (cateid == objectCateID::EMPIRE_TASK ||
        std::find(categories.begin(), categories.end(), cateid) == categories.end()) {
        plat::logErrorf("TaskMgr: quest list of unknown category {} ignored", cateid);
        return;
    }
    // An error still answers the category for the first load.
    if (reply.err == 0) {
        std::vector<TaskEntry> list;
        for (const auto& q : reply.questList) list.push_back({q.questID.ObjectID, q.questID.PrivateID, q.state});
        tasklist_[cateid] = std::move(list);
    }
    markAnswered(cateid);
}

void TaskMgr::getEmpireTaskListRsp(const TaskCmd::GroupTask& reply) {
    std::vector<TaskEntry> list;
    for (const auto& t : reply.taskGroup) {
        // Achievements go to the honour wall, not to the empire list.
        if (t.taskType == kAchievementType) continue;
        list.push_back({t.TaskID, 0, t.status});
    }
    tasklist_[objectCateID::EMPIRE_TASK] = std::move(list);
    markAnswered(objectCateID::EMPIRE_TASK);
}

void TaskMgr::markAnswered(int64_t cateid) {
    answered_[cateid] = true;
    for (int64_t c : taskCategories())
        if (!answered_[c]) return;
    sendInitNotice("TaskMgr");
}

namespace {
const ManagerRegistration<TaskMgr> registration{"TaskMgr"};
}  // namespace

}  // namespace varo
