#pragma once
// Reading nested fields of decoded server records without trusting their
// shape: a missing or mistyped field reads as empty. Only the read
// functions of the command modules read records. The readers of the
// common messages (ids, points, time records) find their fields by places
// resolved once from the descriptor (plat::pb::MessageFields), in a record
// or in a body read in place (plat::pb::WireMessage) alike, so that a
// reader written once as a template over the message serves both.
#include "app/command/MapPoint.h"
#include "app/command/ObjectIdPair.h"
#include "app/command/TimeInfo.h"
#include "platform/core/Record.h"
#include "platform/core/RecordBuild.h"
#include "platform/pb/PbFields.h"

namespace varo {

// The whole number under `key`; 0 when absent, not a number or out of range.
inline int64_t wholeField(const plat::Record& record, const char* key) { return plat::field<int64_t>(record, key, 0); }

// The list under `key`; an empty list when absent or not a list.
inline const plat::Record& listField(const plat::Record& record, const char* key) {
    static const plat::Record empty = plat::Record::array();
    const plat::Record* v = plat::entryOf(record, key);
    return v && v->is_array() ? *v : empty;
}

// The record under `key`; an empty record when absent or not a record.
inline const plat::Record& recordField(const plat::Record& record, const char* key) {
    static const plat::Record empty = plat::Record::object();
    const plat::Record* v = plat::entryOf(record, key);
    return v && v->is_object() ? *v : empty;
}

// The same by name in a body read in place.
inline int64_t wholeField(const plat::pb::WireMessage& message, const char* key) {
    return message.whole(message.field(key));
}
inline plat::pb::WireList listField(const plat::pb::WireMessage& message, const char* key) {
    return message.list(message.field(key));
}
inline plat::pb::WireMessage recordField(const plat::pb::WireMessage& message, const char* key) {
    return message.record(message.field(key));
}

// An object id pair {ObjectID, PrivateID}; zeros where a part is missing.
template <class Message>
ObjectIdPair objectIdField(const Message& pair) {
    static const plat::pb::MessageFields f("tutorial.ObjectID", {"ObjectID", "PrivateID"});
    return {f.whole(pair, 0), f.whole(pair, 1)};
}

// A map point {kingdom, x, y}; zeros where a part is missing.
template <class Message>
MapPoint mapPointField(const Message& r) {
    static const plat::pb::MessageFields f("tutorial.MapPointPB", {"kingdom", "x", "y"});
    return {f.whole(r, 0), f.whole(r, 1), f.whole(r, 2)};
}

// The wire forms of a map point and an object id pair, for requests.
inline plat::Record mapPointRecord(const MapPoint& p) {
    return plat::makeRecord({{"kingdom", p.kingdom}, {"x", p.x}, {"y", p.y}});
}
inline plat::Record objectIdRecord(const ObjectIdPair& id) {
    return plat::makeRecord({{"ObjectID", id.ObjectID}, {"PrivateID", id.PrivateID}});
}

// A time record; defaults where a field is missing.
template <class Message>
TimeInfo timeInfoField(const Message& r) {
    static const plat::pb::MessageFields f(
        "tutorial.TimeInfoPB", {"err", "timeID", "beginTime", "endTime", "remaining", "interval", "queueCate"});
    return {f.whole(r, 0), f.whole(r, 1), f.text(r, 2), f.text(r, 3), f.whole(r, 4), f.whole(r, 5), f.whole(r, 6)};
}

}  // namespace varo
