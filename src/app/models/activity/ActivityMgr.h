#pragma once
// Timed player and alliance events. At start of play only the manager and
// its server-switch reset exist.
#include "app/Manager.h"
#include "app/component/ModuleEvent.h"

namespace varo {

class ActivityMgr : public Manager, public WithModuleEvent {
public:
    explicit ActivityMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {}
};

}  // namespace varo
