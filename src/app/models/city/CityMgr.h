#pragma once
// The player's cities. For now it holds only where the current city stands
// on the map; the city records come with the city model.
#include <optional>

#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"
#include "app/models/Item.h"
#include "app/models/worldmap/MapPoint.h"

namespace varo {

class CityMgr : public Item, public WithModuleEvent, public WithIDEvent {
public:
    explicit CityMgr(const plat::Record& properties) : Item(properties), WithModuleEvent(this), WithIDEvent(this) {}

    // Drops every city.
    void clearData() override { currentCityPos_.reset(); }
    void Refresh() override { clearData(); }

    // The map tile of the current city; nothing before the cities are in.
    std::optional<MapPoint> GetCurrentCityPos() const { return currentCityPos_; }

private:
    std::optional<MapPoint> currentCityPos_;
};

}  // namespace varo
