/*
 * Takes the server's task replies, keeps one record per category and tells the views what changed.
 * The constructor binds each reply message to a handler; for the quest categories a successful
 * answer or push ends in updateList, which rebuilds the whole record, hands the running quest's
 * time to takeQuestTimer and then sends TaskChanged. The quest timers live in questQueues_, and a
 * running category's record shares its TimeInfo with the entry there. The first load is complete
 * once markAnswered has seen all four categories, whether their answers were good, refused or
 * undecodable.
 */
#include "app/models/task/TaskMgr.h"
#include "app/ModuleCatalogue.h"

#include <algorithm>
#include <set>

#include "app/Mgr.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Player.h"
#include "app/constant/whole/Queues.h"
#include "app/constant/whole/Tasks.h"
#include "app/models/ErrHandle.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/ManagerSupport.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/buff/VipLogic.h"
#include "app/models/gViewEvent.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/util/I18n.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"

namespace varo {

namespace {

namespace States = WholeDefine::TaskStates;
namespace Empire = WholeDefine::EmpireTaskStates;
// Whatever is neither daily nor alliance falls to the online queue. That holds because updateList
// admits only the three quest categories and UpdateTimeQueue skips the empire one, so
// takeQuestTimer asks for no other.
int64_t queueTypeOf(int64_t cateid) {
    using namespace WholeDefine::QueueType;
    return cateid == objectCateID::DAILY_TASK      ? DailyQuestProQue
           : cateid == objectCateID::ALLIANCE_TASK ? AllianceQuestProQue
                                                   : OnlineQuestProQue;
}

void showKeyedError(int64_t err, const char* key, const I18nVars& vars) {
    ErrHandle::HandleKey(static_cast<int>(err), key, vars);
}

}  // namespace

// markAnswered waits for exactly these four, so a category added here must also get an answer that
// marks it, or the init notice would never go out.
const std::array<int64_t, 4>& TaskMgr::taskCategories() {
    static const std::array<int64_t, 4> categories = {objectCateID::EMPIRE_TASK, objectCateID::DAILY_TASK,
                                                      objectCateID::ALLIANCE_TASK, objectCateID::ONLINE_TASK};
    return categories;
}

// The online category is left out: callers get three categories, while the first load requests and
// awaits four.
std::vector<int64_t> TaskMgr::GetAllTaskCateID() {
    return {objectCateID::EMPIRE_TASK, objectCateID::DAILY_TASK, objectCateID::ALLIANCE_TASK};
}

TaskMgr::TaskMgr(const plat::Record& properties)
    : Item(properties),
      WithModuleEvent(this),
      WithIDEvent(this),
      QueueHolder({&questQueues_}, {.offersRemoval = false, .endsOnZero = true}) {
    using namespace TaskCmd;
    // A quest list that does not decode still answers its category for the
    // first load: the loading screen is not held for the whole time-out.
    auto listUndecoded = [this] {
        plat::logErrorf("TaskMgr: a quest list did not decode; its category counts as answered");
        // The handler gets no reply and so no category; the first quest category still unanswered
        // takes the mark. With daily answered and alliance not, alliance is marked. The empire
        // list is passed over because its own row marks it.
        for (int64_t c : taskCategories())
            if (c != objectCateID::EMPIRE_TASK && !answered_[c]) {
                markAnswered(c);
                break;
            }
    };
    // Wraps a member function as a reply handler, so that the quest rows below need only name
    // their method.
    auto quest = [this](void (TaskMgr::*fn)(const QuestCate&)) {
        return [this, fn](const QuestCate& r) { (this->*fn)(r); };
    };
    // A row's optional third argument runs when the reply does not decode. Only three rows have
    // one: the two list replies, which would otherwise hold up the first load, and the empire
    // claim, whose waiting display must still end.
    own(addReplyRows({
        replyRow(GetQuestListBack, quest(&TaskMgr::reqTaskListRsp), listUndecoded),
        replyRow(StartDailyQuestBack, quest(&TaskMgr::StartTaskRsp)),
        replyRow(StartAllianceQuestBack, quest(&TaskMgr::StartTaskRsp)),
        replyRow(GetDailyRewardBack, quest(&TaskMgr::GetTaskRewardRsp)),
        replyRow(GetAllianceRewardBack, quest(&TaskMgr::GetTaskRewardRsp)),
        replyRow(GetOnlineRewardBack, quest(&TaskMgr::GetTaskRewardRsp)),
        replyRow(RefreshDailyQuestListBack,
                 [this](const QuestCate& r) { refreshRsp(r, "tip_error_refresh_dailytask_fail"); }),
        replyRow(RefreshAllianceQuestListBack,
                 [this](const QuestCate& r) { refreshRsp(r, "tip_error_refresh_alliancetask_fail"); }),
        replyRow(AutoCompleteBack, [this](const QuestAnswer& r) { autoCompleteRsp(r); }),
        // The finish push is taken without an error check.
        replyRow(QuestFinish, [this](const QuestCate& r) { updateList(r); }),
        replyRow(AutoRefreshBack,
                 [this](const QuestCate& r) {
                     // A refused automatic refresh is dropped without a message, and the held list
                     // stays.
                     if (r.err == 0) updateList(r);
                 }),
        replyRow(GetTimeGiftBack, [this](const TimeGift& r) { iftarRsp(r); }),
        replyRow(ClaimTimeGiftBack, [this](const TimeGift& r) { iftarRsp(r); }),
        replyRow(
            GetEmpireTaskListBack, [this](const GroupTask& r) { getEmpireTaskListRsp(r); },
            [this] { markAnswered(objectCateID::EMPIRE_TASK); }),
        replyRow(
            ClaimEmpireTaskBack, [this](const GroupTask& r) { getEmpireTaskRewardRsp(r); },
            [] { Feedback::stopWaiting(); }),
        replyRow(EmpireTaskProgress, [this](const GroupTask& r) { updateEmpireTaskStateRsp(r); }),
        replyRow(RequestLimitChallengeBack, [this](const LimitChallenge& r) { limitChallengeRsp(r, true, false); }),
        replyRow(BeginLimitChallengeBack, [this](const LimitChallenge& r) { limitChallengeRsp(r, true, false); }),
        replyRow(ChallengeRewardBack, [this](const LimitChallenge& r) { limitChallengeRsp(r, true, true); }),
        replyRow(AchievementMedalListBack, [this](const MedalList& r) { getAchievementMedalListBackRsp(r); }),
        replyRow(LightAchievementMedalBack, [this](const Medal& r) { getAchievementMedalBackRsp(r); }),
        replyRow(UpdateAchievementMedal, [this](const Medal& r) { getUpdateAchievementMedalRsp(r); }),
        replyRow(AllianceActivenessListBack, [this](const AllianceActivenessGroup& r) { getAllanceTaskListRsp(r); }),
        replyRow(AllianceActivenessCount,
                 [](const AllianceActiveness& r) {
                     // A good answer changes nothing here; only an error is shown.
                     if (r.err != 0) ErrHandle::Handle(static_cast<int>(r.err));
                 }),
        replyRow(AllianceActivenessProgress,
                 [this](const AllianceActivenessGroup& r) { getAllianceTaskProcessRsp(r); }),
    }));
    TaskCmd::registerallpbfiles();
    // BuffMgr calls this with a property id and gets the worn medals' bonus for it, or 0.0 when
    // none adds to it. The hero list is ignored, so the bonus is the same for any heroes.
    mgr<BuffMgr>().bindBonusSource(BonusSource::Medal, [this](int64_t addid, const HeroIdList&) {
        auto bonus = GetMedalBuffList(addid);
        auto it = bonus.find(addid);
        return it == bonus.end() ? 0.0 : it->second;
    });
}

// Sends everything without waiting for answers. The init notice depends on the four lists alone;
// the medal list and the limit challenge may arrive after it.
void TaskMgr::InitTask() {
    for (int64_t cateid : taskCategories()) ReqTaskList(cateid);
    reqAchievementMedalList();
    reqLimitTaskData();
}

// Empire tasks have a request of their own, and their answer is a GroupTask instead of the
// QuestCate of the other three.
void TaskMgr::ReqTaskList(int64_t cateid) {
    if (cateid == objectCateID::EMPIRE_TASK)
        TaskCmd::sendGetEmpireTaskList();
    else
        TaskCmd::sendGetTaskList(cateid);
}

void TaskMgr::AutoFinishTask(const TaskItem& task) const {
    const int64_t privilege = task.cateid_ == objectCateID::DAILY_TASK ? WholeDefine::Vip_cate::DailyQuestAutoComplete
                              : task.cateid_ == objectCateID::ALLIANCE_TASK
                                  ? WholeDefine::Vip_cate::AllianceQuestAutoComplete
                                  : 0;
    // Privilege 0 stands for a category without VIP completion, so online and empire tasks stop
    // here. The player sees no message, only the log records it.
    if (privilege == 0 || !VipLogic::IsCanAutoCompleteTask(privilege)) {
        plat::logInfof("TaskMgr: quest {} may not be finished by VIP now; nothing sent", task.ObjectID_);
        return;
    }
    task.ReqAutoCompleteTask();
}

void TaskMgr::clearData() {
    tasklist_.clear();
    // Forgetting the answers makes markAnswered wait for all four categories again before the next
    // init notice.
    answered_.clear();
    questQueues_.clear();
    refreshCountdowns_.clear();
    allianceActivityTask_.clear();
    wallAchievement_.clear();
    wallMedal_.clear();
    // The countdown exists only once a challenge has armed one, hence the test; it is stopped
    // before the object is released.
    if (limitCountdown_) limitCountdown_->removeTime();
    limitCountdown_.reset();
    // The remaining time is zeroed inside the shared number, not replaced by a new one, so another
    // holder of the pointer sees the reset too.
    limitTask_ = LimitTask{};
    *limitRemaining_ = 0;
    limitStatuses_.clear();
    iftarCountdown_.removeTime();
    iftar_.reset();
    *iftarCoolDown_ = TimeInfo{};
}

void TaskMgr::Refresh() { clearData(); }

// ---- the quest lists ------------------------------------------------------

const TaskCateRecord* TaskMgr::taskRecord(int64_t cateid) const {
    auto it = tasklist_.find(cateid);
    return it == tasklist_.end() ? nullptr : &it->second;
}

// The pointer leads into tasklist_: clearData invalidates it, and the next updateList of the
// category replaces what it points to. Call it again after a TaskChanged instead of keeping it.
const TaskCateRecord* TaskMgr::GetTaskList(int64_t cateid) {
    auto it = tasklist_.find(cateid);
    if (it == tasklist_.end()) return nullptr;
    const int64_t privilege = cateid == objectCateID::DAILY_TASK      ? WholeDefine::Vip_cate::DailyQuestAutoComplete
                              : cateid == objectCateID::ALLIANCE_TASK ? WholeDefine::Vip_cate::AllianceQuestAutoComplete
                                                                      : 0;
    // Any count of the privilege marks; the mark stays in the stored items
    // until the next list of the category, even if VIP ends meanwhile. The
    // request itself asks for a count of exactly 1 (AutoFinishTask).
    if (privilege != 0 && VipLogic::IsVipActive() && VipLogic::GetVipCount(privilege) > 0) {
        // Running and collectable quests keep their state, since they need no finishing or wait
        // for their reward. CanStart, Starting, Collect becomes AutoComplete, Starting, Collect,
        // while unFinishNum stays at the 1 counted when the list came.
        for (auto& item : it->second.TaskList)
            if (item.state_ != States::Starting && item.state_ != States::Collect) item.state_ = States::AutoComplete;
    }
    return &it->second;
}

int64_t TaskMgr::GetTaskFinishCount(int64_t cateid) const {
    const TaskCateRecord* record = taskRecord(cateid);
    if (!record) return 0;
    // For quests this is the number of Collect items counted by updateList. The empire record
    // fills only its TaskList, so its finished tasks are counted on each call.
    if (cateid != objectCateID::EMPIRE_TASK) return record->finishNum;
    return std::count_if(record->TaskList.begin(), record->TaskList.end(),
                         [](const TaskItem& t) { return t.state_ == Empire::FinishQuest; });
}

// The category is derived from the id, so an item is found only in the list stored under that
// category. The pointer lasts until that list is replaced or cleared.
const TaskItem* TaskMgr::GetTaskItem(int64_t taskID) const {
    const TaskCateRecord* record = taskRecord(ItemLibClassify::GetCateIDOID(taskID));
    if (!record) return nullptr;
    for (const auto& item : record->TaskList)
        if (item.ObjectID_ == taskID) return &item;
    return nullptr;
}

// Guards updateList, so that a reply with a stray category creates no record in tasklist_. The
// empire category is refused too, as its list does not come as a QuestCate.
bool TaskMgr::knownQuestCategory(int64_t cateid) const {
    if (cateid == objectCateID::DAILY_TASK || cateid == objectCateID::ALLIANCE_TASK ||
        cateid == objectCateID::ONLINE_TASK)
        return true;
    plat::logErrorf("TaskMgr: quest list of unknown category {} ignored", cateid);
    return false;
}

void TaskMgr::reqTaskListRsp(const TaskCmd::QuestCate& reply) {
    if (reply.err == 0) updateList(reply);
    // An error still answers the category for the first load.
    markAnswered(reply.cate);
}

// The waiting display ends before the result is looked at, so a refusal releases the screen as
// well.
void TaskMgr::StartTaskRsp(const TaskCmd::QuestCate& reply) {
    Feedback::stopWaiting();
    if (reply.err == 0)
        updateList(reply);
    else
        refused(reply.err, "tip_error_start_task_fail");
}

void TaskMgr::GetTaskRewardRsp(const TaskCmd::QuestCate& reply) {
    Feedback::stopWaiting();
    if (reply.err == 0) {
        updateList(reply);
        return;
    }
    // A refused collection says why; the list stays as it was.
    ErrHandle::Handle(static_cast<int>(reply.err));
    dispatchModuleEvent(TaskChanged::refused());
}

// Here {errcode} is filled with the error's translated text, whereas refused() puts in the bare
// number. No REFUSED event is sent, only the tip is shown.
void TaskMgr::refreshRsp(const TaskCmd::QuestCate& reply, const char* tipKey) {
    if (reply.err == 0)
        updateList(reply);
    else
        showKeyedError(reply.err, tipKey, {{"errcode", i18nText(ErrDefine::textKey(static_cast<int>(reply.err)))}});
    Feedback::stopWaiting();
}

void TaskMgr::autoCompleteRsp(const TaskCmd::QuestAnswer& reply) {
    Feedback::stopWaiting();
    // Success changes nothing here: the changed list comes by a push.
    if (reply.err != 0) refused(reply.err, "tip_error_autocomplete_task_fail");
}

void TaskMgr::refused(int64_t err, const char* tipKey) {
    showKeyedError(err, tipKey, {{"errcode", err}});
    // The rows that sent it take their buttons back.
    dispatchModuleEvent(TaskChanged::refused());
}

// Builds the new record completely before storing it, so nothing of the old list survives: a quest
// missing from the reply is gone, and VIP marks set by GetTaskList are lost until it is called
// again.
void TaskMgr::updateList(const TaskCmd::QuestCate& reply) {
    const int64_t cateid = reply.cate;
    if (!knownQuestCategory(cateid)) return;
    TaskCateRecord record;
    std::vector<TaskItem> front, back;
    for (const auto& q : reply.questList) {
        TaskItem item(q.questID.ObjectID, q.questID.PrivateID, q.state);
        // The reply's category replaces the one derived from the id, so the item's requests follow
        // the list it is in.
        item.cateid_ = cateid;
        item.startTime_ = q.startTime;
        if (q.state == States::Collect) ++record.finishNum;
        if (q.state == States::Waitting || q.state == States::CanStart) ++record.unFinishNum;
        // Example: A Starting, B CanStart, C Collect arrive in this order. Front becomes A, C and
        // back becomes B; front is then read backwards, giving C, A, B, with finishNum 1 and
        // unFinishNum 1.
        if (q.state == States::Starting || q.state == States::Collect)
            front.push_back(std::move(item));
        else
            back.push_back(std::move(item));
    }
    // Running and collectable quests first, the later of them first.
    record.TaskList.assign(front.rbegin(), front.rend());
    record.TaskList.insert(record.TaskList.end(), back.begin(), back.end());
    record.isFinished = record.finishNum > 0;
    record.refreshTime = std::make_shared<TimeInfo>(reply.refreshTime.value_or(TimeInfo{}));
    auto& refresh = refreshCountdowns_[cateid];
    if (!refresh) refresh = std::make_unique<TimerItem>();
    // The category's earlier countdown is stopped even when the new refresh time is 0 and none is
    // started. A new one gets the same TimeInfo object that the record keeps.
    refresh->removeTime();
    if (record.refreshTime->remaining > 0) refresh->start(record.refreshTime);
    auto running = reply.timeInfo ? std::make_shared<TimeInfo>(*reply.timeInfo) : nullptr;
    // The record must be stored before takeQuestTimer, which writes timeInfo into the stored one;
    // the other way round this assignment would wipe it out. The event comes last, so listeners
    // find both list and timer in place.
    tasklist_[cateid] = std::move(record);
    takeQuestTimer(cateid, running);
    dispatchModuleEvent(TaskChanged::ofCate(cateid));
}

// Brings the category's entry in the timer book in line with the new record. If the book holds
// timer 7 and the record runs as 9, 7 is dropped with a REMOVE and 9 is put in with a CHANGE; if
// the record is still 7, only the CHANGE goes out.
void TaskMgr::takeQuestTimer(int64_t cateid, const std::shared_ptr<TimeInfo>& record) {
    using namespace WholeDefine;
    const int64_t type = queueTypeOf(cateid);
    // A null record, one with no time left or one with timeID 0 all mean that no quest is running.
    const bool running = record && record->remaining > 0 && record->timeID != 0;
    // The category's earlier timer ends unless the new record carries it on.
    std::set<int64_t> keep;
    std::vector<int64_t> ended;
    // The book holds the timers of all quest categories, and keepOnly drops whatever is not named,
    // so the other categories' ids have to be collected too.
    questQueues_.forEach([&](const QueueEntry& e) {
        if (e.cate != cateid || (running && e.timeID() == record->timeID))
            keep.insert(e.timeID());
        else
            ended.push_back(e.timeID());
    });
    if (!ended.empty()) {
        // The timers leave the book before their REMOVE is announced, so a listener that looks
        // there no longer finds them.
        questQueues_.keepOnly(keep);
        for (int64_t timeID : ended) TimeQueueMgr::announce(OperateType::REMOVE, type, timeID);
    }
    TaskCateRecord& cate = tasklist_[cateid];
    if (!running) {
        // A missing record becomes an empty TimeInfo, so timeInfo is not null once a list has been
        // taken.
        cate.timeInfo = record ? record : std::make_shared<TimeInfo>();
        return;
    }
    QueueEntry queue;
    *queue.timeInfo = *record;
    queue.timeInfo->queueCate = type;
    queue.cate = cateid;
    queue.cityID = 0;  // the player's, not a city's
    // The category record shares the book's counted record.
    cate.timeInfo = queue.timeInfo;
    questQueues_.put(std::move(queue));
    TimeQueueMgr::announce(OperateType::CHANGE, type, record->timeID);
}

// The record names no category, so the owner is found by its timeID. A record with no time left
// goes the same way and ends the timer. takeQuestTimer writes to an entry that already exists, so
// the map does not grow under this loop.
void TaskMgr::UpdateTimeQueue(const TimeInfo& record) {
    for (auto& [cateid, cate] : tasklist_) {
        if (cateid == objectCateID::EMPIRE_TASK || !cate.timeInfo || cate.timeInfo->timeID != record.timeID) continue;
        takeQuestTimer(cateid, std::make_shared<TimeInfo>(record));
        dispatchModuleEvent(TaskChanged::ofCate(cateid));
    }
}

// A category not seen yet reads as false here, so after daily, alliance and online the notice
// still waits for empire.
void TaskMgr::markAnswered(int64_t cateid) {
    answered_[cateid] = true;
    for (int64_t c : taskCategories())
        if (!answered_[c]) return;
    sendInitNotice("TaskMgr");
}

// ---- alliance activeness --------------------------------------------------

void TaskMgr::getAllanceTaskListRsp(const TaskCmd::AllianceActivenessGroup& reply) {
    if (reply.err != 0) {
        plat::logErrorf("TaskMgr: the alliance activeness list was refused ({}); the held list stays", reply.err);
        return;
    }
    // An answer without a group keeps the held tasks; one with an empty group replaces them with
    // nothing.
    if (!reply.hasTaskGroup) return;
    allianceActivityTask_ = reply.taskGroup;
    // A panel opened before the answer lays its grid from it.
    dispatchModuleEvent(AllianceTaskListChanged{});
}

void TaskMgr::getAllianceTaskProcessRsp(const TaskCmd::AllianceActivenessGroup& reply) {
    // Each push also asks for the whole list again; until that arrives, the counts below keep the
    // held tasks current.
    getAllanceTaskList();
    if (reply.err == 0) {
        // Only tasks already held are updated. With 1 and 2 held, a push for 2 and 5 changes 2 and
        // does not add 5, but the event below carries both.
        for (auto& stored : allianceActivityTask_)
            for (const auto& pushed : reply.taskGroup)
                if (pushed.task.TaskID == stored.task.TaskID) stored.curCompleteCount = pushed.curCompleteCount;
    } else {
        ErrHandle::Handle(static_cast<int>(reply.err));
    }
    UpdateAllianceActivity event;
    for (const auto& pushed : reply.taskGroup) event.data.emplace_back(pushed.task.TaskID, pushed.curCompleteCount);
    dispatchEvent(event);
}

namespace {
const ManagerRegistration<TaskMgr> VARO_UNIQUE_NAME(registration){"TaskMgr"};

// The main scene's schedule asks for the seasonal gift once.
const bool VARO_UNIQUE_NAME(firstRequests) = [] {
    // The manager is looked up when the hook runs, not when it is set, so setting it during static
    // initialisation needs no TaskMgr yet.
    functionCommon::setFirstRequestHook("TaskMgr:requestIftarData", [] { mgr<TaskMgr>().requestIftarData(); });
    // The value has no use of its own; initialising the constant is what runs the lambda.
    return true;
}();
}  // namespace

}  // namespace varo
