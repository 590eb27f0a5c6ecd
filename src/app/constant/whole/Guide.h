/*
 * Gives tutorial steps fixed integer ids and declares the functions that get from a text key to
 * such an id. Where a step depends on run-time numbers, a caller first builds the key with
 * alliancePayGuideKey or secretaryGuideKey, then hands the text to guideIdByKey, which yields the
 * id or an empty optional. Code that knows its step in advance can use the constant directly. The
 * constants hold no state; what has to stay in step is the set of names here, the keys the two
 * builders produce and the keys the lookup accepts.
 */
#pragma once
// The tutorial steps and the keys they are looked up by.
// Values of the members that travel in server messages and data tables are binding.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varo::WholeDefine {

// Members whose values the client chooses (distinct within a member), except where a comment names the server, a table
// or another constant.

// Tutorial step ids, looked up by key (see guideIdByKey).
// Provisional numbers: they travel to and from the server and are settled
// with the server protocol.
namespace guideID {
// The numbers follow the alphabetical order of the names, ignoring case, not the order in which
// steps are played. Comparing two ids with < therefore says nothing about progress. Slotting a new
// name into its alphabetical place would shift the ids after it and change what the exchanged
// numbers mean.
inline constexpr int64_t op_Accelerate = 1;
inline constexpr int64_t op_AddSkill = 2;
inline constexpr int64_t op_Alliance = 3;
// In this block the id is the task id minus 63996: 64000 gives 4 and 64019 gives 23. The block has
// to stay consecutive for that to hold.
inline constexpr int64_t op_alliancePay_64000 = 4;
inline constexpr int64_t op_alliancePay_64001 = 5;
inline constexpr int64_t op_alliancePay_64002 = 6;
inline constexpr int64_t op_alliancePay_64003 = 7;
inline constexpr int64_t op_alliancePay_64004 = 8;
inline constexpr int64_t op_alliancePay_64005 = 9;
inline constexpr int64_t op_alliancePay_64006 = 10;
inline constexpr int64_t op_alliancePay_64007 = 11;
inline constexpr int64_t op_alliancePay_64008 = 12;
inline constexpr int64_t op_alliancePay_64009 = 13;
inline constexpr int64_t op_alliancePay_64010 = 14;
inline constexpr int64_t op_alliancePay_64011 = 15;
inline constexpr int64_t op_alliancePay_64012 = 16;
inline constexpr int64_t op_alliancePay_64013 = 17;
inline constexpr int64_t op_alliancePay_64014 = 18;
inline constexpr int64_t op_alliancePay_64015 = 19;
inline constexpr int64_t op_alliancePay_64016 = 20;
inline constexpr int64_t op_alliancePay_64017 = 21;
inline constexpr int64_t op_alliancePay_64018 = 22;
inline constexpr int64_t op_alliancePay_64019 = 23;
inline constexpr int64_t op_BuildAcademy = 24;
inline constexpr int64_t op_BuildAirfield = 25;
inline constexpr int64_t op_BuildArmor = 26;
inline constexpr int64_t op_BuildBarrack = 27;
inline constexpr int64_t op_BuildFarm = 28;
inline constexpr int64_t op_BuildForge = 29;
inline constexpr int64_t op_BuildStone = 30;
inline constexpr int64_t op_BuildThirdIn = 31;
inline constexpr int64_t op_ChangeHero = 32;
inline constexpr int64_t op_ChangeName = 33;
inline constexpr int64_t op_CityWall = 34;
inline constexpr int64_t op_Embassy = 35;
inline constexpr int64_t op_EquipCard = 36;
inline constexpr int64_t op_Expedition = 37;
inline constexpr int64_t op_Finish_Guide = 38;
inline constexpr int64_t op_GetGift = 39;
inline constexpr int64_t op_GetMailReward = 40;
inline constexpr int64_t op_Goblin = 41;
inline constexpr int64_t op_Goblin_before = 42;
inline constexpr int64_t op_HeroExpAltar = 43;
inline constexpr int64_t op_HeroExpAltar_Finish = 44;
inline constexpr int64_t op_Institute_Finish = 45;
inline constexpr int64_t op_ItemView = 46;
inline constexpr int64_t op_JoinAlliance = 47;
inline constexpr int64_t op_JoinAlliance_2 = 48;
inline constexpr int64_t op_Loggingfield = 49;
inline constexpr int64_t op_Mail = 50;
inline constexpr int64_t op_Market = 51;
inline constexpr int64_t op_MergeEquip = 52;
inline constexpr int64_t op_MoreBuild = 53;
inline constexpr int64_t op_ProductPlane = 54;
inline constexpr int64_t op_ProductTank = 55;
inline constexpr int64_t op_ProductTroop = 56;
inline constexpr int64_t op_PVE_ClaimReward = 57;
inline constexpr int64_t op_PVE_Equipment = 58;
inline constexpr int64_t op_PVE_Money = 59;
inline constexpr int64_t op_PVE_Tech = 60;
// The five Pve steps show the alphabetical numbering: Five, Four, One, Three, Two are 61 to 65, so
// adding 1 to op_PveOne gives op_PveThree, not op_PveTwo.
inline constexpr int64_t op_PveFive = 61;
inline constexpr int64_t op_PveFour = 62;
inline constexpr int64_t op_PveOne = 63;
inline constexpr int64_t op_PveThree = 64;
inline constexpr int64_t op_PveTwo = 65;
inline constexpr int64_t op_ResearchTechnology = 66;
// The first number in these names runs from 1 to 4 and the second from 1 to 6, giving ids 67 to
// 90. The id is 67 + (first - 1) * 6 + (second - 1); for 3_4 that is 67 + 12 + 3 = 82.
inline constexpr int64_t op_secretary_1_1 = 67;
inline constexpr int64_t op_secretary_1_2 = 68;
inline constexpr int64_t op_secretary_1_3 = 69;
inline constexpr int64_t op_secretary_1_4 = 70;
inline constexpr int64_t op_secretary_1_5 = 71;
inline constexpr int64_t op_secretary_1_6 = 72;
inline constexpr int64_t op_secretary_2_1 = 73;
inline constexpr int64_t op_secretary_2_2 = 74;
inline constexpr int64_t op_secretary_2_3 = 75;
inline constexpr int64_t op_secretary_2_4 = 76;
inline constexpr int64_t op_secretary_2_5 = 77;
inline constexpr int64_t op_secretary_2_6 = 78;
inline constexpr int64_t op_secretary_3_1 = 79;
inline constexpr int64_t op_secretary_3_2 = 80;
inline constexpr int64_t op_secretary_3_3 = 81;
inline constexpr int64_t op_secretary_3_4 = 82;
inline constexpr int64_t op_secretary_3_5 = 83;
inline constexpr int64_t op_secretary_3_6 = 84;
inline constexpr int64_t op_secretary_4_1 = 85;
inline constexpr int64_t op_secretary_4_2 = 86;
inline constexpr int64_t op_secretary_4_3 = 87;
inline constexpr int64_t op_secretary_4_4 = 88;
inline constexpr int64_t op_secretary_4_5 = 89;
inline constexpr int64_t op_secretary_4_6 = 90;
inline constexpr int64_t op_ShowHero = 91;
inline constexpr int64_t op_Smithy_Finish = 92;
inline constexpr int64_t op_soldierLevelUp = 93;
inline constexpr int64_t op_Storehouse = 94;
inline constexpr int64_t op_Taitan = 95;
inline constexpr int64_t op_TaskBtn = 96;
inline constexpr int64_t op_Upgrade_Castle = 97;
inline constexpr int64_t op_UserItem = 98;
inline constexpr int64_t op_Villa_Finish = 99;
inline constexpr int64_t op_WarHalls = 100;
inline constexpr int64_t op_WarHalls_Finish = 101;
// The highest id. The values run from 1 to 102 without gaps or repeats, so 103 is the next free
// number and 0 belongs to no step.
inline constexpr int64_t op_Welcome = 102;
}  // namespace guideID

// guideID keys computed from an alliance activity task id (64000 to 64019)
// and from the secretary screen's button and entry numbers.
std::string alliancePayGuideKey(int64_t taskId);
// Both parameters are int64_t, so swapped arguments still compile. The mix-up can also go
// unnoticed at run time, because 2_3 (75) and 3_2 (80) are both existing steps.
std::string secretaryGuideKey(int64_t button, int64_t entry);
// Test the result before dereferencing it, since an empty optional holds no id. The key is taken
// as a view, so a string returned by one of the builders can be passed straight in: the temporary
// lives until the full expression ends.
std::optional<int64_t> guideIdByKey(std::string_view key);

}  // namespace varo::WholeDefine
