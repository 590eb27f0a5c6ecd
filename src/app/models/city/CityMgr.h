#pragma once
// The player's cities. For now it holds where the current city stands on
// the map and the least of the current city (buildings and resources); the
// city records come with the city model.
#include <optional>

#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"
#include "app/models/Item.h"
#include "app/models/city/CityItem.h"
#include "app/models/worldmap/MapPoint.h"

namespace varo {

class CityMgr : public Item, public WithModuleEvent, public WithIDEvent {
public:
    explicit CityMgr(const plat::Record& properties) : Item(properties), WithModuleEvent(this), WithIDEvent(this) {}

    // Drops every city.
    void clearData() override {
        currentCityPos_.reset();
        currentCity_.reset();
    }
    void Refresh() override { clearData(); }

    // The map tile of the current city; nothing before the cities are in.
    std::optional<MapPoint> GetCurrentCityPos() const { return currentCityPos_; }

    // The current city; nullptr before the cities are in.
    const CityItem* GetCurrentCityItem() const { return currentCity_ ? &*currentCity_ : nullptr; }
    void SetCurrentCityItem(CityItem city) { currentCity_ = std::move(city); }

private:
    std::optional<MapPoint> currentCityPos_;
    std::optional<CityItem> currentCity_;
};

}  // namespace varo
