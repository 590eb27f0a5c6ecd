#pragma once
// The vehicle model: tanks, aircraft, city defences (and any category that
// is neither infantry nor titan): body, moving parts, move effect, attack
// part, fire effect, crater, shadow, track marks and health bar.
#include <memory>

#include "app/views/battle/BattleUnitModel.h"
#include "app/views/battle/TroopModelDefine.h"

namespace varo {

class BattleAnimationModel : public BattleUnitModel {
    friend plat::NodeMaker;

public:
    static std::shared_ptr<BattleAnimationModel> create(int64_t troopID, int64_t side, int64_t maxHp, float ax = 0.5f,
                                                        float ay = 0.5f);
    void toMove() override;
    void toAttack() override;
    void beAttack(int64_t loss) override;
    void toDead() override;
    int64_t cate() const { return cate_; }
    plat::Sprite* body() const { return body_; }
    // The health bar's gap over the body's top.
    static constexpr float kBarGap = 8;

private:
    void init(int64_t troopID);
    plat::Sprite* part(const std::optional<TroopModelDefine::Part>& p, const std::string& prefix, int z,
                       bool twoDigits = false);
    std::string framePrefix(const TroopModelDefine::Part& p) const;

    int64_t cate_ = 0;
    const TroopModelDefine::Row* row_ = nullptr;
    TroopModelDefine::Order order_;
    plat::Sprite *body_ = nullptr, *move_ = nullptr, *move1_ = nullptr, *moveEffect_ = nullptr, *attack_ = nullptr,
                 *fire_ = nullptr, *crater_ = nullptr, *shadow_ = nullptr;
};

}  // namespace varo
