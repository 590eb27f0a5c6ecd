#pragma once
// The buff command module: the whole buff list, the removal of the
// player's protection, and the notice that a discount shop has opened.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/command/TimeInfo.h"
#include "app/command/cmdbase.h"

namespace varo::BuffCmd {

// One bonus of a buff: a bonus property and its value (a fraction for a
// percentage, 1 for an on-off buff, an object id for the throne buffs).
struct BuffProperty {
    int64_t addPropertyID = 0;
    double value = 0;
    bool operator==(const BuffProperty&) const = default;
};

// One timed buff: its timer record (`timeID` names the buff), its kind and
// the bonuses it adds.
struct Buff {
    TimeInfo timeInfo;
    int64_t buffType = 0;
    std::vector<BuffProperty> addProperty;
};

struct BuffList {
    std::vector<Buff> buffList;
};

// Registers the descriptor files of the keys "Buff" and "Shop".
void registerallpbfiles();

void sendReqBuffList();
void sendDeleteProtect();
std::optional<BuffList> readReqBuffList(plat::CommandMessage& message);
// The removal's result byte.
std::optional<int> readDeleteProtect(plat::CommandMessage& message);
// The buff id of the shop that opened (`key`).
std::optional<int64_t> readExtralBuffShop(plat::CommandMessage& message);

extern const CmdReply<BuffList> ReqBuffListBack;
extern const CmdReply<int> DeleteProtectBack;
extern const CmdReply<int64_t> ExtraBuffShop;

}  // namespace varo::BuffCmd
