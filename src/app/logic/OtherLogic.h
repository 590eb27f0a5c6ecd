#pragma once
// Readers over the other-players cache that several screens share.
#include <cstdint>
#include <optional>
#include <string>

namespace varo::OtherLogic {

// "(" + alliance tag + ")" + alliance name of the player (the own player
// when none is given); a part the cache lacks is empty, and a player not
// cached yet is asked for.
std::string GetAllianceNameWithSign(std::optional<int64_t> playerID = std::nullopt);

}  // namespace varo::OtherLogic
