#pragma once
// One given value of a shipped table: the row named by a key column (and a
// level column where the key alone does not name it), the column and the
// value as JSON text. Both table test binaries check their spots this way.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>

namespace spotcheck {

struct Spot {
    const char* table;
    const char* keyColumn;
    int64_t key;
    const char* levelColumn;  // nullptr or "" when the key alone names the row
    int64_t level;
    const char* column;
    const char* value;  // JSON text; "null" for an absent cell
};

inline bool hasLevel(const Spot& s) { return s.levelColumn && *s.levelColumn; }

inline std::ostream& operator<<(std::ostream& out, const Spot& s) {
    out << s.table << "[" << s.keyColumn << "=" << s.key;
    if (hasLevel(s)) out << ", " << s.levelColumn << "=" << s.level;
    return out << "]." << s.column << " = " << s.value;
}

// A test name of letters, digits and underscores; the index keeps names of
// two spots on the same cell apart.
inline std::string spotName(const ::testing::TestParamInfo<Spot>& info) {
    const Spot& s = info.param;
    std::string name = std::string(s.table) + "_" + std::to_string(s.key);
    if (hasLevel(s)) name += "_" + std::to_string(s.level);
    name += std::string("_") + s.column;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + "_" + std::to_string(info.index);
}

}  // namespace spotcheck
