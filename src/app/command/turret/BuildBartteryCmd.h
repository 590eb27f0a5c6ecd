#pragma once
// The turret command module: unlocking and repairing a turret, and the
// tag-area records of the city ground's locked slots.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/command/cmdbase.h"

namespace varo::BuildBartteryCmd {

struct BatteryReply {
    ObjectIdPair buildingID;
    int64_t err = 0;
};
struct SingleData {
    int64_t value = 0;  // the tag-area unlock's error code
};
struct TagAreaData {
    std::vector<int64_t> lockTagList;
};

// Registers the descriptor files of the keys "Barttery" and "timeInfo".
void registerallpbfiles();

void ReqUnlockBattery(int64_t type, int64_t instance);
void ReqRepairBattery(int64_t type, int64_t instance, int64_t mode);

std::optional<BatteryReply> readReqUnlockBattery(plat::CommandMessage& message);
std::optional<SingleData> readSingleDataPB(plat::CommandMessage& message);
std::optional<TagAreaData> readTagAreaDataPB(plat::CommandMessage& message);

extern const CmdReply<BatteryReply> UnlockBatteryBack;
extern const CmdReply<BatteryReply> RepairBatteryBack;
extern const CmdReply<SingleData> UnlockTagAreaBack;
extern const CmdReply<TagAreaData> UpdateCityTagAreaData;

}  // namespace varo::BuildBartteryCmd
