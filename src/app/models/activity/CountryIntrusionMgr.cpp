/*
 * Holds the state of a cross-server invasion and drives the move of the role between servers. A
 * list reply sets the opposing server, the attacking side and a countdown, from which the two
 * server getters and the button's checks work. The button gathers live game data, turns it into
 * one decision and shows a tip, asks a question or starts the switch. A switch raises the cover
 * and sends the request; a refusal ends it at once, otherwise a later push reports failure or
 * success. Screens follow through dispatched events.
 */
#include "app/models/activity/CountryIntrusionMgr.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "app/ModuleMgr.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/StateDefine.h"
#include "app/models/DataLoadMgr.h"
#include "app/models/ErrHandle.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/ManagerSupport.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/general/TimerItem.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"

namespace varo {

namespace {
// The invasion's tips sit with the pop-up windows; the prison question above
// everything else on the scene.
constexpr int kIntrusionTipZ = 99;
constexpr int kIntrusionConfirmZ = 3000;

// A function-local static is built at first use, so an installer that runs during static
// initialisation finds it ready.
CountryIntrusionMgr::ScreenSide& intrusionScreenSide() {
    static CountryIntrusionMgr::ScreenSide make;
    return make;
}
}  // namespace

// Read only in the constructor, so a factory set later has no effect on a manager that already
// exists.
void CountryIntrusionMgr::setScreenSide(ScreenSide make) { intrusionScreenSide() = std::move(make); }

CountryIntrusionMgr::CountryIntrusionMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {
    Refresh();
    own(addReplyRows({
        replyRow(CountryIntrusionCmd::CrossServiceListBack,
                 [this](const CountryIntrusionCmd::ServiceList& r) { CrossServiceListRsp(r); }),
        replyRow(CountryIntrusionCmd::CrossServiceBack,
                 [this](const CountryIntrusionCmd::ServiceInfo& r) { CrossServiceRsp(r); }),
        replyRow(CountryIntrusionCmd::ServiceIDBack,
                 [this](const CountryIntrusionCmd::ServiceInfo& r) { ServiceIDRsp(r); }),
        replyRow(CountryIntrusionCmd::CrossServerStatePush,
                 [this](const CountryIntrusionCmd::SwitchState& r) { CrossServerStateBackRsp(r); }),
    }));
    CountryIntrusionCmd::registerallpbfiles();
    // Runs last because the factory gets the manager itself; with no factory installed the manager
    // works without screen listeners.
    if (const auto& make = intrusionScreenSide()) screenSide_ = make(*this);
}

CountryIntrusionMgr::~CountryIntrusionMgr() {
    screenSide_.clear();
    stopCountdown();
}

// toWorld_ and screenSide_ are left alone, so a pending step to the world map and the screens'
// listeners outlive a refresh.
void CountryIntrusionMgr::Refresh() {
    remaining_.reset();
    begin_.reset();
    intrusionSvrID_.reset();
    isAttackRole_ = false;
    stopCountdown();
    homeReady_ = {};
}

// remaining_ is kept, so a caller that wants getRemainingTemp to give 0 must reset it too.
void CountryIntrusionMgr::stopCountdown() {
    if (timer_) timer_->removeTime();
    timer_.reset();
}

void CountryIntrusionMgr::RequestServiceListEvent() { CountryIntrusionCmd::sendCrossServiceListEvent(); }
void CountryIntrusionMgr::RequestCrossServiceEvent(int64_t svrID) { CountryIntrusionCmd::sendCrossServiceEvent(svrID); }
void CountryIntrusionMgr::RequestServiceIDEvent(int64_t) { CountryIntrusionCmd::sendServiceIDEvent(); }

// CoverUp goes first so that a refusal, which sends SwitchOver, finds the cover already up.
void CountryIntrusionMgr::startSwitch(int64_t svrID) {
    dispatchEvent(CoverUp{});
    RequestCrossServiceEvent(svrID);
}

// intrusionSvrID_ is the other side of the pair, whichever role this server has. With own kingdom
// 12 and 15 in the list, attacking gives intruder 12 and defender 15; defending gives the reverse.
int64_t CountryIntrusionMgr::getIntrusionSvrID() {
    return isAttackRole_ ? mgr<PlayerMgr>().GetKingdom() : intrusionSvrID_.value_or(0);
}

int64_t CountryIntrusionMgr::getDefenSvrID() {
    // Without an event the role flag is false, so this is the player's own kingdom and the invade
    // button ends at SameServer.
    return isAttackRole_ ? intrusionSvrID_.value_or(0) : mgr<PlayerMgr>().GetKingdom();
}

void CountryIntrusionMgr::startCountdown(int64_t remaining) {
    // A 0 leaves a running countdown as it was.
    if (remaining <= 0) return;
    // A repeated list reply reuses the timer and writes into the same counter, so the stop
    // listener is not added twice and CrossServiceEnd is not sent twice.
    if (timer_ && remaining_) {
        timer_->removeTime();
        *remaining_ = remaining;
        timer_->start(remaining_);
        return;
    }
    remaining_ = std::make_shared<int64_t>(remaining);
    timer_ = std::make_unique<TimerItem>();
    timer_->addStopEventListener([this] { dispatchEvent(CrossServiceEnd{}); });
    timer_->start(remaining_);
}

void CountryIntrusionMgr::CrossServiceListRsp(const CountryIntrusionCmd::ServiceList& reply) {
    begin_.reset();
    intrusionSvrID_.reset();
    isAttackRole_ = false;
    // A target means this server attacks and wins if both are present; `other` is the attacker of
    // this server.
    const auto& entry = reply.target ? reply.target : reply.other;
    if (entry) {
        begin_ = entry->begin;
        intrusionSvrID_ = entry->svrID;
        isAttackRole_ = reply.target.has_value();
        startCountdown(entry->remaining);
    } else {
        // No event in the reply: the counter goes with the timer, or getRemainingTemp would keep
        // the last value.
        stopCountdown();
        remaining_.reset();
    }
    dispatchEvent(ListRefreshed{});
}

void CountryIntrusionMgr::ServiceIDRsp(const CountryIntrusionCmd::ServiceInfo& reply) {
    mgr<PlayerMgr>().SetIntrusionKingdom(reply.svrID);
}

void CountryIntrusionMgr::CrossServiceRsp(const CountryIntrusionCmd::ServiceInfo& reply) {
    // Accepted: the push tells the result.
    if (reply.err == ErrDefine::Err_None) return;
    plat::logInfof("CountryIntrusionMgr: the switch was refused, err={}", reply.err);
    // The screens go back to the root before the tip opens, as their clean-up could otherwise take
    // the tip along.
    switchOver();
    ErrHandle::Handle(int(reply.err));
}

void CountryIntrusionMgr::switchOver() {
    dispatchEvent(SwitchOver{});
    RequestServiceListEvent();
}

void CountryIntrusionMgr::CrossServerStateBackRsp(const CountryIntrusionCmd::SwitchState& push) {
    if (push.errCode != CrossServerErrDefine::ERROR_SWITCH_SRV_SUCC) {
        // The connection is sound: a failed move ends like a refused one,
        // not with the cover's lost-connection watchdog.
        plat::logInfof("CountryIntrusionMgr: the switch failed, code={}", push.errCode);
        switchOver();
        ErrHandle::HandleKey(std::nullopt, "cross_server_switch_failed", {{"code", std::to_string(push.errCode)}});
        return;
    }
    // Must precede the refresh, while the managers the city listens to still hold their data.
    dispatchEvent(Leaving{});
    gModuleMgr().RefreshCrossSeverMgr();
    // Sent after the refresh, so listeners that read the managers no longer find the old server's
    // data.
    dispatchEvent(CrossServiceSuccess{});
    auto& player = mgr<PlayerMgr>();
    // A target of 0 means the role came home; any other value is the server it now stands on.
    if (push.targetSrv != 0) {
        player.SetIntrusionKingdom(push.targetSrv);
    } else {
        dispatchEvent(CrossServiceEnd{});
        // The invade button never starts a move home, because checkCross stops at HomeServer, so
        // startSwitch has not raised the cover for it.
        dispatchEvent(CoverUp{});
        player.recoveryKingdom();
        // Refresh drops homeReady_, so the subscription is made only after the managers were
        // refreshed.
        homeReady_ = mgr<DataLoadMgr>().addEventListener<DataLoadMgr::GameDataReady>([this] { acrossServerToWorld(); });
    }
    player.PlayerProperty();
    mgr<ItemCenter>().RetrieveItems();
}

void CountryIntrusionMgr::acrossServerToWorld() {
    plat::logInfo("CountryIntrusionMgr: to the world map in a moment");
    toWorld_ = plat::sharedScheduler().performWithDelay(
        [this] {
            functionCommon::RequestMainSceneData();
            // Dropped here and not in the GameDataReady listener, which would otherwise destroy
            // itself while running. From now on new game data no longer sends the screens to the
            // world map.
            homeReady_ = {};
            dispatchEvent(ToWorld{});
        },
        kToWorldDelay, this);
}

CountryIntrusionMgr::CrossCheck CountryIntrusionMgr::checkCross(const CrossCheckInput& in) {
    namespace hs = StateDefine::HeroState;
    // Tested before the home server: a player at home in 12 with defender 12 gets SameServer,
    // while one standing in 15 with home 12 gets HomeServer.
    if (in.defender == in.current) return CrossCheck::SameServer;
    if (in.defender == in.home) return CrossCheck::HomeServer;
    auto any = [&](int64_t state) {
        return std::find(in.heroStates.begin(), in.heroStates.end(), state) != in.heroStates.end();
    };
    // Each state is searched over the whole list, so {captured, marching} gives HeroInMarch
    // although the captured hero comes first.
    if (any(hs::InMarch)) return CrossCheck::HeroInMarch;
    if (any(hs::BeCaptured)) return CrossCheck::HeroCaptured;
    if (in.armiesOut) return CrossCheck::ArmyOut;
    // The one obstacle the player may override, so it comes after those that forbid the move
    // outright.
    if (in.prisoners) return CrossCheck::PrisonConfirm;
    return CrossCheck::Go;
}

CountryIntrusionMgr::CrossCheckInput CountryIntrusionMgr::crossCheckInput() {
    CrossCheckInput in;
    auto& player = mgr<PlayerMgr>();
    in.defender = getDefenSvrID();
    in.current = player.GetKingdom();
    in.home = player.GetOldKingdom();
    for (const auto& [id, hero] : mgr<HeroMgr>().getAllHeroDataList())
        if (hero) in.heroStates.push_back(hero->state_);
    in.armiesOut = !mgr<WorldMapMgr>().GetArmyList().empty();
    // With no current city `prisoners` stays false and the question is not asked.
    if (auto* city = mgr<CityMgr>().GetCurrentCityItem()) in.prisoners = !city->GetPrisonData().prisoners.empty();
    return in;
}

void CountryIntrusionMgr::showCrossTip(const std::string& text, const std::string& key) {
    auto* host = ErrHandle::tipWindow();
    // Without a host the text is dropped and the log line with its key is the only trace.
    if (!host) {
        plat::logInfof("CountryIntrusionMgr: no window host for the tip {}", key);
        return;
    }
    SimpleTipParam p;
    p.title = i18nText("tip_default_title");
    p.content = text;
    p.textKey = key;
    host->openSimpleTip(p, kIntrusionTipZ);
}

void CountryIntrusionMgr::btnCallBack() {
    const CrossCheckInput in = crossCheckInput();
    // The target comes from the same snapshot as the checks, so the switch goes to the server that
    // was checked even if a list reply changes the pair meanwhile.
    showCrossCheck(checkCross(in), in.defender);
}

void CountryIntrusionMgr::showCrossCheck(CrossCheck check, int64_t target) {
    const std::string defender = std::to_string(target);
    switch (check) {
        case CrossCheck::SameServer:
            // Both placeholders take the same id, since this case means that the target is the
            // current server.
            showCrossTip(i18nText("can_not_cross_server", {{"server1", defender}, {"server2", defender}}),
                         "can_not_cross_server");
            return;
        case CrossCheck::HomeServer:
            showCrossTip(i18nText("cross_server_tip_home"), "cross_server_tip_home");
            return;
        case CrossCheck::HeroInMarch:
            showCrossTip(i18nText("hero_tip_inmarch"), "hero_tip_inmarch");
            return;
        case CrossCheck::HeroCaptured:
            showCrossTip(i18nText("hero_tip_becaptured"), "hero_tip_becaptured");
            return;
        case CrossCheck::ArmyOut:
            showCrossTip(i18nText("army_tip_inmarch"), "army_tip_inmarch");
            return;
        case CrossCheck::PrisonConfirm: {
            auto* host = ErrHandle::tipWindow();
            if (!host) {
                plat::logInfo("CountryIntrusionMgr: no window host for the prison question");
                return;
            }
            SureTipParam p;
            p.title = i18nText("tip_default_title");
            p.content = i18nText("prison_tip_inmarch");
            p.textKey = "prison_tip_inmarch";
            // The target is captured by value when the question opens; confirming starts the
            // switch without running the checks again.
            p.lBtnCallback = [this, target] { startSwitch(target); };
            host->openSureTip(p, kIntrusionConfirmZ);
            return;
        }
        case CrossCheck::Go:
            startSwitch(target);
            return;
    }
}

namespace {
const ManagerRegistration<CountryIntrusionMgr> VARO_UNIQUE_NAME(registration){"CountryIntrusionMgr"};

// Initialising this constant installs the hooks at load time; the lambdas look the manager up only
// when a hook runs.
const bool VARO_UNIQUE_NAME(intrusionRequests) = [] {
    functionCommon::setFirstRequestHook("CountryIntrusionMgr:RequestServiceListEvent",
                                        [] { mgr<CountryIntrusionMgr>().RequestServiceListEvent(); });
    functionCommon::setFirstRequestHook("CountryIntrusionMgr:RequestServiceIDEvent",
                                        [] { mgr<CountryIntrusionMgr>().RequestServiceIDEvent(); });
    return true;
}();
}  // namespace

}  // namespace varo
