/*
 * Finds a turret of the current city and works out what a full repair costs. A type leads through
 * instanceOf to an id, recordOf turns the id into the record, and repairCostOf builds the rest on
 * that record's level and hit points.
 */
#include "app/views/turret/TurretRepair.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/BatteryLT.h"
#include "app/models/city/BuildingLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/models/troops/BuildingBatteryItem.h"

namespace varo::turret {

namespace {
const CityItem* currentCity() { return mgr<CityMgr>().GetCurrentCityItem(); }
}  // namespace

ObjectIdPair instanceOf(int64_t type) {
    const CityItem* city = currentCity();
    return city ? city->GetBuildingLevel(type).second : ObjectIdPair{type, 0};
}

// Null without a city, and also when the id belongs to a building of another kind, as the cast
// then fails.
BuildingBatteryItem* recordOf(ObjectIdPair id) {
    const CityItem* city = currentCity();
    return city ? dynamic_cast<BuildingBatteryItem*>(city->GetBuilding(id)) : nullptr;
}

RepairCost repairCostOf(ObjectIdPair id) {
    RepairCost cost;
    const BuildingBatteryItem* record = recordOf(id);
    if (!record) return cost;
    cost.level = record->level();
    cost.hp = record->batteryData().buildHp;
    cost.maxHp = static_cast<int64_t>(BatteryLT::getHp(id.ObjectID, cost.level).value_or(0));
    cost.shortHp = std::max<int64_t>(0, cost.maxHp - cost.hp);
    cost.secondsLeft = std::max<int64_t>(0, record->getRepairTime());
    if (const plat::Record* cond = BatteryLT::getRepairCond(id.ObjectID, cost.level); cond && cond->is_array()) {
        // A flat list of resource id and amount per missing hit point.
        for (size_t i = 0; i + 1 < cond->size(); i += 2) {
            if (!(*cond)[i].is_number() || !(*cond)[i + 1].is_number()) continue;
            // Amounts of a repeated resource id add up: 0.5 per point with 200 points missing adds
            // 100.
            cost.need[(*cond)[i].get<int64_t>()] += (*cond)[i + 1].get<double>() * double(cost.shortHp);
        }
    }
    cost.stock = BuildingLogic::IsCanRepairBuilding(cost.need);
    // Rounded up, so 12.2 gold costs 13.
    cost.glodCount = static_cast<int64_t>(std::ceil(cost.stock.gold));
    // A running repair keeps its own remaining time; otherwise 150 missing points at 0.25 seconds
    // give 37, the fraction cut off.
    cost.seconds =
        cost.secondsLeft > 0
            ? cost.secondsLeft
            : static_cast<int64_t>(double(cost.shortHp) * BatteryLT::getTimeVal(id.ObjectID, cost.level).value_or(0));
    cost.timeGold =
        cost.seconds > 0 ? static_cast<int64_t>(std::ceil(GeneralLogic::GetMinGlod(double(cost.seconds)))) : 0;
    return cost;
}

}  // namespace varo::turret
