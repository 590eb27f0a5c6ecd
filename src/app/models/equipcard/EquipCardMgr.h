#pragma once
// Hero equipment and gems. Created with the first-data tracker; reports
// with `event_initnotice` under its own name once its data arrives.
#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"
#include "app/models/Item.h"

namespace varo {

class EquipCardMgr : public Item, public WithModuleEvent, public WithIDEvent {
public:
    explicit EquipCardMgr(const plat::Record& properties)
        : Item(properties), WithModuleEvent(this), WithIDEvent(this) {}
};

}  // namespace varo
