#pragma once
// The timed queues of building, research and training. Until its feature is built only the
// manager, registered under its name, and its reset exist.
#include "app/component/ModuleEvent.h"
#include "app/models/Manager.h"

namespace varo {

class TimeQueueMgr : public Manager, public WithModuleEvent {
public:
    explicit TimeQueueMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {}
};

}  // namespace varo
