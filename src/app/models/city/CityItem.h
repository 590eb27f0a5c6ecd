#pragma once
// The least of one city that the openers and the cost rules ask: its
// buildings by type and instance with their levels, and its resources.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace varo {

struct BuildingID {
    int64_t ObjectID = 0;   // the building type
    int64_t PrivateID = 0;  // the instance; 0 when there is none
    bool operator==(const BuildingID&) const = default;
};

class CityItem {
public:
    explicit CityItem(int64_t cityID = 0) : cityID_(cityID) {}

    int64_t cityID() const { return cityID_; }

    // Sets the level of one building; level 0 or below takes it away.
    void setBuilding(int64_t type, int64_t privateID, int64_t level);
    // The highest level among the buildings of the type (0 when there is
    // none) and that building's id pair (PrivateID 0 when there is none).
    std::pair<int64_t, BuildingID> GetBuildingLevel(int64_t type) const;
    // The highest-level building of the type whose level is still below
    // `level`; nothing when none is.
    std::optional<BuildingID> GetBuildingLessThanLv(int64_t type, int64_t level) const;
    // The level of every building of the type, in instance order.
    std::vector<int64_t> buildingLevels(int64_t type) const;

    void setResource(int64_t goodsID, double amount) { resources_[goodsID] = amount; }
    // The amount of a city resource (food, wood, stone, ore, silver), which
    // may be fractional; nothing for another id.
    std::optional<double> resource(int64_t goodsID) const;

private:
    int64_t cityID_ = 0;
    std::map<std::pair<int64_t, int64_t>, int64_t> buildings_;  // (type, private id) -> level
    std::map<int64_t, double> resources_;
};

}  // namespace varo
