#pragma once
// The kinds of chat lines and of chat channels.
// Values of the members that travel in server messages and data tables are binding.
#include <cstdint>

namespace varo::WholeDefine {

// Members whose values the client chooses (distinct within a member), except where a comment names the server, a table
// or another constant.

// Provisional numbers: they travel to and from the server and are settled
// with the server protocol.
namespace ChatCate {
inline constexpr int64_t Chat_AllianceHornMarquee = 1;
inline constexpr int64_t Chat_AllianceMember_ShareMail = 2;
inline constexpr int64_t Chat_BeHit = 3;
inline constexpr int64_t Chat_Demise = 4;
inline constexpr int64_t Chat_FortressChange = 5;
inline constexpr int64_t Chat_FortressDefence = 6;
inline constexpr int64_t Chat_FortressWarning = 7;
inline constexpr int64_t Chat_GetFortress = 8;
inline constexpr int64_t Chat_Join = 9;
inline constexpr int64_t Chat_LostFortress = 10;
inline constexpr int64_t Chat_LuckDraw_Faicaile6666 = 11;
inline constexpr int64_t Chat_MonsterPoint = 12;
inline constexpr int64_t Chat_Notice = 13;
inline constexpr int64_t Chat_Out = 14;
inline constexpr int64_t Chat_Quit = 15;
inline constexpr int64_t Chat_RedPack = 136;
inline constexpr int64_t Chat_system_RedPack = 138;
inline constexpr int64_t Chat_Throne_Begin = 18;
inline constexpr int64_t Chat_Throne_King_Login = 19;
inline constexpr int64_t Chat_Throne_NPC_Begin_Attack = 20;
inline constexpr int64_t Chat_Throne_NPC_Begin_Refresh = 21;
inline constexpr int64_t Chat_Throne_Win_NPC = 22;
inline constexpr int64_t Chat_Throne_Winner = 23;
inline constexpr int64_t Chat_TurretAttackMarch = 24;
inline constexpr int64_t Chat_TurretAttackPlayer = 25;
inline constexpr int64_t Chat_TurretBeAttack = 26;
inline constexpr int64_t Chat_TurretDestory = 27;
inline constexpr int64_t CompleteQuest = 28;
inline constexpr int64_t GatherMaterial = 29;
inline constexpr int64_t KillMonster = 30;
inline constexpr int64_t KillSaveGem = 31;
inline constexpr int64_t MergeEquipment = 32;
inline constexpr int64_t MergeGemstone = 33;
inline constexpr int64_t MergeMaterial = 34;
inline constexpr int64_t OpenGem = 35;
inline constexpr int64_t OpenMaterial = 36;
}  // namespace ChatCate

// Provisional numbers: they travel to and from the server and are settled
// with the server protocol.
namespace ChatType {
inline constexpr int64_t COUNTRY_CHAT = 1;
inline constexpr int64_t MARQUEE_CHAT = 2;
inline constexpr int64_t PERSONAL_CHAT = 3;
inline constexpr int64_t SYSTEM_MESSAGE_CHAT = 4;
inline constexpr int64_t UNION_CHAT = 5;
}  // namespace ChatType

}  // namespace varo::WholeDefine
