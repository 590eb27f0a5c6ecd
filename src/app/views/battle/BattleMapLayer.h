#pragma once
// The battlefield: an endlessly scrolling ground in two halves (the
// attacker's masked half below, the defender's above), the group layers
// of both sides, the slide of the defender's side to its city defences and
// back, the screen shake and the bombing runs.
#include <memory>
#include <vector>

#include "app/models/battle/BattleBlockItf.h"
#include "app/views/battle/SingleBattleArmy.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Sprite.h"

namespace varo {

class BattleMapLayer : public plat::Node, public BattleGroundItf {
    friend plat::NodeMaker;

public:
    static constexpr int kDefChenFangTag = 599;
    static constexpr int kDefNormalTag = 499;
    static std::shared_ptr<BattleMapLayer> create();

    void CreateAtkArmyLayer();
    void CreateDefArmyLayer();
    void BattleGroundMove(int64_t troopCate, std::vector<BattleAction> step) override;
    void startShakeScreen();
    void addAtkBeFeijiAttack();
    void addDefBeFeijiAttack();
    void removeUpdate();
    // One step of the scroll (the timer's work).
    void scrollStep();

    plat::Node* upLayer() const { return up_; }
    plat::Node* downLayer() const { return down_; }
    plat::Sprite* tile(int half, int k) const { return tiles_[half][k]; }  // half 0 lower, 1 upper
    bool isMapMoving() const { return isMapMoving_; }
    bool isShaking() const { return isShaking_; }

private:
    void init();

    plat::Node* up_ = nullptr;
    plat::Node* down_ = nullptr;
    plat::Sprite* tiles_[2][2] = {};
    std::vector<std::weak_ptr<plat::Node>> atkGroups_, defGroups_;
    bool isShaking_ = false;
    bool isMapMoving_ = false;
    plat::Subscription mapMoveHandle_;
    plat::Subscriptions listeners_;
};

}  // namespace varo
