#pragma once
// The alliances the client knows and the player's own. At start of play
// only the manager, the own alliance id and its server-switch reset exist.
#include <cstdint>

#include "app/Manager.h"
#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"

namespace varo {

class AllianceBaseMgr : public Manager, public WithModuleEvent, public WithIDEvent {
public:
    explicit AllianceBaseMgr(const plat::Record& properties)
        : Manager(properties), WithModuleEvent(this), WithIDEvent(this) {}

    // The own alliance id; 0 while the player is in no alliance.
    int64_t GetAllianceID() const { return allianceID_; }
    void SetAllianceID(int64_t id) { allianceID_ = id; }
    void clearData() override { allianceID_ = 0; }

private:
    int64_t allianceID_ = 0;
};

}  // namespace varo
