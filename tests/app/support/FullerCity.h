#pragma once
// The demo account with a fuller city, for the journeys to the buildings
// the demo city lacks or keeps shut: an officer cemetery on a free slot,
// the castle at level 25 and the prison at 15 (the level-one needs of the
// prison and the temple the demo city does not meet, so that their rings
// open). The villa, the armoured base, the airport and the mine the demo
// city has of its own, on the slots below.
#include "platform/core/Record.h"

namespace testutil {

// The slots these buildings stand on.
inline constexpr int64_t kVillaSlot = 1021;
inline constexpr int64_t kCemeterySlot = 1017;
inline constexpr int64_t kArmouredBaseSlot = 1019;
inline constexpr int64_t kAirportSlot = 1020;
inline constexpr int64_t kMineSlot = 2008;

plat::Record withFullerCity(plat::Record scenario);

}  // namespace testutil
