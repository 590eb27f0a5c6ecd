#pragma once
// The troop values that travel between the server, the city records and the
// troop model: amounts of troops by id, and troops of a city or an army
// grouped by state.
#include <cstdint>
#include <utility>
#include <vector>

#include "app/command/city/CityCmd.h"

namespace varo {

// (troop id, units) in the order given; a titan's repair names the titan's
// object id with one unit.
using TroopAmounts = std::vector<std::pair<int64_t, int64_t>>;

// The units of one troop kind in one state, and the troops in one state (a
// TroopState value): the city record's own form.
using TroopCount = CityCmd::TroopCount;
using TroopStateGroup = CityCmd::TroopStateGroup;

struct CityArmy {
    int64_t armyID = 0;
    std::vector<TroopStateGroup> troopData;
    bool operator==(const CityArmy&) const = default;
};

}  // namespace varo
