#pragma once
// The sound keys.
// Values of the members that travel in server messages and data tables are binding.
#include <cstdint>
#include <string_view>

namespace varo::WholeDefine {

// Members whose values the client chooses (distinct within a member), except where a comment names the server, a table
// or another constant.

// Sound keys: the effect file is the key followed by ".mp3".
namespace Sound {
inline constexpr std::string_view AttackSound = "attacksound";
inline constexpr std::string_view BUILD = "build";
inline constexpr std::string_view BUILD_DESTROY = "build_destroy";
inline constexpr std::string_view BUILDING_UPGRADE = "building_upgrade";
inline constexpr std::string_view BURNING = "burning";
inline constexpr std::string_view BUTTON_COMMON = "button_common";
inline constexpr std::string_view ButtonSlider = "buttonslider";
inline constexpr std::string_view ClaimPrize = "claimprize";
inline constexpr std::string_view DieBurst = "dieburst";
inline constexpr std::string_view EQUIP_GEMS = "equip_gems";
inline constexpr std::string_view EXPEDITION = "expedition";
inline constexpr std::string_view headmanLogin = "headmanlogin";
inline constexpr std::string_view LevelUp = "levelup";
inline constexpr std::string_view Lose = "lose";
inline constexpr std::string_view Mail = "mail";
inline constexpr std::string_view NULL_ = "null";
inline constexpr std::string_view Perfect = "perfect";
inline constexpr std::string_view PUT_BAG = "put_bag";
inline constexpr std::string_view putstar = "putstar";
inline constexpr std::string_view RouletteBegin = "roulettebegin";
inline constexpr std::string_view RouletteEnd = "rouletteend";
inline constexpr std::string_view TimeisMoney = "timeismoney";
inline constexpr std::string_view TimeOver = "timeover";
inline constexpr std::string_view turretAttack = "turretattack";
inline constexpr std::string_view Victory = "victory";
}  // namespace Sound

}  // namespace varo::WholeDefine
