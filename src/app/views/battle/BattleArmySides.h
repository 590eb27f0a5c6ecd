#pragma once
// Each side's layer above the ground with its panel: the hero picture, the
// health bar with the troops left as current and maximum, and on the
// attacker's panel the skip button. The attacker's is MyBattleArmyLayer
// with MyBattleInfoLayer ("warPlayerInfoDown.json", bottom left), the
// defender's EnemyBattleArmyLayer with EnemyBattleInfoLayer
// ("warProInfoUp.json", top right). Both last the whole battle, so a panel
// runs across its records.
#include <cstdint>
#include <memory>

#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace varo {

class BattleInfoLayer : public plat::Node {
public:
    static std::shared_ptr<BattleInfoLayer> create(int64_t side);
    void setHP(int64_t bloodNum);
    int64_t maxHP() const { return MaxHP_; }
    int64_t curHp() const { return curHp_; }
    plat::Node* bar() const { return hp_; }
    plat::Node* label() const { return label_; }
    plat::Node* quickBtn() const { return quick_; }
    void Remove() { listener_.cancel(); }

private:
    void show_();
    int64_t side_ = 0;
    int64_t MaxHP_ = 0, curHp_ = 0;
    plat::Node* hp_ = nullptr;
    plat::Node* label_ = nullptr;
    plat::Node* quick_ = nullptr;
    plat::Subscription listener_;
};

class BattleArmyLayer : public plat::Node {
public:
    static std::shared_ptr<BattleArmyLayer> create(int64_t side);
    BattleInfoLayer* panel() const { return panel_.get(); }
    void Cleanup();

private:
    std::shared_ptr<BattleInfoLayer> panel_;
    plat::Subscription listener_;
};

}  // namespace varo
