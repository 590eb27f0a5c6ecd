#pragma once
// The alliance's donations, pay activity, research, operations and boosts.
// Values of the members that travel in server messages and data tables are binding.
#include <cstdint>

namespace varo::WholeDefine {

// Members whose values the client chooses (distinct within a member), except where a comment names the server, a table
// or another constant.

namespace allianceDonateState {
inline constexpr int64_t buff_342 = 1;
inline constexpr int64_t buff_other = 2;
}  // namespace allianceDonateState

namespace allianceDonateType {
inline constexpr int64_t Middle_Donate = 1;
inline constexpr int64_t Super_Donate = 2;
}  // namespace allianceDonateType

namespace alliancePayType {
inline constexpr int64_t payActivety_type = 1;
inline constexpr int64_t payattend_type = 2;
inline constexpr int64_t payFullReward_type = 3;
inline constexpr int64_t paySience_type = 4;
}  // namespace alliancePayType

namespace allianceSienceState {
inline constexpr int64_t activity_long = 1;
}  // namespace allianceSienceState

namespace buffType {
inline constexpr int64_t alliance_tech = 1;
inline constexpr int64_t city = 2;
inline constexpr int64_t persion = 3;
inline constexpr int64_t world = 4;
}  // namespace buffType

// Provisional numbers: they travel to and from the server and are settled
// with the server protocol.
namespace OpType {
inline constexpr int64_t opType_BeOut = 1;
inline constexpr int64_t opType_Demise = 2;
inline constexpr int64_t opType_Demise_BE = 3;
inline constexpr int64_t opType_Dismiss_Alliance = 4;
inline constexpr int64_t opType_DownLv = 5;
inline constexpr int64_t opType_Join = 6;
inline constexpr int64_t opType_Out = 7;
inline constexpr int64_t opType_Quit = 8;
inline constexpr int64_t opType_ShopItem = 9;
inline constexpr int64_t opType_Turret_Removed = 10;
inline constexpr int64_t opType_Turret_Will_Remove = 11;
inline constexpr int64_t opType_UpLv = 12;
}  // namespace OpType

}  // namespace varo::WholeDefine
