#pragma once
// The common messages of requests (object ids, points, key-value lists)
// written into a body with no record (plat::pb::BodyWriter, through
// CmdPB::sendpbbody): each type's fields are named once here.
#include "app/command/MapPoint.h"
#include "app/command/ObjectIdPair.h"
#include "platform/pb/PbWriter.h"

#include <cstddef>

namespace varo::bodyfields {

// An object id pair as the `tutorial.ObjectID` of field `k`.
inline void writeObjectId(plat::pb::BodyWriter& w, size_t k, const ObjectIdPair& id) {
    static const plat::pb::WriteFields fields("tutorial.ObjectID", {"ObjectID", "PrivateID"});
    w.open(k, fields);
    w.whole(0, id.ObjectID);
    w.whole(1, id.PrivateID);
    w.close();
}

// A map point as the message of field `k`, of `type`: one of the point
// types, which all name their fields "kingdom", "x" and "y".
inline void writePoint(plat::pb::BodyWriter& w, size_t k, const plat::pb::WriteFields& type, const MapPoint& p) {
    w.open(k, type);
    w.whole(0, p.kingdom);
    w.whole(1, p.x);
    w.whole(2, p.y);
    w.close();
}

// Each pair as one entry of field `k`, of `type`: a message of "key" and
// "value".
template <class Pairs>
void writeKeyValues(plat::pb::BodyWriter& w, size_t k, const plat::pb::WriteFields& type, const Pairs& pairs) {
    for (const auto& [key, value] : pairs) {
        w.open(k, type);
        w.whole(0, key);
        w.whole(1, value);
        w.close();
    }
}

}  // namespace varo::bodyfields
