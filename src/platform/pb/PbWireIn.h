#pragma once
// Reading protobuf wire bytes: the primitives every reader of bodies in
// platform/pb shares (the codec's decoder, the body view), so that each
// takes the same bytes and refuses the same ones. Internal to platform/pb.
// Every function reads within [p, end) and moves `p` only past what it read.
#include <google/protobuf/descriptor.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/pb/PbText.h"

namespace plat::pb::wire {

enum WireType : uint32_t { kVarint = 0, kFixed64 = 1, kLen = 2, kStartGroup = 3, kEndGroup = 4, kFixed32 = 5 };

// Nested messages deeper than this do not parse (libprotobuf's own limit).
constexpr int kMaxDepth = 100;

// The wire type of one value of a field of that type.
inline uint32_t wireOf(google::protobuf::FieldDescriptor::Type t) {
    using FD = google::protobuf::FieldDescriptor;
    switch (t) {
        case FD::TYPE_DOUBLE:
        case FD::TYPE_FIXED64:
        case FD::TYPE_SFIXED64:
            return kFixed64;
        case FD::TYPE_FLOAT:
        case FD::TYPE_FIXED32:
        case FD::TYPE_SFIXED32:
            return kFixed32;
        case FD::TYPE_STRING:
        case FD::TYPE_BYTES:
        case FD::TYPE_MESSAGE:
            return kLen;
        case FD::TYPE_GROUP:
            return kStartGroup;
        default:
            return kVarint;
    }
}

// A varint of at most ten bytes; bits past the 64th are dropped.
inline bool varint(const uint8_t*& p, const uint8_t* end, uint64_t& v) {
    if (p < end && *p < 0x80) {
        v = *p++;
        return true;
    }
    v = 0;
    for (int shift = 0; shift < 70; shift += 7) {
        if (p >= end) return false;
        uint8_t b = *p++;
        v |= static_cast<uint64_t>(b & 0x7F) << shift;
        if (b < 0x80) return true;
    }
    return false;  // more than ten bytes
}

// A field's tag: a varint of at most five bytes whose low 32 bits count,
// as libprotobuf, which the peers speak, reads it; never field 0.
inline bool fieldTag(const uint8_t*& p, const uint8_t* end, uint64_t& tag) {
    const uint8_t* start = p;
    if (!varint(p, end, tag) || p - start > 5) return false;
    tag &= 0xFFFFFFFF;
    return (tag >> 3) != 0;
}

// A length-delimited value's length, which must lie within the bytes left.
inline bool length(const uint8_t*& p, const uint8_t* end, const uint8_t*& chunkEnd) {
    uint64_t len;
    const uint8_t* start = p;
    // A length takes at most five bytes: the peers' parsers refuse a longer
    // one, even of a small value padded out.
    if (!varint(p, end, len) || p - start > 5 || len > static_cast<uint64_t>(end - p) || len > 0x7FFFFFFF) return false;
    chunkEnd = p + len;
    return true;
}

// Steps over one value of a field that is not read (a newer peer's field),
// groups included, which count towards the depth bound from `depth`, the
// depth of the message holding it.
inline bool skip(uint32_t wire, uint32_t number, const uint8_t*& p, const uint8_t* end, int depth, int groupDepth = 0) {
    uint64_t v;
    switch (wire) {
        case kVarint:
            return varint(p, end, v);
        case kFixed64:
            if (end - p < 8) return false;
            p += 8;
            return true;
        case kFixed32:
            if (end - p < 4) return false;
            p += 4;
            return true;
        case kLen: {
            const uint8_t* chunkEnd;
            if (!length(p, end, chunkEnd)) return false;
            p = chunkEnd;
            return true;
        }
        case kStartGroup:
            if (depth + groupDepth >= kMaxDepth) return false;
            while (p < end) {
                uint64_t tag;
                if (!fieldTag(p, end, tag)) return false;
                auto w = static_cast<uint32_t>(tag & 7);
                auto num = static_cast<uint32_t>(tag >> 3);
                if (w == kEndGroup) return num == number;
                if (!skip(w, num, p, end, depth, groupDepth + 1)) return false;
            }
            return false;
        default:
            return false;  // an end without a start, or no wire type at all
    }
}

}  // namespace plat::pb::wire
