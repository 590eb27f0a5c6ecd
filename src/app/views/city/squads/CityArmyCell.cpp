/*
 * Shows one squad in two states, idle or at work. The look is built from the row: a scaled picture
 * and, where the row names one, a shadow. Work adds an animated sprite as a child of the picture
 * and makes the picture itself transparent; stopping throws the picture away and builds a new one,
 * which also drops that child. A tap goes to the army overview.
 */
#include "app/views/city/squads/CityArmyCell.h"

#include "app/constant/whole/Troops.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/UINavigationController.h"
#include "app/widgets/TapHandling.h"
#include "platform/core/Log.h"
#include "platform/engine/AnimationCache.h"
#include "platform/engine/SpriteFrameCache.h"

namespace varo {

CityArmyCell::Ptr CityArmyCell::create(const ArmyPosConfig::Row& row) {
    auto cell = std::make_shared<CityArmyCell>(row);
    cell->buildLook();
    functionCommon::registerWidgetTouchEventListener(
        cell.get(), [](plat::ui::Widget&) { openArmyOverview(); }, functionCommon::TapSound::none());
    // The city beneath gets the touch as well (its drags and taps).
    cell->setSwallowTouches(false);
    return cell;
}

CityArmyCell::CityArmyCell(ArmyPosConfig::Row row) : row_(std::move(row)) { setAnchorPoint({0.5f, 0.5f}); }

// Also used to reset the cell: with the old picture go its work sprite, its zero opacity and its
// running movement.
void CityArmyCell::buildLook() {
    if (picture_) removeChild(picture_.get());
    if (shadow_) removeChild(shadow_.get());
    shadow_.reset();
    picture_ = plat::Sprite::create(row_.icon, row_.iconSize);
    picture_->setScale(row_.scale);
    picture_->setFlippedX(row_.flip);
    const plat::Size natural = picture_->getContentSize();
    // The cell takes the size of the picture as drawn: 220 by 160 at scale 0.5 makes a cell of 110
    // by 80 with the picture centred at {55, 40}.
    const plat::Size size{natural.width * row_.scale, natural.height * row_.scale};
    setContentSize(size);
    picture_->setAnchorPoint({0.5f, 0.5f});
    picture_->setPosition(size.width / 2, size.height / 2);
    addChild(picture_, kPictureZ);
    if (row_.shadow) {
        if (row_.shadowSheet) plat::SpriteFrameCache::shared().addSpriteFramesWithFile(*row_.shadowSheet);
        shadow_ = plat::Sprite::create(*row_.shadow, {60, 24});
        shadow_->setScale(row_.shadowScale);
        shadow_->setFlippedX(row_.flip);
        shadow_->setAnchorPoint({0.5f, 0.5f});
        shadow_->setPosition(size.width / 2, kShadowY);
        addChild(shadow_, kPictureZ);
    }
}

void CityArmyCell::playNormalAnimation(int64_t troopType) {
    if (troopType != WholeDefine::TroopType::Ranged || !picture_) return;
    // Up 5 in half a second and down 5 in the next, so the picture returns to its start each round
    // and does not drift. The movement is on the picture, not the cell, so the shadow stays where
    // it is.
    picture_->runAction(plat::RepeatForever::create(plat::Sequence::create(
        {plat::MoveBy::create(kHoverStep, {0, kHover}), plat::MoveBy::create(kHoverStep, {0, -kHover})})));
}

void CityArmyCell::playAnimation(int64_t troopType) {
    const ArmyPosConfig::ArmyAnimation* anim = ArmyPosConfig::animationOf(troopType);
    if (!anim || !picture_) return;
    // A second start replaces the running work sprite instead of laying another over it.
    picture_->removeChildByTag(kAnimationTag);
    plat::Animation animation;
    animation.frames = plat::numberedFrames(anim->name, 0, anim->count);
    // Without frames the method leaves before the picture is made transparent, so the squad does
    // not disappear.
    if (animation.frames.empty()) return;
    animation.delayPerUnit = 1.0 / anim->count;
    auto sprite = plat::Sprite::create("#" + animation.frames.front());
    const plat::Size size = sprite->getContentSize();
    sprite->setAnchorPoint({0.5f, 0.5f});
    // The table gives the lower-left corner, but the sprite is placed and scaled about its centre:
    // a frame of 40 by 40 at {55, 55} is centred at {75, 75} and grows evenly from there.
    sprite->setPosition(anim->pos.x + size.width / 2, anim->pos.y + size.height / 2);
    sprite->setScale(anim->scale);
    sprite->setFlippedX(anim->flip);
    picture_->addChild(sprite, 0, kAnimationTag);
    sprite->runAction(plat::RepeatForever::create(plat::Animate::create(std::move(animation))));
    // Done last, once the work sprite stands in for the picture. The sprite is a child of the
    // picture, so hovering aircraft go on hovering while they work.
    picture_->setOpacity(0);
}

void CityArmyCell::stopAnimation() {
    buildLook();
    // The hover ran on the picture just discarded, so it has to be started on the new one.
    playNormalAnimation(row_.troopType);
}

plat::Sprite* CityArmyCell::workSprite() const {
    return picture_ ? dynamic_cast<plat::Sprite*>(picture_->getChildByTag(kAnimationTag)) : nullptr;
}

void CityArmyCell::openArmyOverview() {
    auto stack = gNavigationController();
    // Keeps repeated taps from stacking the same screen. Where there is no stack or no top screen,
    // the overview is pushed.
    if (stack && stack->topViewController() && stack->topViewController()->screenName() == kArmyOverview.name) {
        plat::logInfof("CityArmyCell: the army overview is on top already");
        return;
    }
    navigator().pushViewController(kArmyOverview, plat::Record::object(), false);
}

}  // namespace varo
