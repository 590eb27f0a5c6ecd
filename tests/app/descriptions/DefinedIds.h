#pragma once
// The object ids that the shipped data tables define, gathered straight from
// the tables (independently of the generator that writes the object texts):
// the key ids of the tables whose rows are objects, the troops' special
// skills, the shop indexes and shop rows, the building types, and the objects
// inside an item id range that the reward texts, drops, forging costs and
// random draws hand out.
#include <cstdint>
#include <map>
#include <string>

namespace varo::testing {

// Object id -> where it was found first ("L_Troops.TroopsID"), for messages.
std::map<int64_t, std::string> definedObjectIds();

}  // namespace varo::testing
