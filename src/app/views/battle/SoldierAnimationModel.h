#pragma once
// The soldier model: infantry and titans, one body sprite whose frames are
// swapped for moving, attacking and dying.
#include <memory>

#include "app/views/battle/BattleUnitModel.h"
#include "app/views/battle/TroopModelDefine.h"

namespace varo {

class SoldierAnimationModel : public BattleUnitModel {
    friend plat::NodeMaker;

public:
    static std::shared_ptr<SoldierAnimationModel> create(int64_t troopID, int64_t side, int64_t maxHp, bool withBar,
                                                         float ax = 0.5f, float ay = 0.5f);
    void toMove() override;
    void toAttack() override;
    void beAttack(int64_t loss) override;
    void toDead() override;
    bool hasBar() const { return hasBar_; }

private:
    void init(int64_t troopID, bool withBar);
    std::vector<std::string> frames(const TroopModelDefine::Part& p) const;

    bool titan_ = false;
    const TroopModelDefine::Row* row_ = nullptr;
    plat::Sprite* body_ = nullptr;
    plat::Node* shadow_ = nullptr;
    plat::Node* barLayer_ = nullptr;
};

}  // namespace varo
