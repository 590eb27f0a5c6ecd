#pragma once
// One troop squad on the city square: its picture (and shadow), hovering for
// the aircraft; while a training of its type runs, the work animation over a
// transparent picture. A tap opens the own army overview; the touch goes on
// to the city beneath.
#include <cstdint>
#include <memory>

#include "app/ScreenName.h"
#include "app/views/city/squads/ArmyPosConfig.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Layout.h"

namespace varo {

class CityArmyCell : public plat::ui::Layout {
public:
    using Ptr = std::shared_ptr<CityArmyCell>;
    static constexpr int kAnimationTag = 1000;
    static constexpr int kPictureZ = 2;
    static constexpr float kShadowY = 45;
    static constexpr float kHover = 5;
    static constexpr double kHoverStep = 0.5;
    // The screen a tap opens, and the class name it stands under on the stack.
    static constexpr DeclaredScreen kArmyOverview = VARO_SCREEN("ArmyDetailsControll");

    static Ptr create(const ArmyPosConfig::Row& row);
    explicit CityArmyCell(ArmyPosConfig::Row row);

    // The idle movement: the aircraft hover, the others stand.
    void playNormalAnimation(int64_t troopType);
    // The work animation of a type with one; else nothing.
    void playAnimation(int64_t troopType);
    // Back to the look as made.
    void stopAnimation();

    const ArmyPosConfig::Row& row() const { return row_; }
    plat::Sprite* picture() const { return picture_.get(); }
    plat::Sprite* shadow() const { return shadow_.get(); }
    // The work animation's sprite, or null while the squad stands.
    plat::Sprite* workSprite() const;
    bool working() const { return workSprite() != nullptr; }

    // The tap: the army overview unless it is on top of the stack already.
    static void openArmyOverview();

private:
    void buildLook();

    ArmyPosConfig::Row row_;
    plat::Sprite::Ptr picture_;
    plat::Sprite::Ptr shadow_;
};

}  // namespace varo
