#pragma once
// Which view class stands for a building type on the city ground: the hero
// altar's own view, the turret view for both turrets, the plain building
// view for every other type. Every class is made from the one record the
// city scene gives.
#include <cstdint>
#include <functional>

#include "app/views/city/building/BuildingsLayer.h"

namespace varo::CityBuildsLayerFactory {

using ViewClass = std::function<BuildingsLayer::Ptr(const BuildingViewRecord& record)>;

ViewClass getClass(int64_t buildID);
// getClass(building type of the record) made with the record.
BuildingsLayer::Ptr create(const BuildingViewRecord& record);

}  // namespace varo::CityBuildsLayerFactory
