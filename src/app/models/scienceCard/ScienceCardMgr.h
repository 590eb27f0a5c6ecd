#pragma once
// The tech cards and their lottery. Until its feature is built only the
// manager, registered under its name, and its reset exist.
#include "app/component/ModuleEvent.h"
#include "app/models/Manager.h"

namespace varo {

class ScienceCardMgr : public Manager, public WithModuleEvent {
public:
    explicit ScienceCardMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {}
};

}  // namespace varo
