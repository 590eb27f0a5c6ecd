/*
 * Sends the store-house requests (a library page, the use of an item, the use of a horn) and
 * decodes their replies and the object pushes. Library replies and both pushes share one body
 * form, so a single reader, readstorehousersp, serves all three through storeHouseOf and entryOf.
 * Uses go out through sendUse and come back through useOf. Each CmdReply at the end joins a
 * command and action to its reader, and decodedAhead lists them again with their message type.
 */
#include "app/command/items/itemcentercmd.h"

#include "platform/core/Record.h"

#include "app/command/CmdPB.h"
#include "app/command/DecodeAhead.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"

namespace varo::itemcentercmd {

namespace {

// A reply's message type is named twice, in its reader and in its aheadBody entry below; the two
// have to agree.
constexpr const char* kStoreHouseMsg = "tutorial.StoreHouseMsg";
constexpr const char* kUsePB = "tutorial.UsePB";

using plat::field;

// The two empty braces stand for gemSlot and belongList, which the loops then fill in the order
// the body lists them.
EquipData equipOf(const plat::Record& r) {
    EquipData out{field<int64_t>(r, "lv", 0), {}, {}};
    for (const auto& slot : listField(r, "gemSlot"))
        out.gemSlot.push_back({field<int64_t>(slot, "index", 0), field<int64_t>(slot, "gemID", 0)});
    for (const auto& hero : listField(r, "belongList")) out.belongList.push_back(objectIdField(hero));
    return out;
}

// Reads every kind's section whatever the entry is, so a caller has to pick the section by the
// kind of object and not by which one is filled.
StoreEntry entryOf(const plat::Record& e) {
    StoreEntry out;
    out.objectid = objectIdField(recordField(e, "objectid"));
    out.Count = field<int64_t>(e, "Count", 0);
    out.timeInfo = timeInfoField(recordField(e, "timeInfo"));
    out.sourceType = field<int64_t>(e, "sourceType", 0);
    out.itemCate = field<int64_t>(e, "itemCate", 0);
    out.heroData = HeroCmd::heroRowOf(recordField(e, "heroData"));
    out.cityData = CityCmd::cityDataOf(recordField(e, "cityData"));
    out.equipData = equipOf(recordField(e, "equipData"));
    const plat::Record& tech = recordField(e, "technologyData");
    // Values go in by member order: lv and state are both int64_t, so swapping them would still
    // compile.
    out.technologyData = {field<int64_t>(tech, "lv", 0), field<int64_t>(tech, "state", 0),
                          timeInfoField(recordField(tech, "timeInfo"))};
    const plat::Record& troop = recordField(e, "troopData");
    // The empty braces hold the place of intensiveBuff, declared fourth; without them
    // intensivePower would be matched to the list.
    out.troopData = {field<int64_t>(troop, "lv", 0),
                     field<int64_t>(troop, "intensiveLv", 0),
                     field<int64_t>(troop, "intensiveExp", 0),
                     {},
                     field<double>(troop, "intensivePower", 0)};
    // Appends in body order, which keeps the server's order that the header promises.
    for (const auto& b : listField(troop, "intensiveBuff"))
        out.troopData.intensiveBuff.push_back(
            {field<int64_t>(b, "buffID", 0), field<int64_t>(b, "type", 0), field<double>(b, "value", 0)});
    // The card's level and experience sit two records down, in baseProperty inside
    // titanTechCardData.
    const plat::Record& card = recordField(recordField(e, "titanTechCardData"), "baseProperty");
    out.titanTechCardData = {field<int64_t>(card, "lv", 0), field<int64_t>(card, "exp", 0)};
    return out;
}

StoreHouseReply storeHouseOf(const plat::Record& body) {
    StoreHouseReply reply;
    reply.err = field<int64_t>(body, "err", 0);
    reply.cate = field<int64_t>(body, "cate", 0);
    reply.nextIndex = field<int64_t>(body, "nextIndex", 0);
    for (const auto& entry : listField(body, "item")) reply.item.push_back(entryOf(entry));
    return reply;
}

UseReply useOf(const plat::Record& body) { return {field<int64_t>(body, "err", 0)}; }

// Items and horns share the body and differ only in the action. The private id travels as "pID"
// and the object id as "useID".
void sendUse(int action, int64_t objectId, int64_t privateId, int64_t count) {
    CmdPB::sendpbtable(globalcmd::CMD_STORE_HOUSE, action, {{"useID", objectId}, {"count", count}, {"pID", privateId}},
                       kUsePB);
}

}  // namespace

void registerallpbfiles() { CmdPB::registerpbformodule("itemcenter"); }

void reqstorehouse(int64_t library, int64_t start) {
    CmdPB::sendpbtable(globalcmd::CMD_STORE_HOUSE, globalcmd::CTS_REQUEST_ITEM_STORE_HOUSE,
                       {{"start", start}, {"cate", library}}, kStoreHouseMsg);
}

std::optional<StoreHouseReply> readstorehousersp(plat::CommandMessage& message) {
    return CmdPB::readbody(kStoreHouseMsg, message, storeHouseOf);
}

// The answer arrives as UseObjectBack and carries just an error code, not the object or count
// used.
void useobject(int64_t objectId, int64_t privateId, int64_t count) {
    sendUse(globalcmd::CTS_REQUEST_USE_OBJECT, objectId, privateId, count);
}

std::optional<UseReply> readuseobjrsp(plat::CommandMessage& message) { return CmdPB::readbody(kUsePB, message, useOf); }

void useHorn(int64_t objectId, int64_t privateId, int64_t count) {
    sendUse(globalcmd::CTS_REQUEST_USE_HORN, objectId, privateId, count);
}

std::optional<UseReply> readuseHorn(plat::CommandMessage& message) { return CmdPB::readbody(kUsePB, message, useOf); }

// constinit makes the compiler reject any initializer that needs run-time work. The replies are
// therefore complete before decodedAhead, which is initialized from them, is set up.
constinit const CmdReply<StoreHouseReply> StoreHouseBack{
    globalcmd::CMD_STORE_HOUSE, globalcmd::STC_REQUEST_ITEM_STORE_HOUSE_BACK, readstorehousersp};
// Shares the reader with StoreHouseBack, yet Count means a change here and a held total there.
// Code handling both must go by the reply that arrived, since StoreHouseReply does not tell them
// apart.
constinit const CmdReply<StoreHouseReply> AddObjectPush{globalcmd::CMD_STORE_HOUSE,
                                                        globalcmd::STC_USE_OR_ADD_OBJECT_BACK, readstorehousersp};
constinit const CmdReply<StoreHouseReply> UpdateObjectPush{globalcmd::CMD_STORE_HOUSE,
                                                           globalcmd::STC_USE_UPDATE_OBJECT_BACK, readstorehousersp};
constinit const CmdReply<UseReply> UseObjectBack{globalcmd::CMD_STORE_HOUSE, globalcmd::STC_REQUIST_USE_BOJECT_BACK,
                                                 readuseobjrsp};
constinit const CmdReply<UseReply> UseHornBack{globalcmd::CMD_STORE_HOUSE, globalcmd::STC_REQUEST_USE_HORN_BACK,
                                               readuseHorn};

namespace {
// Large bodies of these replies are decoded on the network thread.
const bool decodedAhead = CmdPB::decodeAhead(
    {CmdPB::aheadBody(StoreHouseBack, kStoreHouseMsg), CmdPB::aheadBody(AddObjectPush, kStoreHouseMsg),
     CmdPB::aheadBody(UpdateObjectPush, kStoreHouseMsg), CmdPB::aheadBody(UseObjectBack, kUsePB),
     CmdPB::aheadBody(UseHornBack, kUsePB)});
}  // namespace

}  // namespace varo::itemcentercmd
