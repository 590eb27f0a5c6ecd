#pragma once
// State enumerations of operations, map blocks, technologies, troops, heroes
// and protection; the values travel in server messages.
#include <cstdint>
#include <string_view>

#include "app/constant/NameTable.h"

namespace varo::StateDefine {

// Why an operation cannot start.
namespace OperateState {
inline constexpr int64_t NotCond = 0;
inline constexpr int64_t PrepositionLack = 1;
inline constexpr int64_t QueueFull = 2;
inline constexpr int64_t ResourceLack = 3;
}  // namespace OperateState

// State of a building slot or map block.
namespace BlockState {
inline constexpr int64_t Normal_State = 0;
inline constexpr int64_t Shield_State = 1;
inline constexpr int64_t BeAttack = 2;
inline constexpr int64_t BeOccupy = 3;
inline constexpr int64_t Fired = 4;
inline constexpr int64_t UnderConstruction = 5;
inline constexpr int64_t Demolishing = 6;
inline constexpr int64_t BuildingLock = 7;
}  // namespace BlockState

namespace TechnologyState {
inline constexpr int64_t Lock = 0;
inline constexpr int64_t TechIdle = 1;
inline constexpr int64_t Researching = 2;
}  // namespace TechnologyState

namespace TroopState {
inline constexpr int64_t Troop_Err = 0;
inline constexpr int64_t Troop_Idle = 1;
inline constexpr int64_t Troop_Injured = 2;
inline constexpr int64_t Troop_Cure = 3;
inline constexpr int64_t Troop_Death = 4;
inline constexpr int64_t Troop_Bunker = 5;
}  // namespace TroopState

namespace HeroState {
inline constexpr int64_t Idle = 0;
inline constexpr int64_t InMarch = 1;
inline constexpr int64_t BeCaptured = 2;
inline constexpr int64_t Dead = 3;
}  // namespace HeroState

namespace ProtectState {
inline constexpr int64_t NewProtect = 470;
}  // namespace ProtectState

}  // namespace varo::StateDefine

namespace varo {
// The name table of one enumeration ("TroopState"), or nullptr.
const NameTable* stateDefineTable(std::string_view enumeration);
}  // namespace varo
