#pragma once
// The march rules: how many troops a march may carry and load, which troops
// are idle, how long a march takes, whether a target may be marched on,
// what scouting costs, and how the largest army is put together. Every
// answer is computed afresh from the managers; nothing here changes a model
// or sends anything.
#include <optional>
#include <string>
#include <vector>

#include "app/command/MapPoint.h"
#include "app/command/ObjectIdPair.h"
#include "app/command/city/CityCmd.h"

namespace varo {
class HeroItem;
}

namespace varo::BattleLogic {

using HeroID = std::optional<ObjectIdPair>;

// ---- limits and lists ----
// The castle's march size times (1 + the march amount bonus with the hero).
double GetCurCityBattlePeopleLimit(const HeroID& heroID = std::nullopt);
// The carry load of the troops times (1 + the load bonus with the hero); the
// target changes nothing.
double GetArmyLoadLimit(const HeroID& heroID, const CityCmd::AmountList& troop,
                        const std::optional<MapPoint>& point = std::nullopt);
// The idle commanders of the current city, in the order of their post.
std::vector<const HeroItem*> GetCurCityIdleHeroList();
// One {troop id, idle count} per troop kind (not traps) with idle units, in
// ascending troop id; locked kinds only when `withLocked` is set.
CityCmd::AmountList GetCutCityIdleTroop(bool withLocked = false);
int64_t GetArmyPeopleyCount(const CityCmd::AmountList& troops);

// ---- time and cost ----
double GetDistance(const MapPoint& a, const MapPoint& b);
double GetMoveTime(const HeroID& heroID, const MapPoint& point, int64_t battleCate);
double GetInvestigateSilver(const MapPoint& point);

// ---- checks ----
struct Verdict {
    bool ok = true;
    std::string text;  // the refusal to show
    std::string key;   // its text key, so a caller can tell the reasons apart
};
// The checks before a march, in order: the alliance and shield of the
// target (attacks and rallies), the own shield, the war halls (rallies).
Verdict CheckCanBattle(const MapPoint& point, int64_t battleCate);
bool CheckMoveTime(const MapPoint& point, int64_t battleCate);
bool CheckAlliance(const MapPoint& point);
bool CheckOtherProtection(const MapPoint& point);
// True when the player's own shield forbids the march.
bool CheckMyProtection(const MapPoint& point, int64_t battleCate);

// ---- the largest army ----
// The idle commander of the highest level; none without one.
const HeroItem* GetMaxLvHero();
// The idle troops from the highest troop id, cut at `maxCount` units: the
// entry that passes it keeps only what fits (possibly 0) and ends the list.
CityCmd::AmountList GetMaxArmy(int64_t maxCount, bool ignoreUnlock = false);
struct MaxArmy {
    HeroID hero;
    CityCmd::AmountList army;
    int64_t count = 0;
    double load = 0;
};
// The largest army within the march limit (and `maxCount` when smaller),
// led by `hero` or else by the idle commander of the highest level (none
// when there is none); nothing when no troop is idle.
std::optional<MaxArmy> GetMaxArmyList(const HeroID& hero, const std::optional<MapPoint>& point,
                                      std::optional<int64_t> maxCount, bool ignoreUnlock = false);
// The carry load of the largest army of at most `maxTroopCount` idle troops,
// at each kind's level, without bonuses.
double GetTroopLoad(int64_t maxTroopCount);

// Troop rows by troop id, then count, both descending.
bool SortUp(const CityCmd::Amount& a, const CityCmd::Amount& b);
// Heroes by level, highest first.
bool HeroSortUp(const HeroItem* a, const HeroItem* b);

}  // namespace varo::BattleLogic
