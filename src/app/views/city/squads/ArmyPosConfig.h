#pragma once
// The fixed table of the troop squads on the city square: per troop type
// the squads (place, picture, shadow) and the work animation that plays
// while a training queue of the type runs.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Geometry.h"

namespace varo::ArmyPosConfig {

struct Row {
    int64_t troopType = 0;
    int number = 0;       // from 1 within the type
    plat::Vec2 army_pos;  // on the city's content node
    float scale = 1;
    std::string icon;
    bool flip = false;
    std::optional<std::string> shadow;
    float shadowScale = 1;
    // The picture's size where its image is missing.
    plat::Size iconSize;
    // The sheet that holds a shadow asked as a frame ("#..."), loaded first.
    std::optional<std::string> shadowSheet;
    // "2701": the troop type, then the row number.
    std::string key() const { return std::to_string(troopType) + std::to_string(number); }
};

struct ArmyAnimation {
    std::string name;  // frame pattern with a two-digit number
    int count = 0;     // frames from 0; one pass a second
    plat::Vec2 pos;    // the unscaled lower-left corner on the picture
    float scale = 1;
    bool flip = false;
};

// In the order the squads are made: 270, 271, 272, 274.
const std::vector<int64_t>& troopTypes();
const std::vector<Row>& rowsOf(int64_t troopType);
// Nothing for a type without a work animation (the infantry).
const ArmyAnimation* animationOf(int64_t troopType);
// The squad key a training queue type drives ("2711" for the armoured
// troops' queue), or nothing.
struct QueueSquad {
    std::string key;
    int64_t troopType = 0;
};
std::optional<QueueSquad> squadOfQueue(int64_t queueType);
// The three queue types that drive a squad, in order.
const std::vector<int64_t>& squadQueueTypes();

}  // namespace varo::ArmyPosConfig
