#pragma once
// How long a march from the current city takes: the managers' part of the
// march rules, which the world map's searches read as well as the screens.
#include <optional>

#include "app/command/MapPoint.h"
#include "app/command/ObjectIdPair.h"

namespace varo::MarchTime {

// The distance along the grid axes; the kingdom is not compared.
double GetDistance(const MapPoint& a, const MapPoint& b);
// Seconds from the current city to the point, at least 1: the trade bonus
// for a trade march, the march speed bonus for every other kind.
double GetMoveTime(const std::optional<ObjectIdPair>& heroID, const MapPoint& point, int64_t battleCate);

}  // namespace varo::MarchTime
