#pragma once
// The alliances the client knows and the player's own. At start of play
// only the manager and its server-switch reset exist.
#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"
#include "app/models/Manager.h"

namespace varo {

class AllianceBaseMgr : public Manager, public WithModuleEvent, public WithIDEvent {
public:
    explicit AllianceBaseMgr(const plat::Record& properties)
        : Manager(properties), WithModuleEvent(this), WithIDEvent(this) {}
};

}  // namespace varo
