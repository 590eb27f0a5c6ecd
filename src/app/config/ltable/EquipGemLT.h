#pragma once
// The equipment and gem tables: forging recipes and their coloured results,
// gem merging, gem and equipment properties and limits, the hero's
// equipment and gem slots, the gem-removal kinds, the material colour ladder
// and equipment suits with their tiered bonuses.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/config/GeneralLogic.h"
#include "app/config/ltable/LookupSupport.h"

namespace varo::EquipGemLT {

using ltable::AmountMap;

std::optional<AmountMap> GetMergeEquipCond(int64_t recipeID);
std::optional<AmountMap> GetMergeResult(int64_t recipeID);  // colour -> equipment
std::optional<double> GetNeedTime(int64_t recipeID);
const plat::Record* GetMergeEquipReward(int64_t recipeID);
std::optional<AmountMap> GetMergeInstantCraft(int64_t recipeID);
// The recipe whose results hold the equipment.
std::optional<int64_t> GetMerialList(int64_t equipID);
std::optional<AmountMap> GetMergeGemCond(int64_t gemID);
std::optional<double> GetMergeGemRate(int64_t gemID);
// The gem this gem merges into.
std::optional<int64_t> GetGemMergeID(int64_t gemID);
std::optional<int64_t> GetGemLV(int64_t gemID);
std::optional<AmountMap> GetGemProperty(int64_t gemID);
std::optional<int64_t> GetGemType(int64_t gemID);
std::optional<int64_t> GetEquipLV(int64_t equipID);
std::optional<int64_t> GetHeroCate(int64_t equipID);
std::optional<AmountMap> GetEquipLimit(int64_t equipID);
std::optional<AmountMap> GetEquipProperty(int64_t equipID);
const plat::Record* GetGemTypeList(int64_t slot);
// Always a list (a single number in the table is one category).
std::optional<std::vector<int64_t>> GetEquipTypeList(int64_t slot);
std::optional<AmountMap> GetGemDownCond(int64_t cate);
std::optional<int64_t> GetGemDownLV(int64_t cate);
const config::Row* GetReplaceMaterial(int64_t whiteMaterialID);
const std::unordered_map<int64_t, config::Row>& ReplaceMaterial();
const std::unordered_map<int64_t, config::Row>& MergeEquip();

std::optional<int64_t> GetEquipmentSuitType(int64_t suitID);
std::optional<std::vector<int64_t>> GetEquipmentSuitEquipID(int64_t suitID);
// {key = pieces needed, num = property id, rate = value} in table order.
std::optional<std::vector<GeneralLogic::KeyNumRate>> GetEquipmentSuitProperty(int64_t suitID);
std::optional<int64_t> GetEquipmentSuitLV(int64_t suitID);
// The first suit (table order) that lists the equipment.
std::optional<int64_t> GetSuitAddProperty(int64_t equipID);
std::vector<int64_t> GetTheSameTypeAndLevelOfSuit(int64_t type, int64_t level);
// The bonus a number of worn pieces reaches: the reached tier's own entries,
// then those of every lower tier; a later entry for a property wins. Empty
// below two pieces or for an unknown suit.
AmountMap GetSuitAddPropertyBy(int64_t pieces, int64_t suitID);
AmountMap suitBonus(int64_t pieces, const std::vector<GeneralLogic::KeyNumRate>& property);
// The top suit of each level of a suit type, by ascending level; the same
// list object on every call for a type.
const std::vector<config::Row>& GetEquipmentMaxQualitySuitList(int64_t type);
std::optional<int64_t> GetEquipmentSuitTypeByEquipID(int64_t recipeID);
bool isBelongSuit(int64_t recipeID, const std::vector<int64_t>& equipIDs);

}  // namespace varo::EquipGemLT
