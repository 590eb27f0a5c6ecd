#pragma once
// The army command module: the request for the player's armies and its
// reply.
#include <optional>
#include <vector>

#include "app/command/ArmyData.h"
#include "app/command/cmdbase.h"

namespace varo::ArmyCmd {

struct ArmyList {
    std::vector<ArmyData> armyList;
};

// Registers the descriptor files of the key "Army".
void registerallpbfiles();

void sendRequestArmyList();
std::optional<ArmyList> readRequestArmyList(plat::CommandMessage& message);

extern const CmdReply<ArmyList> RequestArmyListBack;

}  // namespace varo::ArmyCmd
