#pragma once
// Reading nested fields of decoded server records without trusting their
// shape: a missing or mistyped field reads as empty. Only the read
// functions of the command modules read records.
#include "app/command/MapPoint.h"
#include "app/command/ObjectIdPair.h"
#include "app/command/TimeInfo.h"
#include "platform/core/Record.h"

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

// An object id pair {ObjectID, PrivateID}; zeros where a part is missing.
inline ObjectIdPair objectIdField(const plat::Record& pair) {
    return {plat::field<int64_t>(pair, "ObjectID", 0), plat::field<int64_t>(pair, "PrivateID", 0)};
}

// A map point {kingdom, x, y}; zeros where a part is missing.
inline MapPoint mapPointField(const plat::Record& r) {
    return {plat::field<int64_t>(r, "kingdom", 0), plat::field<int64_t>(r, "x", 0), plat::field<int64_t>(r, "y", 0)};
}

// The wire forms of a map point and an object id pair, for requests.
inline plat::Record mapPointRecord(const MapPoint& p) { return {{"kingdom", p.kingdom}, {"x", p.x}, {"y", p.y}}; }
inline plat::Record objectIdRecord(const ObjectIdPair& id) {
    return {{"ObjectID", id.ObjectID}, {"PrivateID", id.PrivateID}};
}

// A time record; defaults where a field is missing.
inline TimeInfo timeInfoField(const plat::Record& r) {
    return {plat::field<int64_t>(r, "err", 0),       plat::field<int64_t>(r, "timeID", 0),
            plat::textField(r, "beginTime"),         plat::textField(r, "endTime"),
            plat::field<int64_t>(r, "remaining", 0), plat::field<int64_t>(r, "interval", 0),
            plat::field<int64_t>(r, "queueCate", 0)};
}

}  // namespace varo
