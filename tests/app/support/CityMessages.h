#pragma once
// Scenario-form pushes of the demo account's city {30001, 1}, for tests
// that change its buildings from the test server's side.
#include <cstdint>

#include "platform/core/Record.h"

namespace testutil {

// A building push of city {30001, 1} with the entries.
plat::Record buildingPush(plat::Record entries);
// One entry: operation, building, level, slot, and more fields merged in.
plat::Record buildingEntry(const char* operation, int64_t type, int64_t instance, int64_t lv, int64_t tag,
                           plat::Record more = plat::Record::object());

}  // namespace testutil
