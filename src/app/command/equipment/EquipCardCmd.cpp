/*
 * Sends the requests to put on, take off, merge and break equipment, and decodes their answers.
 * Bodies are built in two ways: the equip and merge-equip requests write fields directly through a
 * static field table, while the others pass a record to sendpbtable. Replies go through readbody
 * with a small converter, which is errOf where only the error code matters. The CmdReply constants
 * at the end bind command and action to those read functions.
 */
#include "app/command/equipment/EquipCardCmd.h"

#include "platform/core/Record.h"

#include "app/ModuleCatalogue.h"
#include "app/command/BodyFields.h"
#include "app/command/CmdPB.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"

namespace varo::EquipCardCmd {

namespace {

constexpr const char* kEquipCard = "tutorial.EquipCard";
constexpr const char* kMergeGemPB = "tutorial.MergeGemPB";
constexpr const char* kMergeEquipPB = "tutorial.MergeEquipPB";
constexpr const char* kBreakEquipData = "tutorial.BreakEquipData";
constexpr const char* kMergeEquipListPB = "tutorial.MergeEquipListPB";
namespace gc = globalcmd;
using plat::field;

// A reply without err reads as 0.
ErrReply errOf(const plat::Record& r) { return {field<int64_t>(r, "err", 0)}; }

// Keeps the order of the list and does not add up repeated keys: (5, 2) and (5, 3) stay two pairs.
Materials materialsOf(const plat::Record& list) {
    Materials out;
    for (const auto& kv : list) out.emplace_back(field<int64_t>(kv, "key", 0), field<int64_t>(kv, "value", 0));
    return out;
}

MergeListReply mergeListOf(const plat::Record& r) {
    MergeListReply out;
    for (const auto& e : listField(r, "mergeList")) {
        MergeEntry entry;
        // Read before timeID, because the fallback below takes its id from this record.
        entry.timeInfo = timeInfoField(recordField(e, "timeInfo"));
        // The entry's own id and its record's are one timer; either may be
        // the one sent.
        entry.timeID = field<int64_t>(e, "timeID", 0);
        // Entry id 0 with record id 12 gives 12 in both places, and 9 with 12 gives 9 in both. If
        // both are 0, they stay 0.
        if (entry.timeID == 0) entry.timeID = entry.timeInfo.timeID;
        entry.timeInfo.timeID = entry.timeID;
        entry.reelID = field<int64_t>(e, "reelID", 0);
        entry.city = objectIdField(recordField(e, "city"));
        entry.item = materialsOf(listField(e, "item"));
        out.mergeList.push_back(std::move(entry));
    }
    return out;
}

}  // namespace

void registerallpbfiles() { CmdPB::registerpbformodule("EquipCard"); }

// Putting on and taking off, written with no record: the card, the piece,
// its slot and, for a gem taken off, how.
void sendEquipCard(int action, const ObjectIdPair& roleCardID, const ObjectIdPair& equipID, int64_t index,
                   const std::optional<GemDown>& down) {
    // The numbers given to the writer below are positions in this list, from 0 for roleCardID to 5
    // for shopID. Reordering the names without changing the calls would put values into the wrong
    // fields. The table is built on the first call and reused afterwards.
    static const plat::pb::WriteFields card(kEquipCard,
                                            {"roleCardID", "equipID", "index", "gemDownType", "buy", "shopID"});
    // The lambda captures the arguments by reference, so it must run before sendpbbody returns.
    CmdPB::sendpbbody(gc::CMD_EQUIP_CARD, action, card, [&](plat::pb::BodyWriter& w) {
        bodyfields::writeObjectId(w, 0, roleCardID);
        bodyfields::writeObjectId(w, 1, equipID);
        w.whole(2, index);
        // Without `down` the body ends after the slot index, which is the form every put-on
        // request has.
        if (!down) return;
        w.whole(3, down->gemDownType);
        // buy is written only when true, and shopID only when it is set. A gem taken off with type
        // 2, no purchase and no shop therefore sends positions 0 to 3.
        if (down->buy) w.truth(4, true);
        if (down->shopID) w.whole(5, *down->shopID);
    });
}

void sendReqEquipCard(const ObjectIdPair& roleID, const ObjectIdPair& equipID, int64_t index) {
    sendEquipCard(gc::CTS_REQUEST_EQUIP_CARD, roleID, equipID, index, std::nullopt);
}

// With `down` empty, the body looks just like a put-on request and only the action tells the two
// apart.
void sendReqDownEquipCard(const ObjectIdPair& roleCardID, const ObjectIdPair& equipID, int64_t index,
                          const std::optional<GemDown>& down) {
    sendEquipCard(gc::CTS_REQUEST_DOWN_EQUIP_CARD, roleCardID, equipID, index, down);
}

void sendMergeGem(int64_t gemid) {
    CmdPB::sendpbtable(gc::CMD_EQUIP_CARD, gc::CTS_MERGE_GEM, {{"gemID", gemid}}, kMergeGemPB);
}

void sendMergeEquip(int64_t reelID, bool isInstant, const Materials& item) {
    // Written with no record: the materials are a list.
    static const plat::pb::WriteFields merge(kMergeEquipPB, {"reelID", "isInstant", "item"});
    // Describes one entry of `item`, while `merge` describes the body around it. Both tables are
    // addressed by position.
    static const plat::pb::WriteFields single("tutorial.SingleDataPB", {"key", "value"});
    CmdPB::sendpbbody(gc::CMD_EQUIP_CARD, gc::CTS_MERGE_EQUIP, merge, [&](plat::pb::BodyWriter& w) {
        w.whole(0, reelID);
        // Handed to the writer even when false, unlike buy in sendEquipCard.
        w.truth(1, isInstant);
        bodyfields::writeKeyValues(w, 2, single, item);
    });
}

void sendBreakEquip(const ObjectIdPair& equipid) {
    CmdPB::sendpbtable(gc::CMD_EQUIP_CARD, gc::CTS_BREAK_EQUIP, {{"equipID", objectIdRecord(equipid)}},
                       kBreakEquipData);
}

void sendMergeEquipList() {
    // The request has no fields to fill, so an empty object stands in for the body.
    CmdPB::sendpbtable(gc::CMD_EQUIP_CARD, gc::CTS_MERGE_EQUIP_LIST, plat::Record::object(), kMergeEquipListPB);
}

std::optional<ErrReply> readReqEquipCard(plat::CommandMessage& m) { return CmdPB::readbody(kEquipCard, m, errOf); }
std::optional<ErrReply> readReqDownEquipCard(plat::CommandMessage& m) { return CmdPB::readbody(kEquipCard, m, errOf); }
std::optional<ErrReply> readMergeGem(plat::CommandMessage& m) { return CmdPB::readbody(kMergeGemPB, m, errOf); }
std::optional<MergeEquipReply> readMergeEquip(plat::CommandMessage& m) {
    // The unary plus turns the lambda into a plain function pointer, the same kind of argument as
    // errOf in the other readers.
    return CmdPB::readbody(
        kMergeEquipPB, m, +[](const plat::Record& r) {
            // Filled by position: error, instant flag, reel. The last two let a handler see which
            // merge is being answered without remembering the request.
            return MergeEquipReply{field<int64_t>(r, "err", 0), field<bool>(r, "isInstant", false),
                                   field<int64_t>(r, "reelID", 0)};
        });
}
std::optional<ErrReply> readBreakEquip(plat::CommandMessage& m) { return CmdPB::readbody(kBreakEquipData, m, errOf); }
// Same body type and converter as readBreakEquip; the two replies differ only in the action they
// are bound to below.
std::optional<ErrReply> readBreakData(plat::CommandMessage& m) { return CmdPB::readbody(kBreakEquipData, m, errOf); }
std::optional<MergeListReply> readMergeEquipList(plat::CommandMessage& m) {
    return CmdPB::readbody(kMergeEquipListPB, m, mergeListOf);
}

// Constant-initialised, so a static initialiser in another source file can already use these rows.
constinit const CmdReply<ErrReply> ReqEquipCardBack{gc::CMD_EQUIP_CARD, gc::STC_REQUEST_EQUIP_CARD_BACK,
                                                    readReqEquipCard};
constinit const CmdReply<ErrReply> ReqDownEquipCardBack{gc::CMD_EQUIP_CARD, gc::STC_REQUEST_DOWN_EQUIP_CARD_BACK,
                                                        readReqDownEquipCard};
constinit const CmdReply<ErrReply> MergeGemBack{gc::CMD_EQUIP_CARD, gc::STC_MERGE_GEM_BACK, readMergeGem};
constinit const CmdReply<MergeEquipReply> MergeEquipBack{gc::CMD_EQUIP_CARD, gc::STC_MERGE_EQUIP_BACK, readMergeEquip};
constinit const CmdReply<ErrReply> BreakEquipBack{gc::CMD_EQUIP_CARD, gc::STC_BREAK_EQUIP_BACK, readBreakEquip};
constinit const CmdReply<ErrReply> BreakDataBack{gc::CMD_EQUIP_CARD, gc::STC_BREAK_DATA_BACK, readBreakData};
constinit const CmdReply<MergeListReply> MergeEquipListBack{gc::CMD_EQUIP_CARD, gc::STC_MERGE_EQUIP_LIST_BACK,
                                                            readMergeEquipList};

namespace {
// Nothing here refers to this object again; constructing it during static initialisation is its
// whole purpose.
const ModuleRegistration VARO_UNIQUE_NAME(registration){"app.command.EquipCardCmd"};
}  // namespace

}  // namespace varo::EquipCardCmd
