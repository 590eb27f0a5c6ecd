#pragma once
// What the replay player asks of a block on the battle ground and of the
// ground itself; the battle view implements both (the models never include
// screens). A test seam notes what each block starts, with the time.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/command/battle/BattleRecordData.h"

namespace varo {

class BattleBlockItf {
public:
    virtual ~BattleBlockItf() = default;
    virtual void ToAttack(bool nextStep, bool attackOnce, bool hitBack) = 0;
    virtual void ToBlood(int64_t loss, bool nextStep) = 0;
    virtual void ToDead(bool nextStep) = 0;
    virtual void Remove() = 0;
    virtual bool GetBlockIsDead() const = 0;
    virtual int64_t GetID() const = 0;
    virtual int64_t GetCate() const = 0;
    virtual int64_t GetArmyCate() const = 0;
    virtual int64_t GetCellIndex() const = 0;
};
using BattleBlockPtr = std::shared_ptr<BattleBlockItf>;

// The ground's slide of the defender's side; it hands the step back to the
// player exactly once.
class BattleGroundItf {
public:
    virtual ~BattleGroundItf() = default;
    virtual void BattleGroundMove(int64_t troopCate, std::vector<BattleAction> step) = 0;
};

namespace BattleTrace {
// What a block or the view starts ("attack", "loss", "death", "VS", ...),
// with the block's side, cell and troop (0 for the view's own).
using Fn = std::function<void(std::string_view what, int64_t side, int64_t cell, int64_t troopID)>;
void set(Fn fn);
void note(std::string_view what, int64_t side = 0, int64_t cell = 0, int64_t troopID = 0);
}  // namespace BattleTrace

}  // namespace varo
