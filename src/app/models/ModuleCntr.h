#pragma once
// The start-of-play controller: on the game top's game-start event it
// refreshes every manager, sets the player id, asks for the player's
// properties and the store-house data, then the store products and the
// push token.
#include <cstdint>

#include "app/component/CMPEventsTrigger.h"
#include "platform/core/Model.h"

namespace varo {

class ModuleCntr : public plat::Model {
public:
    explicit ModuleCntr(const plat::Record& properties);

    void RefreshGame(int64_t playerid);
    void FirstBatchData();
    void InitMgr();

private:
    CMPEventsTrigger trigger_;
};

}  // namespace varo
