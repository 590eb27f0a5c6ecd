/*
 * Keeps the state of the alliance invasion as the server's replies bring it, with one countdown
 * for the event and one for the wave. Requests only send; the constructor ties the replies to
 * their handlers, which fill the fields that the getters read. Each timer is started on a shared
 * value that the manager holds as well, so the remaining time is read from there.
 */
#include "app/models/invasion/ZergInvadeMgr.h"

#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/whole/Events.h"
#include "app/models/ErrHandle.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/ManagerSupport.h"
#include "app/models/general/TimerItem.h"
#include "app/util/I18n.h"
#include "platform/core/Log.h"

namespace varo {

ZergInvadeMgr::ZergInvadeMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {
    // Gives 30600 to 30624, the same range that isZergInvadeMonsterID accepts. Refresh leaves this
    // list alone, so it is filled only once.
    for (int64_t n = 0; n < kWaves; ++n) waveIDs_.push_back(kFirstWaveID + n);
    Refresh();
    // Two of the replies share the type ZergTask, so it is the command that leads each to its
    // handler.
    own(addReplyRows({
        replyRow(ZergInvadeCmd::ZergDataBack, [this](const ZergInvadeCmd::ZergTask& r) { ZergDataRsp(r); }),
        replyRow(ZergInvadeCmd::OpenZergBack, [this](const ZergInvadeCmd::ZergTask& r) { OpenZergRsp(r); }),
        replyRow(ZergInvadeCmd::ZergBattleBack, [this](const ZergInvadeCmd::BattleData& r) { ZergBattleRsp(r); }),
    }));
    ZergInvadeCmd::registerallpbfiles();
}

// The event timer's listener captures this manager, so the timers are stopped before it goes. The
// body stands here because the header only forward-declares TimerItem, and deleting one needs the
// full type.
ZergInvadeMgr::~ZergInvadeMgr() { stopTimers(); }

void ZergInvadeMgr::stopTimers() {
    // Either timer may be missing, before its first reply or after an earlier stop.
    if (timer_) timer_->removeTime();
    if (waveTimer_) waveTimer_->removeTime();
    timer_.reset();
    waveTimer_.reset();
}

void ZergInvadeMgr::Refresh() {
    // Comes first, so the countdowns are stopped before their shared values are let go.
    stopTimers();
    timeLeft_.reset();
    readyTimeInfo_.reset();
    status_ = WholeDefine::ZergInvadeState::None;
    claimPrize_.clear();
    activationAlliance_ = activationPlayer_ = actID_ = 0;
    playerIsFinish_ = isWin_ = false;
    // The wave's stage and number stay until the next wave record.
    removeAllModuleEventListeners();
}

void ZergInvadeMgr::RequestZergInvadeData() { ZergInvadeCmd::sendRequestZergData(); }
void ZergInvadeMgr::RequestOpenZergInvade() { ZergInvadeCmd::sendRequestOpenZerg(); }
void ZergInvadeMgr::RequestZergBattleData() { ZergInvadeCmd::sendZergInvadeTimesState(); }

void ZergInvadeMgr::ZergDataRsp(const ZergInvadeCmd::ZergTask& reply) {
    status_ = reply.status;
    activationAlliance_ = reply.activationAlliance;
    activationPlayer_ = reply.activationPlayer;
    claimPrize_ = reply.claimPrize;
    actID_ = reply.actID;
    if (timer_) timer_->removeTime();
    // A negative remaining time is taken as 0.
    timeLeft_ = std::make_shared<int64_t>(std::max<int64_t>(reply.remainingTime, 0));
    timer_ = std::make_unique<TimerItem>();
    // The announcement's end moves the event on: its data is asked again.
    if (status_ == WholeDefine::ZergInvadeState::Will)
        timer_->addStopEventListener([this] { RequestZergInvadeData(); });
    // Started last, so that the stop listener is in place before the countdown can end.
    timer_->start(timeLeft_);
    dispatchEvent(Refreshed{});
}

// Only the error code is used; the event's state is left to ZergDataRsp.
void ZergInvadeMgr::OpenZergRsp(const ZergInvadeCmd::ZergTask& reply) {
    if (reply.error == ErrDefine::Err_Alliance_Zerg_Activity_Process)
        ErrHandle::HandleKey(int(reply.error), "zerg_end_or_had_join");
    else if (reply.error != ErrDefine::Err_None)
        ErrHandle::Handle(int(reply.error));
}

void ZergInvadeMgr::ZergBattleRsp(const ZergInvadeCmd::BattleData& reply) {
    // Stage, index and time record are taken over before the error is looked at, so they change
    // with a failed reply too.
    stage_ = reply.stage;
    index_ = reply.index;
    readyTimeInfo_ = std::make_shared<TimeInfo>(reply.readyTimeInfo);
    const int64_t err = reply.readyTimeInfo.err;
    if (err == ErrDefine::Err_None) {
        if (waveTimer_) waveTimer_->removeTime();
        waveTimer_ = std::make_unique<TimerItem>();
        waveTimer_->start(readyTimeInfo_);
        // A wave record without error means the event still runs, so an earlier finish is taken
        // back.
        playerIsFinish_ = false;
        dispatchEvent(Refreshed{});
        return;
    }
    // Only these two codes end the event for the player; any other error leaves both flags as they
    // were.
    if (err == ErrDefine::Err_Alliance_Zerg_Activity_End || err == ErrDefine::Err_Zerg_Activity_End) {
        // The screens show it at their next refresh.
        playerIsFinish_ = true;
        isWin_ = reply.isWin;
    }
}

namespace {
const ManagerRegistration<ZergInvadeMgr> VARO_UNIQUE_NAME(registration){"ZergInvadeMgr"};

// The lambda is called on the spot during static initialisation, and the constant exists to make
// that happen. Each hook looks the manager up when it fires, so none is needed at this point.
const bool VARO_UNIQUE_NAME(zergRequests) = [] {
    functionCommon::setFirstRequestHook("ZergInvadeMgr:RequestZergInvadeData",
                                        [] { mgr<ZergInvadeMgr>().RequestZergInvadeData(); });
    functionCommon::setFirstRequestHook("ZergInvadeMgr:RequestZergBattleData",
                                        [] { mgr<ZergInvadeMgr>().RequestZergBattleData(); });
    return true;
}();
}  // namespace

}  // namespace varo
