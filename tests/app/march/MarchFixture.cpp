/*
 * Brings the barracks, army and world map managers into being through lookups whose results are
 * discarded.
 */
#include "app/march/MarchFixture.h"

#include "app/models/battle/ArmyMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"

namespace marchtest {

void MarchFixture::makeManagers() {
    varo::mgr<varo::BarracksMgr>();
    varo::mgr<varo::ArmyMgr>();
    varo::mgr<varo::WorldMapMgr>();
}

}  // namespace marchtest
