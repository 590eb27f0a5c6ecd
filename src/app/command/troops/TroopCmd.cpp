/*
 * Sends the training, cure, dismissal, unlock and intensify requests of the troop module and
 * decodes its replies and pushes. Requests with lists of amounts are written field by field
 * through sendTroopBody, the small ones go out as records through send; both fix the module
 * number. Incoming bodies pass from a reader to a converter that picks out what the reply needs,
 * so one message type can yield different structs for different actions. The replies are also
 * handed to the decode-ahead list at the end, which names each one's message type again.
 */
#include "app/command/troops/TroopCmd.h"

#include "platform/core/Record.h"

#include <optional>

#include "app/command/BodyFields.h"
#include "app/command/CmdPB.h"
#include "app/command/DecodeAhead.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"

namespace varo::TroopCmd {

namespace {

constexpr const char* kTroopProductPB = "tutorial.TroopProductPB";
constexpr const char* kTroopProductDataPB = "tutorial.TroopProductDataPB";
constexpr const char* kCureTroopPB = "tutorial.CureTroopPB";
constexpr const char* kCureTroopListPB = "tutorial.CureTroopListPB";
constexpr const char* kTroopPB = "tutorial.TroopPB";
constexpr const char* kUseIntensiveItemPB = "tutorial.UseIntensiveItemPB";
constexpr const char* kCityDataPB = "tutorial.CityDataPB";

// The troop requests' bodies, written with no record: the lists of amounts
// are what makes them large.
const plat::pb::WriteFields kAmountFields("tutorial.TroopAmountPB", {"key", "value"});
// The order of names sets the positions used by the writers. The first three names here and in
// kCureFields must stay in the same order, because writeTroopAndCity writes both types with
// positions 0, 1 and 2.
const plat::pb::WriteFields kProductFields(kTroopProductPB, {"troop", "city", "productionMode"});
const plat::pb::WriteFields kCureFields(kCureTroopPB, {"troop", "city", "productionMode", "titanID", "titanLv"});

// The amounts and the city, then the production mode when there is one
// (the two types number these three fields alike).
void writeTroopAndCity(plat::pb::BodyWriter& w, const TroopAmounts& troop, const ObjectIdPair& city,
                       std::optional<int64_t> productionMode) {
    bodyfields::writeKeyValues(w, 0, kAmountFields, troop);
    bodyfields::writeObjectId(w, 1, city);
    // Without a mode the field is left out altogether, which is not the same as writing a 0.
    if (productionMode) w.whole(2, *productionMode);
}

void sendTroopBody(int action, const plat::pb::WriteFields& type, const CmdPB::BodyWrite& write) {
    CmdPB::sendpbbody(globalcmd::CMD_TROOP_MODULE, action, type, write);
}

// Keeps the order of the list and doesn't add up repeated keys: {5, 10} followed by {5, 20} stays
// two entries.
TroopAmounts amountsOf(const plat::Record& list) {
    TroopAmounts out;
    for (const auto& r : list) out.emplace_back(plat::field<int64_t>(r, "key", 0), plat::field<int64_t>(r, "value", 0));
    return out;
}

void send(int action, const plat::Record& body, const char* type) {
    CmdPB::sendpbtable(globalcmd::CMD_TROOP_MODULE, action, body, type);
}

// An answer without an err field reads as 0, just like one that sends 0.
ErrReply errOf(const plat::Record& body) { return {plat::field<int64_t>(body, "err", 0)}; }

ProductList productListOf(const plat::Record& body) {
    ProductList list;
    for (const auto& r : listField(body, "troopProductList"))
        list.troopProductList.push_back({plat::field<int64_t>(r, "timeID", 0), amountsOf(listField(r, "troop")),
                                         timeInfoField(recordField(r, "timeInfo")),
                                         objectIdField(recordField(r, "city"))});
    return list;
}

// The finish push has the same message type as the product request, but the timeID alone is kept;
// it is the value that also marks an entry of ProductList.
ProductFinish productFinishOf(const plat::Record& body) { return {plat::field<int64_t>(body, "timeID", 0)}; }

// Unlike a product entry, a cure entry has no timeID; it is made of its time, amounts and city.
CureList cureListOf(const plat::Record& body) {
    CureList list;
    for (const auto& r : listField(body, "cureTroopList"))
        list.cureTroopList.push_back({timeInfoField(recordField(r, "timeInfo")), amountsOf(listField(r, "troop")),
                                      objectIdField(recordField(r, "city"))});
    return list;
}

CureFinish cureFinishOf(const plat::Record& body) { return {timeInfoField(recordField(body, "timeInfo"))}; }

// The push is a city record; an army's troops have the city's troop form.
TroopCenter troopCenterOf(const plat::Record& body) {
    // The whole city record is decoded, though just its id and troops are kept.
    CityCmd::CityData city = CityCmd::cityDataOf(body);
    // The troops are moved out, so city.troopData must not be read after this line. The army list
    // starts empty and is filled below.
    TroopCenter center{city.cityID, std::move(city.troopData), {}};
    for (const auto& a : listField(body, "armyList"))
        center.armyList.push_back({plat::field<int64_t>(a, "armyID", 0), CityCmd::cityDataOf(a).troopData});
    // An army record goes through the city converter for its troops alone; its own id comes from
    // armyID, and the rest of the converted city is dropped.
    return center;
}

}  // namespace

void registerallpbfiles() { CmdPB::registerpbformodule("Troop"); }

void sendReqTroopProduct(const TroopAmounts& troop, const ObjectIdPair& city, int64_t productionMode) {
    sendTroopBody(globalcmd::CTS_REQUEST_TROOP_PRODUCT, kProductFields,
                  [&](plat::pb::BodyWriter& w) { writeTroopAndCity(w, troop, city, productionMode); });
}

// The two list requests carry an encoded message with no field set.
void sendReqProductInfo() { send(globalcmd::CTS_TROOP_PRODUCT_DATA, plat::Record::object(), kTroopProductDataPB); }

// The body stops after the production mode, so titanID and titanLv stay unset; sendRepairTaiTan is
// the variant that fills them.
void sendCureTroop(const TroopAmounts& troop, const ObjectIdPair& city, int64_t productionMode) {
    sendTroopBody(globalcmd::CTS_CURE_TROOP, kCureFields,
                  [&](plat::pb::BodyWriter& w) { writeTroopAndCity(w, troop, city, productionMode); });
}

// Goes out under the same action and message type as sendCureTroop. What sets it apart is the two
// titan fields, so the answer also arrives as CureTroopBack.
void sendRepairTaiTan(const TroopAmounts& troop, const ObjectIdPair& city, int64_t productionMode,
                      const ObjectIdPair& titanID, int64_t titanLv) {
    sendTroopBody(globalcmd::CTS_CURE_TROOP, kCureFields, [&](plat::pb::BodyWriter& w) {
        writeTroopAndCity(w, troop, city, productionMode);
        // Positions 3 and 4 exist in kCureFields but not in kProductFields, so these two writes
        // cannot move into the shared writer.
        bodyfields::writeObjectId(w, 3, titanID);
        w.whole(4, titanLv);
    });
}

void sendReqCureList() { send(globalcmd::CTS_REQUEST_CURE_TROOP_LIST, plat::Record::object(), kCureTroopListPB); }

// The troop message takes its id as a nested object, so troop 301 is sent as troopID {ObjectID:
// 301}, while the intensify requests below send troopID as a bare number.
void sendUnlockTroop(int64_t troopID) {
    send(globalcmd::CTS_UPGRADE_TROOP, {{"troopID", {{"ObjectID", troopID}}}}, kTroopPB);
}

void intensiveTroop(int64_t troopID, bool isAuto, int64_t count) {
    send(globalcmd::CTS_INTENSIVE_TROOP, {{"troopID", troopID}, {"isAuto", isAuto}, {"count", count}},
         kUseIntensiveItemPB);
}

// Uses the intensify message with the troop id alone; isAuto and count are not set, and the action
// tells the two requests apart.
void resetIntensiveTroop(int64_t troopID) {
    send(globalcmd::CTS_RESET_INTENSIVE_TROOP, {{"troopID", troopID}}, kUseIntensiveItemPB);
}

// Borrows the training message for its amounts and city. A dismissal has no production mode, hence
// the nullopt.
void sendDismissTroop(const TroopAmounts& troop, const ObjectIdPair& city) {
    sendTroopBody(globalcmd::CTS_DISMISS_TROOP, kProductFields,
                  [&](plat::pb::BodyWriter& w) { writeTroopAndCity(w, troop, city, std::nullopt); });
}

std::optional<ErrReply> readReqTroopProduct(plat::CommandMessage& message) {
    return CmdPB::readbody(kTroopProductPB, message, errOf);
}
std::optional<ProductList> readReqProductInfo(plat::CommandMessage& message) {
    return CmdPB::readbody(kTroopProductDataPB, message, productListOf);
}
// Decodes the same message type as readReqTroopProduct but keeps the timeID instead of the error.
std::optional<ProductFinish> readTroopProductFinish(plat::CommandMessage& message) {
    return CmdPB::readbody(kTroopProductPB, message, productFinishOf);
}
std::optional<ErrReply> readCureTroop(plat::CommandMessage& message) {
    return CmdPB::readbody(kCureTroopPB, message, errOf);
}
// Takes the time record from the cure message; an err in a finish push would not reach the caller.
std::optional<CureFinish> readCureTroopFinish(plat::CommandMessage& message) {
    return CmdPB::readbody(kCureTroopPB, message, cureFinishOf);
}
std::optional<CureList> readReqCureList(plat::CommandMessage& message) {
    return CmdPB::readbody(kCureTroopListPB, message, cureListOf);
}
std::optional<ErrReply> readUnlockTroop(plat::CommandMessage& message) {
    return CmdPB::readbody(kTroopPB, message, errOf);
}
std::optional<ErrReply> readUseIntensiveItemPB(plat::CommandMessage& message) {
    return CmdPB::readbody(kUseIntensiveItemPB, message, errOf);
}
std::optional<ErrReply> readDismissTroop(plat::CommandMessage& message) {
    return CmdPB::readbody(kTroopProductPB, message, errOf);
}
// The city message's files are registered before its first decode.
std::optional<TroopCenter> readUpdateTroopData(plat::CommandMessage& message) {
    // This push carries a message of the city's key, not of the "Troop" key that
    // registerallpbfiles covers.
    CmdPB::registerpbformodule("citybuilding");
    return CmdPB::readbody(kCityDataPB, message, troopCenterOf);
}

namespace gc = globalcmd;
// These objects are constant-initialized, so they are complete before the dynamic initializer of
// decodedAhead below can use them. A reader's message type and the one given for its reply in that
// list have to agree; change both together.
constinit const CmdReply<ErrReply> ProductTroopBack{gc::CMD_TROOP_MODULE, gc::STC_REQUEST_TROOP_PRODUCT_BACK,
                                                    readReqTroopProduct};
constinit const CmdReply<ProductList> ProductInfoBack{gc::CMD_TROOP_MODULE, gc::STC_TROOP_PRODUCT_DATA_BACK,
                                                      readReqProductInfo};
constinit const CmdReply<ProductFinish> ProductFinishPush{gc::CMD_TROOP_MODULE, gc::STC_TROOP_PRODUCT_FINISH,
                                                          readTroopProductFinish};
constinit const CmdReply<ErrReply> CureTroopBack{gc::CMD_TROOP_MODULE, gc::STC_CURE_TROOP_BACK, readCureTroop};
constinit const CmdReply<CureFinish> CureFinishPush{gc::CMD_TROOP_MODULE, gc::STC_CURE_TROOP_FINISH,
                                                    readCureTroopFinish};
constinit const CmdReply<CureList> CureListBack{gc::CMD_TROOP_MODULE, gc::STC_REQUEST_CURE_TROOP_LIST_BACK,
                                                readReqCureList};
constinit const CmdReply<ErrReply> UnlockTroopBack{gc::CMD_TROOP_MODULE, gc::STC_UPGRADE_TROOP_BACK, readUnlockTroop};
// Shares its reader with ResetIntensiveTroopBack, as both answers are judged by err alone; the
// action number keeps them apart.
constinit const CmdReply<ErrReply> IntensiveTroopBack{gc::CMD_TROOP_MODULE, gc::STC_INTENSIVE_TROOP_BACK,
                                                      readUseIntensiveItemPB};
constinit const CmdReply<ErrReply> ResetIntensiveTroopBack{gc::CMD_TROOP_MODULE, gc::STC_RESET_INTENSIVE_TROOP_BACK,
                                                           readUseIntensiveItemPB};
constinit const CmdReply<ErrReply> DismissTroopBack{gc::CMD_TROOP_MODULE, gc::STC_DISMISS_TROOP_BACK, readDismissTroop};
constinit const CmdReply<TroopCenter> UpdateTroopCenterPush{gc::CMD_TROOP_MODULE, gc::STC_UPDATE_TROOP_CENTER,
                                                            readUpdateTroopData};

namespace {
// Large bodies of these replies are decoded on the network thread.
const bool decodedAhead = CmdPB::decodeAhead(
    {CmdPB::aheadBody(ProductTroopBack, kTroopProductPB), CmdPB::aheadBody(ProductInfoBack, kTroopProductDataPB),
     CmdPB::aheadBody(ProductFinishPush, kTroopProductPB), CmdPB::aheadBody(CureTroopBack, kCureTroopPB),
     CmdPB::aheadBody(CureFinishPush, kCureTroopPB), CmdPB::aheadBody(CureListBack, kCureTroopListPB),
     CmdPB::aheadBody(UnlockTroopBack, kTroopPB), CmdPB::aheadBody(IntensiveTroopBack, kUseIntensiveItemPB),
     CmdPB::aheadBody(ResetIntensiveTroopBack, kUseIntensiveItemPB),
     CmdPB::aheadBody(DismissTroopBack, kTroopProductPB),
     // Read once the city's descriptor files are in: the city manager registers them first.
     CmdPB::aheadBody(UpdateTroopCenterPush, kCityDataPB)});
}  // namespace

}  // namespace varo::TroopCmd
