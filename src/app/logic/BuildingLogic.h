#pragma once
// The city's building rules that the client checks before it asks the
// server. For now the full-store check of the bag and the shops.
#include <cstdint>

namespace varo::BuildingLogic {

// True when the store of a produced resource (food, wood, stone, ore,
// silver) is full: the capacity of its producing buildings at their levels
// plus 200000 is at most what the player owns. Then the tip
// "tip_error_capacity_isfull" is shown. Gold and any other id: false.
bool CheckResourceCapacity(int64_t objectId);

}  // namespace varo::BuildingLogic
