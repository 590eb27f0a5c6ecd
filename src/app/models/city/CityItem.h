#pragma once
// The least of one city that the openers, the cost rules, the bonus totals
// and the notification schedule ask: its buildings by type and instance with
// their levels, its resources and its prison.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "app/models/TimeInfo.h"

namespace varo {

struct BuildingID {
    int64_t ObjectID = 0;   // the building type
    int64_t PrivateID = 0;  // the instance; 0 when there is none
    bool operator==(const BuildingID&) const = default;
};

// A hero held in the city's prison: who captured it and the seconds left
// until it may be executed and until it goes free.
struct Prisoner {
    int64_t captorID = 0;
    int64_t heroObjectID = 0;
    int64_t executeRemaining = 0;
    int64_t releaseRemaining = 0;
};

struct PrisonData {
    TimeInfo timeInfo;  // an execution running while time is left
    std::vector<Prisoner> prisoners;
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

    // The sum of the bonus property over the benefits of every building at
    // its level.
    double GetPercentage(int64_t addid) const;

    const PrisonData& GetPrisonData() const { return prison_; }
    void setPrisonData(PrisonData prison) { prison_ = std::move(prison); }

private:
    int64_t cityID_ = 0;
    std::map<std::pair<int64_t, int64_t>, int64_t> buildings_;  // (type, private id) -> level
    std::map<int64_t, double> resources_;
    PrisonData prison_;
};

}  // namespace varo
