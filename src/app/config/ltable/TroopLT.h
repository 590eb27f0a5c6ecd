#pragma once
// The troop kinds of L_Troops by troop id and level: training and healing
// costs and times, unlock conditions, upkeep, population, combat values (five
// of them with the kind's live intensify bonus from the barracks), advantage
// factors, extra properties, the tier of an id, the elite troops and their
// pictures, the intensify levels and the order army lists are shown in.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/config/GeneralLogic.h"
#include "app/config/ltable/LookupSupport.h"

namespace varo {
struct TroopIntensifyState;
}

namespace varo::TroopLT {

using ltable::AmountMap;

// The five stats that carry the live intensify bonus, decoded once per
// level; their getters are inline so that the hottest question of army
// screens costs one index probe and the bonus.
namespace detail {
enum class Stat : unsigned { Power = 1, Load = 2, HP = 4, Attack = 8, RangeAttack = 16 };
struct LiveStats {
    double value[5] = {};
    unsigned present = 0;  // Stat bits
    // The kind's intensify state as last found in the barracks' book; found
    // again whenever the book's generation moves.
    mutable uint64_t generation = 0;
    mutable const TroopIntensifyState* state = nullptr;
};
// The stats of a level; nullptr (and the getter's log line) without a row.
const LiveStats* liveStats(int64_t troopID, int64_t level, const char* getter);
double liveBonus(const LiveStats& stats, int64_t troopID, Stat stat);
inline std::optional<double> withBonus(int64_t troopID, int64_t level, const char* getter, Stat stat, int slot) {
    const LiveStats* s = liveStats(troopID, level, getter);
    if (!s || !(s->present & static_cast<unsigned>(stat))) return std::nullopt;
    return s->value[slot] + liveBonus(*s, troopID, stat);
}
}  // namespace detail

// The troop ids in the order of their first row.
const std::vector<int64_t>& TroopIDList();

// Level getters; the level defaults to 1. A troop or level without a row
// logs "TroopLT.<getter> 兵种ID不存在troopID=<id>" and gives nothing (0 for
// the population, upkeep and training time).
const config::Row* GetTroopInfo(int64_t troopID, int64_t level = 1);
std::optional<int64_t> GetTroopCate(int64_t troopID, int64_t level = 1);
std::optional<AmountMap> GetUnlockCond(int64_t troopID, int64_t level = 1);
std::optional<AmountMap> GetRecruitCond(int64_t troopID, int64_t level = 1);
std::optional<AmountMap> GetCureCond(int64_t troopID, int64_t level = 1);  // empty when the cell is absent
double GetRecruitTime(int64_t troopID, int64_t level = 1);
std::optional<double> GetAtkRank(int64_t troopID, int64_t level = 1);
std::optional<double> GetDefRank(int64_t troopID, int64_t level = 1);
std::optional<double> GetHPRank(int64_t troopID, int64_t level = 1);
std::optional<double> GetSpeedRank(int64_t troopID, int64_t level = 1);
double GetUpKeep(int64_t troopID, int64_t level = 1);
// Table value plus the live intensify bonus.
inline std::optional<double> GetPower(int64_t troopID, int64_t level = 1) {
    return detail::withBonus(troopID, level, "GetPower", detail::Stat::Power, 0);
}
inline std::optional<double> GetLoad(int64_t troopID, int64_t level = 1) {
    return detail::withBonus(troopID, level, "GetLoad", detail::Stat::Load, 1);
}
inline std::optional<double> GetHP(int64_t troopID, int64_t level = 1) {
    return detail::withBonus(troopID, level, "GetHP", detail::Stat::HP, 2);
}
inline std::optional<double> GetAttack(int64_t troopID, int64_t level = 1) {
    return detail::withBonus(troopID, level, "GetAttack", detail::Stat::Attack, 3);
}
inline std::optional<double> GetRangeAttack(int64_t troopID, int64_t level = 1) {
    return detail::withBonus(troopID, level, "GetRangeAttack", detail::Stat::RangeAttack, 4);
}
std::optional<double> GetSiegeAttack(int64_t troopID, int64_t level = 1);
std::optional<double> GetDefence(int64_t troopID, int64_t level = 1);
std::optional<double> GetAttackInterval(int64_t troopID, int64_t level = 1);
std::optional<double> GetBattleSpeed(int64_t troopID, int64_t level = 1);
std::optional<double> GetRange(int64_t troopID, int64_t level = 1);
std::optional<AmountMap> GetInhibit(int64_t troopID, int64_t level = 1);
std::optional<AmountMap> GetResistance(int64_t troopID, int64_t level = 1);
double GetPopulation(int64_t troopID, int64_t level = 1);
// Nothing (and a log line) when the level has no extra properties.
std::optional<std::vector<GeneralLogic::KeyValueRate>> GetExPropertyByLevel(int64_t troopID, int64_t level = 1);

// The lowest and highest level with a row; (100, 0) for a troop without rows.
std::pair<int64_t, int64_t> GetMinAndMaxLevel(int64_t troopID);
struct PiecesUnlock {
    bool byPieces = false;
    int64_t itemID = 0;
    double count = 0;
};
// Whether a level is unlocked by army pieces, and by which item and count.
PiecesUnlock isUnlockByTatter(int64_t troopID, int64_t level);
// The pieces that unlock level + 1; nothing at the top or when that level is
// not unlocked by pieces.
std::optional<double> GetUpgradePieces(int64_t troopID, int64_t level);
// The tier of a troop id, 1 (white) to 6 (red); 0 for an id outside every
// colour range, so that it sorts below every tier.
int64_t GetLevel(int64_t troopID);
struct ExPropertyLevel {
    int64_t key = 0;
    int64_t level = 0;
    bool operator==(const ExPropertyLevel&) const = default;
};
// Each extra property key once, with the first level that has it.
std::vector<ExPropertyLevel> GetAllLevelExProperty(int64_t troopID);
// Every troop of the three barracks lists, elite first, then higher tier,
// then plane before armour before barracks troops.
const std::vector<int64_t>& GetArmsSortIdList();
int64_t getTroopDefaultLevel(int64_t troopID);
// True and 1 for an elite troop (always level 1).
std::pair<bool, int64_t> isEliteTroop(int64_t troopID);
const std::vector<int64_t>& EliteTroopsIdList();
std::string getTroopSmallIcon(int64_t troopID);
int64_t getTroopMapModleID(int64_t troopID);
std::optional<int64_t> getEliteIDByModleID(int64_t modelID);

// Intensify levels (L_TroopIntensive, from level 0).
// NeedExp of level lv + 1; nothing at the top ("--" on screen).
std::optional<double> getIntensiveUpgradeExp(int64_t troopID, int64_t lv);
// The level-1 row's cells, decoded once per troop.
const std::vector<GeneralLogic::KeyValueRate>& getIntensiveUpgradeAddResult(int64_t troopID);
const std::vector<GeneralLogic::KeyValueRate>& getIntensiveMaxBuffMap(int64_t troopID);
double getIntensiveBuffAddValueByBuffID(int64_t troopID, int64_t buffID, int64_t mType);
// The steps a buff allows: highest total over gain per step (not rounded).
double getIntensiveMaxLevelByBuffID(int64_t troopID, int64_t buffID, int64_t mType);
std::optional<double> getIntensiveTroopPower(int64_t troopID, int64_t lv);
double getResetIntensiveCost(int64_t troopID, int64_t lv);  // gold; 0 without a row

}  // namespace varo::TroopLT
