#include "app/models/task/TaskMgr.h"
#include "app/ModuleCatalogue.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "app/constant/ViewEventEnum.h"
#include "app/constant/WholeDefine.h"
#include "app/constant/objectCate.h"
#include "app/models/ManagerSupport.h"
#include "app/models/gViewEvent.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "platform/core/FrameLoop.h"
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

TaskMgr::TaskMgr(const plat::Record& properties)
    : Item(properties),
      WithModuleEvent(this),
      WithIDEvent(this),
      QueueHolder({&questQueues_}, {.offersRemoval = false, .endsOnZero = true}) {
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
    questQueues_.clear();
    iftar_.reset();
}

void TaskMgr::Refresh() { clearData(); }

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
        takeQuestTimer(cateid, reply.timeInfo);
    }
    markAnswered(cateid);
}

void TaskMgr::takeQuestTimer(int64_t cateid, const std::optional<TimeInfo>& record) {
    using namespace WholeDefine;
    const int64_t type = cateid == objectCateID::DAILY_TASK      ? QueueType::DailyQuestProQue
                         : cateid == objectCateID::ALLIANCE_TASK ? QueueType::AllianceQuestProQue
                                                                 : QueueType::OnlineQuestProQue;
    const bool running = record && record->remaining > 0 && record->timeID != 0;
    // The category's earlier timer ends unless the new record carries it on.
    std::set<int64_t> keep;
    std::vector<int64_t> ended;
    questQueues_.forEach([&](const QueueEntry& e) {
        if (e.cate != cateid || (running && e.timeID() == record->timeID))
            keep.insert(e.timeID());
        else
            ended.push_back(e.timeID());
    });
    if (!ended.empty()) {
        questQueues_.keepOnly(keep);
        for (int64_t timeID : ended) TimeQueueMgr::announce(OperateType::REMOVE, type, timeID);
    }
    if (!running) return;
    QueueEntry queue;
    *queue.timeInfo = *record;
    queue.timeInfo->queueCate = type;
    queue.cate = cateid;
    queue.cityID = 0;  // the player's, not a city's
    questQueues_.put(std::move(queue));
    TimeQueueMgr::announce(OperateType::CHANGE, type, record->timeID);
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

// ---- the seasonal gift ----------------------------------------------------

int64_t TaskMgr::getIftarActivityState() const {
    return iftar_ ? iftar_->state : WholeDefine::IftarActivityState::activity_end;
}

int64_t TaskMgr::getIftarCoolDownsSeconds() const {
    if (!iftar_ || iftar_->state != WholeDefine::IftarActivityState::activity_cooldown) return 0;
    const double left = iftarCoolDownEnd_ - plat::FrameLoop::shared().wallTime();
    return left > 0 ? int64_t(std::ceil(left)) : 0;
}

void TaskMgr::takeIftarData(const IftarGift& gift) {
    iftar_ = gift;
    iftarCoolDownEnd_ = plat::FrameLoop::shared().wallTime() + double(std::max<int64_t>(0, gift.coolDownSeconds));
    gViewEvent().dispatchEvent(ViewEvents::IftarDataBack{});
}

void TaskMgr::getIftarReward() { TaskCmd::sendClaimTimeGift(); }

void TaskMgr::ReceiveReward(const TaskEntry& task) {
    plat::logErrorf("TaskMgr: the online reward request of task {} is not built yet; nothing sent", task.ObjectID);
}

}  // namespace varo
