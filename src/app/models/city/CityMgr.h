#pragma once
// The player's cities. For now it holds where the current city stands on
// the map and the least of the current city (buildings and resources); the
// city records come with the city model.
#include <optional>

#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"
#include "app/models/Item.h"
#include "app/models/ObjectIdPair.h"
#include "app/models/city/CityItem.h"
#include "app/models/queue/QueueOwner.h"
#include "app/models/worldmap/MapPoint.h"

namespace varo {

class CityMgr : public Item, public WithModuleEvent, public WithIDEvent, public QueueHolder {
public:
    explicit CityMgr(const plat::Record& properties)
        : Item(properties),
          WithModuleEvent(this),
          WithIDEvent(this),
          QueueHolder({&buildingQueues_}, {.offersRemoval = false, .endsOnZero = true}) {}

    // Drops every city.
    void clearData() override {
        currentCityPos_.reset();
        currentCity_.reset();
        currentCityID_.reset();
        buildingQueues_.clear();
    }
    void Refresh() override { clearData(); }

    // The map tile of the current city; nothing before the cities are in.
    std::optional<MapPoint> GetCurrentCityPos() const { return currentCityPos_; }

    // The current city; nullptr before the cities are in.
    const CityItem* GetCurrentCityItem() const { return currentCity_ ? &*currentCity_ : nullptr; }
    void SetCurrentCityItem(CityItem city) { currentCity_ = std::move(city); }
    // The current city's id pair as the server names it; nothing before the
    // cities are in.
    std::optional<ObjectIdPair> GetCurrentCityID() const { return currentCityID_; }
    void SetCurrentCityID(ObjectIdPair id) { currentCityID_ = id; }

    // The running building queues of every city (type 1), each with its
    // city id, building and level.
    TimeQueueBook& buildingQueues() { return buildingQueues_; }

private:
    std::optional<MapPoint> currentCityPos_;
    std::optional<CityItem> currentCity_;
    std::optional<ObjectIdPair> currentCityID_;
    TimeQueueBook buildingQueues_;
};

}  // namespace varo
