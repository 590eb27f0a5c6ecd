#pragma once
// Other players, their cities and the requests pending by player id. The
// cache comes with the player profile; at start of play only the manager
// and its reset exist.
#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"
#include "app/models/Manager.h"

namespace varo {

class OtherMgr : public Manager, public WithModuleEvent, public WithIDEvent {
public:
    explicit OtherMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this), WithIDEvent(this) {}
};

}  // namespace varo
