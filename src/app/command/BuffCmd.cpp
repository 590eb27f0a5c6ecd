/*
 * Requests the player's buff list and reads the reply into Buff values. The request and the reply
 * use the same message type, so its descriptors must be registered before either is encoded or
 * decoded.
 */
#include "app/command/BuffCmd.h"

#include <nlohmann/json.hpp>

#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"
#include "app/models/general/CmdPB.h"

namespace varo::BuffCmd {

namespace {

constexpr const char* kBuffPropertyListPB = "tutorial.BuffPropertyListPB";

// The timer fields sit in the nested timeInfo record, the rest on the buff itself. Bonuses stay a
// list of pairs in server order, so a repeated addPropertyID keeps both entries.
Buff buffOf(const plat::Record& buff) {
    Buff b;
    const plat::Record& timeInfo = recordField(buff, "timeInfo");
    b.timeID = plat::field<int64_t>(timeInfo, "timeID", 0);
    b.remaining = plat::field<int64_t>(timeInfo, "remaining", 0);
    b.buffType = plat::field<int64_t>(buff, "buffType", 0);
    for (const auto& p : listField(buff, "addProperty"))
        b.addProperty.emplace_back(plat::field<int64_t>(p, "addPropertyID", 0), plat::field<double>(p, "value", 0));
    return b;
}

BuffList buffListOf(const plat::Record& body) {
    BuffList list;
    for (const auto& buff : listField(body, "buffList")) list.buffList.push_back(buffOf(buff));
    return list;
}

}  // namespace

// Cheap to repeat: CmdPB remembers lists that registered completely and tries an incomplete one
// again.
void registerallpbfiles() {
    CmdPB::registerpbformodule("Buff");
    CmdPB::registerpbformodule("Shop");
}

void sendReqBuffList() {
    // An empty object, not a null record: null would send no body at all, while this is encoded as
    // an empty message of the type. If encoding fails, nothing is sent and the result is dropped
    // here.
    CmdPB::sendpbtable(globalcmd::CMD_BUFF_MODULE, globalcmd::CTS_REQUEST_BUFF_PROPERTY_LIST, plat::Record::object(),
                       kBuffPropertyListPB);
}

std::optional<BuffList> readReqBuffList(plat::CommandMessage& message) {
    return CmdPB::readbody(kBuffPropertyListPB, message, buffListOf);
}

constinit const CmdReply<BuffList> ReqBuffListBack{globalcmd::CMD_BUFF_MODULE,
                                                   globalcmd::STC_REQUEST_BUFF_PROPERTY_LIST_BACK, readReqBuffList};

}  // namespace varo::BuffCmd
