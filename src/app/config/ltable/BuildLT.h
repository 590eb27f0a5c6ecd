#pragma once
// What the design data says about city buildings, by building type and
// level: costs and needs, times, power, rewards and bonuses, the per-kind
// values (march and healing sizes, prison, storehouse, altar, market,
// bunker), the highest level and the picture of each level; and the cabinet,
// its titan tech-card slots, the bonuses of each tech-card level, the locked
// ground areas and the bunker's protection options.
//
// Maps and lists are decoded anew on every call, so callers may change what
// they get; rows are shared and read-only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/config/GeneralLogic.h"
#include "app/config/ltable/LookupSupport.h"

namespace varo::BuildLT {

using ltable::AmountMap;

// The whole level row; nullptr for a level without a row (a type without
// rows logs "找不到建筑%d,请检查数据！" first).
const config::Row* GetBaseInfo(int64_t ObjectID, int64_t lv);

std::optional<int64_t> GetOnlyOne(int64_t ObjectID, int64_t lv = 1);  // nothing for the two turret kinds
std::optional<AmountMap> GetInstantCraft(int64_t ObjectID, int64_t lv);
std::optional<AmountMap> GetBuildCond(int64_t ObjectID, int64_t lv);
std::optional<double> GetNeedTime(int64_t ObjectID, int64_t lv);
std::optional<double> GetDeconstructTime(int64_t ObjectID, int64_t lv = 1);
std::optional<double> GetPower(int64_t ObjectID, int64_t lv);
std::optional<AmountMap> GetUpgradeReward(int64_t ObjectID, int64_t lv);
std::optional<AmountMap> GetBenefits(int64_t ObjectID, int64_t lv);  // nothing when the level has none
std::optional<double> GetMarchSize(int64_t ObjectID, int64_t lv);
std::optional<AmountMap> GetProductReward(int64_t ObjectID, int64_t lv);
std::optional<double> GetProductTime(int64_t ObjectID, int64_t lv);
std::optional<double> GetCapacity(int64_t ObjectID, int64_t lv);
std::optional<double> GetHealSize(int64_t ObjectID, int64_t lv);

// Kind-restricted values: another kind logs the kind's error and gives
// nothing.
std::optional<double> GetCapturedCount(int64_t ObjectID, int64_t lv);
std::optional<double> GetCapturedTime(int64_t ObjectID, int64_t lv);
std::optional<double> GetExecutedReduction(int64_t ObjectID, int64_t lv);
std::optional<double> GetCapturedMaxLv(int64_t ObjectID, int64_t lv);
std::optional<AmountMap> GetExecuteBuff(int64_t ObjectID, int64_t lv);
std::optional<AmountMap> GetResourceAmount(int64_t ObjectID, int64_t lv);
std::optional<double> GetInheritExp(int64_t ObjectID, int64_t lv);  // 0 for a level without a value
std::optional<double> GetHelpCapacity(int64_t ObjectID, int64_t lv);
std::optional<double> GetTax(int64_t ObjectID, int64_t lv);  // 0 for a level without a value
std::optional<double> GetBunkerProtectTroopCost(int64_t ObjectID, int64_t lv);
std::optional<double> GetBunkerProtectTroopPopCount(int64_t ObjectID, int64_t lv);

// The kinds of the build menu, in its order.
const std::vector<int64_t>& GetBuildIDList();
int64_t GetBuildingMaxLevel(int64_t ObjectID);  // 0 for a kind without rows
// The picture base name of a level ("20000_4"); id 30000 is a city on the
// world map by castle level.
std::optional<std::string> GetModelID(int64_t ObjectID, int64_t lv);
// The bunker's protection options in table order.
const std::vector<config::Row>& GetBunkerProtectTimeCofig();

// Cabinet.
struct CabinetUnlock {
    int64_t key = 0;  // condition id
    double value = 0;
};
// Nothing when the cabinet has no unlock condition (or no row).
std::optional<CabinetUnlock> getUnlock(int64_t CabinetID);
// One property and fraction of the cabinet's bonus; nothing without one.
std::optional<GeneralLogic::KeyValue> getBenefit(int64_t CabinetID);
// The fraction of one property; 0 when the cabinet gives none of it.
double getAddBuffBenefit(int64_t CabinetID, int64_t aid);
std::optional<int64_t> getCabinetCate(int64_t CabinetID);

// Titan tech-card slots of the cabinet.
size_t getTechSoltLenth();
int64_t getTechSoltType(int64_t soltID);   // 0 when absent
int64_t getTechSoltColor(int64_t soltID);  // 0 when absent

// Whether the player is in another kingdom now; the player manager installs
// the answer (no kingdom counts as another until it does).
void setInvadingCheck(std::function<bool()> check);

// The bonus list of a tech-card level (the cross-kingdom list while the
// player is in another kingdom); empty when no row matches.
std::vector<GeneralLogic::KeyValue> getTechBenifit(int64_t techID, int64_t lv);
double getTechBuffBenifit(int64_t techID, int64_t lv, int64_t aid);
// The extra bonus in another kingdom as a percent text ("5%", "0%"); nothing
// at home or without a row (the screen then shows nothing).
std::optional<std::string> getTaitanCrossBenifitAdd(int64_t techID, int64_t lv, int64_t key, double value);

// Locked ground areas.
std::optional<int64_t> getUnlockTagIndex(int64_t tag);
AmountMap GetUnlockTagCond(std::optional<int64_t> index);  // empty for nothing

}  // namespace varo::BuildLT
