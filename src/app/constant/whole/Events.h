#pragma once
// The events: lotteries, titles, the invasions, the daily login, the solo events, the roulette.
// Values of the members that travel in server messages and data tables are binding.
#include <cstdint>

namespace varo::WholeDefine {

// Members whose values the client chooses (distinct within a member), except where a comment names the server, a table
// or another constant.

namespace activityLottery {
inline constexpr int64_t lotteryResult = 1;
}  // namespace activityLottery

namespace activityTitleID {
inline constexpr int64_t luckyLottery = 1;
inline constexpr int64_t newhand = 179;  // the newcomer events' title object
}  // namespace activityTitleID

namespace CountryIntrusionID {
// The design data's object of the cross-server invasion's name and icon.
inline constexpr int64_t intrusion = 212;
}  // namespace CountryIntrusionID

// The series ids of L_DailyLoginReward.
namespace DailyLoginCate {
inline constexpr int64_t DailyLogin_Bonus = 101;
inline constexpr int64_t DailyLogin_VIP = 100;
}  // namespace DailyLoginCate

namespace IftarActivityState {
inline constexpr int64_t activity_active = 1;
inline constexpr int64_t activity_cooldown = 2;
inline constexpr int64_t activity_end = 3;
}  // namespace IftarActivityState

// Provisional numbers: they travel to and from the server and are settled
// with the server protocol.
namespace soloType {
inline constexpr int64_t CAFE = 1;
inline constexpr int64_t Comment_Star = 2;
inline constexpr int64_t FackBook_Jump = 3;
inline constexpr int64_t Game_Notice = 4;
inline constexpr int64_t GrowPlan = 5;
inline constexpr int64_t Intrusion = 6;
inline constexpr int64_t LuckyLottery = 7;
inline constexpr int64_t Mvip = 8;
inline constexpr int64_t Solo_Alliance = 9;
inline constexpr int64_t Solo_Player = 10;
inline constexpr int64_t VKontakte = 11;
inline constexpr int64_t ZergInvade = 12;
}  // namespace soloType

namespace ZergInvadeData {
inline constexpr int64_t titleID = 158;  // the invasion's title object
}  // namespace ZergInvadeData

namespace ZergInvadeState {
inline constexpr int64_t End = 1;
inline constexpr int64_t None = 2;
inline constexpr int64_t Progress = 3;
inline constexpr int64_t TakePart = 4;
inline constexpr int64_t Will = 5;
}  // namespace ZergInvadeState

namespace ZergInvadeWaveState {
inline constexpr int64_t None = 1;
}  // namespace ZergInvadeWaveState

// Numbers and limits; they must agree with the server's world and tables.
inline constexpr int64_t RouletteItemCount = 16;  // Cells of the lucky roulette

}  // namespace varo::WholeDefine
