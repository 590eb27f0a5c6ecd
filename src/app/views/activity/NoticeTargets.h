#pragma once
// Where the go-to button of a game notice leads: the fixed table of tags.
// Tags 1 to 22 name a building type; 23 the world map. Anything else names
// nothing, so a notice's text can never choose what the button does.
#include <cstdint>
#include <optional>

namespace varo::notice {

inline constexpr int64_t kWorldMapTag = 23;
inline constexpr int64_t kWorldMapMarker = 100;

// The building type of a tag, or the world map's marker 100 for tag 23;
// nothing for a tag outside the table.
std::optional<int64_t> targetOfTag(int64_t tag);

}  // namespace varo::notice
