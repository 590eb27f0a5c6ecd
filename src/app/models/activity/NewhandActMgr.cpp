/*
 * Keeps the newcomer events by kind, puts their goals in display order, counts down their time and
 * handles reward claims. A data reply and a push both replace the whole list, and with it the
 * timers. Timers need ActivityMgr's server clock, so their creation is retried once a second until
 * that clock is there. The login event has its own countdown, worked out from the config table's
 * last goal, while the other kinds share one taken from an end time. Screens are told through
 * events after each new list and each claim answer.
 */
#include "app/models/activity/NewhandActMgr.h"

#include <algorithm>
#include <cstdio>

#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/LookupSupport.h"
#include "app/config/ltable/NewEventLT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/whole/Tasks.h"
#include "app/models/ErrHandle.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/ManagerSupport.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/general/TimerItem.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Time.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"

namespace varo {

namespace {
namespace act = WholeDefine::NewPlayerAct;
constexpr int64_t kNewhandDay = 86400;

// The seconds of the day of a "yyyy-mm-dd hh:mm:ss" text; none when it is
// not one.
std::optional<int64_t> newhandSecondsOfDay(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // All six fields must be read, but their ranges are not checked. The date part only proves the
    // shape: a time of 01:02:03 gives 3600 + 120 + 3 = 3723.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) != 6) return std::nullopt;
    return int64_t(h) * 3600 + mi * 60 + s;
}
}  // namespace

void NewhandActMgr::setRequestHook() {
    functionCommon::setFirstRequestHook("NewhandActMgr:ReuqstNewPlayerActData",
                                        [] { mgr<NewhandActMgr>().ReuqstNewPlayerActData(); });
}

NewhandActMgr::NewhandActMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {
    own(addReplyRows({
        replyRow(NewhandActCmd::NewPlayerDataBack,
                 [this](const NewhandActCmd::EventList& r) { ReuqstNewPlayerActDataRsp(r); }),
        replyRow(NewhandActCmd::NewPlayerEventPush,
                 [this](const NewhandActCmd::EventList& r) { SynNewPlayerEventRsp(r); }),
        replyRow(NewhandActCmd::NewPlayerRewardBack,
                 [this](const NewhandActCmd::EventList& r) { ReuqstNewPlayerRewardRsp(r); }),
    }));
    NewhandActCmd::registerallpbfiles();
    Refresh();
}

NewhandActMgr::~NewhandActMgr() { stopTimers(); }

// Also removes the listeners on this manager, so a screen must subscribe again to hear later
// events.
void NewhandActMgr::Refresh() {
    isDataBack_ = false;
    claimOut_ = false;
    requestCount_ = 0;
    wait_.cancel();
    stopTimers();
    eventList_.clear();
    removeAllModuleEventListeners();
}

// The counters are zeroed in place and dereferenced without a check, so loginLeft_ and actLeft_
// must point to a number at all times.
void NewhandActMgr::stopTimers() {
    if (loginTimer_) loginTimer_->removeTime();
    if (actTimer_) actTimer_->removeTime();
    loginTimer_.reset();
    actTimer_.reset();
    *loginLeft_ = 0;
    *actLeft_ = 0;
}

void NewhandActMgr::ReuqstNewPlayerActData() { NewhandActCmd::sendRequestAllianceSoleEvent(); }

void NewhandActMgr::ReuqstNewPlayerReward(int64_t id) {
    // One claim at a time: further taps are dropped without an event until a reply or a Refresh
    // clears the flag.
    if (claimOut_) return;
    claimOut_ = true;
    NewhandActCmd::sendRequestNewPlayerData(id);
}

// ---- replies ----

void NewhandActMgr::ReuqstNewPlayerActDataRsp(const NewhandActCmd::EventList& reply) {
    dealWidthNewPlayerActData(reply);
}

void NewhandActMgr::SynNewPlayerEventRsp(const NewhandActCmd::EventList& reply) {
    // Has to stop here, because dealWidthNewPlayerActData clears the held events before it looks
    // at the new ones.
    if (reply.err != ErrDefine::Err_None) {
        plat::logErrorf("NewhandActMgr: a newcomer push with error {} is ignored", reply.err);
        return;
    }
    dealWidthNewPlayerActData(reply);
}

void NewhandActMgr::ReuqstNewPlayerRewardRsp(const NewhandActCmd::EventList& reply) {
    // Cleared before the error is looked at, so a refused claim can be tried again.
    claimOut_ = false;
    if (reply.err != ErrDefine::Err_None) {
        // An ended event says so; any other refusal shows its own text, so
        // that a tap that took nothing never passes in silence.
        const int64_t kind = NewEventLT::getTypeById(reply.id);
        if (getActRemainSeconds(kind) <= 0)
            ErrHandle::HandleKey(int(reply.err), "event_end_str");
        else if (i18n(ErrDefine::textKey(int(reply.err))))
            ErrHandle::Handle(int(reply.err));
        else
            ErrHandle::HandleKey(int(reply.err), "newcomer_claim_failed");
    }
    // Sent for success and refusal alike. The goals are not changed here; their receive flags
    // change with the next list.
    dispatchEvent(ClaimAnswered{reply.id, reply.err});
}

void NewhandActMgr::dealWidthNewPlayerActData(const NewhandActCmd::EventList& reply) {
    stopTimers();
    eventList_.clear();
    for (const auto& r : reply.eventList) {
        Goal g;
        // Copies only the server's part of the goal; locValue is filled later, and only for login
        // goals, in ordered.
        static_cast<Record&>(g) = r;
        eventList_[r.type].itemList.push_back(std::move(g));
    }
    if (!reply.eventList.empty()) {
        isDataBack_ = true;
        // Ordering comes before the timers, since createTimer reads the front record of a kind.
        for (auto& [kind, entry] : eventList_) entry.itemList = ordered(kind, std::move(entry.itemList));
        createActivityTimer();
    }
    // Sent for an empty reply too, so that screens drop the events just cleared.
    dispatchEvent(ViewRefresh{});
}

std::vector<NewhandActMgr::Goal> NewhandActMgr::ordered(int64_t kind, std::vector<Goal> records) {
    // Outside login, unclaimed goals come first and each group rises by stage: stages 1 (claimed),
    // 2, 3 become 2, 3, 1.
    if (kind != act::EVENT_LOGIN) {
        std::stable_sort(records.begin(), records.end(), [](const Goal& a, const Goal& b) {
            if (a.receive != b.receive) return !a.receive;
            return a.stage < b.stage;
        });
        return records;
    }
    std::vector<Goal> head, tail;
    for (size_t i = 0; i < records.size(); ++i) {
        Goal g = records[i];
        g.locValue = int64_t(NewEventLT::getLocValue(kind, g.id));
        const bool last = i + 1 == records.size();
        // Passed login goals move behind the rest in their received order. With goals 1 to 4 and a
        // value of 3, an unclaimed third gives 3, 4, 1, 2 and a claimed one 4, 1, 2, 3. The last
        // goal stays in front when reached and claimed, so the head does not run empty on that
        // day.
        const bool passed = g.value > g.locValue || (g.value == g.locValue && g.receive && !last);
        (passed ? tail : head).push_back(std::move(g));
    }
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// ---- countdowns ----

void NewhandActMgr::createActivityTimer() {
    auto& events = mgr<ActivityMgr>();
    // Reached from a new list and from each tick of wait_; createTimer cancels the wait once the
    // clock is there.
    if (events.isServerTimeBack()) {
        createTimer();
        return;
    }
    if (!wait_.active()) {
        // Device time measures the wait, as the server's clock is what is missing.
        waitStart_ = TimerItem::deviceSecond();
        wait_ = plat::sharedScheduler().schedule([this](double) { createActivityTimer(); }, 1.0, this);
        return;
    }
    // After the grace period each pass asks for the time again, up to the limit. The count is
    // reset only by Refresh, and polling goes on once the limit is reached.
    if (double(TimerItem::deviceSecond() - waitStart_) > kTimeRequestAfter && requestCount_ < kMaxTimeRequests) {
        ++requestCount_;
        events.RequestServerTime();
    }
}

// Whole days up to the last goal plus the rest of today. Value 3, last goal 7 and 3600 seconds
// into the day give 4 * 86400 + 82800 = 428400; -1 means over, which includes the last day once
// its reward is taken.
int64_t NewhandActMgr::loginRemaining(int64_t cur, int64_t lastGoal, bool lastTaken, int64_t secondsOfDay) {
    const int64_t days = lastGoal - cur;
    if (days < 0) return -1;
    if (days < 1 && lastTaken) return -1;
    return days * kNewhandDay + (kNewhandDay - secondsOfDay);
}

void NewhandActMgr::createTimer() {
    wait_.cancel();
    auto& events = mgr<ActivityMgr>();
    const int64_t now = events.getServerTimeSeconds();
    // An unreadable time counts as midnight, so the rest of today becomes a full day.
    const int64_t ofDay = newhandSecondsOfDay(events.getServerTimeStr()).value_or(0);
    for (const auto& [kind, entry] : eventList_) {
        if (entry.itemList.empty()) continue;
        if (kind == act::EVENT_LOGIN) {
            const config::Row* lastRow = NewEventLT::getLastCellDataByType(kind);
            if (!lastRow) continue;
            const int64_t lastId = ltable::wholeCell(*lastRow, "ID").value_or(0);
            const int64_t lastGoal = int64_t(ltable::numberCell(*lastRow, "Value").value_or(0));
            bool lastTaken = false;
            // The id alone is not enough: the value must equal the last goal and the reward must
            // be taken.
            for (const auto& g : entry.itemList)
                if (g.id == lastId && g.value == lastGoal && g.receive) lastTaken = true;
            const int64_t left = loginRemaining(entry.itemList.front().value, lastGoal, lastTaken, ofDay);
            if (left > 0) {
                *loginLeft_ = left;
                loginTimer_ = std::make_unique<TimerItem>();
                loginTimer_->start(loginLeft_);
            }
            continue;
        }
        // The first kind met with an end time still ahead sets the shared countdown; one with an
        // unreadable or past end leaves the try to the next kind.
        if (actTimer_) continue;
        const auto end = functionCommon::convertToSecondByTimeStr(entry.itemList.front().endTime);
        if (!end) continue;
        const int64_t left = *end - now;
        if (left > 0) {
            *actLeft_ = left;
            actTimer_ = std::make_unique<TimerItem>();
            actTimer_->start(actLeft_);
        }
    }
}

// ---- getters ----

const NewhandActMgr::Kind& NewhandActMgr::getNewhandEventByType(int64_t kind) const {
    // Stands in for a kind without records, so the returned reference is valid either way. A
    // reference to a held kind lasts only until the next list clears eventList_.
    static const Kind empty;
    auto it = eventList_.find(kind);
    return it == eventList_.end() ? empty : it->second;
}

int64_t NewhandActMgr::getNewhandTitleID(int64_t kind) {
    switch (kind) {
        case act::EVENT_LOGIN:
            return 180;
        case act::EVENT_POW:
            return 181;
        case act::EVENT_CITY:
            return 182;
        case act::EVENT_MONEY:
            return 183;
        case act::EVENT_ZONE:
            return 184;
        default:
            return 0;
    }
}

std::string NewhandActMgr::getNewhandTitleName(int64_t kind) {
    const int64_t id = getNewhandTitleID(kind);
    // 0 marks an unknown kind and gives an empty name without a table lookup.
    return id ? DescriptionLT::GetName(id) : "";
}

bool NewhandActMgr::isAllReceiveByType(int64_t kind) const {
    auto it = eventList_.find(kind);
    if (it == eventList_.end()) return false;
    const auto& list = it->second.itemList;
    // For login the last goal alone decides: with a last goal of 7, value 8 counts as done even
    // unclaimed, while value 7 needs the reward taken.
    if (kind == act::EVENT_LOGIN) {
        const config::Row* lastRow = NewEventLT::getLastCellDataByType(kind);
        if (!lastRow) return false;
        const int64_t lastId = ltable::wholeCell(*lastRow, "ID").value_or(0);
        const double lastGoal = ltable::numberCell(*lastRow, "Value").value_or(0);
        for (const auto& g : list)
            if (g.id == lastId) return g.receive || double(g.value) > lastGoal;
        return false;
    }
    // An empty list would give true, but an entry is created only together with its first goal.
    return std::all_of(list.begin(), list.end(), [](const Goal& g) { return g.receive; });
}

int64_t NewhandActMgr::getActRemainSeconds(int64_t kind) const {
    if (kind == act::EVENT_LOGIN) return loginTimer_ ? *loginLeft_ : 0;
    return actTimer_ ? *actLeft_ : 0;
}

int64_t NewhandActMgr::getActRemainTime() const {
    // Login takes precedence when both countdowns run.
    if (loginTimer_) return *loginLeft_;
    if (actTimer_) return *actLeft_;
    return 0;
}

bool NewhandActMgr::isEventEnd() const {
    // EVENT_POW stands for every kind but login, as those share actTimer_. With no timer made yet
    // both sides are 0 and the result is true.
    return getActRemainSeconds(act::EVENT_LOGIN) <= 0 && getActRemainSeconds(act::EVENT_POW) <= 0;
}

namespace {
const ManagerRegistration<NewhandActMgr> VARO_UNIQUE_NAME(registration){"NewhandActMgr"};

const bool VARO_UNIQUE_NAME(newhandRequests) = [] {
    NewhandActMgr::setRequestHook();
    return true;
}();
}  // namespace

}  // namespace varo
