#pragma once
// The record type by name only, for headers that pass records by reference
// or declare functions over them; a file that builds, reads or copies a
// record includes platform/core/Record.h.
#include <nlohmann/json_fwd.hpp>

namespace plat {

// Defined in platform/core/SortedMap.h.
template <class Key, class T, class Compare, class Allocator>
class SortedMap;

// nlohmann's JSON value with objects as flat vectors sorted by key (and
// iterated in that order, as nlohmann::json's std::map objects are).
using Record = nlohmann::basic_json<SortedMap>;

}  // namespace plat
