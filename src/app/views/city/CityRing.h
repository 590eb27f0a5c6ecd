#pragma once
// The fan of round buttons over a tapped building, as the city scene asks
// for it, and the hook through which the ring menu's own class is bound.
// Until one is bound the scene makes a plain fan: one labelled button per
// entry, a tap runs the entry and closes the fan.
#include <functional>
#include <memory>

#include "app/logic/BuildingOpenLogic.h"
#include "app/models/ObjectIdPair.h"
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
    // Run when the ring goes (a button pressed or the ring removed).
    std::function<void()> onClose;
};

using CityRingMaker = std::function<std::shared_ptr<CityRing>(CityRingRequest request)>;

std::shared_ptr<CityRing> makeCityRing(CityRingRequest request);
plat::Subscription bindCityRingMaker(CityRingMaker maker);

}  // namespace varo
