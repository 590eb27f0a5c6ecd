#pragma once
// The way into the march set-up (the march feature's screen
// "MarchController") from any screen: the target is checked first, with the
// offer to drop the new-player protection when that is what refuses, and
// the screen is then pushed by its registered name with the record of
// MarchParam.
#include <cstdint>
#include <optional>

#include "app/command/MapPoint.h"
#include "platform/core/Record.h"

namespace varo {

struct MarchParam {
    int64_t mType = 0;
    std::optional<MapPoint> point;
    bool isEnenmy = false;
    bool isFromSearch = false;
    std::optional<int64_t> maxCount;
    int64_t declareID = 0;
    int64_t time = 0;
    int64_t moveTime = 0;
    int64_t chapterID = 0;  // the campaign zone fought (campaign mode)
    int64_t zoneID = 0;
    // The kind of the target's block as the opener saw it; without it the
    // screen reads the block cached at the point.
    std::optional<int64_t> blockCate;
};

namespace marchopener {

// {mType, point {kingdom, x, y}, isEnenmy, isFromSearch, maxCount,
// declareID, time, moveTime, chapterID, zoneID, blockCate}
MarchParam paramOf(const plat::Record& args);
plat::Record recordOf(const MarchParam& param);

// Whether a march of the kind may go to the tile; when not, says why, and
// offers to drop the new-player protection when that is what refuses. The
// alliance fortress's march screen asks it too.
bool mayMarchTo(const std::optional<MapPoint>& point, int64_t mType);
// Opens the screen, or says why the target may not be marched on.
void march(const MarchParam& param);
// Drops the player's new-player protection.
void dropProtection();

}  // namespace marchopener

}  // namespace varo
