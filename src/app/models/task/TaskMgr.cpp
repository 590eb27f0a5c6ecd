#include "app/models/task/TaskMgr.h"
#include "app/ModuleCatalogue.h"

#include <algorithm>

#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/models/ManagerSupport.h"
#include "app/models/RecordFields.h"
#include "app/models/general/CmdPB.h"
#include "platform/core/Log.h"

namespace varo {

namespace {

constexpr const char* kQuestCate = "tutorial.QuestCatePB";
constexpr const char* kGroupTask = "tutorial.GroupTaskPB";
constexpr int64_t kAchievementType = 4;

}  // namespace

const std::array<int64_t, 4>& TaskMgr::taskCategories() {
    using namespace objectCateID;
    static const std::array<int64_t, 4> categories = {EMPIRE_TASK, DAILY_TASK, ALLIANCE_TASK, ONLINE_TASK};
    return categories;
}

TaskMgr::TaskMgr(const plat::Record& properties) : Item(properties), WithModuleEvent(this), WithIDEvent(this) {
    using namespace globalcmd;
    addReplyRows({
        replyRow(CMD_QUEST_MODULE, STC_GET_QUESTLIST_BACK, kQuestCate,
                 [this](const plat::Record& body) { reqTaskListRsp(body); }),
        replyRow(CMD_GAME_TASK, STC_TASK_GET_TASK_LIST_BACK, kGroupTask,
                 [this](const plat::Record& body) { getEmpireTaskListRsp(body); }),
    });
    CmdPB::registerpbformodule("Task");
}

void TaskMgr::InitTask() {
    for (int64_t cateid : taskCategories()) ReqTaskList(cateid);
    sendHeaderOnly(globalcmd::CMD_GAME_TASK, globalcmd::CTS_REQUEST_ACHIEVEMENT_MEDAL_LIST);
    sendHeaderOnly(globalcmd::CMD_GAME_TASK, globalcmd::CTS_REQUEST_LIMIT_CHALLENGE);
}

void TaskMgr::ReqTaskList(int64_t cateid) {
    if (cateid == objectCateID::EMPIRE_TASK) {
        CmdPB::sendpbtable(globalcmd::CMD_GAME_TASK, globalcmd::CTS_TASK_GET_TASK_LIST, plat::Record::object(),
                           kGroupTask);
        return;
    }
    CmdPB::sendpbtable(globalcmd::CMD_QUEST_MODULE, globalcmd::CTS_GET_QUESTLIST, {{"cate", cateid}}, kQuestCate);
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

void TaskMgr::reqTaskListRsp(const plat::Record& body) {
    const int64_t cateid = plat::field<int64_t>(body, "cate", 0);
    const auto& categories = taskCategories();
    if (cateid == objectCateID::EMPIRE_TASK ||
        std::find(categories.begin(), categories.end(), cateid) == categories.end()) {
        plat::logErrorf("TaskMgr: quest list of unknown category {} ignored", cateid);
        return;
    }
    // An error still answers the category for the first load.
    if (plat::field<int64_t>(body, "err", 0) == 0) {
        std::vector<TaskEntry> list;
        for (const auto& q : listField(body, "questList")) {
            const plat::Record& id = recordField(q, "questID");
            list.push_back({plat::field<int64_t>(id, "ObjectID", 0), plat::field<int64_t>(id, "PrivateID", 0),
                            plat::field<int64_t>(q, "state", 0)});
        }
        tasklist_[cateid] = std::move(list);
    }
    markAnswered(cateid);
}

void TaskMgr::getEmpireTaskListRsp(const plat::Record& body) {
    std::vector<TaskEntry> list;
    for (const auto& t : listField(body, "taskGroup")) {
        // Achievements go to the honour wall, not to the empire list.
        if (plat::field<int64_t>(t, "taskType", 0) == kAchievementType) continue;
        list.push_back({plat::field<int64_t>(t, "TaskID", 0), 0, plat::field<int64_t>(t, "status", 0)});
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
