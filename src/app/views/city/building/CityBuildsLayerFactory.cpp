/*
 * Picks the view class for a building by its type id and builds the view through that class's own
 * `create`.
 */
#include "app/views/city/building/CityBuildsLayerFactory.h"

#include "app/constant/Build_Cate.h"
#include "app/models/city/BuildingItem.h"
#include "app/views/city/building/BatteryTreatViewLayer.h"
#include "app/views/city/building/HeroExpAltarBuildLayer.h"

namespace varo::CityBuildsLayerFactory {

ViewClass getClass(int64_t buildID) {
    using namespace Build_Cate;
    if (buildID == Build_HeroExpAltar) return &HeroExpAltarBuildLayer::create;
    if (buildID == Build_Battery_1 || buildID == Build_Battery_2) return &BatteryTreatViewLayer::create;
    // A new view subclass stays unused until its type is tested above.
    return &BuildingsLayer::create;
}

BuildingsLayer::Ptr create(const BuildingViewRecord& record) {
    // Without a building the lookup uses type 0, and the record still reaches `create` with its
    // null.
    return getClass(record.building ? record.building->ObjectID() : 0)(record);
}

}  // namespace varo::CityBuildsLayerFactory
