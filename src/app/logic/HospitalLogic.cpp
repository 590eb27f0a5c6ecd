/*
 * Works out what the hospital shows and what a healing costs, reading the troop, item and buff
 * managers without changing them. GetHospitalInfo lists the wounded, GetCanCureMaxSize tells how
 * many of a kind the stock can heal, and GetTroopCureInfo prices a chosen healing. Two values
 * travel between calls through the caller: the reserved amounts, which make several kinds share
 * one stock, and the bonuses in CureInfo, which can be passed back for the next pricing.
 */
#include "app/logic/HospitalLogic.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/StateDefine.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Heroes.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/general/GeneralLogicRules.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/troops/BarracksLogic.h"
#include "app/models/troops/BarracksMgr.h"
#include "platform/core/Log.h"

namespace varo::HospitalLogic {

namespace {

// The small tolerance absorbs floating-point noise: 3.0000000000000004 stays 3 instead of becoming
// 4.
double ceilWhole(double t) { return std::ceil(t - 1e-9); }

}  // namespace

HospitalInfo GetHospitalInfo(const std::optional<std::vector<int64_t>>& troopids, bool flag) {
    using namespace StateDefine::TroopState;
    HospitalInfo info;
    for (const auto& [id, item] : mgr<BarracksMgr>().troopsOf(objectCateID::ARMY)) {
        const int64_t injured = item.stateCount(Troop_Injured);
        const int64_t curing = item.stateCount(Troop_Cure);
        if (injured <= 0 && curing <= 0) continue;
        // An absent list lets every kind through, but a present, empty one lets none through
        // unless flag is set.
        if (!flag && troopids && std::find(troopids->begin(), troopids->end(), id) == troopids->end()) continue;
        info.entries.push_back({id, injured, curing});
        info.InjuredCount += injured;
        info.CureCount += curing;
    }
    // The troop map is ordered by id: the entries are ascending already.
    info.MarchSize = BarracksLogic::CityMarchSize(Build_Cate::Build_Hospital);
    return info;
}

CureInfo GetTroopCureInfo(const TroopAmounts& list, std::optional<double> addition,
                          std::map<int64_t, double> troopAdditions) {
    CureInfo info;
    const BarracksMgr& barracks = mgr<BarracksMgr>();
    double time = 0;
    for (const auto& [id, count] : list) {
        const TroopItem* item = barracks.GetTroopItem(id);
        if (!item) {
            plat::logWarnf("HospitalLogic: no troop {} to heal", id);
            continue;
        }
        auto cached = troopAdditions.find(id);
        // A known cost reduction is handed in; without one the troop item works it out itself.
        const TroopItem::Cond cond = item->GetTroopCond(
            static_cast<double>(count), cached == troopAdditions.end() ? std::nullopt : std::optional(cached->second));
        for (const auto& [res, amount] : cond.cure) info.ResourceCond[res] += amount;
        // One unit heals in a third of its training time, each kind rounded.
        time += ceilWhole(cond.time / 3);
        // Kept for the caller, and also used at once if the same kind appears again later in the
        // list.
        troopAdditions[id] = cond.reduction;
    }
    // Checked once on the summed needs, so that kinds sharing a resource are measured together
    // against the stock.
    info.ReplaceGold = GeneralLogic::CheckCond(info.ResourceCond).gold;
    if (addition) {
        info.speedBonus = *addition;
    } else {
        using namespace WholeDefine::City_Position;
        info.speedBonus = mgr<BuffMgr>().GetAdditionPercentage(PropertyAdditionID::CureSpeedBouns,
                                                               BarracksLogic::CityHeroesAt({Vindicator, Aediles}));
    }
    // The bonus divides the total, which is rounded up again. Two kinds with a cond.time of 100
    // give 34 + 34 = 68 seconds; a bonus of 0.25 makes that 54.4, so 55. The gold price is taken
    // from this final time.
    info.RecruitTime = ceilWhole(time / (1 + info.speedBonus));
    info.InstantCraft[objectCateID::GOLD] = GeneralLogic::GetMinGlod(info.RecruitTime);
    info.troopAdditions = std::move(troopAdditions);
    return info;
}

int64_t GetCanCureMaxSize(AmountMap& reserved, int64_t troopid) {
    const TroopItem* item = mgr<BarracksMgr>().GetTroopItem(troopid);
    if (!item) return 0;
    const AmountMap unit = item->GetTroopCond(1).cure;
    const int64_t injured = item->stateCount(StateDefine::TroopState::Troop_Injured);
    const ItemMgr& items = mgr<ItemMgr>();
    std::map<int64_t, std::pair<double, double>> payable;  // resource -> {units, remainder}
    for (const auto& [res, cost] : unit) {
        // A resource the healing does not use limits nothing.
        if (cost <= 0) continue;
        // Earlier calls with the same map have set their share aside, so the kinds asked first get
        // the stock first. Reservations above the stock make this negative, which the next line
        // turns into 0 units.
        const double available = items.GetItemStock(res).value_or(0) - reserved[res];
        const double units = std::max(0.0, std::floor(available / cost));
        payable[res] = {units, available - units * cost};
    }
    // The scarcest resource decides, capped by the wounded. With 1000 in stock, 400 reserved and a
    // cost of 50, 12 units are payable; with 8 wounded the result is 8 and the reservation grows
    // to 800.
    const int64_t result = std::min<int64_t>(static_cast<int64_t>(GetArrayMinValue(payable)), injured);
    for (const auto& [res, cost] : unit) reserved[res] += result * cost;
    return std::max<int64_t>(result, 0);
}

double GetArrayMinValue(const std::map<int64_t, std::pair<double, double>>& arr) {
    if (arr.empty()) return 0;
    double least = arr.begin()->second.first;
    for (const auto& [id, pair] : arr) least = std::min(least, pair.first);
    return least;
}

}  // namespace varo::HospitalLogic
