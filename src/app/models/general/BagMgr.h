#pragma once
// The bag views over the item store. Until its feature is built only the
// manager, registered under its name, and its reset exist.
#include "app/component/ModuleEvent.h"
#include "app/models/Manager.h"

namespace varo {

class BagMgr : public Manager, public WithModuleEvent {
public:
    explicit BagMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {}
};

}  // namespace varo
