/*
 * Asks for the buff list and the removal of protection, and reads the replies plus the discount
 * shop notice. Two of the three replies are protobuf bodies that go through CmdPB::readbody and a
 * converter; the removal reply is a bare byte and is read directly. The two protobuf replies are
 * also registered for decoding ahead, under the same type names their readers use.
 */
#include "app/command/buff/BuffCmd.h"

#include "platform/core/Record.h"

#include "app/command/CmdPB.h"
#include "app/command/DecodeAhead.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"
#include "platform/core/Log.h"
#include "platform/net/CommandMessage.h"

namespace varo::BuffCmd {

namespace {

constexpr const char* kBuffPropertyListPB = "tutorial.BuffPropertyListPB";
constexpr const char* kSingleDataPB = "tutorial.SingleDataPB";

Buff buffOf(const plat::Record& buff) {
    Buff b;
    b.timeInfo = timeInfoField(recordField(buff, "timeInfo"));
    b.buffType = plat::field<int64_t>(buff, "buffType", 0);
    // The value is read as a double because fractions, on-off marks and object ids share this one
    // field.
    for (const auto& p : listField(buff, "addProperty"))
        b.addProperty.push_back({plat::field<int64_t>(p, "addPropertyID", 0), plat::field<double>(p, "value", 0)});
    return b;
}

// Only `key` is taken from the pair; its `value` is ignored.
int64_t shopKeyOf(const plat::Record& body) { return plat::field<int64_t>(body, "key", 0); }

BuffList buffListOf(const plat::Record& body) {
    BuffList list;
    for (const auto& buff : listField(body, "buffList")) list.buffList.push_back(buffOf(buff));
    return list;
}

}  // namespace

void registerallpbfiles() {
    CmdPB::registerpbformodule("Buff");
    CmdPB::registerpbformodule("Shop");
}

void sendReqBuffList() {
    // The request has no parameters, so an empty object is sent under the same message type as the
    // reply.
    CmdPB::sendpbtable(globalcmd::CMD_BUFF_MODULE, globalcmd::CTS_REQUEST_BUFF_PROPERTY_LIST, plat::Record::object(),
                       kBuffPropertyListPB);
}

void sendDeleteProtect() {
    CmdPB::sendpbtable(globalcmd::CMD_BUFF_MODULE, globalcmd::CTS_DEL_FREEWAR, plat::Record::object(),
                       kBuffPropertyListPB);
}

std::optional<BuffList> readReqBuffList(plat::CommandMessage& message) {
    return CmdPB::readbody(kBuffPropertyListPB, message, buffListOf);
}

std::optional<int> readDeleteProtect(plat::CommandMessage& message) {
    // The byte is read without a descriptor, so the length is checked first. An empty message
    // gives nullopt, which callers can tell apart from a result byte of 0.
    if (message.unreadBytes() < 1) {
        plat::logError("BuffCmd: the protection removal reply carries no result byte");
        return std::nullopt;
    }
    return message.ReadByte();
}

std::optional<int64_t> readExtralBuffShop(plat::CommandMessage& message) {
    return CmdPB::readbody(kSingleDataPB, message, shopKeyOf);
}

// constinit has these constants ready before dynamic initialisation starts, so `decodedAhead`
// below can use them while it is being initialised.
constinit const CmdReply<BuffList> ReqBuffListBack{globalcmd::CMD_BUFF_MODULE,
                                                   globalcmd::STC_REQUEST_BUFF_PROPERTY_LIST_BACK, readReqBuffList};
// Left out of `decodedAhead`, since a single byte has no message type to decode.
constinit const CmdReply<int> DeleteProtectBack{globalcmd::CMD_BUFF_MODULE, globalcmd::STC_DEL_FREEWAR_BACK,
                                                readDeleteProtect};
constinit const CmdReply<int64_t> ExtraBuffShop{globalcmd::CMD_BUFF_MODULE, globalcmd::STC_ADD_SHOPBUFF,
                                                readExtralBuffShop};

namespace {
// Large bodies of these replies are decoded on the network thread.
const bool decodedAhead = CmdPB::decodeAhead(
    {CmdPB::aheadBody(ReqBuffListBack, kBuffPropertyListPB), CmdPB::aheadBody(ExtraBuffShop, kSingleDataPB)});
}  // namespace

}  // namespace varo::BuffCmd
