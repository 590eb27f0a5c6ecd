/*
 * Works out training checks, batch limits, bonuses and upkeep by combining config tables with the
 * live barracks, city and buff models. Each call reads those models afresh, and no result is kept
 * here between calls. The speedBonus and reduction of one training check can be handed to the
 * next, which then uses that speed bonus without asking BuffMgr again.
 */
#include "app/models/troops/BarracksLogic.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/StateDefine.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Heroes.h"
#include "app/constant/whole/Troops.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "platform/core/Log.h"

namespace varo::BarracksLogic {

namespace {

// Rounds a time up to a whole second; a hair above a whole number from
// floating error stays that number.
double ceilSeconds(double t) { return std::ceil(t - 1e-9); }

// May be null, so each caller tests it before use.
const CityItem* currentCity() { return mgr<CityMgr>().GetCurrentCityItem(); }

}  // namespace

std::vector<ObjectIdPair> CityHeroesAt(std::initializer_list<int64_t> posts) {
    const CityItem* city = currentCity();
    if (!city) return {};
    return city->GetHeroListByPositions(std::vector<int64_t>(posts));
}

double CityMarchSize(int64_t buildType) {
    const CityItem* city = currentCity();
    return city ? city->GetMarchSize(buildType) : 0;
}

std::optional<TrainCheck> IsCanProductTroop(int64_t ObjectID, double count, std::optional<double> trainPercentage,
                                            std::optional<double> addition) {
    const TroopItem* item = mgr<BarracksMgr>().GetTroopItem(ObjectID);
    if (!item) {
        plat::logWarnf("BarracksLogic: no troop {} to train", ObjectID);
        return std::nullopt;
    }
    TrainCheck check;
    // The condition carries both the resources to pay and the base time, already for the whole
    // count.
    const TroopItem::Cond cond = item->GetTroopCond(count, addition);
    check.reduction = cond.reduction;
    const GeneralLogic::CondCheck stock = GeneralLogic::CheckCond(cond.recruit);
    // NotCond is the good outcome here: no condition stands in the way of the training.
    check.state = stock.met ? StateDefine::OperateState::NotCond : StateDefine::OperateState::ResourceLack;
    check.ResourceCond = stock.report;
    check.allPriced = stock.allPriced;
    if (trainPercentage) {
        check.speedBonus = *trainPercentage;
    } else {
        using namespace WholeDefine::City_Position;
        const bool trap = ItemLibClassify::GetCateIDOID(ObjectID) == objectCateID::TRAP_ARMY;
        check.speedBonus = mgr<BuffMgr>().GetAdditionPercentage(
            trap ? PropertyAdditionID::TrapBuildSpeed : PropertyAdditionID::TrainSpeed,
            CityHeroesAt({Vindicator, Aediles}));
    }
    // The bonus divides the time instead of being subtracted from it: 100 seconds at a bonus of
    // 0.25 become 80, not 75.
    check.RecruitTime = ceilSeconds(cond.time / (1 + check.speedBonus));
    // Needs RecruitTime from the line above, as the price covers the shortened, rounded time plus
    // the gold for missing resources.
    check.InstantCraft[objectCateID::GOLD] = GeneralLogic::GetMinGlod(check.RecruitTime) + stock.gold;
    return check;
}

int64_t GetCanProductMaxSize(int64_t troopid, int64_t buildType) {
    double capacity = CityMarchSize(buildType);
    // Only the wall looks at troopid. With a capacity of 1000, 300 taken by existing traps, 100 by
    // traps in production and a population of 2 each, (1000 - 300 - 100) / 2 leaves 300.
    if (buildType == Build_Cate::Build_Wall) {
        const BarracksMgr& barracks = mgr<BarracksMgr>();
        const double single = TroopLT::GetPopulation(troopid);
        if (single <= 0) return 0;
        capacity = (capacity - barracks.GetTroopPopulationTotalCount(objectCateID::TRAP_ARMY) -
                    barracks.getProductingPopNumByCate(objectCateID::TRAP_ARMY)) /
                   single;
    }
    // The small addition keeps a quotient such as 299.9999999999 from being floored to 299.
    return capacity <= 0 ? 0 : static_cast<int64_t>(std::floor(capacity + 1e-9));
}

AmountMap GetBarrackPercentageList() {
    AmountMap total;
    const CityItem* city = currentCity();
    if (!city) return total;
    for (int64_t level : city->buildingLevels(Build_Cate::Build_Barrack)) {
        auto benefits = BuildLT::GetBenefits(Build_Cate::Build_Barrack, level);
        if (!benefits) continue;
        // Barracks of equal level each add their share, so two that give 0.1 to a property make
        // 0.2.
        for (const auto& [id, value] : *benefits) total[id] += value;
    }
    return total;
}

InhibitInfo GetTroopInhibitInfo(int64_t troopid, std::optional<int64_t> level) {
    InhibitInfo info;
    // Existence is tested at the default level, whatever level was asked for; an unknown troop
    // gives empty lists and no Cate.
    if (!TroopLT::GetTroopInfo(troopid, TroopLT::getTroopDefaultLevel(troopid))) return info;
    const auto factors = TroopLT::GetInhibit(troopid, level.value_or(TroopLT::getTroopDefaultLevel(troopid)));
    if (factors)
        for (const auto& [type, factor] : *factors) {
            // A factor of exactly 1 goes into neither list.
            if (factor > 1) info.Advantaged.push_back(type);
            if (factor < 1) info.Disadvantaged.push_back(type);
        }
    info.UpKeep = TroopLT::GetUpKeep(troopid);
    info.Cate = TroopLT::GetTroopCate(troopid);
    return info;
}

std::vector<TroopUpkeep> GetTroopTotalCountAndUpkeep() {
    const BarracksMgr& barracks = mgr<BarracksMgr>();
    const double keep = 1 - barracks.GetReduceUpKeepPercentage();
    std::vector<TroopUpkeep> rows;
    for (const auto& [id, item] : barracks.troopsOf(objectCateID::ARMY)) {
        const int64_t idle = item.stateCount(StateDefine::TroopState::Troop_Idle);
        // With 100 idle troops, an upkeep of 1.5 and a reduction of 0.1, this is 100 * 1.5 * 0.9 =
        // 135. A kind with no idle troops skips the table lookup but still gets its row, with 0.
        const double upkeep = idle == 0 ? 0 : idle * TroopLT::GetUpKeep(id, item.getTroopLevel()) * keep;
        rows.push_back({id, idle, static_cast<int64_t>(ceilSeconds(upkeep))});
    }
    return rows;
}

// The lists are tried in order and the first match wins. An id in none of them, even one that is
// no troop at all, gives "Defense".
std::string GetTrapTroopList(int64_t troopID) {
    namespace m = WholeDefine::mergeTroopList;
    auto holds = [troopID](const auto& list) { return std::find(list.begin(), list.end(), troopID) != list.end(); };
    if (holds(m::Barrack)) return "Barrack";
    if (holds(m::Armor)) return "Armor";
    if (holds(m::Plane)) return "Plane";
    return "Defense";
}

}  // namespace varo::BarracksLogic
