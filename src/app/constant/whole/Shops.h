#pragma once
// The tabs of the shops and the bag, the timed shops, the kinds of recharge, the growth plan and red packs.
// Values of the members that travel in server messages and data tables are binding.
#include <cstdint>

namespace varo::WholeDefine {

// The tabs of the alliance shop.
namespace AllianceDetailTabs {
inline constexpr int64_t Normal_AS = 0;
inline constexpr int64_t Combat_AS = 1;
inline constexpr int64_t Treasures_AS = 2;
inline constexpr int64_t General_AS = 3;
inline constexpr int64_t SpeedUp_AS = 4;
inline constexpr int64_t Resources_AS = 5;
}  // namespace AllianceDetailTabs

// The tabs of the item shop and bag.
namespace DetailTabs {
inline constexpr int64_t Special_S = 6;
inline constexpr int64_t ResChest_S = 7;
inline constexpr int64_t SpeedUp_S = 8;
inline constexpr int64_t War_S = 9;
inline constexpr int64_t Treasure_S = 10;
}  // namespace DetailTabs

// Members whose values the client chooses (distinct within a member), except where a comment names the server, a table
// or another constant.

namespace growup_plan {
inline constexpr int64_t STATUS_DONE_REWARD = 1;
inline constexpr int64_t STATUS_GET_REWARD = 2;
inline constexpr int64_t STATUS_NOT_BUY = 3;
}  // namespace growup_plan

namespace rechargeType {
inline constexpr int64_t growPlan = 1;
inline constexpr int64_t normal = 2;
inline constexpr int64_t totalRecharge = 3;
}  // namespace rechargeType

namespace red_pack {
inline constexpr int64_t gold = 1;
inline constexpr int64_t pay = 2;
}  // namespace red_pack

namespace triggerTimeDefine {
inline constexpr int64_t CharityShop = 1;
inline constexpr int64_t OfficerShop = 2;
inline constexpr int64_t RevengerShop = 3;
}  // namespace triggerTimeDefine

}  // namespace varo::WholeDefine
