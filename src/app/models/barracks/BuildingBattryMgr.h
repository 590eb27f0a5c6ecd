#pragma once
// The city's turrets and its locked building areas. Until its feature is built only the
// manager, registered under its name, and its reset exist.
#include "app/component/ModuleEvent.h"
#include "app/models/Manager.h"

namespace varo {

class BuildingBattryMgr : public Manager, public WithModuleEvent {
public:
    explicit BuildingBattryMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {}
};

}  // namespace varo
