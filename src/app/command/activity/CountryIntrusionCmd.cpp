/*
 * Turns cross-server requests into messages and their replies into plain structs. The send
 * functions go out on CMD_CROSS_SERVER_MODULE, and each reply constant at the end ties a command
 * and action to the read function that decodes it. Those readers hand a converter to
 * CmdPB::readbody, while the switch push is read field by field from the raw message. Nothing is
 * kept between calls.
 */
#include "app/command/activity/CountryIntrusionCmd.h"

#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/net/CommandMessage.h"

#include "app/command/CmdPB.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"

namespace varo::CountryIntrusionCmd {

namespace {

namespace gc = globalcmd;

constexpr const char* kCrossListPB = "tutorial.CrossServerInfoListPB";
constexpr const char* kCrossInfoPB = "tutorial.CrossServerInfoPB";

// Returns from inside the loop on the first pass, so later entries are ignored and an empty list
// falls through to nullopt. A list of servers 12 and 15 gives 12.
std::optional<Entry> firstIntrusionEntry(const plat::Record& list) {
    for (const auto& e : list)
        return Entry{wholeField(e, "svrID"), plat::field<bool>(e, "begin", false),
                     timeInfoField(recordField(e, "timeInfo")).remaining};
    return std::nullopt;
}

ServiceList intrusionListOf(const plat::Record& b) {
    return {firstIntrusionEntry(listField(b, "targetInfolist")), firstIntrusionEntry(listField(b, "otherInfolist"))};
}

// Shared by the switch reply and the server-id reply, which have the same message type; only the
// action they arrive on tells them apart.
ServiceInfo intrusionInfoOf(const plat::Record& b) { return {wholeField(b, "err"), wholeField(b, "svrID")}; }

}  // namespace

void registerallpbfiles() { CmdPB::registerpbformodule("CrossService"); }

void sendCrossServiceListEvent() {
    CmdPB::sendcmdcallback(gc::CMD_CROSS_SERVER_MODULE, gc::CTS_REQUEST_CROSS_SERVER_LIST, nullptr);
}

void sendCrossServiceEvent(int64_t svrID) {
    CmdPB::sendpbtable(gc::CMD_CROSS_SERVER_MODULE, gc::CTS_CROSS_SERVER, {{"svrID", svrID}}, kCrossInfoPB);
}

void sendServiceIDEvent() {
    CmdPB::sendcmdcallback(gc::CMD_CROSS_SERVER_MODULE, gc::CTS_REQUEST_THIS_SERVER_ID, nullptr);
}

std::optional<ServiceList> readCrossServiceListEvent(plat::CommandMessage& message) {
    return CmdPB::readbody(kCrossListPB, message, intrusionListOf);
}

std::optional<ServiceInfo> readCrossServiceEvent(plat::CommandMessage& message) {
    return CmdPB::readbody(kCrossInfoPB, message, intrusionInfoOf);
}

std::optional<ServiceInfo> readServiceIDEvent(plat::CommandMessage& message) {
    return CmdPB::readbody(kCrossInfoPB, message, intrusionInfoOf);
}

// The four reads follow the order of the fields in the body, so they must not be rearranged. The
// length is checked once, after the last read: a body with three values is logged and yields
// nothing, rather than a partly filled state.
std::optional<SwitchState> readCrossServerStateEvent(plat::CommandMessage& message) {
    SwitchState s;
    s.targetSrv = message.ReadUShort();
    s.stateCode = message.ReadUShort();
    s.errCode = message.ReadUShort();
    s.switchSeq = message.ReadUShort();
    if (message.readPastEnd()) {
        plat::logError("CountryIntrusionCmd: the switch push is shorter than its four fields");
        return std::nullopt;
    }
    return s;
}

constinit const CmdReply<ServiceList> CrossServiceListBack{
    gc::CMD_CROSS_SERVER_MODULE, gc::STC_REQUEST_CROSS_SERVER_LIST_BACK, readCrossServiceListEvent};
constinit const CmdReply<ServiceInfo> CrossServiceBack{gc::CMD_CROSS_SERVER_MODULE, gc::STC_CROSS_SERVER_BACK,
                                                       readCrossServiceEvent};
constinit const CmdReply<ServiceInfo> ServiceIDBack{gc::CMD_CROSS_SERVER_MODULE, gc::STC_REQUEST_THIS_SERVER_ID_BACK,
                                                    readServiceIDEvent};
// This push arrives under the player-join command, not the cross-server module the other three
// constants use.
constinit const CmdReply<SwitchState> CrossServerStatePush{
    gc::CMD_GAME_PLAYER_JOIN_SERVER, gc::STS_ACTION_SERVER_SWITCH_STATE, readCrossServerStateEvent};

}  // namespace varo::CountryIntrusionCmd
