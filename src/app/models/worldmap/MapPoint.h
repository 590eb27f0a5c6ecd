#pragma once
// A tile of a kingdom's map, as the map messages carry it.
#include <cstdint>

#include "platform/core/Record.h"

namespace varo {

struct MapPoint {
    int64_t kingdom = 0;
    int64_t x = 0;
    int64_t y = 0;
    bool operator==(const MapPoint&) const = default;

    static MapPoint fromRecord(const plat::Record& r) {
        return {plat::field<int64_t>(r, "kingdom", 0), plat::field<int64_t>(r, "x", 0),
                plat::field<int64_t>(r, "y", 0)};
    }
    plat::Record toRecord() const { return {{"kingdom", kingdom}, {"x", x}, {"y", y}}; }
};

}  // namespace varo
