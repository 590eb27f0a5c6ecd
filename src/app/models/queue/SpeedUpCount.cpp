/*
 * Works out how many items may be used on a queue at once, in whole numbers: an item's seconds
 * give the need, which then caps what is held or can be paid.
 */
#include "app/models/queue/SpeedUpCount.h"

#include <algorithm>
#include <cmath>

#include "app/config/ltable/ObjectLT.h"

namespace varo::SpeedUpCount {

std::optional<int64_t> secondsOfItem(int64_t objectID) {
    auto result = ObjectLT::GetResult(objectID);
    if (!result || result->empty() || !result->front().value) return std::nullopt;
    return static_cast<int64_t>(std::llround(*result->front().value));
}

std::optional<int64_t> itemsNeeded(int64_t remaining, std::optional<int64_t> secondsPerItem) {
    if (!secondsPerItem || *secondsPerItem <= 0) return std::nullopt;
    if (remaining <= 0) return 0;
    // Rounds up without fractions: 125 seconds at 60 an item give 184 / 60 = 3.
    return (remaining + *secondsPerItem - 1) / *secondsPerItem;
}

int64_t affordable(int64_t gold, std::optional<int64_t> price) {
    if (!price || *price <= 0 || gold <= 0) return 0;
    // Whole pieces only: 950 gold at 300 each buys 3.
    return std::min(gold / *price, kMostBought);
}

int64_t rangeTop(bool buying, int64_t held, int64_t canAfford, std::optional<int64_t> needed) {
    int64_t top = std::max<int64_t>(buying ? canAfford : held, 0);
    if (needed) top = std::min(top, *needed);
    return std::max<int64_t>(top, 0);
}

}  // namespace varo::SpeedUpCount
