#pragma once
// The base of models that stand for one game object: the object id pair.
#include <cstdint>

#include "app/Manager.h"
#include "platform/core/RecordFwd.h"

namespace varo {

class Item : public Manager {
public:
    // Without properties: no id, no object id.
    Item();
    explicit Item(const plat::Record& properties);

    int64_t GetObjectID() const { return ObjectID_; }
    void SetObjectID(int64_t objectId) { ObjectID_ = objectId; }
    int64_t GetPrivateID() const { return PrivateID_; }
    void SetPrivateID(int64_t privateId) { PrivateID_ = privateId; }

    int64_t ObjectID_ = 0;
    int64_t PrivateID_ = 0;
};

}  // namespace varo
