/*
 * Asks for the player's march skins or switches to one, and reads both replies into an IconList
 * through the same converter. Its commands travel on the buff module's group, while its descriptor
 * files are registered under the key "Appearance".
 */
#include "app/command/marchskin/MarchAppearanceCmd.h"

#include "platform/core/Record.h"

#include "app/command/CmdPB.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"

namespace varo::MarchAppearanceCmd {

namespace {

namespace gc = globalcmd;
constexpr const char* kIconListPB = "tutorial.MarchIconListPB";
constexpr const char* kIconPB = "tutorial.MarchIconPB";

IconList iconListOf(const plat::Record& body) {
    IconList out{plat::field<int64_t>(body, "err", 0), {}};
    for (const auto& r : listField(body, "list")) {
        // Filled by position, so the order must stay that of Icon's fields. The time starts as
        // nullopt and is set below only when it holds something.
        Icon icon{plat::field<int64_t>(r, "iconID", 0), plat::field<int64_t>(r, "status", 0),
                  plat::field<int64_t>(r, "timeID", 0), std::nullopt};
        // A time record of defaults is one the server did not send.
        const TimeInfo time = timeInfoField(recordField(r, "timeInfo"));
        if (!time.empty()) icon.timeInfo = time;
        out.list.push_back(std::move(icon));
    }
    return out;
}

std::optional<IconList> readIconList(plat::CommandMessage& message) {
    return CmdPB::readbody(kIconListPB, message, iconListOf);
}

}  // namespace

void registerallpbfiles() { CmdPB::registerpbformodule("Appearance"); }

void sendReqAppearanceInfo() { CmdPB::sendcmdcallback(gc::CMD_BUFF_MODULE, gc::CTS_REQUEST_MARCHICON_DATA, nullptr); }

void sendUseAppearance(int64_t iconID) {
    CmdPB::sendpbtable(gc::CMD_BUFF_MODULE, gc::CTS_USE_MARCHICON, {{"iconID", iconID}}, kIconPB);
}

// Both replies share readIconList, so the answer to a switch is read as a list with an err, though
// the request itself is a single kIconPB.
constinit const CmdReply<IconList> ReqAppearanceInfoBack{gc::CMD_BUFF_MODULE, gc::STC_REQUEST_MARCHICON_DATA_BACK,
                                                         readIconList};
constinit const CmdReply<IconList> UseAppearanceBack{gc::CMD_BUFF_MODULE, gc::STC_USE_MARCHICON_BACK, readIconList};

}  // namespace varo::MarchAppearanceCmd
