#pragma once
// A unit model: the drawn figure of one troop type on one side of a
// replayed battle, which its block tells to move, attack, take a loss and
// die. All its timing is carried by actions on its own sprites, so that
// removing it stops everything pending.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"

namespace varo {

class BattleUnitModel : public plat::Node {
public:
    virtual void toMove() = 0;
    virtual void toAttack() = 0;
    virtual void beAttack(int64_t loss) = 0;
    virtual void toDead() = 0;

    int64_t modelID() const { return modelID_; }
    int64_t leftCount() const { return leftCount_; }
    // The red bar's horizontal scale once its move ends (40 = full, 0 when
    // the maximum is 0).
    float barScaleTarget() const { return barTarget_; }
    plat::Label* damageNumber() const { return damage_; }
    plat::Sprite* redBar() const { return red_; }

protected:
    // Loads the sheet and tells the root layer its name.
    static void loadSheet(const std::string& ownName, const std::string& sheet);
    // The health bar: background, red bar, divider, at (x, y) (the red bar 20 left).
    void addBar(plat::Node& holder, float x, float y, int z);
    // Lowers the bar and shows the damage number when none is shown.
    void showLoss(int64_t loss, plat::Vec2 numberAt, double step);
    void flash(double time);

    int64_t modelID_ = 0;
    int64_t side_ = 0;
    std::string dir_;
    int64_t maxHp_ = 0;
    int64_t leftCount_ = 0;
    plat::Vec2 anchor_{0.5f, 0.5f};
    bool hasBar_ = false;
    plat::Sprite* red_ = nullptr;
    std::vector<plat::Node*> barParts_;
    plat::Label* damage_ = nullptr;
    float barTarget_ = 40;
    std::vector<std::pair<plat::Sprite*, std::string>> flashList_;
};

// A frame-sequence part's frames: "<prefix>_000.png" and on.
std::vector<std::string> partFrames(const std::string& prefix, int count, bool twoDigits = false);

}  // namespace varo
