#pragma once
// What the turret screens read of a turret of the current city: its record,
// level and hit points, and the price of a full repair (resources by the
// missing hit points, the time, and the gold for the time and for the
// missing resources), with the state the repair screen shows it in.
#include <cstdint>
#include <map>

#include "app/command/ObjectIdPair.h"
#include "app/models/general/GeneralLogicRules.h"

namespace varo {

class BuildingBatteryItem;

namespace turret {

// The turret of the type with the highest level in the current city (its
// instance is {type, 0} when the city has none).
ObjectIdPair instanceOf(int64_t type);
// The current city's turret of that id; null when there is none.
BuildingBatteryItem* recordOf(ObjectIdPair id);

enum class RepairState {
    Whole,      // nothing to repair: both buttons off
    Damaged,    // hit points missing and no repair running
    Repairing,  // a repair runs: the repair button speeds it up
};

struct RepairCost {
    int64_t level = 0;
    int64_t hp = 0;
    int64_t maxHp = 0;
    int64_t shortHp = 0;           // maximum minus current, never below 0
    int64_t secondsLeft = 0;       // on a running repair
    GeneralLogic::AmountMap need;  // resource -> amount for the missing hit points
    GeneralLogic::CondCheck stock;
    int64_t seconds = 0;    // the repair's time: the running one's rest, else a full repair's
    int64_t timeGold = 0;   // gold for that time
    int64_t glodCount = 0;  // gold for the resources missing from the stock
    int64_t totalGold() const { return timeGold + glodCount; }
    RepairState state() const {
        if (secondsLeft > 0) return RepairState::Repairing;
        return shortHp > 0 ? RepairState::Damaged : RepairState::Whole;
    }
};

// The repair price of the turret now; a city without the turret gives a
// whole one at level 0.
RepairCost repairCostOf(ObjectIdPair id);

}  // namespace turret
}  // namespace varo
