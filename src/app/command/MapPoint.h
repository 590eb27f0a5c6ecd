#pragma once
// A tile of a kingdom's map.
#include <cstdint>

namespace varo {

struct MapPoint {
    int64_t kingdom = 0;
    int64_t x = 0;
    int64_t y = 0;
    bool operator==(const MapPoint&) const = default;
};

}  // namespace varo
