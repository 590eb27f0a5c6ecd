#pragma once
// The world map's design data: resource tiles and monsters by block id, the
// monsters that drop an item, the protected positions, the fortress sites,
// levels and donations, and the alliance turret levels.
//
// Where a row is missing and the caller needs a number to draw with (a level,
// a limit, a turret cost), the getter gives the stand-in value and writes the
// miss to the log once.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "app/config/GeneralLogic.h"
#include "app/config/ltable/LookupSupport.h"

namespace varo::WorldMapLT {

using ltable::AmountMap;
using RowMap = std::unordered_map<int64_t, config::Row>;

// Resource tiles and monsters.
int64_t GetLV(int64_t blockID);  // 1 when the block is no resource tile
std::optional<double> GetBaseGatherSpeed(int64_t blockID);
std::optional<AmountMap> GetTotalResource(int64_t blockID);
std::optional<std::vector<GeneralLogic::KeyValueRate>> GetReward(int64_t blockID);
std::optional<double> Getcount(int64_t blockID);
std::optional<int64_t> GetMLV(int64_t blockID);
// Empty when the monster has no reward cell.
std::optional<std::vector<GeneralLogic::KeyNumRate>> GetRewardData(int64_t blockID);
std::optional<double> GetMCount(int64_t blockID);
// Monster blocks whose rewards hold the item (once per matching reward).
std::vector<int64_t> GetDropMonsterId(int64_t itemID);
bool isPosCanBuild(int64_t x, int64_t y);

// Fortresses.
const RowMap& GetFortressWorldMap();
const config::Row* GetFortressIDWorldMap(int64_t id);
const RowMap& GetFortress();
int64_t GetFortressLV(int64_t level);     // 1 without a row
int64_t GetFortressMaxLV(int64_t level);  // 1 without a row
double GetFortressNeedExp(int64_t level);
double GetFortressMaxHelpCount(int64_t level);
double GetFortressCountLimit(int64_t level);
double GetFortressBuyCountLimit(int64_t level);  // 0 without a row
double GetFortressBatteryCountLimit(int64_t level);
double GetFortressTurretLimit(int64_t level);
const plat::Record* GetFortressDailyWelfare(int64_t level);
const plat::Record* GetFortressUnitYield(int64_t level);
const RowMap& GetFortressDonate();
std::optional<int64_t> GetFortressDonateLv(int64_t level);
const plat::Record* GetFortressNormalCond(int64_t level);
const plat::Record* GetFortressNormalReward(int64_t level);
const plat::Record* GetFortressMiddleCond(int64_t level);
const plat::Record* GetFortressMiddleReward(int64_t level);

// Alliance turrets.
double GetTurretTroop(int64_t level);  // total defending troops
double GetTurretLifetime(int64_t level);
double GetTurretAttackTime(int64_t level);
double GetTurretRange(int64_t level);
// The alliance-fund and gold price; 1 for a level beyond the table; nothing
// when the cell holds no such price.
std::optional<double> GetTurretCost(int64_t level);
std::optional<double> GetTurretGoldCost(int64_t level);
int64_t GetTurretMaxLV();
const RowMap& GetTurret();

}  // namespace varo::WorldMapLT
