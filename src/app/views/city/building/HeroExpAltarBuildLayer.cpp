/*
 * Swaps the altar's hero bubble with the speed layer of the base class. Starting the animation or
 * removing the speed layer adds the bubble, and setting the speed layer removes it. The overrides
 * call the base class first, so addShakeHeadIcon checks speedLayer() after the base has done its
 * part.
 */
#include "app/views/city/building/HeroExpAltarBuildLayer.h"

#include "app/controllers/BuildingOpeners.h"

namespace varo {

BuildingsLayer::Ptr HeroExpAltarBuildLayer::create(const BuildingViewRecord& record) {
    return plat::makeNode<HeroExpAltarBuildLayer>(record);
}

void HeroExpAltarBuildLayer::addShakeHeadIcon() {
    // Can be reached repeatedly, so an existing bubble is kept and not doubled.
    if (speedLayer() || heroBubble_) return;
    HeadShakeRecord record;
    const plat::Size s = getContentSize();
    record.parentWidth = s.width;
    record.parentHeight = s.height;
    record.buildID = buildID();
    record.privateId = privateID();
    record.icon = kHeroIcon;
    record.btnCallBack = [] {
        navigator().pushViewController(VARO_SCREEN("HeroController"), plat::Record::object(), false);
    };
    heroBubble_ = HeadShakeLayer::create(record);
    heroBubble_->setName("HeroBubble");
    heroBubble_->setAnchorPoint({0.5f, 0.f});
    heroBubble_->setPosition(s.width / 2, s.height / 2 + 30);
    addChild(heroBubble_, 100001);
}

void HeroExpAltarBuildLayer::removeHeroBubble() {
    if (heroBubble_) heroBubble_->removeShakeLayer();
    // An empty pointer is what lets addShakeHeadIcon make a new bubble later.
    heroBubble_.reset();
}

void HeroExpAltarBuildLayer::playAnimation() {
    BuildingsLayer::playAnimation();
    addShakeHeadIcon();
}

void HeroExpAltarBuildLayer::setSpeedLayer() {
    BuildingsLayer::setSpeedLayer();
    removeHeroBubble();
}

void HeroExpAltarBuildLayer::removeSpeedLayer() {
    BuildingsLayer::removeSpeedLayer();
    // While the view is being cleaned up, no new bubble may be hung on it.
    if (!isCleaningUp()) addShakeHeadIcon();
}

void HeroExpAltarBuildLayer::onCleanup() {
    BuildingsLayer::onCleanup();
    heroBubble_.reset();
}

}  // namespace varo
