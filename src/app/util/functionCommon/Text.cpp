/*
 * Works on UTF-8 text byte by byte, without a locale or a decoding library. Two byte tests carry
 * most of it: the top bits that mark a continuation byte, and the length a lead byte announces.
 * The functions that cut to a limit step back to a character's start, so they do not split a valid
 * character; counting and slicing do not validate. Emoji detection alone decodes whole code
 * points.
 */
#include "app/util/functionCommon/Text.h"

#include <cmath>
#include <cstdint>

namespace varo::functionCommon {
namespace {

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

bool isBlankChar(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The first byte decides before anything is cut: with blanks, " ab" comes back whole with false,
// while "ab  " gives true and "ab".
template <class IsTrimmed>
TrimResult trimTrailing(std::string_view text, IsTrimmed isTrimmed) {
    if (!text.empty() && isTrimmed(text.front())) return {false, std::string(text)};
    size_t end = text.size();
    while (end > 0 && isTrimmed(text[end - 1])) --end;
    // Only empty input gets here, as a text whose first character is kept never shrinks to
    // nothing.
    if (end == 0) return {false, std::string()};
    return {true, std::string(text.substr(0, end))};
}

// Bytes of the character that starts with b; a byte that cannot start a
// character counts as one.
size_t charLength(unsigned char b) {
    if (b < 0x80) return 1;
    if (b >= 0xC0 && b <= 0xDF) return 2;
    if (b >= 0xE0 && b <= 0xEF) return 3;
    if (b >= 0xF0 && b <= 0xF7) return 4;
    return 1;
}

}  // namespace

TrimResult trimStr(std::string_view text) { return trimTrailing(text, isBlankChar); }
TrimResult trimStrS(std::string_view text) {
    return trimTrailing(text, [](char c) { return c == '%'; });
}

size_t cutText(std::string& text, size_t most) {
    if (text.size() <= most) return 0;
    // With the 7 bytes of "a中文" and most 5, byte 5 lies inside the last character, so the cut
    // moves back to 4 and 3 bytes go.
    size_t at = most;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    const size_t cut = text.size() - at;
    text.resize(at);
    return cut;
}

size_t calcCharCount(std::string_view text) {
    size_t n = 0;
    for (unsigned char b : text)
        if (!isContinuation(b)) ++n;
    return n;
}

// Steps over characters by their lead bytes; first 0 acts like 1, and a count beyond the end takes
// the rest.
std::string utf8sub(std::string_view text, size_t first, size_t count) {
    size_t pos = 0;
    for (size_t skipped = 1; skipped < first && pos < text.size(); ++skipped)
        pos += charLength(static_cast<unsigned char>(text[pos]));
    if (pos >= text.size()) return {};
    size_t end = pos;
    for (size_t taken = 0; taken < count && end < text.size(); ++taken)
        end += charLength(static_cast<unsigned char>(text[end]));
    if (end > text.size()) end = text.size();
    return std::string(text.substr(pos, end - pos));
}

namespace {

// The code point at i and its length in bytes; a malformed sequence counts
// as one byte that is no character.
std::pair<uint32_t, size_t> codePointAt(std::string_view text, size_t i) {
    auto b = static_cast<unsigned char>(text[i]);
    size_t n = charLength(b);
    // A stray continuation byte, or 0xF8 and above. U+FFFD lies outside the emoji ranges, and
    // length 1 lets the scan resume at the next byte.
    if (b >= 0x80 && n == 1) return {0xFFFD, 1};
    if (i + n > text.size()) return {0xFFFD, 1};
    uint32_t cp = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (size_t k = 1; k < n; ++k) {
        auto c = static_cast<unsigned char>(text[i + k]);
        if (!isContinuation(c)) return {0xFFFD, 1};
        cp = (cp << 6) | (c & 0x3F);
    }
    return {cp, n};
}

// The emoji blocks: pictographs, emoticons, transport and map signs, flags
// and the supplemental symbols; the miscellaneous symbols and dingbats; and
// the few technical and arrow-block signs drawn as emoji. Punctuation, the
// currency signs, arrows and CJK are not emoji.
bool isEmoji(uint32_t cp) {
    if (cp >= 0x1F000 && cp <= 0x1FAFF) return true;
    if (cp >= 0x2600 && cp <= 0x27BF) return true;
    if (cp == 0x231A || cp == 0x231B || cp == 0x2328 || cp == 0x23CF) return true;
    if ((cp >= 0x23E9 && cp <= 0x23F3) || (cp >= 0x23F8 && cp <= 0x23FA)) return true;
    if (cp == 0x2B1B || cp == 0x2B1C || cp == 0x2B50 || cp == 0x2B55) return true;
    return false;
}

}  // namespace

bool haveEmoji(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        auto [cp, length] = codePointAt(text, i);
        if (isEmoji(cp)) return true;
        i += length;
    }
    return false;
}

std::string filterEmoji(std::string_view text) { return std::string(text); }

std::pair<int, int> getCodeByStr(std::string_view text) {
    int b = text.empty() ? 0 : static_cast<unsigned char>(text.front());
    if ((b >= 65 && b <= 90) || (b >= 97 && b <= 122)) return {97, 122};
    if (b >= 201 && b <= 217) return {201, 217};
    if (b >= 228 && b <= 233) return {228, 233};
    return {0, 0};
}

bool compareIsSameCode(std::string_view a, std::string_view b) {
    auto ra = getCodeByStr(a);
    // Two texts outside all the ranges, such as two that begin with digits, do not count as the
    // same.
    return ra == getCodeByStr(b) && ra != std::pair<int, int>{0, 0};
}

// Estimates the cut from the average width per byte, without measuring again: 20 bytes measuring
// 200 in a width of 100 give pos 10 - 3 = 7, so 6 bytes stay before " ...".
std::string convertOmissionText(double width, const std::string& text, double fontSize, const std::string& font,
                                const TextMeasure& measure) {
    if (width <= 0 || fontSize <= 0 || !measure) return text;
    double w = measure(text, fontSize, font);
    if (w < width) return text;
    // Positions counted from 1, as the cut rule states them.
    long long pos = static_cast<long long>(std::floor(double(text.size()) * width / w)) - 3;
    if (pos < 1) return text;
    while (pos >= 1 && pos <= static_cast<long long>(text.size()) &&
           isContinuation(static_cast<unsigned char>(text[pos - 1])))
        --pos;
    if (pos < 1) return text;
    // pos now stands at a character's start, and the kept part ends just before it, so no
    // character is split.
    return text.substr(0, static_cast<size_t>(pos - 1)) + " ...";
}

bool carriesNumber(std::string_view text, int64_t number) {
    // Compared as text, so "Lv.03" does not carry 3, and a negative number never matches, its sign
    // being no digit.
    const std::string wanted = std::to_string(number);
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (size_t at = 0; at < text.size();) {
        if (!digit(text[at])) {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < text.size() && digit(text[end])) ++end;
        if (text.substr(at, end - at) == wanted) return true;
        at = end;
    }
    return false;
}

}  // namespace varo::functionCommon
