#include "app/models/chests/ChestsMgr.h"

#include <fmt/format.h>
#include <algorithm>
#include <string>

#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "app/config/ltable/ChestsLT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/whole/Quality.h"
#include "app/models/ErrHandle.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/ManagerSupport.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"

namespace varo {

namespace {
namespace kind = WholeDefine::ChestsType;

// The M-VIP event's one point task (the recharge task of the events).
constexpr int64_t kMvipTask = 4089;
// The highest level the next-level rule names.
constexpr int64_t kMvipTopLevel = 10;

bool namesNoSlot(int64_t k) { return k == kind::freeChestOpen || k == kind::IntergralChestOpen; }
bool namesASlot(int64_t k) {
    return k == kind::DropChestOpen || k == kind::AcitveChest || k == kind::DropChestGold ||
           k == kind::AbandomTempChest || k == kind::OpenIndex5DropCell;
}
}  // namespace

ChestsMgr::ChestsMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {
    own(addReplyRows({
        replyRow(ChestsCmd::ChestsDataBack, [this](const ChestsCmd::ChestData& r) { ReqChestsDataRsp(r); }),
        replyRow(ChestsCmd::ChestOperateBack, [this](const ChestsCmd::Operated& r) { ReqOpenChestsRsp(r); }),
        replyRow(ChestsCmd::MVipDataBack, [this](const ChestsCmd::MvipData& r) { ReqRequestMVipDataRsp(r); }),
        replyRow(ChestsCmd::MVipOperateBack, [this](const ChestsCmd::Operated& r) { ReqMVipOpreateRsp(r); }),
    }));
    ChestsCmd::registerallpbfiles();
    // The level's bonus reaches every bonus total; the bound function finds
    // the manager anew, so it never outlives it.
    mgr<BuffMgr>().bindBonusSource(BonusSource::MonthlyVip, [](int64_t addid, const HeroIdList&) {
        return mgr<ChestsMgr>().GetMvipAddition(addid);
    });
}

// ---- chests ----

void ChestsMgr::ReqChestsData() { ChestsCmd::sendChestsData(); }

void ChestsMgr::ReqOpenChests(int64_t k, int64_t index) {
    if (namesNoSlot(k)) {
        ChestsCmd::sendGetSystemChests(k);
    } else if (namesASlot(k)) {
        ChestsCmd::sendGetUserChests(k, index);
    } else {
        plat::logErrorf("ChestsMgr: no chest operation of kind {}; nothing is sent", k);
    }
}

int64_t ChestsMgr::secondsAt(const std::map<int64_t, Timer>& timers, int64_t number) {
    auto it = timers.find(number);
    return it == timers.end() ? 0 : secondsOf(it->second);
}

void ChestsMgr::replace(Timer& timer, int64_t seconds) {
    if (timer) countdowns_.remove(timer.get());
    timer = std::make_shared<TimeInfo>();
    timer->remaining = std::max<int64_t>(seconds, 0);
    if (timer->remaining > 0) countdowns_.start(timer);
}

void ChestsMgr::ReqChestsDataRsp(const ChestsCmd::ChestData& reply) {
    free_ = {reply.freeCountDown, reply.freeChestNum};
    replace(freeTimer_, reply.freeCountDown);
    point_ = {reply.coolingCountDown, reply.integralChest, reply.integralChestNum};
    replace(pointTimer_, reply.coolingCountDown);
    drops_ = reply.DropChestList;
    for (size_t i = 0; i < drops_.size(); ++i) replace(dropTimers_[int64_t(i) + 1], drops_[i].countdown);
    temps_ = reply.tempChestList;
    for (size_t i = 0; i < temps_.size(); ++i) replace(tempTimers_[int64_t(i) + 1], temps_[i].countdown);
    dispatchEvent(TreasureBoxChestsData{});
    dispatchEvent(InterimBoxChestsData{});
}

void ChestsMgr::ReqOpenChestsRsp(const ChestsCmd::Operated& reply) {
    if (reply.err != ErrDefine::Err_None) ErrHandle::Handle(static_cast<int>(reply.err));
    dispatchEvent(ChestOperateAnswer{reply.err});
}

int64_t ChestsMgr::getBoxSize() const {
    int64_t count = std::max<int64_t>(free_.freeChestNum, 0);
    const auto goal = static_cast<int64_t>(ChestsLT::GetIntegral(mgr<CityMgr>().GetCastleLevel()));
    if (point_.integralChest == goal) ++count;
    for (const auto& d : drops_) count += d.countdown == 0 && d.isActivate;
    for (const auto& t : temps_) count += t.countdown > 0 && t.chestID > 0;
    return count;
}

// ---- M-VIP ----

void ChestsMgr::askMvip(bool again) {
    if (mvipAsked_ && !again) return;
    mvipAsked_ = true;
    ChestsCmd::sendRequestMVipData();
    // An answer that never comes lets the next getter ask again, later each
    // time, so a server that does not answer is not asked on every bonus sum.
    mvipWaitTimer_ = plat::sharedScheduler().performWithDelay(
        [this] {
            mvipAsked_ = false;
            mvipWait_ = std::min(mvipWait_ * 2, kMvipLongestWait);
        },
        mvipWait_);
}

void ChestsMgr::ReqRequestMVipData() { askMvip(false); }

void ChestsMgr::ReqMVipOpreate(int64_t type, int64_t level) { ChestsCmd::sendMVipOpreate(type, level); }

void ChestsMgr::ReqRequestMVipDataRsp(const ChestsCmd::MvipData& reply) {
    mvipAsked_ = false;
    mvipWait_ = kMvipFirstWait;
    mvipWaitTimer_.cancel();
    mvip_ = reply;
    for (const auto& level : reply.mvipLevelList) levels_[level.lv] = level;
    replace(mvipTimer_, reply.timeInfo.remaining);
    mgr<BuffMgr>().sourceDataIn(BonusSource::MonthlyVip);
    dispatchEvent(MVipDataOpen{});
}

void ChestsMgr::ReqMVipOpreateRsp(const ChestsCmd::Operated& reply) {
    if (reply.err != ErrDefine::Err_None) {
        ErrHandle::Handle(static_cast<int>(reply.err));
    } else {
        // The bought pack shows in the next data: ask for it now.
        askMvip(true);
    }
    dispatchEvent(MVipOperateAnswer{reply.err});
}

bool ChestsMgr::mvipHeld() {
    if (mvip_) return true;
    askMvip(false);
    return false;
}

int64_t ChestsMgr::getMvipLV() { return mvipHeld() ? mvip_->lv : 0; }
int64_t ChestsMgr::getMvipExp() { return mvipHeld() ? mvip_->exp : 0; }
int64_t ChestsMgr::getMvipActID() { return mvipHeld() ? mvip_->id : 0; }
bool ChestsMgr::isMvipOpen() { return mvipHeld() && mvip_->open; }

const ChestsCmd::MvipLevel* ChestsMgr::getMVipLevelList(int64_t level) const {
    auto it = levels_.find(level);
    return it == levels_.end() ? nullptr : &it->second;
}

int64_t ChestsMgr::GetMVipLevelMax() const {
    int64_t top = 0;
    if (mvip_)
        for (const auto& l : mvip_->mvipLevelList) top = std::max(top, l.lv);
    return top;
}

std::pair<int64_t, int64_t> ChestsMgr::isMVipMaxLevelList(int64_t level) const {
    const int64_t next = std::min(level + 1, kMvipTopLevel);
    if (mvip_)
        for (const auto& l : mvip_->mvipLevelList)
            if (l.lv == next) return {l.lv, l.exp};
    return {0, 0};
}

bool ChestsMgr::isMVipMaxLevelBuy(int64_t level) const {
    if (!mvip_) return false;
    const auto& got = mvip_->gotLevelRewardList;
    return std::find(got.begin(), got.end(), level) != got.end();
}

std::vector<ChestsMgr::EndedReward> ChestsMgr::getMVipEndedRewardList() {
    std::vector<EndedReward> out;
    if (!mvip_) return out;
    const int64_t points = mvip_->exp;
    for (const auto& t : mvip_->mvipEndedRewardList) out.push_back({t.exp <= points, t.exp, t.exp, t.reward});
    return out;
}

std::vector<ChestsMgr::RankReward> ChestsMgr::getMVipRankRewardList() const {
    std::vector<RankReward> out;
    if (!mvip_) return out;
    for (const auto& t : mvip_->mvipRankRewardList) out.push_back({t.rankMax, t.reward});
    return out;
}

std::vector<int64_t> ChestsMgr::GetTaskList(int64_t actID) {
    if (isMvipOpen() && getMvipActID() == actID) return {kMvipTask};
    return {};
}

double ChestsMgr::GetMvipAddition(int64_t propertyID) {
    if (!isMvipOpen() || getMvipLV() <= 0) return 0;
    const auto* level = getMVipLevelList(getMvipLV());
    if (!level) return 0;
    std::map<int64_t, double> bonus;
    for (const auto& b : level->benefit) bonus[b.addPropertyID] = b.value;
    auto it = bonus.find(propertyID);
    if (it == bonus.end()) return 0;
    // Hundredths, as the bonus texts print it.
    return std::stod(fmt::format("{:.2f}", it->second));
}

void ChestsMgr::clearData() {
    countdowns_.clear();
    free_ = {};
    point_ = {};
    drops_.clear();
    temps_.clear();
    freeTimer_.reset();
    pointTimer_.reset();
    mvipTimer_.reset();
    dropTimers_.clear();
    tempTimers_.clear();
    mvip_.reset();
    levels_.clear();
    mvipAsked_ = false;
    mvipWait_ = kMvipFirstWait;
    mvipWaitTimer_.cancel();
}

namespace {
const ManagerRegistration<ChestsMgr> VARO_UNIQUE_NAME(registration){"ChestsMgr"};
const bool VARO_UNIQUE_NAME(hooks) = [] {
    functionCommon::setFirstRequestHook("ChestsMgr:ReqChestsData", [] { mgr<ChestsMgr>().ReqChestsData(); });
    functionCommon::setFirstRequestHook("ChestsMgr:ReqRequestMVipData", [] { mgr<ChestsMgr>().ReqRequestMVipData(); });
    return true;
}();
}  // namespace

}  // namespace varo
