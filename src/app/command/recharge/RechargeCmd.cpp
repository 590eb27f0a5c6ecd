/*
 * Packs the recharge, month-card and voucher requests into records for CmdPB to send, and turns
 * the answers back into typed structs. The protobuf replies go through CmdPB::readbody, which is
 * given a message name and one of the mapping functions below; the credit push is read value by
 * value from the raw message instead. The CmdReply constants at the end tie a module and action
 * number to its reader. Nothing is remembered between a request and its reply.
 */
#include "app/command/recharge/RechargeCmd.h"

#include "platform/core/Record.h"

#include "app/command/CmdPB.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"
#include "platform/core/Log.h"
#include "platform/net/CommandMessage.h"

namespace varo::RechargeCmd {

namespace {

using plat::field;
namespace gc = globalcmd;

constexpr const char* kRechargeListPB = "tutorial.RechargeListPB";
constexpr const char* kMonthCardPB = "tutorial.MonthCardPB";
constexpr const char* kObjectID = "tutorial.ObjectID";

// The order of the list and any repeated key are kept, as nothing is merged. The value is a
// double, so a fraction survives.
std::vector<KeyValue> entriesOf(const plat::Record& r, const char* key) {
    std::vector<KeyValue> out;
    for (const auto& e : listField(r, key)) out.push_back({wholeField(e, "key"), field<double>(e, "value", 0)});
    return out;
}

// The shape is tested before the lookup, so a record that is not an object gives false. An empty
// object also counts as not present.
bool present(const plat::Record& r, const char* key) {
    return r.is_object() && r.contains(key) && r[key].is_object() && !r[key].empty();
}

// Fills the part of a row that comes from the server and leaves stoptime_, sort, priceStr and
// order_amount at their defaults for the manager to set on the shared row.
RowPtr rowOf(const plat::Record& r) {
    auto row = std::make_shared<RechargeRow>();
    row->id = wholeField(r, "id");
    row->productID = plat::textField(r, "productID");
    row->originalAmount = field<double>(r, "originalAmount", 0);
    row->toAmount = wholeField(r, "toAmount");
    row->scalesAmount = wholeField(r, "scalesAmount");
    row->scales = field<double>(r, "scales", 0);
    row->fixed = field<bool>(r, "fixed", false);
    row->activityFlag = wholeField(r, "activityFlag");
    // Decoding fills every field; a limit or time of zeros reads as absent.
    if (present(r, "limitData")) {
        // One non-zero number is enough to keep the limit: count 0 with maxCount 5 gives {0, 5},
        // while two zeros leave limitData without a value.
        const auto& l = recordField(r, "limitData");
        if (wholeField(l, "count") != 0 || wholeField(l, "maxCount") != 0)
            row->limitData = LimitData{wholeField(l, "count"), wholeField(l, "maxCount")};
    }
    if (present(r, "timeInfo")) {
        const auto& t = recordField(r, "timeInfo");
        if (wholeField(t, "remaining") != 0 || wholeField(t, "activityID") != 0)
            row->timeInfo = PackTime{wholeField(t, "remaining"), wholeField(t, "activityID")};
    }
    row->other = entriesOf(r, "other");
    return row;
}

RechargeList listOf(const plat::Record& b) {
    RechargeList out;
    out.err = wholeField(b, "err");
    out.first = field<bool>(b, "first", false);
    out.lv = wholeField(b, "lv");
    out.exp = wholeField(b, "exp");
    for (const auto& r : listField(b, "rechargeData")) out.rechargeData.push_back(rowOf(r));
    for (const auto& c : listField(b, "monthCardData"))
        out.monthCardData.push_back({wholeField(c, "cardID"), field<bool>(c, "claimed", false),
                                     wholeField(c, "remainDay"), entriesOf(c, "reward")});
    return out;
}

// The braces fill VoucherChoice by position, so the wire's EntityID lands in rechargeID.
// Reordering the struct's fields would silently swap the ids.
VoucherChoice voucherOf(const plat::Record& b) {
    return {wholeField(b, "EntityID"), wholeField(b, "ObjectID"), wholeField(b, "PrivateID")};
}

}  // namespace

void registerallpbfiles() { CmdPB::registerpbformodule("Recharge"); }

void sendGetRechargeList() {
    CmdPB::sendpbtable(gc::CMD_SHOP_MODULE, gc::CTS_RECHARGE_LIST, plat::Record(), kRechargeListPB);
}

void sendGetMonthCardData() {
    CmdPB::sendpbtable(gc::CMD_SHOP_MODULE, gc::CTS_GET_MONTHCARD_DATA, plat::Record(), kRechargeListPB);
}

void sendGetMonthCardReward(int64_t cardID) {
    CmdPB::sendpbtable(gc::CMD_SHOP_MODULE, gc::CTS_GET_MONTHCARD_REWARD, {{"cardID", cardID}}, kMonthCardPB);
}

void sendRequestUseVouchr(int64_t rechargeID, int64_t objectID, int64_t privateID) {
    CmdPB::sendpbtable(gc::CMD_GAME_MOREMONEY, gc::CTS_REQUEST_USE_VOUCHER,
                       {{"EntityID", rechargeID}, {"ObjectID", objectID}, {"PrivateID", privateID}}, kObjectID);
}

std::optional<RechargeList> readGetRechargeList(plat::CommandMessage& message) {
    return CmdPB::readbody(kRechargeListPB, message, listOf);
}

std::optional<VoucherChoice> readRequestUseVouchr(plat::CommandMessage& message) {
    return CmdPB::readbody(kObjectID, message, voucherOf);
}

// The values carry no names, so the reads must keep the wire order. After the result byte, result
// 0 takes one more byte and result 1 takes two ints; a result of 2 reads nothing further and
// leaves err, id and gold at 0.
std::optional<Credit> readRecharge(plat::CommandMessage& message) {
    Credit c;
    c.result = message.ReadByte();
    if (c.result == 0) {
        c.err = message.ReadByte();
    } else if (c.result == 1) {
        c.id = message.ReadInt();
        c.gold = message.ReadInt();
    }
    // Tested once after the reads, so it covers whichever branch ran, including a message too
    // short for the result byte itself.
    if (message.readPastEnd()) {
        plat::logError("RechargeCmd: a credit push without its fields is dropped");
        return std::nullopt;
    }
    return c;
}

// This reply and the two month-card replies share one reader and differ in their action number, so
// a caller tells them apart by the constant, not by the data.
const CmdReply<RechargeList> RechargeListBack{gc::CMD_SHOP_MODULE, gc::STC_RECHARGE_LIST_BACK, readGetRechargeList};
const CmdReply<RechargeList> MonthCardDataBack{gc::CMD_SHOP_MODULE, gc::STC_GET_MONTHCARD_DATA_BACK,
                                               readGetRechargeList};
const CmdReply<RechargeList> MonthCardRewardBack{gc::CMD_SHOP_MODULE, gc::STC_GET_MONTHCARD_REWARD_BACK,
                                                 readGetRechargeList};
const CmdReply<VoucherChoice> UseVoucherBack{gc::CMD_GAME_MOREMONEY, gc::STC_REQUEST_USE_VOUCHER_BACK,
                                             readRequestUseVouchr};
const CmdReply<Credit> RechargeBack{gc::CMD_GAME_MOREMONEY, gc::STC_MOREMONEY_RECHARGE_BACK, readRecharge};

}  // namespace varo::RechargeCmd
