#pragma once
// The replay player: plays the steps of the record the replay model has
// prepared, at the pace of the blocks' animations. It has no clock of its
// own: the first block of a step's lead troop asks it for the next step
// once its animation is through (`nextStepAfter`). Every pending call
// carries the player's generation, which each reset moves on, so that no
// call of a finished record or battle plays into the next one.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "app/Manager.h"
#include "app/models/battle/BattleBlockItf.h"
#include "platform/core/Subscription.h"

namespace varo {

class RoundMgr : public Manager {
public:
    explicit RoundMgr(const plat::Record& properties) : Manager(properties) {}
    using Step = std::vector<BattleAction>;

    void Start();
    void Refresh() override;
    void AddAtkBlock(const std::vector<BattleBlockPtr>& blocks);
    void AddDefBlock(const std::vector<BattleBlockPtr>& blocks);
    void HandleARoundData();
    void prepareRunAction(const Step& step);
    std::vector<BattleBlockPtr> GetAtkSingleBlockByIDAndArmyCate(int64_t troopID, int64_t side) const;
    // The block that reported its death leaves the screen and its list.
    void blockDead(const BattleBlockItf* block);
    const std::vector<int64_t>& getCurAttackFeijiID() const { return curAttackFeijiID; }

    // A block's next-step callback: HandleARoundData after `delay`.
    void nextStepAfter(double delay);
    // A block's death callback: blockDead after `delay`, then the next step
    // when asked.
    void blockDeadAfter(const BattleBlockItf* block, double delay, bool nextStep);

    const std::vector<BattleBlockPtr>& atkBlocks() const { return atkBlock; }
    const std::vector<BattleBlockPtr>& defBlocks() const { return defBlock; }
    // The losses of a step as they are spread over its troops' blocks.
    static void ResetARoundData(Step& step, std::vector<int64_t>& siegeTargetCates);

private:
    void ActionPrepare_(const Step& step);
    void RunAction_(const BattleAction& action, bool nextStep, bool attackOnce);
    void after_(double delay, std::function<void()> fn);
    bool hitBack_() const;

    std::vector<std::vector<Step>> allRoundData;
    size_t curRoundNum = 0;  // 0: before the first round
    std::vector<Step> curRoundRecord;
    size_t curRoundActionNum = 1;
    std::vector<BattleBlockPtr> atkBlock, defBlock;
    std::vector<int64_t> curRoundActionCate;
    std::vector<int64_t> curAttackFeijiID;
    bool isNeedMoveToGroundTroop = false;
    uint64_t generation_ = 0;
    plat::Subscriptions pending_;
};

}  // namespace varo
