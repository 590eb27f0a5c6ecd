/*
 * Compares what the player owns of a resource with what the current city can store, and shows the
 * tip itself when the store is full. The resource id leads to its producing building, whose
 * capacities at their levels are added to a fixed base.
 */
#include "app/logic/BuildingLogic.h"

#include <optional>

#include "app/ModuleMgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/multiLanguage/I18n.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/objectCate.h"
#include "app/logic/ErrHandle.h"
#include "app/models/city/CityMgr.h"
#include "app/models/player/PlayerMgr.h"

namespace varo::BuildingLogic {

namespace {

constexpr double kBaseCapacity = 200000;

// The building that produces a resource.
std::optional<int64_t> producerOf(int64_t resource) {
    using namespace objectCateID;
    switch (resource) {
        case FOOD:
            return Build_Cate::Build_Farm;
        case WOOD:
            return Build_Cate::Build_Loggingfield;
        case STONE:
            return Build_Cate::Build_Quarry;
        case ORE:
            return Build_Cate::Build_Ore;
        case SILVER:
            return Build_Cate::Build_Villa;
        default:
            return std::nullopt;
    }
}

double totalCapacity(int64_t building) {
    double capacity = kBaseCapacity;
    const CityItem* city = gModuleMgr().sharedMgr<CityMgr>("CityMgr").GetCurrentCityItem();
    // Without a city only the base capacity counts.
    if (!city) return capacity;
    // Two farms with capacities of 50000 and 30000 give 280000 in all. Levels of 0 or below are
    // passed over, and a level without a capacity row adds 0.
    for (int64_t level : city->buildingLevels(building))
        if (level > 0) capacity += BuildLT::GetCapacity(building, level).value_or(0);
    return capacity;
}

}  // namespace

bool CheckResourceCapacity(int64_t objectId) {
    auto building = producerOf(objectId);
    if (!building) return false;
    const double owned = static_cast<double>(gModuleMgr().sharedMgr<PlayerMgr>("PlayerMgr").GetGoodsCount(objectId));
    // Owning exactly the capacity already counts as full, so 280000 of 280000 shows the tip.
    if (totalCapacity(*building) > owned) return false;
    ErrHandle::PopupParam tip;
    tip.content = i18nText("tip_error_capacity_isfull", {{"name", DescriptionLT::GetName(objectId)}});
    ErrHandle::PopupTip(tip);
    return true;
}

}  // namespace varo::BuildingLogic
