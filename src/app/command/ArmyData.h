#pragma once
// One of the player's armies as the server lists it.
#include <cstdint>

#include "app/command/ObjectIdPair.h"

namespace varo {

struct ArmyData {
    int64_t armyID = 0;
    ObjectIdPair heroID;
    int64_t heroLV = 0;
};

}  // namespace varo
