#pragma once
// Reads the shipped table files straight from res/config, so the checks see
// the bytes a build ships, whatever the loader does with them.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tables2 {

using Json = nlohmann::ordered_json;  // keeps the designers' column order

// The parsed file res/config/<name>.json, read once per test run; a file
// that is missing or does not parse fails the calling test and gives null.
const Json& tableFile(const std::string& name);

// The first row whose key column (and, when given, level column) holds the
// whole numbers; nullptr when none does.
const Json* findRow(const Json& rows, std::string_view keyColumn, int64_t key, std::string_view levelColumn = {},
                    int64_t level = 0);

// Cells compare by value and by kind: a whole number never equals a real,
// so 1 and 1.0 differ. An expected null stands for an absent cell, which a
// table writes as null under its column (the column is never left out).
bool sameCell(const Json& expected, const Json* actual, std::string* why);

// Sum of every third number from `offset` (the chances of a triplet list) or
// every second (the amounts of a pair list).
double sumEvery(const Json& list, size_t stride, size_t offset);

// True when the row holds a value (not null) under the column.
bool hasValue(const Json& row, const char* column);

}  // namespace tables2
