#pragma once
// Scenario-form pushes of the demo account's city {30001, 1}, for tests
// that change its buildings from the test server's side.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Record.h"

namespace testutil {

// A building push of city {30001, 1} with the entries.
plat::Record buildingPush(plat::Record entries);
// One entry: operation, building, level, slot, and more fields merged in.
plat::Record buildingEntry(const char* operation, int64_t type, int64_t instance, int64_t lv, int64_t tag,
                           plat::Record more = plat::Record::object());
// The troop centre's idle troops of city {30001, 1}, as (troop, count).
plat::Record idleTroopsPush(const std::vector<std::pair<int64_t, int64_t>>& troops);

}  // namespace testutil
