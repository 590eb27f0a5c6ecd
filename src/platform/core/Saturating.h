#pragma once
// Sums of numbers from outside (counts and amounts a server sends): a sum
// beyond int64_t stops at the bound it passed, where the plain sum would be
// undefined behaviour and then garbage.
#include <cstdint>
#include <limits>

namespace plat {

inline int64_t addSaturating(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// Adds `b` into `total`; false when the sum left int64_t (then `total` is
// unchanged), for a caller that refuses such a record.
inline bool addChecked(int64_t& total, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(total, b, &sum)) return false;
    total = sum;
    return true;
}

}  // namespace plat
