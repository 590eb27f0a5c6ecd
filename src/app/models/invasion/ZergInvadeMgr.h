#pragma once
// The invasion event. Until its feature is built only the
// manager, registered under its name, and its reset exist.
#include "app/Manager.h"
#include "app/component/ModuleEvent.h"
#include "platform/core/Record.h"

namespace varo {

class ZergInvadeMgr : public Manager, public WithModuleEvent {
public:
    explicit ZergInvadeMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {}
};

}  // namespace varo
