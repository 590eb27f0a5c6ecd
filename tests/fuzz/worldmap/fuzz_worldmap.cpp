// World map bodies and blocks: the map's replies and pushes (the blocks
// around a point and their updates, the player's points, the searches,
// scouting, the throne's, the fortresses' and the turrets'), a few an
// input, with the view's centre on the demo city so that the cache's bound
// has a view to keep.
#include "FeatureReplies.h"
#include "worldmap/FuzzFeature.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::setUpReplies(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Feature row = fuzz::worldmapFeature();
    fuzz::feedFeature(row, data, size, [] { varo::mgr<varo::WorldMapMgr>().SetCenterPoint({0, 100, 100}); });
    return 0;
}
