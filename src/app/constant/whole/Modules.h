#pragma once
// The kinds of module events and the module ids of the guide's steps.
// Values of the members that travel in server messages and data tables are binding.
#include <cstdint>
#include <string_view>

namespace varo::WholeDefine {

// Kinds of module events; texts, compared with the type field of a record.
namespace OperateType {
inline constexpr std::string_view ADD = "ADD";
inline constexpr std::string_view CHANGE = "CHANGE";
inline constexpr std::string_view REMOVE = "REMOVE";
inline constexpr std::string_view REFRESHLIST = "REFRESHLIST";
inline constexpr std::string_view ONCE = "ONCE";
inline constexpr std::string_view LEVELUP = "LEVELUP";
}  // namespace OperateType

// Members whose values the client chooses (distinct within a member), except where a comment names the server, a table
// or another constant.

namespace moduleID {
inline constexpr int64_t module_alliance = 1;
inline constexpr int64_t module_error = 2;
inline constexpr int64_t module_hero = 3;
inline constexpr int64_t module_recharge = 4;
inline constexpr int64_t module_talk = 5;
inline constexpr int64_t module_task = 6;
inline constexpr int64_t module_world = 7;
}  // namespace moduleID

}  // namespace varo::WholeDefine
