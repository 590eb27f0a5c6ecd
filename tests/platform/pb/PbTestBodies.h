#pragma once
// The body readers' tests' own message types and wire bytes made by hand.
#include "platform/core/Record.h"
#include "platform/pb/PbCodec.h"

#include <cstdint>
#include <limits>
#include <string>

#include "TreePaths.h"

namespace pbtest {

// Adds codec_test.proto's types (codectest.*) with what they import.
inline bool loadTestTypes(plat::pb::DescriptorRegistry& registry, std::string& error) {
    const std::string res = std::string(VARO_BINARY_DIR) + "/res/pb/";
    for (const std::string& path :
         {res + "ObjectID.pb", res + "TimeInfoPB.pb", std::string(VARO_BINARY_DIR) + "/tests/pb/codec_test.pb"})
        if (!registry.loadFile(path, error)) return false;
    return true;
}

// A codectest.Lists of every kind of value: numbers packed, texts and
// octets one by one.
inline plat::Record listsOfEveryKind() {
    return {
        {"i32s", {-1, 0, 2147483647}},
        {"u32s", {0u, 4294967295u}},
        {"u64s", {18446744073709551615ull, 1u}},
        {"s32s", {-2147483647 - 1, 5}},
        {"s64s", {std::numeric_limits<int64_t>::min(), -3}},
        {"f32s", {7u}},
        {"sf64s", {-9}},
        {"ds", {-0.5, 1e300}},
        {"fs", {1.5, -2.0}},
        {"flags", {true, false, true}},
        {"texts", {"", "a text longer than a short string's room", "héllo"}},
        {"blobs", {std::string("\x00\xff", 2)}},
    };
}

// A length-delimited value: its tag, its length as a varint, its bytes.
inline std::string withLength(const std::string& tag, const std::string& body) {
    std::string out = tag;
    for (uint64_t v = body.size();; v >>= 7) {
        out += static_cast<char>(v >= 0x80 ? (v & 0x7F) | 0x80 : v);
        if (v < 0x80) break;
    }
    return out + body;
}

}  // namespace pbtest
