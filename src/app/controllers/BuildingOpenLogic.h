#pragma once
// The fan of round buttons that a tap on a building opens in the city:
// per building type, which buttons it holds, in which order, with which
// icon and kind, what the building-specific buttons open, and the small
// countdown a button shows while the building's work queue runs.
//
// The table is built once; every opening gets its own copy of the type's
// list, so that what the city scene writes into the entries (the actions of
// the tapped building) never reaches the next opening or another building.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Record.h"
#include "platform/engine/Node.h"

namespace plat {
class Label;
}

namespace varo::BuildingOpenLogic {

// Button kinds: what the city scene supplies the action of (1 to 4), or
// which own action the entry runs (5, 7, 8, 9). No entry has collectRes.
inline constexpr int64_t openBuilding = 1;
inline constexpr int64_t upgradeBuilding = 2;
inline constexpr int64_t details = 3;
inline constexpr int64_t cureSolider = 4;
inline constexpr int64_t cityBuff = 5;
inline constexpr int64_t collectRes = 6;
inline constexpr int64_t intensiveTroop = 7;
inline constexpr int64_t cabinet = 8;
inline constexpr int64_t cardList = 9;

// Places of the common entries.
inline constexpr int64_t FIRST = 1;
inline constexpr int64_t Second = 2;
inline constexpr int64_t LAST = 3;

// The countdown of a running work queue drawn on a button: a white label
// over a time background. `refresh` rereads the queue (the fan calls it
// once a second) and hides both at 0 seconds.
struct Countdown {
    plat::Node::Ptr layer;
    std::shared_ptr<plat::Label> label;
    std::function<void()> refresh;
};

// A tap's action, given the entry's param (an empty object when it has none).
using Action = std::function<void(const plat::Record& param)>;

struct Entry {
    std::string iconName;
    std::optional<int64_t> mType;  // absent on entries whose action is wholly their own
    Action callback;
    Action callback1;  // while the icon shows flipImage
    std::optional<plat::Record> param;
    // The countdown of the building's running work, or nothing when none runs.
    std::function<std::optional<Countdown>()> trainProgress;
    bool flip = false;
    std::string flipImage;
    std::function<bool()> checkWorkingFun;
    std::optional<int64_t> sort;
};
using FunctionList = std::vector<Entry>;

// The fan of the type, a copy of its own; nothing for a type without one
// (the city scene then opens the building's home screen directly).
std::optional<FunctionList> getBuildingOpenParam(int64_t type);

// The countdown of the running queue of a type (with a time id: that queue
// alone); nothing when no queue of the type runs.
std::optional<Countdown> queueCountdown(int64_t queueType, std::optional<int64_t> timeID = std::nullopt);

}  // namespace varo::BuildingOpenLogic
