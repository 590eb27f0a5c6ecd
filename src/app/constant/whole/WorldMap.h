#pragma once
// The world map: its blocks, the kinds of marches, the map's bounds and the timings of marches.
// Values of the members that travel in server messages and data tables are binding.
#include <cstdint>

namespace varo::WholeDefine {

// The kinds of world map blocks.
namespace MapBlockCate {
inline constexpr int64_t Block_err = 0;
inline constexpr int64_t InnerCityBlock = 1;
inline constexpr int64_t SuburbsBlock = 2;
inline constexpr int64_t Block_Ldle = 100;
inline constexpr int64_t Block_Resources = 101;
inline constexpr int64_t Block_Monster = 102;
inline constexpr int64_t Block_City = 103;
inline constexpr int64_t Block_NPCCity = 104;
inline constexpr int64_t Block_BeStationed = 105;
inline constexpr int64_t Block_ProtectBlock = 106;
inline constexpr int64_t Block_Throne = 107;
inline constexpr int64_t Block_ThroneBarracks = 108;
inline constexpr int64_t Block_Monster_Time = 109;
inline constexpr int64_t Block_Throne_NPC = 110;
inline constexpr int64_t Block_Fortress = 111;
inline constexpr int64_t Block_FortressProtected = 112;
inline constexpr int64_t block_turret = 113;
}  // namespace MapBlockCate

// The kinds of marches.
namespace BattleQueue_Cate {
inline constexpr int64_t BattleQueue_Err = 0;
inline constexpr int64_t BattleQueue_Battle = 1;
inline constexpr int64_t BattleQueue_Help = 2;
inline constexpr int64_t BattleQueue_BackCity = 3;
inline constexpr int64_t BattleQueue_AllianceBattle = 4;
inline constexpr int64_t BattleQueue_AllianceHelp = 5;
inline constexpr int64_t BattleQueue_GatherResource = 6;
inline constexpr int64_t BattleQueue_BeStationed = 7;
inline constexpr int64_t BattleQueue_Business = 8;
inline constexpr int64_t BattleQueue_Protect = 9;
inline constexpr int64_t BattleQueue_PVE = 10;
inline constexpr int64_t BattleQueue_FortressStationed = 11;
}  // namespace BattleQueue_Cate

// Members whose values the client chooses (distinct within a member), except where a comment names the server, a table
// or another constant.

namespace batteryType {
inline constexpr int64_t antiaircraf = 1;
inline constexpr int64_t grenade = 2;
}  // namespace batteryType

namespace BattleType {
inline constexpr int64_t Fortress = 1;
inline constexpr int64_t FortressNPC = 2;
inline constexpr int64_t TurretNPC = 3;
}  // namespace BattleType

namespace blockType {
inline constexpr int64_t monster_type = 1;
inline constexpr int64_t resource_type = 2;
}  // namespace blockType

namespace mapBulidID {
inline constexpr int64_t chamberID = 1;
inline constexpr int64_t turretID = 59010;  // the alliance technology that stands for the turret
}  // namespace mapBulidID

// Monster block ids.
namespace MonsterID {
inline constexpr int64_t AlienOverlord = 30900;
}  // namespace MonsterID

namespace turretCreateType {
inline constexpr int64_t allianceFund = 1;
inline constexpr int64_t gold = 2;
}  // namespace turretCreateType

// Numbers and limits; they must agree with the server's world and tables.
inline constexpr int64_t Base_Move_Time = 300;       // Base move time of the world map (seconds)
inline constexpr int64_t BaseHelpSlot = 5;           // Rally slots open without items
inline constexpr int64_t BusinessIntervalTime = 60;  // Seconds between two trade marches
inline constexpr int64_t GetGoldCount = 1;           // Gold a mine holds before the city offers to collect it
inline constexpr int64_t HelpIntervalTime = 60;      // Seconds between two reinforcements
inline constexpr int64_t InvestigateTec = 63010;     // The research that unlocks tile scouting
inline constexpr int64_t InvestigeteSilver = 10;     // Silver per tile of scouting distance
inline constexpr int64_t MapMinX = 0;                // Least tile x accepted for a tap
inline constexpr int64_t MapMaxX = 1199;             // Greatest tile x accepted for a tap
inline constexpr int64_t MapMinY = 0;                // Least tile y accepted for a tap
inline constexpr int64_t MapMaxY = 1199;             // Greatest tile y accepted for a tap
inline constexpr int64_t MaxHelpSlot = 20;           // Most rally slots
inline constexpr int64_t queueBackCate = BattleQueue_Cate::BattleQueue_BackCity;  // The returning march kind
inline constexpr int64_t ScreenX = 11;  // Extent of the map view in tiles along x
inline constexpr int64_t ScreenY = 17;  // Extent of the map view in tiles along y

}  // namespace varo::WholeDefine
