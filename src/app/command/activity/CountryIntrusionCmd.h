#pragma once
// The cross-server invasion's command module: the event list, the switch
// request, this server's id, and the switch push of four raw fields.
#include <cstdint>
#include <optional>

#include "app/command/cmdbase.h"

namespace varo::CountryIntrusionCmd {

// One server pair's event as a list reply gives it.
struct Entry {
    int64_t svrID = 0;
    bool begin = false;
    int64_t remaining = 0;
};

// The first entry of each list; absent when the list is empty.
struct ServiceList {
    std::optional<Entry> target;  // this server attacks
    std::optional<Entry> other;   // this server is attacked
};

struct ServiceInfo {
    int64_t err = 0;
    int64_t svrID = 0;
};

// The switch push: where the role is now (0: home) and the result.
struct SwitchState {
    int64_t targetSrv = 0;
    int64_t stateCode = 0;
    int64_t errCode = 0;
    int64_t switchSeq = 0;
};

// Registers the descriptor files of the key "CrossService".
void registerallpbfiles();
void sendCrossServiceListEvent();
void sendCrossServiceEvent(int64_t svrID);
void sendServiceIDEvent();
std::optional<ServiceList> readCrossServiceListEvent(plat::CommandMessage& message);
std::optional<ServiceInfo> readCrossServiceEvent(plat::CommandMessage& message);
std::optional<ServiceInfo> readServiceIDEvent(plat::CommandMessage& message);
// Nothing when the body is shorter than the four fields.
std::optional<SwitchState> readCrossServerStateEvent(plat::CommandMessage& message);

extern const CmdReply<ServiceList> CrossServiceListBack;
extern const CmdReply<ServiceInfo> CrossServiceBack;
extern const CmdReply<ServiceInfo> ServiceIDBack;
extern const CmdReply<SwitchState> CrossServerStatePush;

}  // namespace varo::CountryIntrusionCmd
