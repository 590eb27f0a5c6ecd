#pragma once
// The player's titans. Created with the first-data tracker; reports with
// `event_initnotice` under its own name once its data arrives.
#include "app/Manager.h"
#include "app/component/ModuleEvent.h"

namespace varo {

class TaiTanMgr : public Manager, public WithModuleEvent {
public:
    explicit TaiTanMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {}
};

}  // namespace varo
