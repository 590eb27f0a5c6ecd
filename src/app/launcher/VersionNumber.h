#pragma once
// Content versions ("1.0.3"): dotted whole numbers, compared as numbers part
// by part, so "1.0.9" is older than "1.0.12"; a missing part counts as 0
// ("1.0" equals "1.0.0").
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace varo::update {

// The parts, or none when the text is not one to eight dotted whole numbers
// of at most nine digits each.
std::optional<std::vector<int64_t>> parseVersion(std::string_view text);
// -1, 0 or 1 as a is older than, equal to or newer than b.
int compareVersions(const std::vector<int64_t>& a, const std::vector<int64_t>& b);
// The same for texts; none when either is not a version.
std::optional<int> compareVersions(std::string_view a, std::string_view b);

}  // namespace varo::update
