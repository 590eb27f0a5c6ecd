#pragma once
// The battle replay. No replay runs yet, so ending one has nothing to end.
#include "app/Manager.h"

namespace varo {

class FightMgr : public Manager {
public:
    explicit FightMgr(const plat::Record& properties) : Manager(properties) {}

    // Ends the running replay; from the background path at once, without a
    // result screen. Without a replay running it does nothing.
    void exitBattleScene(bool isFromBackGround, bool isInitiativeExit) {
        (void)isFromBackGround;
        (void)isInitiativeExit;
    }
};

}  // namespace varo
