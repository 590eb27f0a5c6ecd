#pragma once
// What the data lookups share: keys of two numbers, the typed reads of a
// row's cells, the decoded forms they hand out, and the log line for a
// missing row that a caller gets a made-up number for (written once per
// text, so a screen that asks every frame does not flood the log).
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/config/TableLoader.h"
#include "platform/core/Record.h"

namespace varo::ltable {

// Id to amount, the decoded form of an id-amount list.
using AmountMap = std::map<int64_t, double>;

// An id and a level (or any two whole numbers) as one hash key.
struct Key2 {
    int64_t a = 0;
    int64_t b = 0;
    bool operator==(const Key2&) const = default;
};
struct Key2Hash {
    size_t operator()(const Key2& k) const noexcept {
        uint64_t h = static_cast<uint64_t>(k.a) * 0x9E3779B97F4A7C15ull;
        h ^= static_cast<uint64_t>(k.b) + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
        return static_cast<size_t>(h);
    }
};
template <class V>
using Key2Map = std::unordered_map<Key2, V, Key2Hash>;

// Rows of a table by one whole-number column; a later row with the same key
// replaces the earlier one. Rows without the column are logged and skipped.
std::unordered_map<int64_t, config::Row> rowsBy(const config::Table& table, std::string_view column);
// Rows by two whole-number columns (id and level).
Key2Map<config::Row> rowsBy(const config::Table& table, std::string_view keyColumn, std::string_view levelColumn);

// A whole number of a cell that may be written as a number or a numeric text
// ("1" or 1.0 read as 1); nothing otherwise.
std::optional<int64_t> wholeOf(const plat::Record* cell);
std::optional<int64_t> wholeCell(const config::Row& row, std::string_view column);
std::optional<double> numberCell(const config::Row& row, std::string_view column);

// The raw cell, or an empty (null) record when absent; for the decoders.
const plat::Record& cellOrNull(const config::Row& row, std::string_view column);

// An id-amount cell as a map; no value (without a log) when absent.
std::optional<AmountMap> amountsIfPresent(const config::Row& row, std::string_view column);
// The amount of one id in an id-amount cell; no value when the cell or the
// id is absent.
std::optional<double> amountOf(const config::Row& row, std::string_view column, int64_t id);

// A number as the plain number text (at most 14 significant digits).
std::string numberText(double n);

// Logs an information line the first time it is asked for.
void logMissOnce(const std::string& line);
// Forgets what logMissOnce wrote (tests).
void resetMissLog();

}  // namespace varo::ltable
