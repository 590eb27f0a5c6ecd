#pragma once
// The hero kinds, the city's posts and their names, and a hero's state.
// Values of the members that travel in server messages and data tables are binding.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace varo::WholeDefine {

namespace Hero_Cate {
inline constexpr int64_t Attack_Cate = 0;
inline constexpr int64_t Production_Cate = 1;
inline constexpr int64_t Defense_Cate = 2;
}  // namespace Hero_Cate

// The hero posts of a city.
namespace City_Position {
inline constexpr int64_t Civilian = 0;
inline constexpr int64_t Commander = 1;
inline constexpr int64_t Aediles = 2;
inline constexpr int64_t Vindicator = 3;
}  // namespace City_Position

// Display names of the posts, indexed by City_Position, from the texts
// "position_civilian", "position_commander", "position_aediles" and
// "position_vindicator" of the current language. Built when the table is
// loaded and again after a language change; until then each name is its
// text key.
using TextLookup = std::function<std::optional<std::string>(const std::string& key)>;
void rebuildCityPositionName(const TextLookup& lookup);
const std::array<std::string, 4>& City_Position_Name();

// Members whose values the client chooses (distinct within a member), except where a comment names the server, a table
// or another constant.

namespace heroState {
inline constexpr int64_t inmarch = 1;
}  // namespace heroState

}  // namespace varo::WholeDefine
