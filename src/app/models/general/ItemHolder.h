#pragma once
// The item-store holder of one object: its id accessors work on the pair.
#include "app/models/Item.h"

namespace varo {

struct ObjectIdPair {
    int64_t ObjectID = 0;
    int64_t PrivateID = 0;
    bool operator==(const ObjectIdPair&) const = default;
};

class ItemHolder : public Item {
public:
    explicit ItemHolder(const plat::Record& properties = plat::Record::object()) : Item(properties) {}

    // A new pair each time: changing it does not change the holder.
    ObjectIdPair GetObjectID() const { return {ObjectID_, PrivateID_}; }
    void SetObjectID(const ObjectIdPair& pair) {
        ObjectID_ = pair.ObjectID;
        PrivateID_ = pair.PrivateID;
    }
};

}  // namespace varo
