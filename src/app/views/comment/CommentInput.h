#pragma once
// The checks of a comment before it is posted: emoji removed, an empty text
// or one that begins with a blank refused, a second post within the
// cool-down refused, bad words masked, and the text cut to whole characters
// within the byte limit.
#include <optional>
#include <string>

namespace varo::comment {

inline constexpr double kCooldownSeconds = 5;
inline constexpr size_t kMaxBytes = 180;

struct InputResult {
    std::optional<std::string> text;   // the text to post
    std::string tipTitle, tipContent;  // the refusal's tip keys otherwise
};

// `now` and `lastSend` are seconds of the game clock; no last send lets any
// post through.
InputResult checkInput(const std::string& raw, double now, std::optional<double> lastSend);
// The longest prefix of whole UTF-8 characters within `maxBytes`.
std::string cutToBytes(const std::string& text, size_t maxBytes);

}  // namespace varo::comment
