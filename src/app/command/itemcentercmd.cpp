/*
 * Asks for one library's goods a page at a time and turns the answer into a StoreHouseReply. The
 * request and the reply share one message type, so kStoreHouseMsg serves both reqstorehouse and
 * readstorehousersp. StoreHouseBack ties the reply's command and action to that reader, which
 * hands the body to storeHouseOf.
 */
#include "app/command/itemcentercmd.h"

#include <nlohmann/json.hpp>

#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"
#include "app/models/general/CmdPB.h"

namespace varo::itemcentercmd {

namespace {

constexpr const char* kStoreHouseMsg = "tutorial.StoreHouseMsg";

StoreHouseReply storeHouseOf(const plat::Record& body) {
    StoreHouseReply reply;
    reply.err = plat::field<int64_t>(body, "err", 0);
    reply.cate = plat::field<int64_t>(body, "cate", 0);
    reply.nextIndex = plat::field<int64_t>(body, "nextIndex", 0);
    for (const auto& entry : listField(body, "item"))
        reply.item.push_back({objectIdField(recordField(entry, "objectid")), plat::field<int64_t>(entry, "Count", 0)});
    return reply;
}

}  // namespace

void registerallpbfiles() { CmdPB::registerpbformodule("itemcenter"); }

void reqstorehouse(int64_t library, int64_t start) {
    // The library travels as "cate", the same field storeHouseOf reads back, so a reply can be
    // matched to its library.
    CmdPB::sendpbtable(globalcmd::CMD_STORE_HOUSE, globalcmd::CTS_REQUEST_ITEM_STORE_HOUSE,
                       {{"start", start}, {"cate", library}}, kStoreHouseMsg);
}

std::optional<StoreHouseReply> readstorehousersp(plat::CommandMessage& message) {
    return CmdPB::readbody(kStoreHouseMsg, message, storeHouseOf);
}

constinit const CmdReply<StoreHouseReply> StoreHouseBack{
    globalcmd::CMD_STORE_HOUSE, globalcmd::STC_REQUEST_ITEM_STORE_HOUSE_BACK, readstorehousersp};

}  // namespace varo::itemcentercmd
