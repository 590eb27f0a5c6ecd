#pragma once
// The titan tech-card command module: operations on cards (strengthen, fuse,
// convert), draws and the draw state. The cards themselves never travel
// here: every change of a card comes as a store-house push. The equip
// request of the cabinet's slots belongs to the city's module (CityCmd).
#include <cstdint>
#include <optional>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/command/cmdbase.h"

namespace varo::ScienceCardCmd {

// The answer to an operation: what it was and the card it named.
struct OperateReply {
    int64_t err = 0;
    int64_t type = 0;
    ObjectIdPair targetCardID;
};
// The answer to a draw (judged by `err` alone) or to the draw-state request
// (judged by `free` alone).
struct DrawReply {
    int64_t err = 0;
    int64_t type = 0;
    int64_t times = 0;
    int64_t free = 0;
};

// Registers the descriptor files of the key "ScienceCard".
void registerallpbfiles();

// `type`: a member of WholeDefine::scienceCardOperType; without a target the
// request names {0, 0}; the materials go in the caller's order.
void sendRequestChangeScienceCard(int64_t type, std::optional<ObjectIdPair> target,
                                  const std::vector<ObjectIdPair>& materials);
// `kind`: WholeDefine::scienceCardLotteryType; `times`: 1 or 10.
void sendRequestScienceCardLottery(int64_t kind, int64_t times);
// Carries no body at all.
void sendRequestScienceCardLotteryInfo();

std::optional<OperateReply> readTitanTechCardOperatePB(plat::CommandMessage& message);
std::optional<DrawReply> readTitanTechCardDrawPB(plat::CommandMessage& message);

extern const CmdReply<OperateReply> OperateBack;
extern const CmdReply<DrawReply> DrawBack;
extern const CmdReply<DrawReply> DrawDataBack;

}  // namespace varo::ScienceCardCmd
