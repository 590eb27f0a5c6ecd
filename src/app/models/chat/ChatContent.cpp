/*
 * Parses the text forms of a chat line into small values and cuts texts into parts. Malformed
 * input gives none in the number, position and report parsers, while voiceOf and redPackOf take
 * the whole content as the file or id when their separator is absent. Expressions, positions and
 * reports get their numbers through strictNumber. No state is kept, and results own their strings,
 * so the viewed content need not outlive the call.
 */
#include "app/models/chat/ChatContent.h"

#include <charconv>
#include <cmath>

namespace varo::chatcontent {

namespace {
bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}
}  // namespace

std::optional<int64_t> strictNumber(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
    // Up to 18 digits fit an int64_t, so the conversion below cannot overflow; a longer run gives
    // none, even one padded with zeros. A lone minus leaves no digits and gives none too.
    if (!allDigits(digits) || digits.size() > 18) return std::nullopt;
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int64_t> expressionNumber(std::string_view content) {
    if (content.size() < 2 || content.front() != '#') return std::nullopt;
    const auto digits = content.substr(1);
    if (!allDigits(digits)) return std::nullopt;
    // Leading zeros are the same number; a long run of them is still small.
    const auto first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) return std::nullopt;
    const auto significant = digits.substr(first);
    // The length is tested first, so strictNumber below has one or two digits and must give a
    // value: "#0012" leaves "12" and gives 12, while "#123" stops here.
    if (significant.size() > 2) return std::nullopt;
    const int64_t n = *strictNumber(significant);
    if (n < 1 || n > kExpressionCount) return std::nullopt;
    return n;
}

std::string expressionStill(int64_t number) { return "icon_gif" + std::to_string(number) + ".png"; }
std::string expressionAnimated(int64_t number) { return "gif" + std::to_string(number) + ".gif"; }

Voice voiceOf(std::string_view content) {
    constexpr std::string_view sep = "_time_";
    Voice v;
    const auto at = content.find(sep);
    if (at == std::string_view::npos) {
        v.file = std::string(content);
        return v;
    }
    v.file = std::string(content.substr(0, at));
    const std::string length(content.substr(at + sep.size()));
    if (length.empty()) return v;
    double seconds = 0;
    auto [end, ec] = std::from_chars(length.data(), length.data() + length.size(), seconds);
    // from_chars also reads inf and nan, hence the finite test, and the upper bound keeps the cast
    // in range. "a_time_2.3" gives file "a" and 3 seconds; a bad length leaves seconds empty but
    // keeps the file.
    if (ec == std::errc() && end == length.data() + length.size() && std::isfinite(seconds) && seconds >= 0 &&
        seconds < 1e9)
        v.seconds = int64_t(std::ceil(seconds));
    return v;
}

RedPack redPackOf(std::string_view content) {
    const auto comma = content.find(',');
    if (comma == std::string_view::npos) return {std::string(content), {}};
    return {std::string(content.substr(0, comma)), std::string(content.substr(comma + 1))};
}

std::vector<std::string> splitAll(std::string_view content, char separator) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const auto at = content.find(separator, start);
        // Empty fields are kept: "a,,b" gives three fields, and empty content gives one empty
        // field.
        out.emplace_back(content.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return out;
}

std::optional<std::vector<std::string>> splitHead(std::string_view content, size_t count) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t i = 0; i < count; ++i) {
        const auto at = content.find(',', start);
        if (at == std::string_view::npos) return std::nullopt;
        out.emplace_back(content.substr(start, at - start));
        start = at + 1;
    }
    out.emplace_back(content.substr(start));
    return out;
}

std::optional<Position> positionOf(std::string_view content) {
    // Nine bytes leave at least one for the name at index 8; the bytes at 0 and 7 are skipped
    // unread.
    if (content.size() < 9) return std::nullopt;
    const auto x = content.substr(1, 3), y = content.substr(4, 3);
    if (!allDigits(x) || !allDigits(y)) return std::nullopt;
    return Position{*strictNumber(x), *strictNumber(y), std::string(content.substr(8))};
}

std::optional<SharedReport> sharedReportOf(std::string_view content) {
    auto fields = splitHead(content, 4);
    if (!fields) return std::nullopt;
    auto& f = *fields;
    auto sharer = strictNumber(f[0]), result = strictNumber(f[2]), enemy = strictNumber(f[3]);
    // The mail id must be a number yet stays text. "7,55,1,9,A,B" gives enemy 9 named "A,B", as
    // the fifth field is the uncut rest.
    if (!sharer || !result || !enemy || !strictNumber(f[1])) return std::nullopt;
    return SharedReport{*sharer, f[1], *result, *enemy, f[4]};
}

std::pair<std::string, std::string> splitCodePoints(std::string_view text, size_t count) {
    size_t at = 0;
    // A count past the end gives the whole text and an empty rest. "éab" with count 2 is cut after
    // three bytes, into "éa" and "b".
    for (size_t n = 0; n < count && at < text.size(); ++n) {
        ++at;
        // Continuation bytes belong to the code point before them.
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return {std::string(text.substr(0, at)), std::string(text.substr(at))};
}

}  // namespace varo::chatcontent
