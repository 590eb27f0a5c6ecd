#pragma once
// The chests and the month VIP. Until its feature is built only the
// manager, registered under its name, and its reset exist.
#include "app/component/ModuleEvent.h"
#include "app/models/Manager.h"

namespace varo {

class ChestsMgr : public Manager, public WithModuleEvent {
public:
    explicit ChestsMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {}
};

}  // namespace varo
