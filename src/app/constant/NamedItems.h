#pragma once
// Items the code names directly, and the shop ids some of them sell under.
#include <cstdint>

#include "app/constant/NameTable.h"

namespace varo::SpecialItem {

inline constexpr int64_t REGRET_PORTIAL = 102000;         // resets a hero's skill points
inline constexpr int64_t SHOP_REGRET_PORTIAL = 120011;    // its shop id
inline constexpr int64_t DAILY_PORTIAL = 102001;          // refreshes the daily task list
inline constexpr int64_t SHOP_DAILY_PORTIAL = 120012;     // its shop id
inline constexpr int64_t ALLIANCE_PORTIAL = 102002;       // refreshes the alliance task list
inline constexpr int64_t SHOP_ALLIANCE_PORTIAL = 120013;  // its shop id
inline constexpr int64_t RANDOM_PORTIAL = 102003;         // moves the city to a random place
inline constexpr int64_t SENIOR_PORTIAL = 102004;         // moves the city to a chosen place
inline constexpr int64_t SHOP_SENIOR_PORTIAL = 120015;    // its shop id (its price is shown when the player owns none)
inline constexpr int64_t TIME_SENIOR_PORTIAL =
    102042;  // time-limited item that moves the city to a chosen place; the move window uses it before SENIOR_PORTIAL
inline constexpr int64_t TOWN_PORTIAL =
    102025;  // recalls a marching army (needed for battle, help, trade and alliance-help marches)
inline constexpr int64_t PLAYER_CHANGE_NAME = 102005;          // player rename card
inline constexpr int64_t PLAYER_CHANGE_NAME_SHOP_ID = 120016;  // its shop id
inline constexpr int64_t CITY_CHANGE_NAME = 102007;            // city rename card
inline constexpr int64_t HERO_CHANGE_NAME = 102026;            // hero rename card
inline constexpr int64_t PRISONER_CHANGE_NAME = 102027;        // prisoner rename card
inline constexpr int64_t extraBuildQueue = 42013;  // the extra building queue (sold in the buff shop, BUFF_SHOP_ITEM)
inline constexpr int64_t RechargeVoucher_1 = 100006;  // purchase vouchers
inline constexpr int64_t RechargeVoucher_2 = 100007;  // purchase vouchers
inline constexpr int64_t RechargeVoucher_3 = 100008;  // purchase vouchers
inline constexpr int64_t RechargeVoucher_4 = 100009;  // purchase vouchers
inline constexpr int64_t LegionHorn = 100010;         // the legion horn: opens the horn message window of chat

}  // namespace varo::SpecialItem

namespace varo {
const NameTable& specialItemTable();
}  // namespace varo
