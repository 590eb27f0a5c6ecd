/*
 * Strips and checks typed coordinates without keeping any state, naming a tip key for each text it
 * refuses.
 */
#include "app/views/worldmap/position/GotoInput.h"

#include <algorithm>

namespace varo::gotoinput {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::string digitsOnly(std::string_view text) {
    std::string kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept), isDigit);
    return kept;
}

Checked check(std::string_view text) {
    if (text.empty()) return {};
    if (!std::all_of(text.begin(), text.end(), isDigit)) return {std::nullopt, "content_input_float"};
    // More digits than a tile number has are out of range whatever they say.
    const std::string_view digits = text.substr(std::min(text.find_first_not_of('0'), text.size()));
    // Leading zeros are gone by now, so "000" leaves no digits and gives 0. The cap also keeps the
    // sum below from overflowing; "351" passes here and fails the range test.
    if (digits.size() > 3) return {std::nullopt, "content_input_limit"};
    int64_t value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    if (value < kMin || value > kMax) return {std::nullopt, "content_input_limit"};
    return {value, nullptr};
}

}  // namespace varo::gotoinput
