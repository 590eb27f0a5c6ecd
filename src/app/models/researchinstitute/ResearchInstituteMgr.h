#pragma once
// Research in the institute. Until its feature is built only the
// manager, registered under its name, and its reset exist.
#include "app/component/ModuleEvent.h"
#include "app/models/Manager.h"

namespace varo {

class ResearchInstituteMgr : public Manager, public WithModuleEvent {
public:
    explicit ResearchInstituteMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {}
};

}  // namespace varo
