/*
 * Requests the newcomer event list and claims its rewards, and decodes what comes back. The list
 * reply, the push and the claim reply share one message type, so a single reader serves all three
 * constants and only the action differs. No state is held here.
 */
#include "app/command/activity/NewhandActCmd.h"

#include "platform/core/Record.h"

#include "app/command/CmdPB.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"

namespace varo::NewhandActCmd {

namespace {

namespace gc = globalcmd;

constexpr const char* kNewPlayerListPB = "tutorial.NewPlayerEventListPB";

EventList newhandListOf(const plat::Record& b) {
    EventList out;
    out.err = wholeField(b, "err");
    out.id = wholeField(b, "id");
    // The record is filled by position, so these values must stay in the order EventRecord
    // declares its members; swapping two of the whole numbers would still compile.
    for (const auto& r : listField(b, "eventList"))
        out.eventList.push_back({wholeField(r, "type"), wholeField(r, "id"), wholeField(r, "value"),
                                 plat::field<bool>(r, "receive", false), wholeField(r, "stage"),
                                 plat::textField(r, "endTime")});
    return out;
}

}  // namespace

void registerallpbfiles() { CmdPB::registerpbformodule("newhandAct"); }

void sendRequestAllianceSoleEvent() {
    CmdPB::sendcmdcallback(gc::CMD_EVENT_MODULE, gc::CTS_GET_NEWPLAYER_DATA, nullptr);
}

// Claims a reward with the same message type the list comes in, filling only `id`. The answer
// arrives through NewPlayerRewardBack.
void sendRequestNewPlayerData(int64_t id) {
    CmdPB::sendpbtable(gc::CMD_EVENT_MODULE, gc::CTS_GET_NEWPLAYER_REWARD, {{"id", id}}, kNewPlayerListPB);
}

std::optional<EventList> readNewPlayerEventListPB(plat::CommandMessage& message) {
    return CmdPB::readbody(kNewPlayerListPB, message, newhandListOf);
}

constinit const CmdReply<EventList> NewPlayerDataBack{gc::CMD_EVENT_MODULE, gc::STC_GET_NEWPLAYER_DATA_BACK,
                                                      readNewPlayerEventListPB};
constinit const CmdReply<EventList> NewPlayerEventPush{gc::CMD_EVENT_MODULE, gc::STC_SYN_NEWPLAYEREVENT,
                                                       readNewPlayerEventListPB};
constinit const CmdReply<EventList> NewPlayerRewardBack{gc::CMD_EVENT_MODULE, gc::STC_GET_NEWPLAYER_REWARD_BACK,
                                                        readNewPlayerEventListPB};

}  // namespace varo::NewhandActCmd
