#pragma once
// The quality colour ids of objects and of chests, and the kinds of chest.
// Values of the members that travel in server messages and data tables are binding.
#include <cstdint>

namespace varo::WholeDefine {

// The quality colour ids.
namespace Colors {
inline constexpr int64_t WHITE = 210;
inline constexpr int64_t GREEN = 211;
inline constexpr int64_t BLUE = 212;
inline constexpr int64_t PURPLE = 213;
inline constexpr int64_t ORANGE = 214;
inline constexpr int64_t RED = 215;
}  // namespace Colors

// Members whose values the client chooses (distinct within a member), except where a comment names the server, a table
// or another constant.

// The chest quality digits.
namespace ChestsColors {
inline constexpr int64_t BLUE = 2;
inline constexpr int64_t GRAY = 0;
inline constexpr int64_t GREEN = 1;
inline constexpr int64_t ORANGE = 4;
inline constexpr int64_t PURPLE = 3;
}  // namespace ChestsColors

// Provisional numbers: they travel to and from the server and are settled
// with the server protocol.
namespace ChestsType {
inline constexpr int64_t AbandomTempChest = 1;
inline constexpr int64_t AcitveChest = 2;
inline constexpr int64_t DropChestGold = 3;
inline constexpr int64_t DropChestOpen = 4;
inline constexpr int64_t freeChestOpen = 5;
inline constexpr int64_t IntergralChestOpen = 6;
inline constexpr int64_t OpenIndex5DropCell = 7;
}  // namespace ChestsType

}  // namespace varo::WholeDefine
