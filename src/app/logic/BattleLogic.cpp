/*
 * Answers questions about a march from what the managers hold at the moment of the call and keeps
 * no state of its own. The army path takes the idle troops, sorts them, cuts them at the limit and
 * then counts them and their load. The march check runs the single checks one after another and
 * stops at the first refusal. An optional hero becomes a list of none or one wherever the buff
 * manager is asked for a bonus.
 */
#include "app/logic/BattleLogic.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/StateDefine.h"
#include "app/constant/whole/Heroes.h"
#include "app/constant/whole/WorldMap.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/battle/MarchTime.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/models/hero/HeroItem.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "platform/core/Saturating.h"

namespace varo::BattleLogic {

namespace {
namespace bq = BattleQueue_Cate;
namespace pa = PropertyAdditionID;

HeroIdList heroesOf(const HeroID& hero) { return hero ? HeroIdList{*hero} : HeroIdList{}; }

// A kind for which the barracks give no level is treated as level 1, so its load can still be
// looked up.
int64_t troopLevel(int64_t troopID) { return mgr<BarracksMgr>().GetTroopLevel(troopID).value_or(1); }
}  // namespace

double GetCurCityBattlePeopleLimit(const HeroID& heroID) {
    const CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
    // Without a current city the size is 0, and so is the whole limit. The bonus is a fraction: a
    // size of 1000 with 0.2 gives 1200.
    const double size = city ? city->GetMarchSize(Build_Cate::Build_Castle) : 0;
    return size * (1 + mgr<BuffMgr>().GetAdditionPercentage(pa::MarchAmountAdd, heroesOf(heroID)));
}

double GetArmyLoadLimit(const HeroID& heroID, const CityCmd::AmountList& troop, const std::optional<MapPoint>&) {
    double load = 0;
    // A kind without a load row adds nothing instead of failing the whole sum.
    for (const auto& t : troop)
        load += TroopLT::GetLoad(t.key, troopLevel(t.key)).value_or(0) * static_cast<double>(t.value);
    return load * (1 + mgr<BuffMgr>().GetAdditionPercentage(pa::TroopLoad, heroesOf(heroID)));
}

std::vector<const HeroItem*> GetCurCityIdleHeroList() {
    std::vector<const HeroItem*> idle;
    const CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
    if (!city) return idle;
    for (const ObjectIdPair& id : city->GetHeroListByPosition(WholeDefine::City_Position::Commander)) {
        const HeroItem* hero = mgr<HeroMgr>().GetHeroItemByID(id);
        // The post list holds ids only, so an id the hero manager cannot resolve is skipped, as is
        // a hero who is busy.
        if (hero && hero->state_ == StateDefine::HeroState::Idle) idle.push_back(hero);
    }
    return idle;
}

CityCmd::AmountList GetCutCityIdleTroop(bool withLocked) {
    CityCmd::AmountList idle;
    for (const auto& [id, item] : mgr<BarracksMgr>().troopsOf(BarracksMgr::kArmy)) {
        if (!withLocked && !item.isUnlocked()) continue;
        const int64_t count = item.stateCount(StateDefine::TroopState::Troop_Idle);
        if (count > 0) idle.push_back({id, count});
    }
    return idle;
}

int64_t GetArmyPeopleyCount(const CityCmd::AmountList& troops) {
    int64_t total = 0;
    // The saturating sum keeps huge counts at the type's limit instead of overflowing.
    for (const auto& t : troops) total = plat::addSaturating(total, t.value);
    return total;
}

double GetDistance(const MapPoint& a, const MapPoint& b) { return MarchTime::GetDistance(a, b); }

double GetMoveTime(const HeroID& heroID, const MapPoint& point, int64_t battleCate) {
    return MarchTime::GetMoveTime(heroID, point, battleCate);
}

double GetInvestigateSilver(const MapPoint& point) {
    // With no city position the distance is measured from a default MapPoint. A distance of 10
    // with a discount of 0.25 costs 7.5 times the base silver.
    const MapPoint home = mgr<CityMgr>().GetCurrentCityPos().value_or(MapPoint{});
    // Every hero the player owns lends its scouting discount, not only a march's commander.
    const double discount = mgr<BuffMgr>().GetAdditionPercentageByAllHeroList(pa::InvestigateFree);
    return GetDistance(home, point) * static_cast<double>(WholeDefine::InvestigeteSilver) * (1 - discount);
}

bool CheckMoveTime(const MapPoint&, int64_t) { return true; }

// True means the march may go on, the reverse of the two protection checks below, where true
// stands for a shield. A point without data passes.
bool CheckAlliance(const MapPoint& point) {
    const int64_t alliance = mgr<AllianceBaseMgr>().GetAllianceID();
    // Leaving early keeps a player without an alliance from being matched with a target whose
    // alliance id is 0 as well.
    if (alliance <= 0) return true;
    auto block = mgr<WorldMapMgr>().GetPointData(point);
    return !(block && block->GetAllianceID() == alliance);
}

bool CheckOtherProtection(const MapPoint& point) {
    auto block = mgr<WorldMapMgr>().GetPointData(point);
    // A point without data counts as unprotected.
    return block && block->CheckProtection();
}

// The own shield does not matter for a resource field with no player on it, for monsters or for
// help marches. These exemptions are read only when the point has data; otherwise the buff alone
// decides.
bool CheckMyProtection(const MapPoint& point, int64_t battleCate) {
    if (auto block = mgr<WorldMapMgr>().GetPointData(point)) {
        const int64_t cate = block->GetBlockCate();
        if (cate == MapBlockCate::Block_Resources && block->data().playerID == 0) return false;
        if (cate == MapBlockCate::Block_Monster) return false;
        if (battleCate == bq::BattleQueue_Help) return false;
    }
    // The buff is read as a number, and a value above one half counts as an active shield.
    return mgr<BuffMgr>().GetAdditionPercentage(pa::WarFreeBuff) > 0.5;
}

Verdict CheckCanBattle(const MapPoint& point, int64_t battleCate) {
    auto refuse = [](const char* key) { return Verdict{false, i18nText(key), key}; };
    // The move-time check passes every target, so it has no refusal text.
    const bool attack = battleCate == bq::BattleQueue_Battle || battleCate == bq::BattleQueue_AllianceBattle;
    // Other march kinds, help among them, skip both target checks and go straight to the own
    // shield.
    if (attack) {
        if (!CheckAlliance(point)) return refuse("tip_atk_same_alliance");
        if (CheckOtherProtection(point)) return refuse("tip_other_protection");
    }
    if (CheckMyProtection(point, battleCate)) return refuse("tip_my_protection");
    if (battleCate == bq::BattleQueue_AllianceBattle) {
        const CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
        // A missing city is refused with the same text as a missing war hall.
        if (!city || city->GetBuildingLevel(Build_Cate::Build_WarHalls).first <= 0) return refuse("tip_null_warhalls");
    }
    return {};
}

// Equal rows compare false both ways, as std::sort requires of its comparator.
bool SortUp(const CityCmd::Amount& a, const CityCmd::Amount& b) {
    if (a.key != b.key) return a.key > b.key;
    return a.value > b.value;
}

bool HeroSortUp(const HeroItem* a, const HeroItem* b) { return a->lv_ > b->lv_; }

const HeroItem* GetMaxLvHero() {
    std::vector<const HeroItem*> heroes = GetCurCityIdleHeroList();
    // Stable, so that of equal levels the first in the post list leads.
    std::stable_sort(heroes.begin(), heroes.end(), HeroSortUp);
    return heroes.empty() ? nullptr : heroes.front();
}

CityCmd::AmountList GetMaxArmy(int64_t maxCount, bool ignoreUnlock) {
    // The flag is handed on as `withLocked`, so true brings the locked kinds in.
    CityCmd::AmountList idle = GetCutCityIdleTroop(ignoreUnlock);
    std::sort(idle.begin(), idle.end(), SortUp);
    CityCmd::AmountList army;
    int64_t total = 0;
    // Each entry is a copy, so cutting it leaves `idle` as it was.
    for (auto entry : idle) {
        total = plat::addSaturating(total, entry.value);
        if (total > maxCount) {
            // With a limit of 100 and rows of 80 and 50, the total reaches 130, the excess is 30
            // and the second row keeps 20. If the first row were exactly 100, the loop would go on
            // and the next row would be added with 0.
            entry.value -= total - maxCount;
            army.push_back(entry);
            break;
        }
        army.push_back(entry);
    }
    return army;
}

std::optional<MaxArmy> GetMaxArmyList(const HeroID& given, const std::optional<MapPoint>& point,
                                      std::optional<int64_t> maxCount, bool ignoreUnlock) {
    HeroID hero = given;
    // The leader is settled before the limit is computed, because his bonus raises both the limit
    // and the load.
    if (!hero)
        if (const HeroItem* best = GetMaxLvHero()) hero = best->id();
    double limit = GetCurCityBattlePeopleLimit(hero);
    if (maxCount && limit >= static_cast<double>(*maxCount)) limit = static_cast<double>(*maxCount);
    // The cast drops the fraction, so a limit of 1200.7 lets 1200 units march.
    CityCmd::AmountList army = GetMaxArmy(static_cast<int64_t>(limit), ignoreUnlock);
    // Only a lack of idle troops ends here; a limit of 0 still yields one row with count 0.
    if (army.empty()) return std::nullopt;
    // Count and load are worked out before the army is moved into the result, since both read it.
    const int64_t count = GetArmyPeopleyCount(army);
    const double load = GetArmyLoadLimit(hero, army, point);
    return MaxArmy{hero, std::move(army), count, load};
}

double GetTroopLoad(int64_t maxTroopCount) {
    double load = 0;
    // The flag is left at its default, so locked kinds do not count towards this load.
    for (const auto& t : GetMaxArmy(maxTroopCount))
        load += TroopLT::GetLoad(t.key, troopLevel(t.key)).value_or(0) * static_cast<double>(t.value);
    return load;
}

}  // namespace varo::BattleLogic
