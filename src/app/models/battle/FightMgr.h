#pragma once
// The battle replay. No replay view is built yet: a record handed over is
// kept as the one to play, and ending a replay has nothing to end.
#include <optional>

#include "app/Manager.h"
#include "app/command/ArmyCmd.h"

namespace varo {

class FightMgr : public Manager {
public:
    explicit FightMgr(const plat::Record& properties) : Manager(properties) {}

    // A pushed battle record with a defender row, to replay.
    void InitArmyData(const ArmyCmd::BattleRecord& record) { replay_ = record; }
    const std::optional<ArmyCmd::BattleRecord>& pendingReplay() const { return replay_; }

    // Ends the running replay; from the background path at once, without a
    // result screen. Without a replay running it does nothing.
    void exitBattleScene(bool isFromBackGround, bool isInitiativeExit) {
        (void)isFromBackGround;
        (void)isInitiativeExit;
    }

private:
    std::optional<ArmyCmd::BattleRecord> replay_;
};

}  // namespace varo
