#pragma once
// A group layer of one side on the battle ground: one block per troop
// entry, each at its category's next cell, registered with the player.
#include <memory>
#include <vector>

#include "app/command/battle/BattleRecordData.h"
#include "app/views/battle/BattleBlock.h"
#include "platform/engine/Node.h"

namespace varo {

class SingleBattleArmy : public plat::Node {
public:
    static std::shared_ptr<SingleBattleArmy> create(plat::Vec2 position, const std::vector<BattleArmyRow>& entries,
                                                    const std::vector<double>& driftDelays, int64_t side, int group);
    const std::vector<std::shared_ptr<BattleBlock>>& blocks() const { return battleBlockTable_; }

private:
    std::vector<std::shared_ptr<BattleBlock>> battleBlockTable_;
};

}  // namespace varo
