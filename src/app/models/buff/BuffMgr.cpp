/*
 * Turns each buff list from the server into a map of held buffs keyed by timer id, and adds up
 * bonus totals on demand from that map and the other sources. A reply first drops and announces
 * the buffs it no longer lists, then updates or adds the rest, and ends with the init notice.
 * Totals are not cached: a query walks the sources in enum order, and a bound function takes
 * precedence over the built-in answer. The raw reply is kept beside the map, because the map
 * leaves out expired entries that the alliance list still returns.
 */
#include "app/models/buff/BuffMgr.h"

#include <cmath>
#include <set>
#include <string>

#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/ShopLT.h"
#include "app/config/ltable/VIPLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Alliance.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Throne.h"
#include "app/models/ErrHandle.h"
#include "app/models/ManagerSupport.h"
#include "app/models/buff/VipLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/queue/QueueLogic.h"
#include "app/models/shop/ShopMgr.h"
#include "app/models/todo/ToDoMgr.h"
#include "platform/core/Log.h"

namespace varo {

namespace {

const CityItem* currentCity() { return mgr<CityMgr>().GetCurrentCityItem(); }

// The king's own effect buff is never held.
bool isKingEffect(const BuffCmd::Buff& buff) {
    // Emptiness is tested first because front() on an empty vector is undefined. The value is
    // compared as sent, before roundValue touches it.
    return !buff.addProperty.empty() &&
           buff.addProperty.front().addPropertyID == WholeDefine::throneDefine::titleBuff &&
           buff.addProperty.front().value == static_cast<double>(WholeDefine::throneDefine::kingEffect);
}

}  // namespace

bool HeldBuff::has(int64_t addid) const {
    for (const auto& p : addProperty)
        if (p.addPropertyID == addid) return true;
    return false;
}

BuffMgr::BuffMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {
    own(addReplyRows({
        replyRow(
            BuffCmd::ReqBuffListBack, [this](const BuffCmd::BuffList& r) { BuffListRsp(r); },
            firstDataUndecoded("BuffMgr")),
        replyRow(BuffCmd::DeleteProtectBack, [this](const int& r) { DeleteProtectRsp(r); }),
        replyRow(BuffCmd::ExtraBuffShop, [this](const int64_t& key) { SyncExtraBuffShopRsp(key); }),
    }));
    BuffCmd::registerallpbfiles();
}

void BuffMgr::ReqBuffList() { BuffCmd::sendReqBuffList(); }

void BuffMgr::DeleteProtect() { BuffCmd::sendDeleteProtect(); }

// lastList_ stays, so GetBuffList and getAllianceBuffList go on answering from the last reply
// while the totals find no held buff.
void BuffMgr::clearData() {
    bufflist_.clear();
    countdown_.clear();
}

void BuffMgr::Refresh() { clearData(); }

// Works on the magnitude and puts the sign back, so that floor cuts toward zero for negatives too:
// -0.126 gives floor(12.602) / 100 = 0.12 and returns -0.12. Without the small addend 0.29 would
// become 0.28, since 0.29 * 100 lies just under 29 in binary.
double BuffMgr::roundValue(double value) {
    const double size = std::floor((std::fabs(value) + 0.00002) * 100) / 100;
    return value < 0 ? -size : size;
}

void BuffMgr::sendPropertyEvent(std::string_view type, int64_t addid) {
    dispatchModuleEvent(PropertyChanged{std::string(type), addid});
}

void BuffMgr::BuffListRsp(const BuffCmd::BuffList& reply) {
    // Stored whole and before the events below go out, so a listener that calls GetBuffList
    // already sees this reply.
    lastList_ = reply;
    std::set<int64_t> listed;
    for (const auto& buff : reply.buffList) listed.insert(buff.timeInfo.timeID);
    // The buffs that are gone are announced before any change.
    for (auto it = bufflist_.begin(); it != bufflist_.end();) {
        if (listed.count(it->first)) {
            ++it;
            continue;
        }
        // Moved out before the erase, because the countdown removal and the events still need its
        // record and properties. A listener that reads a total during REMOVE no longer finds this
        // buff in it.
        HeldBuff gone = std::move(it->second);
        it = bufflist_.erase(it);
        countdown_.remove(gone.timeInfo.get());
        // Sent for each property of the vanished buff, without a look at whether another held buff
        // carries the same one, so the total may still be above zero.
        for (const auto& p : gone.addProperty) sendPropertyEvent(WholeDefine::OperateType::REMOVE, p.addPropertyID);
    }
    for (const auto& buff : reply.buffList) {
        const int64_t id = buff.timeInfo.timeID;
        // Handles buffs that are listed but must not be held; the first loop only catches ids
        // missing from the list. No property event is sent on this path.
        if (buff.timeInfo.remaining <= 0 || isKingEffect(buff)) {
            if (auto it = bufflist_.find(id); it != bufflist_.end()) {
                countdown_.remove(it->second.timeInfo.get());
                bufflist_.erase(it);
            }
            continue;
        }
        // A new id gets an empty entry whose null timeInfo is filled below. A known id keeps its
        // TimeInfo object, so a pointer handed out earlier, as by VipLogic::GetActiveTime, goes on
        // following the buff.
        HeldBuff& held = bufflist_[id];
        // The screens hold the record object: it takes the new values.
        if (!held.timeInfo) held.timeInfo = std::make_shared<TimeInfo>();
        *held.timeInfo = buff.timeInfo;
        countdown_.start(held.timeInfo);
        held.buffType = buff.buffType;
        held.addProperty = buff.addProperty;
        // Rounds the held copy only; lastList_ keeps the values as sent. Each event goes out while
        // later buffs of the list are still to be applied, so a total read in a listener can be an
        // intermediate one. The init notice after the loop marks the whole list as applied.
        for (auto& p : held.addProperty) {
            p.value = roundValue(p.value);
            sendPropertyEvent(WholeDefine::OperateType::CHANGE, p.addPropertyID);
        }
    }
    sendInitNotice("BuffMgr");
}

// The event is dispatched even when no current city is known; only the clearing of warFree needs
// the city id and the city's record.
void BuffMgr::DeleteProtectRsp(int result) {
    if (result != ErrDefine::Success) return;
    dispatchEvent(DeleteNewProtect{});
    auto cityID = mgr<CityMgr>().GetCurrentCityID();
    if (!cityID) return;
    if (auto city = mgr<OtherMgr>().GetCityData(mgr<PlayerMgr>().GetPlayerid(), *cityID)) city->warFree = 0;
}

void BuffMgr::SyncExtraBuffShopRsp(int64_t key) {
    if (auto managerID = ShopLT::GetManagerID(key))
        mgr<ShopMgr>().ReqShopInfo(managerID);
    else
        plat::logWarnf("BuffMgr: no shop carries the buff id {}", key);
    // The secretary tells of the discount; it replaces a prompt already up.
    const TipWindow* tips = ErrHandle::tipWindow();
    // Without a tip window and its screen stack the prompt is skipped; a shop request made above
    // has already gone out.
    if (!tips || !tips->hasScreenStack()) return;
    mgr<ToDoMgr>().popExtraShopPrompt(key, true);
}

// The enum value is the array index, so a new source needs kBonusSourceCount raised with it.
// Binding again replaces the earlier function, and binding an empty one brings back the built-in
// answer.
void BuffMgr::bindBonusSource(BonusSource source, BonusFn fn) { sources_[static_cast<size_t>(source)] = std::move(fn); }

// Adds every match instead of taking the strongest: buffs of 0.1 and 0.05 on one property give
// 0.15. Remaining time is not looked at, so a buff counts for as long as it is in the map.
double BuffMgr::heldBuffTotal(int64_t addid) const {
    double total = 0;
    for (const auto& [id, held] : bufflist_)
        for (const auto& p : held.addProperty)
            if (p.addPropertyID == addid) total += p.value;
    return total;
}

double BuffMgr::vipAddition(int64_t addid) const { return VipLogic::GetVipAddition(addid); }

std::map<int64_t, double> BuffMgr::GetExecuteBuffList() const {
    const CityItem* city = currentCity();
    if (!city || city->GetPrisonData().timeInfo.remaining <= 0) return {};
    const auto [level, building] = city->GetBuildingLevel(Build_Cate::Build_Prison);
    if (level <= 0) return {};
    auto buffs = BuildLT::GetExecuteBuff(Build_Cate::Build_Prison, level);
    return buffs ? std::map<int64_t, double>(buffs->begin(), buffs->end()) : std::map<int64_t, double>{};
}

// The hero list reaches bound functions only; the built-in sources ignore it.
double BuffMgr::bonusOf(BonusSource source, int64_t addid, const HeroIdList& heroes) const {
    if (const auto& bound = sources_[static_cast<size_t>(source)]) return bound(addid, heroes);
    switch (source) {
        case BonusSource::Buildings: {
            const CityItem* city = currentCity();
            return city ? city->GetPercentage(addid) : 0;
        }
        case BonusSource::Buffs:
            return heldBuffTotal(addid);
        case BonusSource::Vip:
            return vipAddition(addid);
        case BonusSource::Execution: {
            auto list = GetExecuteBuffList();
            auto it = list.find(addid);
            return it == list.end() ? 0 : it->second;
        }
        default:
            return 0;
    }
}

// A plain sum without a cap: 0.10 from buffs and 0.05 from VIP give 0.15.
double BuffMgr::GetAdditionPercentage(int64_t addid, const HeroIdList& heroes) const {
    double total = 0;
    for (size_t i = 0; i < kBonusSourceCount; ++i) total += bonusOf(static_cast<BonusSource>(i), addid, heroes);
    return total;
}

double BuffMgr::GetAdditionPercentageByAllHeroList(int64_t addid) const {
    return GetAdditionPercentage(addid, allHeroes_ ? allHeroes_() : HeroIdList{});
}

double BuffMgr::GetAdditionPercentageHeroidList(int64_t addid, const HeroIdList& heroes) const {
    return bonusOf(BonusSource::Research, addid, heroes) + bonusOf(BonusSource::Heroes, addid, heroes);
}

// The strict comparison keeps the earlier entry on a tie, and the map ascends by timer id. The
// pointer refers into bufflist_ and is valid only until that entry is erased by a new list or
// clearData, so don't store it.
const HeldBuff* BuffMgr::GetBuffByIdAndType(int64_t addid, int64_t buffType) const {
    const HeldBuff* best = nullptr;
    for (const auto& [id, held] : bufflist_) {
        if (held.buffType != buffType || !held.has(addid)) continue;
        if (!best || held.remaining() > best->remaining()) best = &held;
    }
    return best;
}

const HeldBuff* BuffMgr::GetBuff(int64_t addid) const {
    const HeldBuff* best = nullptr;
    for (const auto& [id, held] : bufflist_) {
        if (!held.has(addid)) continue;
        if (!best || held.remaining() > best->remaining()) best = &held;
    }
    return best;
}

const HeldBuff* BuffMgr::getExtraBuildBuff() const { return GetBuff(PropertyAdditionID::ExtraBuildQueue); }

// Only the title buff with the most time left is examined, but all its property values are
// compared, whatever their property ids.
bool BuffMgr::isKing() const {
    const HeldBuff* title = GetBuff(WholeDefine::throneDefine::title);
    if (!title) return false;
    for (const auto& p : title->addProperty)
        if (p.value == static_cast<double>(WholeDefine::throneDefine::kingTitleId)) return true;
    return false;
}

bool BuffMgr::isFreeBuildQueue() const {
    const size_t running = QueueLogic::GetBuildingTimeQueue().size();
    return running == 0 || (running < 2 && getExtraBuildBuff() != nullptr);
}

// Reads the raw reply, so the values are unrounded and the time records are separate from those of
// the held buffs.
std::vector<BuffCmd::Buff> BuffMgr::getAllianceBuffList() const {
    std::vector<BuffCmd::Buff> list;
    if (!lastList_) return list;
    for (const auto& buff : lastList_->buffList)
        if (buff.buffType == WholeDefine::buffType::alliance_tech) list.push_back(buff);
    return list;
}

namespace {
const ManagerRegistration<BuffMgr> VARO_UNIQUE_NAME(registration){"BuffMgr"};
}  // namespace

}  // namespace varo
