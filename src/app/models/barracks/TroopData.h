#pragma once
// The troop values that travel between the server, the city records and the
// troop model: amounts of troops by id, and troops of a city or an army
// grouped by state.
#include <cstdint>
#include <utility>
#include <vector>

namespace varo {

// (troop id, units) in the order given; a titan's repair names the titan's
// object id with one unit.
using TroopAmounts = std::vector<std::pair<int64_t, int64_t>>;

struct TroopCount {
    int64_t troopID = 0;
    int64_t count = 0;
    int64_t lv = 0;  // inside armies: the level of that troop in the army
    bool operator==(const TroopCount&) const = default;
};

// The troops in one state (a TroopState value).
struct TroopStateGroup {
    int64_t state = 0;
    std::vector<TroopCount> troopData;
    bool operator==(const TroopStateGroup&) const = default;
};

struct CityArmy {
    int64_t armyID = 0;
    std::vector<TroopStateGroup> troopData;
    bool operator==(const CityArmy&) const = default;
};

}  // namespace varo
