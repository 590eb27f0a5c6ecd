#include "app/support/FullerCity.h"

#include "app/constant/Build_Cate.h"

namespace testutil {

namespace {

namespace BC = varo::Build_Cate;

constexpr int64_t kDemoCastleLevel = 6;

bool holdsTheDemoCastle(const plat::Record& list) {
    for (const auto& b : list)
        if (b["buildingID"]["ObjectID"] == BC::Build_Castle && b["mapBlock"]["lv"] == kDemoCastleLevel) return true;
    return false;
}

// Every building list of the demo city (the start of play's and the city
// pushes' alike) grown; the newcomer's small city is left as it is.
void grow(plat::Record& record) {
    if (record.is_array()) {
        for (auto& item : record) grow(item);
        return;
    }
    if (!record.is_object()) return;
    if (record.contains("BuildingList") && record["BuildingList"].is_array() &&
        holdsTheDemoCastle(record["BuildingList"])) {
        auto& list = record["BuildingList"];
        for (auto& b : list) {
            if (b["buildingID"]["ObjectID"] == BC::Build_Castle) b["mapBlock"]["lv"] = 25;
            if (b["buildingID"]["ObjectID"] == BC::Build_Prison) b["mapBlock"]["lv"] = 15;
        }
        const int64_t added[][2] = {{BC::Build_Villa, kVillaSlot},
                                    {BC::Build_HeroCemetery, kCemeterySlot},
                                    {BC::Build_ArmouredBase, kArmouredBaseSlot},
                                    {BC::Build_Airport, kAirportSlot},
                                    {BC::Build_Ore, kMineSlot}};
        const auto holds = [&](int64_t type) {
            for (const auto& b : list)
                if (b["buildingID"]["ObjectID"] == type) return true;
            return false;
        };
        // A kind the demo city has already stays where it stands.
        for (const auto& [type, slot] : added)
            if (!holds(type))
                list.push_back({{"buildingID", {{"ObjectID", type}, {"PrivateID", 1}}},
                                {"mapBlock", {{"lv", 5}, {"blockState", 0}, {"posInfo", {{"x", slot}}}}}});
    }
    for (auto& [key, value] : record.items()) grow(value);
}

}  // namespace

plat::Record withFullerCity(plat::Record scenario) {
    grow(scenario);
    return scenario;
}

}  // namespace testutil
