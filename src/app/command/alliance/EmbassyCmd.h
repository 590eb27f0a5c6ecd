#pragma once
// The embassy command module: the allied reinforcements staying in the own
// city's embassy, and sending one ally's troops home.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/command/cmdbase.h"

namespace varo::EmbassyCmd {

struct EmbassyTroop {
    int64_t troopID = 0;
    int64_t count = 0;
    int64_t lv = 0;
    bool operator==(const EmbassyTroop&) const = default;
};

// One ally's reinforcement: on the way until it has arrived.
struct EmbassyDetail {
    int64_t playerID = 0;
    bool isArrived = false;
    std::vector<EmbassyTroop> troopDataList;
    bool operator==(const EmbassyDetail&) const = default;
};

// The embassy of one city, in the server's order.
struct EmbassyList {
    ObjectIdPair cityID;
    std::vector<EmbassyDetail> embassyDetailList;
};

// Registers the descriptor files of the key "Army", which holds the city
// and embassy messages.
void registerallpbfiles();

void sendRequestEmbassyList();
void sendDisbandEmbassyArmy(int64_t playerID);
// Both the list reply and the disband reply.
std::optional<EmbassyList> readRequestEmbassyList(plat::CommandMessage& message);

extern const CmdReply<EmbassyList> RequestEmbassyListBack;
extern const CmdReply<EmbassyList> DisbandEmbassyArmyBack;

}  // namespace varo::EmbassyCmd
