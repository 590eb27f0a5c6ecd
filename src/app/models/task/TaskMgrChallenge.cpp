// TaskMgr: the limit challenge with its reminder, and the seasonal gift.
#include <algorithm>

#include "app/constant/whole/Events.h"
#include "app/models/ErrHandle.h"
#include "app/models/task/TaskMgr.h"

namespace varo {

namespace {

// The key is handed to the callback as it stands, so whoever sets the callback must turn it into
// text.
constexpr const char* kReminderText = "limit_challenge_time_tip";
// Never shown with this little time left.
constexpr int64_t kReminderLastSeconds = 5;

// One holder serves every TaskMgr object. It is built on first use, so a setter called during
// another file's static initialisation still finds a live object.
std::function<bool(std::string_view)>& challengeReminder() {
    static std::function<bool(std::string_view)> show;
    return show;
}

}  // namespace

void TaskMgr::setChallengeReminder(std::function<bool(std::string_view textKey)> show) {
    challengeReminder() = std::move(show);
}

// 0 means that there is no countdown or that its reminder is not armed.
int64_t TaskMgr::reminderThreshold() const {
    return limitCountdown_ && limitCountdown_->armed() ? limitCountdown_->threshold() : 0;
}

// Replaces the whole challenge with the reply's. limitStatuses_ is the baseline that the new task
// statuses are compared with to find the changed task. With forgetStatuses it is emptied first and
// filled again from this reply, so no task counts as changed.
void TaskMgr::limitChallengeRsp(const TaskCmd::LimitChallenge& reply, bool checkErr, bool forgetStatuses) {
    // The data reply has an error code too: an error keeps what was held.
    if (checkErr && reply.err != 0) {
        ErrHandle::Handle(static_cast<int>(reply.err));
        return;
    }
    if (forgetStatuses) limitStatuses_.clear();
    // The old countdown goes before either branch below, so a closed challenge is left with none.
    if (limitCountdown_) limitCountdown_->removeTime();
    limitCountdown_.reset();

    const TimeInfo& time = reply.timeInfo;
    // A finished challenge with interval 0 does not count as closed and is kept; only an
    // unfinished one without an interval is.
    if (time.interval <= 0 && !reply.isFinish) {
        limitTask_ = LimitTask{};
        *limitRemaining_ = 0;
        dispatchEvent(LimitChallengeStartBack{"close"});
        dispatchEvent(LimitChallengeDataBack{std::nullopt, "close"});
        return;
    }
    // isDoing needs both times set and different: an equal begin and end count as not running.
    limitTask_ =
        LimitTask{.notExist = false,
                  .isFinish = reply.isFinish,
                  .isDoing = !time.beginTime.empty() && !time.endTime.empty() && time.beginTime != time.endTime,
                  .id = reply.id,
                  .challengeTime = time.interval,
                  .reward = reply.reward,
                  .taskList = reply.taskList};
    *limitRemaining_ = std::max<int64_t>(0, time.remaining);
    limitCountdown_ = std::make_unique<TimerItemExtend>();
    limitCountdown_->addStopEventListener([this] { dispatchEvent(LimitChallengeRemoveView{}); });
    // limitRemaining_ must be filled before this, because the countdown is handed that same value
    // and tryReminder reads it later.
    limitCountdown_->start(limitRemaining_);
    limitCountdown_->addDispatcherByGivenTime(kReminderSeconds, [this] { return tryReminder(); });

    if (limitStatuses_.empty())
        for (const auto& t : reply.taskList) limitStatuses_[t.TaskID] = t.status;
    // With a baseline of 1 for task 7 and a reply giving 2, changed becomes 7 and the baseline 2.
    // If several tasks differ, all their baselines are updated but the event names only the last
    // one in the reply's order.
    std::optional<int64_t> changed;
    for (const auto& t : reply.taskList) {
        auto it = limitStatuses_.find(t.TaskID);
        if (it == limitStatuses_.end() || it->second == t.status) continue;
        changed = t.TaskID;
        it->second = t.status;
    }
    dispatchEvent(LimitChallengeStartBack{});
    dispatchEvent(LimitChallengeDataBack{changed, ""});
}

// True means that the reminder is done with. With 5 seconds left it is spent unseen, with 6 it may
// still show. Without a callback the result is false.
bool TaskMgr::tryReminder() {
    if (*limitRemaining_ <= kReminderLastSeconds) return true;  // too late: spent
    const auto& show = challengeReminder();
    return show && show(kReminderText);
}

// ---- the seasonal gift ----------------------------------------------------

int64_t TaskMgr::getIftarActivityState() const {
    return iftar_ ? iftar_->state : WholeDefine::IftarActivityState::activity_end;
}

// Seconds count only in the cooldown state; a remaining time below zero is given as 0.
int64_t TaskMgr::getIftarCoolDownsSeconds() const {
    if (!iftar_ || iftar_->state != WholeDefine::IftarActivityState::activity_cooldown) return 0;
    return std::max<int64_t>(0, iftarCoolDown_->remaining);
}

// An error leaves the held gift and its running countdown alone. Otherwise the countdown is
// stopped before iftarCoolDown_ is overwritten, and in states other than cooldown the time is
// blanked so that no old seconds linger.
void TaskMgr::iftarRsp(const TaskCmd::TimeGift& reply) {
    if (reply.err != 0) {
        ErrHandle::Handle(static_cast<int>(reply.err));
        return;
    }
    iftar_ = reply;
    iftarCountdown_.removeTime();
    if (reply.state == WholeDefine::IftarActivityState::activity_cooldown) {
        *iftarCoolDown_ = reply.timeInfo;
        iftarCountdown_.start(iftarCoolDown_);
    } else {
        *iftarCoolDown_ = TimeInfo{};
    }
    dispatchEvent(IftarDataBack{});
}

}  // namespace varo
