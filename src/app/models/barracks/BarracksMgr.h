#pragma once
// The troops by kind and state. It exists from the start of play so that
// its reply handlers are registered before the first data arrives.
#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"
#include "app/models/Item.h"

namespace varo {

class BarracksMgr : public Item, public WithModuleEvent, public WithIDEvent {
public:
    explicit BarracksMgr(const plat::Record& properties) : Item(properties), WithModuleEvent(this), WithIDEvent(this) {}
};

}  // namespace varo
