/*
 * Holds the player's and the alliance's timed events, the game notices and the server clock.
 * Requests go out through ActivityCmd, and the reply rows registered in the constructor bring the
 * answers to the Rsp methods, which store the data and, for events, tell the listeners. Asking for
 * the notices also asks for the server time, whose reply sets the timer for the midnight requests.
 * Event lists are replaced whole, and their timers must be stopped before the records are dropped.
 */
#include "app/models/activity/ActivityMgr.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "app/ModuleMgr.h"
#include "app/constant/global.h"
#include "app/constant/whole/Chat.h"
#include "app/constant/whole/Events.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/ManagerSupport.h"
#include "app/models/chat/MarqueeQueue.h"
#include "app/models/general/TimerItem.h"
#include "app/util/I18n.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"

namespace varo {

namespace {
namespace solo = WholeDefine::soloType;
}  // namespace

ActivityMgr::ActivityMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {
    // The marquee queue is shared static state, so lines queued before this manager existed would
    // otherwise stay in it.
    MarqueeQueue::ResetData();
    // The handlers capture `this`, so own() ties the subscription to the manager's lifetime.
    own(addReplyRows({
        replyRow(ActivityCmd::SoloEventBack, [this](const ActivityCmd::EventList& r) { RequestSoloEventRsp(r); }),
        replyRow(ActivityCmd::AllianceEventBack,
                 [this](const ActivityCmd::EventList& r) { RequestAllianceSoloEventRsp(r); }),
        replyRow(ActivityCmd::CommentStarDataBack,
                 [this](const ActivityCmd::EventExist& r) { RequestCommentStarActivityDataRsP(r); }),
        replyRow(ActivityCmd::GameNoticeBack,
                 [this](const ActivityCmd::GameNoticeList& r) { RequestGameNoticeRsp(r); }),
        replyRow(ActivityCmd::ServerTimeBack, [this](const ActivityCmd::ServerTime& r) { RequestServerTimeRsp(r); }),
        replyRow(ActivityCmd::MarqueePush, [this](const ActivityCmd::GameNoticeList& r) { MarqueeRsp(r); }),
    }));
    ActivityCmd::registerallpbfiles();
    // The midnight requests belong to the connection whose server time set
    // their timer: a day that turns while it is down is the next
    // connection's, whose start of play asks the month cards and the
    // newcomer events again and whose server time sets the next midnight.
    own(onSessionEnd([this] { refreshTimer_.cancel(); }));
}

ActivityMgr::~ActivityMgr() {
    stopTimers(soloEvent_);
    stopTimers(allianceSoloEvent_);
}

// Besides the data, this drops the module event listeners, so a screen that is to hear later
// events must add its listener again.
void ActivityMgr::Refresh() {
    clearData();
    removeAllModuleEventListeners();
}

void ActivityMgr::clearData() {
    stopTimers(soloEvent_);
    stopTimers(allianceSoloEvent_);
    refreshTimer_.cancel();
    midnightSeconds_ = 0;
    chatNotice_.clear();
    MarqueeQueue::ResetData();
    // With no remembered content, the next type 1 notice counts as new and runs, even if its text
    // was shown before the refresh.
    oldMarqueeContent_.reset();
    clock_.reset();
}

// ---- requests ----

void ActivityMgr::RequestData(int64_t soloType) {
    // A type other than these three sends nothing.
    if (soloType == solo::Solo_Player)
        RequestSoloEvent();
    else if (soloType == solo::Solo_Alliance)
        RequestAllianceSoloEvent();
    else if (soloType == solo::Comment_Star)
        RequestCommentStarActivityData();
}

void ActivityMgr::RequestSoloEvent() { ActivityCmd::sendRequestSoloEvent(); }
void ActivityMgr::RequestAllianceSoloEvent() { ActivityCmd::sendRequestAllianceSoleEvent(); }
void ActivityMgr::RequestCommentStarActivityData() { ActivityCmd::sendRequestCommentStarData(); }
void ActivityMgr::RequestGameNotice() {
    // The server time is asked for along with the notices, so the start of play also gets its
    // clock and midnight timer this way.
    ActivityCmd::requestGameNotice();
    RequestServerTime();
}
void ActivityMgr::RequestServerTime() { ActivityCmd::requestServerTime(); }
void ActivityMgr::RequestCommentStarReward() { ActivityCmd::sendRequestCommentStarReward(); }
void ActivityMgr::RequestFaceBookReawrd() { ActivityCmd::requestFackBookReward(); }
void ActivityMgr::RequestVKontakteReward() { ActivityCmd::requestVKontakteReward(); }

// ---- event lists ----

void ActivityMgr::stopTimers(std::vector<Held>& list) {
    // Clearing the list drops just the manager's own reference. An event that a caller still holds
    // stays valid, but its timer has been told to stop.
    for (auto& held : list)
        if (held.timer) held.timer->removeTime();
    list.clear();
}

void ActivityMgr::takeList(std::vector<Held>& list, const std::vector<ActivityCmd::EventRecord>& records, bool player) {
    // The old timers stop before the new ones start: none runs on a
    // replaced record.
    stopTimers(list);
    for (const auto& r : records) {
        auto e = std::make_shared<Event>();
        e->actID = r.actID;
        e->titleID = r.titleID;
        // A negative time becomes 0: an event sent with -5 is kept and can be found by id, but
        // getActivityList leaves it out.
        e->remaining = std::max<int64_t>(r.remainingTime, 0);
        e->activation = r.activation;
        e->taskGroup = r.taskGroup;
        // Only a player event can be a recharge event. An alliance event with the same task in its
        // group stays unmarked.
        e->isRechargeAct =
            player && std::find(r.taskGroup.begin(), r.taskGroup.end(), kTotalRechargeTask) != r.taskGroup.end();
        e->actType = player ? solo::Solo_Player : solo::Solo_Alliance;
        for (const auto& p : r.claimPrizeGroup) e->claimPrizeGroup.push_back({p.PrizeID, p.reward, p.IsClaimed});
        // Tiers run from the lowest activation to the highest, and equal ones keep the server's
        // order. GetRewardList hands them out in this order.
        std::stable_sort(e->claimPrizeGroup.begin(), e->claimPrizeGroup.end(),
                         [](const Tier& a, const Tier& b) { return a.activation < b.activation; });
        Held held{e, std::make_unique<TimerItem>()};
        // This shared_ptr points at `remaining` but shares ownership of the whole event, so the
        // field cannot dangle while the timer holds it.
        held.timer->start(std::shared_ptr<int64_t>(e, &e->remaining));
        list.push_back(std::move(held));
    }
}

void ActivityMgr::RequestSoloEventRsp(const ActivityCmd::EventList& reply) {
    if (!reply.activityEventList) return;  // a reply without a list changes nothing
    // The list is replaced before the events go out, so a listener that reads it back gets the new
    // records.
    takeList(soloEvent_, *reply.activityEventList, true);
    dispatchEvent(SoloEventData{solo::Solo_Player});
    dispatchEvent(TotalRechargeRefresh{solo::Solo_Player});
}

void ActivityMgr::RequestAllianceSoloEventRsp(const ActivityCmd::EventList& reply) {
    if (!reply.activityEventList) return;
    // False marks the events as the alliance's. None of them can be a recharge event, so no
    // TotalRechargeRefresh follows.
    takeList(allianceSoloEvent_, *reply.activityEventList, false);
    dispatchEvent(SoloEventData{solo::Solo_Alliance});
}

void ActivityMgr::RequestCommentStarActivityDataRsP(const ActivityCmd::EventExist& reply) {
    // This reply brings no event list to store: an err of 0 sets the flag, and another value
    // clears it.
    isCommentStar_ = reply.err == 0;
    if (isCommentStar_) dispatchEvent(SoloEventData{solo::Solo_Alliance});
}

std::vector<ActivityMgr::EventPtr> ActivityMgr::getActivityList() const {
    std::vector<EventPtr> out;
    // Player events come before alliance events, each in the server's order. The pointers are
    // shared with the manager, so a caller sees `remaining` change.
    for (const auto* list : {&soloEvent_, &allianceSoloEvent_})
        for (const auto& held : *list)
            if (held.event->remaining > 0) out.push_back(held.event);
    return out;
}

ActivityMgr::EventPtr ActivityMgr::find(int64_t actID) const {
    // Unlike getActivityList, this also finds events whose time is up. If both lists hold the same
    // id, the player's event wins.
    for (const auto* list : {&soloEvent_, &allianceSoloEvent_})
        for (const auto& held : *list)
            if (held.event->actID == actID) return held.event;
    return nullptr;
}

ActivityMgr::EventPtr ActivityMgr::getActivityDataByID(int64_t actID) const { return find(actID); }

int64_t ActivityMgr::getRemainTimeByID(int64_t actID) const {
    auto e = find(actID);
    return e ? e->remaining : 0;
}

int64_t ActivityMgr::GetRemainTime() const {
    auto list = getActivityList();
    // The time of the first running event, not the shortest: a player event with 500 left and an
    // alliance event with 50 give 500. If the player event is at 0, the result is 50.
    return list.empty() ? 0 : list.front()->remaining;
}

int64_t ActivityMgr::GetActivation(int64_t actID) const {
    auto e = find(actID);
    return e ? e->activation : 0;
}

std::vector<ActivityMgr::Tier> ActivityMgr::GetRewardList(int64_t actID) const {
    auto e = find(actID);
    return e ? e->claimPrizeGroup : std::vector<Tier>{};
}

std::vector<int64_t> ActivityMgr::GetTaskList(int64_t actID) const {
    auto e = find(actID);
    return e ? e->taskGroup : std::vector<int64_t>{};
}

ActivityMgr::EventPtr ActivityMgr::getRechargeAct(std::optional<int64_t> goodsID) const {
    // Without a goods id, the first recharge event is returned. With one, it must be the key of a
    // reward in some tier of the event. Remaining time is not checked, so an event that has run
    // out can be returned too.
    for (const auto& held : soloEvent_) {
        if (!held.event->isRechargeAct) continue;
        if (!goodsID) return held.event;
        for (const auto& tier : held.event->claimPrizeGroup)
            for (const auto& g : tier.reward)
                if (g.key == *goodsID) return held.event;
    }
    return nullptr;
}

// ---- notices ----

void ActivityMgr::handMarquee(const std::string& content, bool fromPush) {
    MarqueeQueue::Request request;
    request.contentStr = content;
    request.times = 3;
    request.isForceRun = true;
    // A pushed line is marked as repeatable, while a line from a notice reply gets a delay of 3
    // instead.
    if (fromPush)
        request.isRepeat = true;
    else
        request.delayTime = 3;
    // Away from home the line is handed over to wait for the main view instead of running now.
    if (global().gameStatus == Global::gameStatusEnum::Home)
        MarqueeQueue::runMarqueeMiniView(request);
    else
        MarqueeQueue::waittingInMainView(request);
}

void ActivityMgr::RequestGameNoticeRsp(const ActivityCmd::GameNoticeList& reply) {
    // Cleared before the error check, so a failed reply also takes back a pending popup.
    popNotcieView_ = false;
    if (reply.err != 0) return;  // the earlier notices stay
    noticeList_.clear();
    chatNotice_.clear();
    if (reply.GMNoticeData.empty()) return;
    std::string key;
    for (const auto& notice : reply.GMNoticeData) {
        switch (notice.type) {
            case 0:
                // The titles of the type 0 notices make up the key of this set: "A" and "B" give
                // ":A:B". A new title or a changed order gives another key, but a changed content
                // alone does not.
                key += ":" + notice.title;
                noticeList_.push_back(notice);
                break;
            case 1:
                // Just the last marquee text is remembered. A reply that brings the same single
                // line again does not run it twice, though the line still joins the notice list.
                if (notice.content != oldMarqueeContent_) {
                    oldMarqueeContent_ = notice.content;
                    handMarquee(notice.content, false);
                }
                noticeList_.push_back(notice);
                break;
            case 2: {
                ChatNoticeLine line;
                line.chatType = WholeDefine::ChatType::SYSTEM_MESSAGE_CHAT;
                line.original = notice.content;
                line.content = notice.content;
                line.messageId = WholeDefine::ChatCate::Chat_Notice;
                line.name = i18nText("game_notice_str");
                chatNotice_.push_back(std::move(line));
                break;
            }
            default:
                plat::logInfof("ActivityMgr: a notice of type {} is skipped", notice.type);
        }
    }
    // The popup is due only when the key differs from the one stored by setPopNoticeSwitchOff. The
    // new key is held in memory until then, so a set the player has not dismissed is due again in
    // the next run.
    if (key != plat::Settings::shared().getString(kNoticeKey, "none")) {
        popNotcieView_ = true;
        keyStr_ = key;
    }
}

void ActivityMgr::MarqueeRsp(const ActivityCmd::GameNoticeList& reply) {
    for (const auto& notice : reply.GMNoticeData) {
        // A push runs even when its text equals the last one. Remembering it here keeps a later
        // notice reply with the same text from running it again.
        oldMarqueeContent_ = notice.content;
        handMarquee(notice.content, true);
    }
}

void ActivityMgr::setPopNoticeSwitchOff() {
    popNotcieView_ = false;
    auto& settings = plat::Settings::shared();
    // Storing the key marks this set of titles as seen. It is empty until a reply has made a popup
    // due, and then nothing is stored.
    if (keyStr_) settings.setString(kNoticeKey, *keyStr_);
    settings.flush();
}

// ---- the server clock ----

void ActivityMgr::RequestServerTimeRsp(const ActivityCmd::ServerTime& reply) {
    // The device second is read once, so the clock and the time to midnight are worked out from
    // the same moment.
    const int64_t now = TimerItem::deviceSecond();
    if (!clock_.take(reply.beginTime, now)) {
        plat::logErrorf("ActivityMgr: server time \"{}\" is not a date and time; the clock stays", reply.beginTime);
        return;
    }
    // Counted on the server's wall clock, not the device's: at 23:00:00 server time the timer gets
    // 3600 seconds.
    midnightSeconds_ = ServerClock::secondsToMidnight(clock_.wallSeconds(now));
    // The earlier timer goes without running.
    refreshTimer_ =
        plat::sharedScheduler().performWithDelay([this] { onMidnight(); }, static_cast<double>(midnightSeconds_), this);
}

void ActivityMgr::onMidnight() {
    // The timer has run and is not started again here. The next server time reply sets both the
    // seconds and the timer.
    midnightSeconds_ = 0;
    functionCommon::askByName("RechargeMgr:ReqMonthCardData");
    functionCommon::askByName("NewhandActMgr:ReuqstNewPlayerActData");
}

int64_t ActivityMgr::getServerTimeSeconds() const { return clock_.seconds(TimerItem::deviceSecond()); }

std::string ActivityMgr::getServerTimeStr() const { return clock_.text(TimerItem::deviceSecond()); }

namespace {
const ManagerRegistration<ActivityMgr> VARO_UNIQUE_NAME(registration){"ActivityMgr"};

// The main scene's schedule asks for the notices and the three event lists.
const bool VARO_UNIQUE_NAME(firstRequests) = [] {
    // The hooks are set during static initialization, but each one looks up its manager only when
    // it runs, so nothing is created this early. The strings must match the schedule's call names
    // exactly, or the step finds no hook.
    functionCommon::setFirstRequestHook("ActivityMgr:RequestGameNotice",
                                        [] { mgr<ActivityMgr>().RequestGameNotice(); });
    functionCommon::setFirstRequestHook("ActivityMgr:RequestData(Solo_Player)",
                                        [] { mgr<ActivityMgr>().RequestData(solo::Solo_Player); });
    functionCommon::setFirstRequestHook("ActivityMgr:RequestData(Solo_Alliance)",
                                        [] { mgr<ActivityMgr>().RequestData(solo::Solo_Alliance); });
    functionCommon::setFirstRequestHook("ActivityMgr:RequestData(Comment_Star)",
                                        [] { mgr<ActivityMgr>().RequestData(solo::Comment_Star); });
    return true;
}();
}  // namespace

}  // namespace varo
