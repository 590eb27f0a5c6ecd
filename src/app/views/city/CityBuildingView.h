#pragma once
// What the city scene asks of the view of one building on its slot, and the
// hook through which a maker of views may be bound. Without one the scene
// makes each view through the building layer factory (CityBuildsLayerFactory).
#include <functional>
#include <memory>

#include "app/views/city/building/BuildingsLayer.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace varo {

class CityBuildingView {
public:
    virtual ~CityBuildingView() = default;
    // The node that stands on the slot.
    virtual plat::Node::Ptr node() = 0;
    // Re-reads the building from the current city and moves its state.
    virtual void changeState() = 0;
    // Plays the removal and takes the view off the scene.
    virtual void eventDestroy() = 0;
    virtual void eventFire() = 0;
    virtual void eventReset() = 0;
    virtual void setNameVisible(bool visible) = 0;
    virtual void buildingHighLight() = 0;
    virtual void startFadeAction() = 0;
    virtual void stopFadeAction() = 0;
    virtual void addEvent() = 0;
    virtual void removeEvent() = 0;
};

using BuildingViewMaker = std::function<std::shared_ptr<CityBuildingView>(const BuildingViewRecord&)>;

// The maker bound now; else the view of the building layer factory.
std::shared_ptr<CityBuildingView> makeBuildingView(const BuildingViewRecord& record);
// Binds a maker until the handle ends (a later one goes first).
plat::Subscription bindBuildingViewMaker(BuildingViewMaker maker);

}  // namespace varo
