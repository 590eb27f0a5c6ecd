#pragma once
// The shared steps of the per-language object lookups: a shared index that a
// language switch refills, and the walk over a table's rows by object id.
#include <cstdint>
#include <functional>

#include "app/config/TableLoader.h"

namespace varo::ltable {

// One shared index per lookup; users keep references to `rows`, whose
// contents a rebuild replaces.
template <class Map>
struct LanguageIndex {
    bool built = false;
    Map rows;
};

// Calls fn for each row in table order with its "Index"; a row without one
// is logged and skipped.
void forEachObjectRow(const config::Table& table, const std::function<void(int64_t, const config::Row&)>& fn);

}  // namespace varo::ltable
