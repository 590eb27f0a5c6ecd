#pragma once
// The go-to window's reading of a typed coordinate: what a box keeps of a
// change, and whether a text is a tile number of the 351 by 351 map.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varo::gotoinput {

inline constexpr int kMaxChars = 3;
inline constexpr int64_t kMin = 0, kMax = 350;

// The text without its non-digits.
std::string digitsOnly(std::string_view text);

struct Checked {
    std::optional<int64_t> value;
    // The tip's content key of a refused text; none for an empty text.
    const char* refusal = nullptr;
};
// Empty: nothing and no tip; a non-digit: "content_input_float"; out of
// 0..350: "content_input_limit"; else the number ("007" is 7).
Checked check(std::string_view text);

}  // namespace varo::gotoinput
