#pragma once
// The kinds of time queues, how a production is paid, and what a queue belongs to.
// Values of the members that travel in server messages and data tables are binding.
#include <cstdint>

namespace varo::WholeDefine {

// The kinds of time queues.
namespace QueueType {
inline constexpr int64_t NoDefineQue = 0;
inline constexpr int64_t BuildingProQue = 1;
inline constexpr int64_t ArmyProQue = 2;
inline constexpr int64_t TechProQue = 3;
inline constexpr int64_t TrapProQue = 4;
inline constexpr int64_t EquipMergeProQue = 5;
inline constexpr int64_t MarchQue = 6;
inline constexpr int64_t CureProQue = 7;
inline constexpr int64_t OnlineQuestProQue = 8;
inline constexpr int64_t DailyQuestProQue = 9;
inline constexpr int64_t AllianceQuestProQue = 10;
inline constexpr int64_t ArmoredProQue = 11;
inline constexpr int64_t AirharborProQue = 12;
inline constexpr int64_t ArmyCureProQue = 13;
inline constexpr int64_t ArmoredCureProQue = 14;
inline constexpr int64_t AirharborCureProQue = 15;
inline constexpr int64_t MoonBayProQue = 16;
inline constexpr int64_t TaiTanRepair = 17;
inline constexpr int64_t BunkerProtectQue = 18;
inline constexpr int64_t SkillUseProQue = 19;
inline constexpr int64_t SkillCDQue = 20;
inline constexpr int64_t FortressQue = 21;
inline constexpr int64_t BatteryCureQue = 22;
}  // namespace QueueType

namespace ProductionMode {
inline constexpr int64_t PM_Resources = 0;
inline constexpr int64_t PM_Instant = 1;
inline constexpr int64_t PM_Replace = 2;
}  // namespace ProductionMode

namespace BelongType {
inline constexpr int64_t BELONG_ProQue = 0;
inline constexpr int64_t BELONG_Construction = 1;
inline constexpr int64_t BELONG_Equip = 2;
inline constexpr int64_t BELONG_CityPostion = 3;
}  // namespace BelongType

}  // namespace varo::WholeDefine
