#pragma once
// The "go" of a limited-challenge task: an action that takes the player to
// where the task's goal can be worked on (a building to raise, a troop to
// train, the world map, a research category, a campaign chapter).
#include <cstdint>
#include <functional>
#include <optional>

namespace varo::TaskLT {

using GoAction = std::function<void()>;

// Nothing when the task is unknown or its goal kind has no go action.
std::optional<GoAction> GetLimitedChallengeTask(int64_t taskID);

// The building that trains a troop (barracks, armoured base, airport, the
// wall for traps); nothing for a troop of no group.
std::optional<int64_t> arsenalOf(int64_t troopID);

}  // namespace varo::TaskLT
