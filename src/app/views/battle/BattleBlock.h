#pragma once
// One troop entry of a group layer at its cell: one to three unit models
// that attack, take losses and die as the replay player asks, each after
// the block's stagger; the block the player names also asks for the next
// step when its animation is through.
#include <memory>
#include <vector>

#include "app/models/battle/BattleBlockItf.h"
#include "app/views/battle/BattleUnitModel.h"
#include "platform/core/Subscription.h"

namespace varo {

class BattleBlock : public BattleBlockItf, public std::enable_shared_from_this<BattleBlock> {
public:
    struct Params {
        int64_t cell = 1, troopID = 0, count = 0, side = 0;
        double driftDelay = 0.5;
        plat::Vec2 pos, apos{0.5f, 0.5f};
        float modelScale = 1;
    };
    explicit BattleBlock(const Params& p);
    ~BattleBlock() override;

    plat::Node::Ptr createBlock();
    void RandMove();
    void ToAttack(bool nextStep, bool attackOnce, bool hitBack) override;
    void ToBlood(int64_t loss, bool nextStep) override;
    void ToDead(bool nextStep) override;
    void Remove() override;
    bool GetBlockIsDead() const override { return isDead; }
    int64_t GetID() const override { return p_.troopID; }
    int64_t GetCate() const override { return cate_; }
    int64_t GetArmyCate() const override { return p_.side; }
    int64_t GetCellIndex() const override { return p_.cell; }

    plat::Node* layer() const { return layer_.get(); }
    const std::vector<BattleUnitModel*>& models() const { return allNode_; }
    double stagger() const { return actionDelayTime_; }

private:
    void attackNow_(bool nextStep, bool attackOnce, bool hitBack);
    void sound_(const std::string& key) const;

    Params p_;
    int64_t cate_ = 0;
    int showNum_ = 1;
    double actionDelayTime_ = 0;
    bool isDead = false;
    plat::Node::Ptr layer_;
    std::vector<BattleUnitModel*> allNode_;
    // Every pending stagger: two actions of one step each keep their own.
    plat::Subscriptions staggers_;
    plat::Subscription driftStart_;
    plat::Subscriptions later_;  // effects that go with the layer
};

}  // namespace varo
