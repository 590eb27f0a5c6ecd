#pragma once
// The time-queue command module: speeding a queue up with items, cancelling
// a queue, and the notice that an alliance member helped a queue.
#include <cstdint>
#include <optional>
#include <string>

#include "app/command/TimeInfo.h"
#include "app/command/cmdbase.h"

namespace varo::TimeUpdateCmd {

struct SpeedUpReply {
    int64_t err = 0;
    TimeInfo timeInfo;  // the queue's new full record
};

struct CancelReply {
    int64_t err = 0;
    int64_t timeID = 0;
};

struct HelpFeedback {
    int64_t icon = 0;  // the helper's avatar index; 0 when absent
    std::string helperName;
};

// Registers the descriptor files of the key "TimeUpdate".
void registerallpbfiles();

// Without a count the request carries none, and the server uses one item.
void sendSpeedUp(int64_t timeID, int64_t itemObjectID, std::optional<int64_t> count = std::nullopt);
void sendCancelSpeedUp(int64_t timeID);

std::optional<SpeedUpReply> readSpeedUp(plat::CommandMessage& message);
std::optional<CancelReply> readCancelSpeedUp(plat::CommandMessage& message);
std::optional<HelpFeedback> readAllianceHelpFeedBack(plat::CommandMessage& message);

extern const CmdReply<SpeedUpReply> SpeedUpBack;
extern const CmdReply<CancelReply> CancelBack;
extern const CmdReply<HelpFeedback> AllianceHelpFeedback;

}  // namespace varo::TimeUpdateCmd
