#pragma once
// The lucky-draw turntable. Until its feature is built only the
// manager, registered under its name, and its reset exist.
#include "app/Manager.h"
#include "app/component/ModuleEvent.h"

namespace varo {

class TurnTableMgr : public Manager, public WithModuleEvent {
public:
    // Registers the event module's descriptor files, which its requests use.
    explicit TurnTableMgr(const plat::Record& properties);
};

}  // namespace varo
