#pragma once
// The titan tables: stats of each titan by level, its reform steps (each
// multiplies ground attack, sky attack and health and costs design pages),
// and the titan skill tree.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/config/ltable/LookupSupport.h"

namespace varo::TaiTanLT {

using ltable::AmountMap;
using LevelRows = std::map<int64_t, config::Row>;

std::optional<double> GetTaiTanExp(int64_t titanID, int64_t lv);
std::optional<AmountMap> GetTaiTanReward(int64_t titanID, int64_t lv);
int64_t GetMaxLevel(int64_t titanID);
// The repair cost per lost hit point of a level (`CureCond`) as its numbers;
// nothing for a level the titan lacks or a cell that is no list of numbers.
std::optional<std::vector<double>> GetCureCond(int64_t titanID, int64_t lv);
// The named fields of a level, each absent where the row lacks it (all
// absent for a level the titan lacks).
std::vector<std::optional<double>> GetProperty(int64_t titanID, const std::vector<std::string>& fields, int64_t lv);
int64_t GetMaxReformNum(int64_t titanID);
// The reform row of step N, or of the last step for N beyond it.
const config::Row* GetNextLevelBuff(int64_t titanID, int64_t step);
// Empty (and a log) when the step is absent.
std::vector<std::optional<double>> GetBuffByReformNum(int64_t titanID, const std::vector<std::string>& fields,
                                                      int64_t step);
std::optional<AmountMap> GetTaiTanReformNeedDesignPage(int64_t titanID, int64_t step);
const std::map<int64_t, LevelRows>& GetAllSkillList();
std::optional<AmountMap> GetSkillUpgradRes(int64_t skillID, int64_t lv);      // empty without a cost
std::optional<AmountMap> GetSkillBuffBySkillID(int64_t skillID, int64_t lv);  // empty without a result

}  // namespace varo::TaiTanLT
