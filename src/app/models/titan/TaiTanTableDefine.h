#pragma once
// The titan table's field names that the record and the panels share, the
// reform view's property lists and the titan states.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varo::TaiTanTableDefine {

namespace TAI_TAN_ENUM {
inline constexpr const char* GroundAttack = "GroundAttack";
inline constexpr const char* SkyAttack = "SkyAttack";
inline constexpr const char* HP = "HP";
inline constexpr const char* CureCond = "CureCond";
inline constexpr const char* CureTime = "CureTime";
inline constexpr const char* GroundAttackBuff = "GroundAttackBuff";
inline constexpr const char* SkyAttackBuff = "SkyAttackBuff";
inline constexpr const char* HPBuff = "HPBuff";
inline constexpr const char* AttackInterval = "AttackInterval";
inline constexpr const char* Range = "Range";
inline constexpr const char* BattleSpeed = "BattleSpeed";
}  // namespace TAI_TAN_ENUM

// The three reform factors, and the three properties they multiply, in the
// order the reform views show them.
const std::vector<std::string>& TAI_TAN_REFORM_VIEW_BUFF();
const std::vector<std::string>& TAI_TAN_REFORM_VIEW_PROPERTY();
// The factor field of a property reform multiplies; nothing for any other.
std::optional<std::string> TAI_TAN_PROPERTY_BUFF_MAP(std::string_view property);

// There is no state 2.
namespace Titan_State {
inline constexpr int64_t Titan_Err = 0;
inline constexpr int64_t Titan_Idle = 1;
inline constexpr int64_t Titan_Cure = 3;
inline constexpr int64_t Titan_Death = 4;
inline constexpr int64_t Titan_InMarch = 5;
}  // namespace Titan_State

// Titan kinds begin here; an item window or shop tells a titan from a hero
// by it.
inline constexpr int64_t kFirstTitanKind = 24000;

}  // namespace varo::TaiTanTableDefine
