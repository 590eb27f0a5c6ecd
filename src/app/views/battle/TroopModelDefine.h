#pragma once
// The art of each unit model by model id: the frame-sequence parts of a
// vehicle or a soldier, the drawing order of a vehicle's parts per side,
// and the shadow and move-effect switches. The rows stand for the troops
// the troop table lists, the titan and the fallback models.
#include <cstdint>
#include <optional>
#include <string>

namespace varo::TroopModelDefine {

struct Part {
    std::string nameSuffix;
    int framesNum = 0;
    bool isComponent = false;
};
struct Order {
    int move = 10, attack = 40, attackEffect = 30, dead = 20, moveEffect = 80;
};
struct Row {
    std::optional<Part> model, move, move1, moveEffect, attack, attackEffect, dead;
    Order order_up, order_down;
    bool isNeedShadow = true;
    bool isNeedMoveEffect = true;
};

inline constexpr int64_t kSoldierFallback = 82001;
inline constexpr int64_t kTrapFallback = 86000;
inline constexpr int64_t kTitan = 24000;

const Row* find(int64_t modelID);
// The model id to draw a troop with: the id an elite troop's icon names,
// when the table has a row for it; else the troop's own id with a row; else
// the fallback of its kind (soldier, trap, titan).
int64_t modelIdFor(int64_t troopID, bool soldier, std::optional<int64_t> cate);

}  // namespace varo::TroopModelDefine
