#pragma once
// The combat values of the city's two turret kinds (20020 and 20021) by
// level. Another id or a level without a row gives nothing, without a log.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/config/ltable/LookupSupport.h"

namespace varo::BatteryLT {

std::optional<int64_t> getBatteryType(int64_t id, int64_t lv);
std::optional<double> getHp(int64_t id, int64_t lv);
std::optional<double> getAttack(int64_t id, int64_t lv);
std::optional<double> getRangAttack(int64_t id, int64_t lv);
std::optional<double> getRange(int64_t id, int64_t lv);
std::optional<double> getPower(int64_t id, int64_t lv);
// The repair price of one missing health point, as stored.
const plat::Record* getRepairCond(int64_t id, int64_t lv);
std::optional<double> getTimeVal(int64_t id, int64_t lv);
std::optional<double> getAutoRepair(int64_t id, int64_t lv);  // the second element
const plat::Record* getInhibit(int64_t id, int64_t lv);
// The troop types the turret is strong against (factor above 1), in cell order.
std::vector<int64_t> GetInhibitInfo(int64_t id, int64_t lv);
bool isBattery(int64_t id);

}  // namespace varo::BatteryLT
