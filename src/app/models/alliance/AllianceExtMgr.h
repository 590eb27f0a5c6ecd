#pragma once
// The alliance's shop, help, gift, message and battle lists. At start of
// play only the manager and its server-switch reset exist.
#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"
#include "app/models/Manager.h"

namespace varo {

class AllianceExtMgr : public Manager, public WithModuleEvent, public WithIDEvent {
public:
    explicit AllianceExtMgr(const plat::Record& properties)
        : Manager(properties), WithModuleEvent(this), WithIDEvent(this) {}

    // The seconds left of the science donation cool-down: 0 until the
    // science list starts one (not kept yet).
    int64_t getAllianceTechTimer() const { return 0; }
};

}  // namespace varo
