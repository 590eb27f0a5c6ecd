#pragma once
// Kingdom, alliance and private chat. At start of play only the manager and
// its resets exist.
#include "app/Manager.h"
#include "app/component/ModuleEvent.h"

namespace varo {

class ChatMgr : public Manager, public WithModuleEvent {
public:
    explicit ChatMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {}

    void Refresh() override { clearData(); }
};

}  // namespace varo
