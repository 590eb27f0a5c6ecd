#pragma once
// The view of a city turret: a building view whose idle look ends with the
// idle bubble while the turret stands at full hit points and the heal
// bubble while it is damaged; it follows every push of the turret, since
// the hit points come with them.
#include "app/views/city/building/BuildingsLayer.h"

namespace varo {

class BatteryTreatViewLayer : public BuildingsLayer {
public:
    friend plat::NodeMaker;
    static Ptr create(const BuildingViewRecord& record);
    // The turret's bubble for its current and maximum hit points.
    void setAnimation();

protected:
    BatteryTreatViewLayer() = default;
    void playAnimation() override;
    void onUnchanged_() override { setAnimation(); }
};

}  // namespace varo
