#pragma once
// The name of every game object: its kind (the id whose range gives its
// category) and its instance (0 for all instances).
#include <cstdint>

namespace varo {

struct ObjectIdPair {
    int64_t ObjectID = 0;
    int64_t PrivateID = 0;
    bool operator==(const ObjectIdPair&) const = default;
};

}  // namespace varo
