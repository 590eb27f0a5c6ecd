#include "app/views/city/building/BatteryTreatViewLayer.h"

#include "app/config/ltable/BatteryLT.h"
#include "app/models/troops/BuildingBatteryItem.h"

namespace varo {

BuildingsLayer::Ptr BatteryTreatViewLayer::create(const BuildingViewRecord& record) {
    return plat::makeNode<BatteryTreatViewLayer>(record);
}

void BatteryTreatViewLayer::playAnimation() {
    BuildingsLayer::playAnimation();
    setAnimation();
}

void BatteryTreatViewLayer::setAnimation() {
    stopIdleAnimation();
    auto* turret = dynamic_cast<BuildingBatteryItem*>(buildingData());
    if (!turret) return;
    const int64_t current = turret->batteryData().buildHp;
    const auto max = BatteryLT::getHp(buildID(), turret->level());
    // A level without a row in the turret table (level 0) has nothing to
    // compare with: the turret counts as whole.
    if (max && double(current) < *max)
        makeBubble("#icon_treat.png", 0.5f);
    else
        makeBubble("#icon_idle.png", 1.f);
}

}  // namespace varo
