#pragma once
// The cross-server invasion: switches to another game server and back. At
// start of play only the manager exists.
#include "app/Manager.h"
#include "app/component/ModuleEvent.h"
#include "platform/core/Record.h"

namespace varo {

class CountryIntrusionMgr : public Manager, public WithModuleEvent {
public:
    explicit CountryIntrusionMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {}
};

}  // namespace varo
