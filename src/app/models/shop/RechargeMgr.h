#pragma once
// Purchases: the recharge list and the month cards. Until its feature is built only the
// manager, registered under its name, and its reset exist.
#include "app/component/ModuleEvent.h"
#include "app/models/Manager.h"

namespace varo {

class RechargeMgr : public Manager, public WithModuleEvent {
public:
    explicit RechargeMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {}
};

}  // namespace varo
