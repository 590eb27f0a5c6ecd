#pragma once
// The states and kinds of quests, the newcomer ladders and the secretary's entries.
// Values of the members that travel in server messages and data tables are binding.
#include <cstdint>

namespace varo::WholeDefine {

namespace TaskStates {
inline constexpr int64_t Waitting = 0;
inline constexpr int64_t CanStart = 1;
inline constexpr int64_t Starting = 2;
inline constexpr int64_t Collect = 3;
inline constexpr int64_t AutoComplete = 4;
}  // namespace TaskStates

namespace EmpireTaskStates {
inline constexpr int64_t PendingQuest = 0;
inline constexpr int64_t FinishQuest = 1;
inline constexpr int64_t ClaimQuest = 2;
inline constexpr int64_t Expired = 3;
inline constexpr int64_t LockQuest = 4;
}  // namespace EmpireTaskStates

namespace EmpireTaskKinds {
inline constexpr int64_t construction = 0;
inline constexpr int64_t technology = 1;
inline constexpr int64_t collection = 2;
inline constexpr int64_t fight = 3;
}  // namespace EmpireTaskKinds

namespace TaskClass {
inline constexpr int64_t KILL_MONSTER = 0;
inline constexpr int64_t COLLECT_GOOD = 1;
inline constexpr int64_t FINISH_COUNT = 2;
inline constexpr int64_t EVENT_LEVEL = 3;
inline constexpr int64_t EVENT_UNLOCK = 4;
inline constexpr int64_t PICK_RES = 5;
inline constexpr int64_t GRAB_RES = 6;
inline constexpr int64_t CURE_ARMY = 7;
inline constexpr int64_t PRODUCE_ARMY = 8;
inline constexpr int64_t PRODUCE_TRAP = 9;
inline constexpr int64_t KILL_ARMY = 10;
inline constexpr int64_t BUILDING_COUNT = 11;
}  // namespace TaskClass

// Members whose values the client chooses (distinct within a member), except where a comment names the server, a table
// or another constant.

// The kinds of the newcomer ladders: the Type column of their goal rows.
namespace NewPlayerAct {
inline constexpr int64_t EVENT_LOGIN = 1;
inline constexpr int64_t EVENT_CITY = 2;
inline constexpr int64_t EVENT_MONEY = 3;
inline constexpr int64_t EVENT_POW = 4;
inline constexpr int64_t EVENT_ZONE = 5;
}  // namespace NewPlayerAct

namespace todoCate {
inline constexpr int64_t activity = 1;
inline constexpr int64_t barrack = 2;
inline constexpr int64_t build = 3;
inline constexpr int64_t defence = 4;
inline constexpr int64_t defense = 5;
inline constexpr int64_t eliminate = 6;
inline constexpr int64_t exploitation = 7;
inline constexpr int64_t hospital = 8;
inline constexpr int64_t joinAlliance = 9;
inline constexpr int64_t limitChallenge = 10;
inline constexpr int64_t lottery = 11;
inline constexpr int64_t mail = 12;
inline constexpr int64_t march = 13;
inline constexpr int64_t reward = 14;
inline constexpr int64_t tech = 15;
}  // namespace todoCate

}  // namespace varo::WholeDefine
