#pragma once
// The fan of round buttons over a tapped building, as the city scene asks
// for it, and the hook through which another maker may be bound (tests);
// without one the scene makes the ring menu's SlideSplitButton.
#include <functional>
#include <memory>

#include "app/command/ObjectIdPair.h"
#include "app/controllers/BuildingOpenLogic.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace varo {

class CityRing {
public:
    // Which button a ring lights when it opens.
    static constexpr int Upgrade = 1;
    static constexpr int Building = 2;

    virtual ~CityRing() = default;
    virtual plat::Node::Ptr node() = 0;
    virtual void setUpgradeBtnLight() = 0;
    virtual void setOpenBtnLight() = 0;
};

struct CityRingRequest {
    BuildingOpenLogic::FunctionList entries;
    ObjectIdPair building;
    // Run when a button of the ring has been pressed.
    std::function<void()> onClose;
    // Switches every building's glow off, when the ring goes.
    std::function<void()> stopLight;
};

using CityRingMaker = std::function<std::shared_ptr<CityRing>(CityRingRequest request)>;

std::shared_ptr<CityRing> makeCityRing(CityRingRequest request);
plat::Subscription bindCityRingMaker(CityRingMaker maker);

}  // namespace varo
