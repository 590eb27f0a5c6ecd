#pragma once
// The hero altar's view: a building view that shows the hero bubble
// (opening the hero screen) whenever the altar is idle, and the
// construction bubble instead while it is built, upgraded or demolished.
#include "app/views/city/building/BuildingsLayer.h"
#include "app/views/city/building/HeadShakeLayer.h"

namespace varo {

class HeroExpAltarBuildLayer : public BuildingsLayer {
public:
    friend plat::NodeMaker;
    static Ptr create(const BuildingViewRecord& record);
    static constexpr const char* kHeroIcon = "#avatar_10003.png";
    plat::Node* heroBubble() const { return heroBubble_.get(); }

protected:
    HeroExpAltarBuildLayer() = default;
    void playAnimation() override;
    void setSpeedLayer() override;
    void removeSpeedLayer() override;
    void onCleanup() override;

private:
    void addShakeHeadIcon();
    void removeHeroBubble();

    HeadShakeLayer::Ptr heroBubble_;
};

}  // namespace varo
