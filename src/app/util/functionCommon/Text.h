#pragma once
// Checks and cuts of what the player types and of what labels show. Texts are
// UTF-8 byte strings; a continuation byte is one whose top bits are 10.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace varo::functionCommon {

struct TrimResult {
    bool ok = false;
    std::string text;
    bool operator==(const TrimResult&) const = default;
};
// A text that begins with a blank gives {false, text}; else the text without
// trailing blanks, {false, ""} when nothing is left.
TrimResult trimStr(std::string_view text);
// The same rule with "%" in place of the blanks.
TrimResult trimStrS(std::string_view text);

// Cuts the text to `most` bytes at a character's start; the bytes cut. The
// bound of a server's text that is kept (chat lines, mails).
size_t cutText(std::string& text, size_t most);

// Number of UTF-8 characters.
size_t calcCharCount(std::string_view text);
// count characters from character first (counted from 1).
std::string utf8sub(std::string_view text, size_t first, size_t count);

// True when the text holds a character of the emoji ranges.
bool haveEmoji(std::string_view text);
// Outside Android the labels draw every character: the text stays.
std::string filterEmoji(std::string_view text);

// The code range of the first byte: (97,122) Latin, (201,217), (228,233),
// else (0,0).
std::pair<int, int> getCodeByStr(std::string_view text);
bool compareIsSameCode(std::string_view a, std::string_view b);

// True when a run of digits of the text, whole, is the number: a table's
// name that already carries its level in any language ("Rebels Lv.3",
// "2级叛军"; "Lv.12" is not level 2), which a caller then does not add again.
bool carriesNumber(std::string_view text, int64_t number);

// Width of a text in one line at a font size and font (the label factory's
// measure).
using TextMeasure = std::function<double(const std::string& text, double fontSize, const std::string& font)>;
// The text when it fits the width, else cut with " ..." at a character
// boundary. A text exactly as wide as the width is cut.
std::string convertOmissionText(double width, const std::string& text, double fontSize, const std::string& font,
                                const TextMeasure& measure);

}  // namespace varo::functionCommon
