#pragma once
// The throne: its blocks, its tiles, its titles and who holds it.
// Values of the members that travel in server messages and data tables are binding.
#include <array>
#include <cstdint>

namespace varo::WholeDefine {

// Members whose values the client chooses (distinct within a member), except where a comment names the server, a table
// or another constant.

// Block ids of the throne, its barracks and its guardians.
namespace Thorne {
inline constexpr int64_t EastBarrack = 30151;
inline constexpr int64_t EastGuardian = 30912;
inline constexpr int64_t NorthBarrack = 30154;
inline constexpr int64_t NorthGuardian = 30915;
inline constexpr int64_t SouthBarrack = 30153;
inline constexpr int64_t SouthGuardian = 30914;
inline constexpr int64_t Throne = 30150;
inline constexpr int64_t WestBarrack = 30152;
inline constexpr int64_t WestGuardian = 30913;
}  // namespace Thorne

// Block id of the throne.
namespace throne {
inline constexpr int64_t throne = 30150;
}  // namespace throne

namespace throneDefine {
inline constexpr int64_t kingEffect = 1;
// The design data's one title of level 1: the king's own.
inline constexpr int64_t kingTitleId = 900;
inline constexpr int64_t specialEffect = 3;
inline constexpr int64_t title = 4;
inline constexpr int64_t titleBuff = 5;
}  // namespace throneDefine

namespace throneOccupyState {
inline constexpr int64_t NPC = 1;
inline constexpr int64_t Player = 2;
}  // namespace throneOccupyState

// The throne's tiles.
struct TilePoint {
    int64_t x;
    int64_t y;
};
inline constexpr std::array<TilePoint, 4> thronePointList{{{599, 599}, {600, 599}, {599, 600}, {600, 600}}};

}  // namespace varo::WholeDefine
