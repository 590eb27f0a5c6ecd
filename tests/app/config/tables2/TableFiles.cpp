/*
 * Loads JSON tables from the source tree and offers the small lookups and comparisons that table
 * tests are built from. A table is parsed on first request and kept in a cache for the rest of the
 * run, so the references and row pointers handed out stay usable across tests. Load problems are
 * reported as gtest failures and turn into a null value, which the row search answers with no row.
 * The cell comparison calls itself for lists, so its rules on kind and absence hold at each depth.
 */
#include "app/config/tables2/TableFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "TreePaths.h"

namespace tables2 {

// Elements of a std::map keep their address when others are added, so a caller may hold one
// table's reference while it loads another.
const Json& tableFile(const std::string& name) {
    static std::map<std::string, Json> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    const std::string path = std::string(VARO_SOURCE_DIR) + "/res/config/" + name + ".json";
    // Binary mode keeps the bytes as they are on disk, with no line end translation.
    std::ifstream in(path, std::ios::binary);
    Json parsed;
    if (!in) {
        ADD_FAILURE() << "missing table file " << path;
    } else {
        std::stringstream bytes;
        bytes << in.rdbuf();
        // The last argument turns off exceptions: bad text comes back as a discarded value, which
        // is tested next.
        parsed = Json::parse(bytes.str(), nullptr, false);
        if (parsed.is_discarded()) {
            ADD_FAILURE() << "table file does not parse: " << path;
            // Null can be looped over as an empty table, so callers need no special case for a
            // failed load.
            parsed = Json();
        }
    }
    // The null of a failed load is cached as well, so the file is not tried again.
    return cache.emplace(name, std::move(parsed)).first->second;
}

namespace {

// A missing column, a null or a real such as 5.0 does not match the whole number 5.
bool holdsWhole(const Json& row, std::string_view column, int64_t value) {
    auto it = row.find(std::string(column));
    return it != row.end() && it->is_number_integer() && it->get<int64_t>() == value;
}

}  // namespace

// Searches from the top and returns a pointer into rows, which is valid only while rows lives
// unchanged. An empty level column means the level is ignored.
const Json* findRow(const Json& rows, std::string_view keyColumn, int64_t key, std::string_view levelColumn,
                    int64_t level) {
    if (!rows.is_array()) return nullptr;
    for (const Json& row : rows) {
        if (!holdsWhole(row, keyColumn, key)) continue;
        if (!levelColumn.empty() && !holdsWhole(row, levelColumn, level)) continue;
        return &row;
    }
    return nullptr;
}

bool sameCell(const Json& expected, const Json* actual, std::string* why) {
    // Stores the reason if the caller wants one and returns false, so each mismatch below can
    // leave in a single statement.
    auto fail = [&](const std::string& text) {
        if (why) *why = text;
        return false;
    };
    if (expected.is_null()) {
        if (actual == nullptr) return fail("the column is left out; an absent cell is written as null");
        return actual->is_null() ? true : fail("expected an absent cell, found " + actual->dump());
    }
    if (actual == nullptr || actual->is_null()) return fail("absent, expected " + expected.dump());
    // The library counts signed and unsigned values both as integers, so the two compare by value
    // here.
    if (expected.is_number_integer()) {
        if (!actual->is_number_integer()) return fail(actual->dump() + " is not a whole number");
        return expected.get<int64_t>() == actual->get<int64_t>() ? true
                                                                 : fail(actual->dump() + " != " + expected.dump());
    }
    if (expected.is_number_float()) {
        if (!actual->is_number_float()) return fail(actual->dump() + " is not a real number");
        // The tolerance absorbs rounding only: 0.1 + 0.2 equals 0.3 here, while 0.3 and 0.3001
        // differ.
        return std::fabs(expected.get<double>() - actual->get<double>()) < 1e-12
                   ? true
                   : fail(actual->dump() + " != " + expected.dump());
    }
    if (expected.is_array()) {
        if (!actual->is_array()) return fail(actual->dump() + " is not a list");
        if (actual->size() != expected.size())
            return fail(actual->dump() + " has not the length of " + expected.dump());
        // Items follow the same rules as cells, so [1] and [1.0] differ. The reason names the
        // item's position, nested once for each inner list.
        for (size_t i = 0; i < expected.size(); ++i) {
            std::string inner;
            if (!sameCell(expected[i], &(*actual)[i], &inner))
                return fail("item " + std::to_string(i) + " of " + actual->dump() + ": " + inner);
        }
        return true;
    }
    return expected == *actual ? true : fail(actual->dump() + " != " + expected.dump());
}

// With stride 3 and offset 2 the list [7, 1, 0.25, 8, 1, 0.75] gives 0.25 + 0.75 = 1. The stride
// must be above zero; an offset past the end gives 0.
double sumEvery(const Json& list, size_t stride, size_t offset) {
    double sum = 0;
    for (size_t i = offset; i < list.size(); i += stride) sum += list[i].get<double>();
    return sum;
}

bool hasValue(const Json& row, const char* column) {
    auto it = row.find(column);
    return it != row.end() && !it->is_null();
}

}  // namespace tables2
