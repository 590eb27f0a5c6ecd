/*
 * Turns dotted version texts into number lists and orders two of them. The text overload parses
 * both sides first, so a malformed text gives no answer instead of a wrong order.
 */
#include "app/launcher/VersionNumber.h"

#include <algorithm>

namespace varo::update {

namespace {
constexpr size_t kMaxParts = 8;
// Nine digits stay below 1,000,000,000, so the digit loop cannot overflow int64_t.
constexpr size_t kMaxDigits = 9;
}  // namespace

std::optional<std::vector<int64_t>> parseVersion(std::string_view text) {
    std::vector<int64_t> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? text.npos : dot - start);
        // An empty part rejects "", "1..2" and "1."; the count is tested before the push, so a
        // ninth part refuses the text.
        if (part.empty() || part.size() > kMaxDigits || parts.size() == kMaxParts) return std::nullopt;
        int64_t value = 0;
        for (char c : part) {
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
        }
        parts.push_back(value);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts;
}

int compareVersions(const std::vector<int64_t>& a, const std::vector<int64_t>& b) {
    const size_t n = std::max(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // For "1.0" against "1.0.1" the third pair reads 0 and 1, which gives -1.
        const int64_t x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

std::optional<int> compareVersions(std::string_view a, std::string_view b) {
    auto x = parseVersion(a), y = parseVersion(b);
    if (!x || !y) return std::nullopt;
    return compareVersions(*x, *y);
}

}  // namespace varo::update
