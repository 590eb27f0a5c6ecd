#pragma once
// Building a record from values at hand, as requests are built: an object
// from its entries and a list with its room taken once.
//
//     plat::makeRecord({{"cityID", id}, {"timeInfo", {{"timeID", t}, {"remaining", left}}}})
//
// The JSON library's own braces (`Record{{"cityID", id}}`) first make each
// entry a list of two values, and its key a text value, of their own, and
// then grow the object one entry at a time: some four allocations an entry
// that are thrown away again, and as many frees. Here the object's room is
// taken once, each key is copied once into its entry (short keys stay in
// the entry itself), and each value is moved, never copied, into place.
#include "platform/core/Record.h"

#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <utility>

namespace plat {

// One entry of an object being built. Written in braces, its value is
// either anything a record is made of or, in braces again, an object of
// its own entries.
class RecordEntry {
public:
    template <class V, class = std::enable_if_t<std::is_constructible_v<Record, V&&>>>
    RecordEntry(std::string_view key, V&& value) : key_(key), value_(std::forward<V>(value)) {}
    RecordEntry(std::string_view key, std::initializer_list<RecordEntry> entries);

    std::string_view key() const { return key_; }
    // The elements of braces are const: the value is mutable so that it
    // moves out of them.
    Record&& takeValue() const { return std::move(value_); }

private:
    std::string_view key_;
    mutable Record value_;
};

// An object of the entries; where a key comes twice, the first stays (as
// with the JSON library's braces).
Record makeRecord(std::initializer_list<RecordEntry> entries);

// An empty list with room for `room` values.
Record makeList(size_t room);

}  // namespace plat
