#pragma once
// The newcomer events' command module: the list request, the claim of one
// goal's reward, and the list as the server sends it (reply and push).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/command/cmdbase.h"

namespace varo::NewhandActCmd {

// One goal of a ladder as the server reports it.
struct EventRecord {
    int64_t type = 0;   // WholeDefine::NewPlayerAct
    int64_t id = 0;     // the goal row
    int64_t value = 0;  // the player's value for the kind
    bool receive = false;
    int64_t stage = 0;
    std::string endTime;  // server time text, read from the first non-login record
};

struct EventList {
    int64_t err = 0;
    int64_t id = 0;  // the claimed goal row (claim replies)
    std::vector<EventRecord> eventList;
};

// Registers the descriptor files of the key "newhandAct".
void registerallpbfiles();
void sendRequestAllianceSoleEvent();
void sendRequestNewPlayerData(int64_t id);
std::optional<EventList> readNewPlayerEventListPB(plat::CommandMessage& message);

extern const CmdReply<EventList> NewPlayerDataBack;
extern const CmdReply<EventList> NewPlayerEventPush;
extern const CmdReply<EventList> NewPlayerRewardBack;

}  // namespace varo::NewhandActCmd
