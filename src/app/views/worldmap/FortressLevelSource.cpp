// The building list shows the level of the alliance's strongest fortress,
// which the world map knows (0 while the alliance holds none).
#include "app/kit/building/BuildingCellLayer.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "platform/core/UniqueName.h"

namespace varo {
namespace {

const bool VARO_UNIQUE_NAME(installed) = [] {
    BuildingCellLayer::setFortressLevelSource([] { return WorldMapMgr::fortressLevelOfAlliance(); });
    return true;
}();

}  // namespace
}  // namespace varo
