#pragma once
// The player's VIP privileges, language, pushes, resource outputs, avatar and campaign vitality.
// Values of the members that travel in server messages and data tables are binding.
#include <cstdint>

namespace varo::WholeDefine {

namespace Vip_cate {
inline constexpr int64_t DailyQuestsCount = 100;
inline constexpr int64_t AllianceQuestCount = 101;
inline constexpr int64_t DailyQuestAutoComplete = 102;
inline constexpr int64_t AllianceQuestAutoComplete = 103;
inline constexpr int64_t BuildingSpeedUp = 104;
}  // namespace Vip_cate

// Members whose values the client chooses (distinct within a member), except where a comment names the server, a table
// or another constant.

// The same codes as the global LanguageType.
namespace LanguageType {
inline constexpr int64_t ENGLISH = 0;
}  // namespace LanguageType

// Provisional numbers: they travel to and from the server and are settled
// with the server protocol.
namespace PushType {
inline constexpr int64_t PushBuildFinish = 1;
inline constexpr int64_t PushEnemyAttack = 2;
inline constexpr int64_t PushFestivalBegin = 3;
inline constexpr int64_t PushGatherFinish = 4;
inline constexpr int64_t PushInvestigate = 5;
inline constexpr int64_t PushTechnologyFinish = 6;
}  // namespace PushType

// Resource-output property ids (PropertyAdditionID).
namespace resList {
inline constexpr int64_t Electricity = 419;
inline constexpr int64_t Federal = 425;
inline constexpr int64_t Oil = 417;
inline constexpr int64_t Ti_Alloy = 416;
inline constexpr int64_t Uranium = 418;
}  // namespace resList

// Numbers and limits; they must agree with the server's world and tables.
inline constexpr int64_t CustomAvatarIndex = 888;    // The avatar row that stands for an uploaded picture
inline constexpr int64_t PVE_vitality_MAX = 60;      // The campaign vitality maximum
inline constexpr int64_t PVE_vitality_REMAIN = 360;  // Seconds per campaign vitality point

}  // namespace varo::WholeDefine
