#pragma once
// The buff command module: the request for the whole buff list and its
// reply.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "app/command/cmdbase.h"

namespace varo::BuffCmd {

// One timed buff: its timer record's id and remaining seconds, its kind and
// the bonuses it adds.
struct Buff {
    int64_t timeID = 0;
    int64_t remaining = 0;  // seconds
    int64_t buffType = 0;
    std::vector<std::pair<int64_t, double>> addProperty;  // (addPropertyID, value)
};

struct BuffList {
    std::vector<Buff> buffList;
};

// Registers the descriptor files of the keys "Buff" and "Shop".
void registerallpbfiles();

void sendReqBuffList();
std::optional<BuffList> readReqBuffList(plat::CommandMessage& message);

extern const CmdReply<BuffList> ReqBuffListBack;

}  // namespace varo::BuffCmd
