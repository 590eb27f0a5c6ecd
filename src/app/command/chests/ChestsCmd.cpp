/*
 * Sends the chest and M-VIP requests and decodes their replies, both as binary bodies with no raw
 * fields in front. A request is a small record handed to sendpbtable with its message type; a
 * reply goes through readbody, which passes the decoded record to one of the converters in the
 * first unnamed namespace. The CmdReply constants tie the readers to their commands, and the two
 * data replies are also registered for decoding ahead.
 */
#include "app/command/chests/ChestsCmd.h"

#include "platform/core/Record.h"

#include "app/command/CmdPB.h"
#include "app/command/DecodeAhead.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"
#include "platform/net/CommandMessage.h"

namespace varo::ChestsCmd {

namespace {

using plat::field;
namespace gc = globalcmd;

// Each type serves a request and its reply: an operation sends `type` and `infoNum` in the same
// message that brings back `err`.
constexpr const char* kChestDataPB = "tutorial.ChestDataPB";
constexpr const char* kChestOperatePB = "tutorial.ChestOperatePB";
constexpr const char* kMvipDataPB = "tutorial.MvipDataPB";
constexpr const char* kMvipOperatePB = "tutorial.MvipOperatePB";

// Order and repeated keys are kept, which matters for a level's `cond`, where the last pair is the
// price.
std::vector<Pair> pairsOf(const plat::Record& r, const char* key) {
    std::vector<Pair> out;
    for (const auto& e : listField(r, key)) out.push_back({wholeField(e, "key"), wholeField(e, "value")});
    return out;
}

ChestData chestDataOf(const plat::Record& b) {
    ChestData out;
    out.freeCountDown = wholeField(b, "freeCountDown");
    out.freeChestNum = wholeField(b, "freeChestNum");
    out.coolingCountDown = wholeField(b, "coolingCountDown");
    out.integralChest = wholeField(b, "integralChest");
    out.integralChestNum = wholeField(b, "integralChestNum");
    // The values fill DropChest by position, so they must follow the order of its members; the two
    // bools in the middle could be swapped without a compile error.
    for (const auto& d : listField(b, "DropChestList"))
        out.DropChestList.push_back({wholeField(d, "chestID"), wholeField(d, "countdown"),
                                     field<bool>(d, "isActivate", false), field<bool>(d, "isUnlock", false),
                                     wholeField(d, "lockState")});
    for (const auto& t : listField(b, "tempChestList"))
        out.tempChestList.push_back({wholeField(t, "chestID"), wholeField(t, "countdown")});
    return out;
}

Operated operatedOf(const plat::Record& b) { return {wholeField(b, "err")}; }

MvipData mvipOf(const plat::Record& b) {
    MvipData out;
    out.id = wholeField(b, "id");
    out.open = field<bool>(b, "open", false);
    out.lv = wholeField(b, "lv");
    out.exp = wholeField(b, "exp");
    const auto& time = recordField(b, "timeInfo");
    out.timeInfo = {wholeField(time, "remaining"), plat::textField(time, "beginTime"),
                    plat::textField(time, "endTime")};
    for (const auto& l : listField(b, "mvipLevelList")) {
        // The closing empty braces leave `benefit` empty; the loop below fills it, because its
        // values are fractions and pairsOf reads whole numbers.
        MvipLevel level{wholeField(l, "lv"), wholeField(l, "exp"), pairsOf(l, "cond"), pairsOf(l, "reward"), {}};
        for (const auto& p : listField(l, "benefit"))
            level.benefit.push_back({wholeField(p, "addPropertyID"), field<double>(p, "value", 0)});
        out.mvipLevelList.push_back(std::move(level));
    }
    // The entries here are plain numbers, not records. One that does not convert is skipped, so
    // the result can be shorter than the list sent.
    for (const auto& lv : listField(b, "gotLevelRewardList"))
        if (auto n = plat::numberAs<int64_t>(lv)) out.gotLevelRewardList.push_back(*n);
    for (const auto& t : listField(b, "mvipEndedRewardList"))
        out.mvipEndedRewardList.push_back({wholeField(t, "exp"), pairsOf(t, "reward")});
    for (const auto& t : listField(b, "mvipRankRewardList"))
        out.mvipRankRewardList.push_back({wholeField(t, "rankMax"), pairsOf(t, "reward")});
    return out;
}

}  // namespace

void registerallpbfiles() { CmdPB::registerpbformodule("Chests"); }

void sendChestsData() {
    // Nothing is asked for in detail: an empty record goes out under the type the reply uses.
    CmdPB::sendpbtable(gc::CMD_CHEST_MODULE, gc::CTS_REQUEST_CHEST_DATA, plat::Record::object(), kChestDataPB);
}

void sendGetSystemChests(int64_t kind) {
    CmdPB::sendpbtable(gc::CMD_CHEST_MODULE, gc::CTS_CHEST_OPREATE, {{"type", kind}}, kChestOperatePB);
}

// The index goes out as given, counted from zero: the third slot is sent as infoNum 2.
void sendGetUserChests(int64_t kind, int64_t index) {
    CmdPB::sendpbtable(gc::CMD_CHEST_MODULE, gc::CTS_CHEST_OPREATE, {{"type", kind}, {"infoNum", index}},
                       kChestOperatePB);
}

void sendRequestMVipData() {
    CmdPB::sendpbtable(gc::CMD_MVIP_MODULE, gc::CTS_REQUEST_MVIP_DATA, plat::Record::object(), kMvipDataPB);
}

// The level travels in `infoNum`, the field that holds a slot index for chests, and is not shifted
// by one.
void sendMVipOpreate(int64_t type, int64_t level) {
    CmdPB::sendpbtable(gc::CMD_MVIP_MODULE, gc::CTS_MVIP_OPREATE, {{"type", type}, {"infoNum", level}}, kMvipOperatePB);
}

std::optional<ChestData> readChestsData(plat::CommandMessage& message) {
    return CmdPB::readbody(kChestDataPB, message, chestDataOf);
}

std::optional<Operated> readGetChests(plat::CommandMessage& message) {
    return CmdPB::readbody(kChestOperatePB, message, operatedOf);
}

std::optional<MvipData> readRequestMVipData(plat::CommandMessage& message) {
    return CmdPB::readbody(kMvipDataPB, message, mvipOf);
}

std::optional<Operated> readMVipOpreate(plat::CommandMessage& message) {
    return CmdPB::readbody(kMvipOperatePB, message, operatedOf);
}

const CmdReply<ChestData> ChestsDataBack{gc::CMD_CHEST_MODULE, gc::STC_REQUEST_CHEST_DATA_BACK, readChestsData};
const CmdReply<Operated> ChestOperateBack{gc::CMD_CHEST_MODULE, gc::STC_CHEST_OPREATE_BACK, readGetChests};
const CmdReply<MvipData> MVipDataBack{gc::CMD_MVIP_MODULE, gc::STC_REQUEST_MVIP_DATA_BACK, readRequestMVipData};
const CmdReply<Operated> MVipOperateBack{gc::CMD_MVIP_MODULE, gc::STC_MVIP_OPREATE_BACK, readMVipOpreate};

namespace {
// Must stay below the reply constants: objects in one source file are initialised in the order
// they are defined, and this one reads two of them. The operation replies, which hold only an
// error code, are not listed.
const bool decodedAhead =
    CmdPB::decodeAhead({CmdPB::aheadBody(ChestsDataBack, kChestDataPB), CmdPB::aheadBody(MVipDataBack, kMvipDataPB)});
}  // namespace

}  // namespace varo::ChestsCmd
