#pragma once
// The ranking lists and the wall's lists.
// Values of the members that travel in server messages and data tables are binding.
#include <cstdint>

namespace varo::WholeDefine {

// Members whose values the client chooses (distinct within a member), except where a comment names the server, a table
// or another constant.

// Provisional numbers: they travel to and from the server and are settled
// with the server protocol. The six alliance lists and the six player lists
// are each consecutive (power, kills, destroyed cities, attacks, wins, win
// rate); 18 and 19 are the star-field lists of the ranking menu.
namespace RankingListType {
inline constexpr int64_t RL_PowerRank = 1;
inline constexpr int64_t RL_RatioRank = 6;
inline constexpr int64_t RL_PowerRank_PID = 10;
inline constexpr int64_t RL_RatioRank_PID = 15;
inline constexpr int64_t RL_CITY_LEVEL = 16;
inline constexpr int64_t PL_THRONE_WAR_HONOR = 20;
inline constexpr int64_t RL_ALLIANCE_EVENT = 21;
inline constexpr int64_t RL_AllianceMemberEvent = 22;
inline constexpr int64_t RL_Fortress_Donate = 23;
inline constexpr int64_t RL_Fortress_Help_Army = 24;
inline constexpr int64_t RL_LuckyDraw_Count = 25;
inline constexpr int64_t RL_MvipExpRank_PID_Cross = 26;
inline constexpr int64_t RL_SOLO_EVENT = 27;
inline constexpr int64_t RL_THRONE_WAR_KILLS_PID = 28;
inline constexpr int64_t RL_THRONE_WAR_KILLS_PID_HISTORY = 29;
inline constexpr int64_t RL_THRONE_WAR_WIN_AID = 30;
inline constexpr int64_t RL_ZERG_ALLIANCE_EVENT = 31;
inline constexpr int64_t RL_ZERG_ALLIANCEMEMBER_EVENT = 32;
}  // namespace RankingListType

namespace WallListType {
inline constexpr int64_t Wl_Hero_medal = 1;
inline constexpr int64_t Wl_personage_achievement = 2;
inline constexpr int64_t Wl_wall_achievement = 3;
inline constexpr int64_t Wl_wall_medal = 4;
}  // namespace WallListType

}  // namespace varo::WholeDefine
