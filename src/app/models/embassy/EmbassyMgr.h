#pragma once
// The embassy: the allies stationed in the city. Until its feature is built only the
// manager, registered under its name, and its reset exist.
#include "app/Manager.h"
#include "app/component/ModuleEvent.h"

namespace varo {

class EmbassyMgr : public Manager, public WithModuleEvent {
public:
    explicit EmbassyMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {}
};

}  // namespace varo
