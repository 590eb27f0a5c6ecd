#pragma once
// Four small player-facing tables: the avatars a player may choose, the
// keyword filter for names and texts players write, the throne war titles
// with their buffs and the limits of red packs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/config/ltable/LookupSupport.h"

namespace varo::PlayerLT {

// The avatar of an index (a number or a text of digits); an unknown index
// logs and falls back to avatar 1, and to nothing when that is missing too.
std::string GetIcon(int64_t index);
std::string GetIcon(std::string_view index);
std::optional<int64_t> GetIconVipLVLock(int64_t index);
std::optional<int64_t> GetIconHeroLVLock(int64_t index);
// The avatars players may pick, by ascending index.
std::vector<config::Row> GetAllIcon();

struct Masked {
    std::string text;
    bool changed = false;
    bool operator==(const Masked&) const = default;
};
// Masks every keyword of the filter, byte for byte and case-sensitively: a
// Chinese keyword wherever it stands, any other only as a word of its own
// (no letter of its script right before or after it).
Masked CheckLeachKeyWord(std::string_view input);
// The same over a keyword list of the caller's (tests, and the check of the
// table at start-up).
Masked maskKeywords(std::string_view input, const std::vector<std::string>& keywords);
// The distinct keywords in table order.
const std::vector<std::string>& keywords();

// The titles by ascending level.
const std::vector<config::Row>& getThroneTitleList();
std::optional<int64_t> getBuffIdByTitleID(int64_t titleID);

// Red pack limits of row `index` (counted from 1).
std::optional<double> getRedPackLimit(size_t index);
std::optional<double> getRedPackMinCount(size_t index);
std::optional<double> getRedPackMaxCount(size_t index);
std::optional<double> getRedPackVipLimit(size_t index);

}  // namespace varo::PlayerLT
