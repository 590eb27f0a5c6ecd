#pragma once
// The item-store holder of one object: its id accessors work on the pair.
#include "app/models/Item.h"
#include "app/models/ObjectIdPair.h"

namespace varo {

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
