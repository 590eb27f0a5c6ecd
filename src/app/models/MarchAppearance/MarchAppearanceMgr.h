#pragma once
// The march skins. Created with the first-data tracker; reports with
// `event_initnotice` under its own name once its data arrives.
#include "app/Manager.h"
#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"

namespace varo {

class MarchAppearanceMgr : public Manager, public WithModuleEvent, public WithIDEvent {
public:
    explicit MarchAppearanceMgr(const plat::Record& properties)
        : Manager(properties), WithModuleEvent(this), WithIDEvent(this) {}
};

}  // namespace varo
