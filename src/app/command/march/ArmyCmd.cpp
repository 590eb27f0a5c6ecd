/*
 * Sends the army module's requests and turns its replies and pushes into typed structs. Marches,
 * rallies and trade marches are written field by field through the WriteFields tables; the smaller
 * requests go out as a record or with no body. On the way back each CmdReply constant ties a
 * command id to a read function, which hands a message type and a converter such as armyOf to
 * CmdPB::readbody through the reader template. No call leaves state behind for the next one.
 */
#include "app/command/march/ArmyCmd.h"

#include "platform/core/Record.h"

#include "app/command/BodyFields.h"
#include "app/command/CmdPB.h"
#include "app/command/DecodeAhead.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"

namespace varo::ArmyCmd {

namespace {

using plat::Record;
namespace gc = globalcmd;

// Some of these types serve both directions: kArmyPB is the body of a march request and also the
// message from which errOf takes the reply's err.
constexpr const char* kArmyPB = "tutorial.ArmyPB";
constexpr const char* kDeclareBattlePB = "tutorial.DeclareBattlePB";
constexpr const char* kArmyInfoPB = "tutorial.ArmyInfoPB";
constexpr const char* kArmyInfoListPB = "tutorial.ArmyInfoListPB";
constexpr const char* kSpeedUpPB = "tutorial.SpeedUpBattleQueuePB";
constexpr const char* kBackCityPB = "tutorial.BackCityArmyPB";
constexpr const char* kRecordListPB = "tutorial.BattleRecordListPB";

// The march requests' bodies, written with no record: the troops and the
// resources they carry are lists.
const plat::pb::WriteFields kSingleFields("tutorial.SingleDataPB", {"key", "value"});
const plat::pb::WriteFields kArmyPosFields("tutorial.ArmyPosPB", {"kingdom", "x", "y"});
// The body writers name a field by its place in this list, counted from 0, so targetPos is 2 and
// titanID is 8. Inserting or moving a name shifts the numbers used in sendRequertToBattle and
// sendRequertBusiness; a new name belongs at the end.
const plat::pb::WriteFields kArmyFields(kArmyPB, {"heroID", "troop", "targetPos", "cate", "playerID", "cityID",
                                                  "resource", "declareID", "titanID"});
// Numbered apart from kArmyFields: titanID is 5 here and 8 there.
const plat::pb::WriteFields kDeclareFields(kDeclareBattlePB,
                                           {"heroID", "troop", "atkPos", "defPos", "time", "titanID"});

ArmyData armyOf(const Record& r) {
    ArmyData a;
    a.armyID = wholeField(r, "armyID");
    a.heroID = objectIdField(recordField(r, "heroID"));
    a.heroLV = wholeField(r, "heroLV");
    for (const auto& g : listField(r, "troopData")) {
        // The name troopData occurs on two levels: the outer list holds groups by state, the inner
        // one counts by troop id. A group with no counts is still added.
        ArmyData::TroopGroup group{wholeField(g, "state"), {}};
        for (const auto& t : listField(g, "troopData"))
            group.troopData.push_back({wholeField(t, "troopID"), wholeField(t, "count")});
        a.troopData.push_back(std::move(group));
    }
    for (const auto& kv : listField(r, "resourceData"))
        a.resourceData.emplace_back(wholeField(kv, "key"), wholeField(kv, "value"));
    // Presence is tested, not value: the optional stays empty when the record has no such key, and
    // ArmyData gives out titanLv and titanHp only when it is set. An id sent as 0 and 0 therefore
    // yields nothing from getTaiTanID, but the level and health are still given out.
    if (r.is_object() && r.contains("titanID")) a.titanID = objectIdField(recordField(r, "titanID"));
    a.titanLv = wholeField(r, "titanLv");
    a.titanHp = wholeField(r, "titanHp");
    return a;
}

ArmyList armyListOf(const Record& body) {
    ArmyList list;
    for (const auto& r : listField(body, "armyList")) list.armyList.push_back(armyOf(r));
    return list;
}

ErrReply errOf(const Record& body) { return {wholeField(body, "err")}; }

SpeedUpBack speedUpOf(const Record& body) {
    SpeedUpBack back{wholeField(body, "err"), wholeField(body, "queueID"), {}};
    const Record& m = recordField(body, "armyData");
    const Record& info = recordField(m, "armyInfo");
    back.armyData.queueID = wholeField(m, "queueID");
    back.armyData.armyInfo = {wholeField(info, "armyID"), wholeField(info, "playerID"),
                              objectIdField(recordField(info, "cityID"))};
    back.armyData.out = mapPointField(recordField(m, "out"));
    back.armyData.target = mapPointField(recordField(m, "target"));
    back.armyData.cate = wholeField(m, "cate");
    // A new object for each reply, so the pointer is set even when the time inside is all
    // defaults. Look at the values, not the pointer, to tell whether a time came.
    back.armyData.timeInfo = std::make_shared<TimeInfo>(timeInfoField(recordField(m, "timeInfo")));
    return back;
}

BackCityBack backCityOf(const Record& body) {
    // Filled by position, and all three are int64_t, so a swapped pair would still compile. The
    // order is that of BackCityBack.
    return {wholeField(body, "err"), wholeField(body, "armyID"), wholeField(body, "queueID")};
}

BattleRecord recordOf(const Record& body) { return BattleRecordRead::recordOf(body); }

// The converter is a template argument, so each read function below stays a plain function of the
// message alone, and its address can stand in a constant initializer.
template <class T, T (*typed)(const Record&)>
std::optional<T> reader(const char* type, plat::CommandMessage& message) {
    return CmdPB::readbody(type, message, typed);
}

std::optional<ErrReply> readArmyErr(plat::CommandMessage& m) { return reader<ErrReply, errOf>(kArmyPB, m); }
std::optional<ErrReply> readDeclareErr(plat::CommandMessage& m) { return reader<ErrReply, errOf>(kDeclareBattlePB, m); }
// Reads both AddArmy and BackCityArmy: each brings one whole army in the same form, so only the
// command id tells them apart.
std::optional<ArmyData> readAddArmy(plat::CommandMessage& m) { return reader<ArmyData, armyOf>(kArmyInfoPB, m); }
std::optional<SpeedUpBack> readQueueSpeedUpBack(plat::CommandMessage& m) {
    return reader<SpeedUpBack, speedUpOf>(kSpeedUpPB, m);
}
std::optional<BackCityBack> readBackCityArmyBack(plat::CommandMessage& m) {
    return reader<BackCityBack, backCityOf>(kBackCityPB, m);
}
std::optional<BattleRecord> readFightRecordBack(plat::CommandMessage& m) {
    return reader<BattleRecord, recordOf>(kRecordListPB, m);
}

}  // namespace

void registerallpbfiles() { CmdPB::registerpbformodule("Army"); }

void sendRequertToBattle(const March& march) {
    namespace bf = bodyfields;
    // The optionals are written only when set, while cate goes to the writer in every case, with 0
    // as its default in March. The numbers are places in kArmyFields.
    CmdPB::sendpbbody(gc::CMD_ARMY_MODULE, gc::CTS_REQUEST_ARMY_EXPEDITION, kArmyFields, [&](plat::pb::BodyWriter& w) {
        if (march.heroID) bf::writeObjectId(w, 0, *march.heroID);
        bf::writeKeyValues(w, 1, kSingleFields, march.troop);
        if (march.targetPos) bf::writePoint(w, 2, kArmyPosFields, *march.targetPos);
        w.whole(3, march.cate);
        if (march.playerID) w.whole(4, *march.playerID);
        if (march.cityID) bf::writeObjectId(w, 5, *march.cityID);
        bf::writeKeyValues(w, 6, kSingleFields, march.resource);
        if (march.declareID) w.whole(7, *march.declareID);
        if (march.titanID) bf::writeObjectId(w, 8, *march.titanID);
    });
}

void sendRequertAllianceDecBattle(const std::optional<ObjectIdPair>& heroID, const KeyValueList& troop,
                                  const MapPoint& atkPos, const MapPoint& defPos, int64_t time,
                                  const std::optional<ObjectIdPair>& titanID) {
    namespace bf = bodyfields;
    CmdPB::sendpbbody(gc::CMD_ARMY_MODULE, gc::CTS_ALLIANCE_DECLARE_BATTLE, kDeclareFields,
                      [&](plat::pb::BodyWriter& w) {
                          if (heroID) bf::writeObjectId(w, 0, *heroID);
                          bf::writeKeyValues(w, 1, kSingleFields, troop);
                          bf::writePoint(w, 2, kArmyPosFields, atkPos);
                          bf::writePoint(w, 3, kArmyPosFields, defPos);
                          w.whole(4, time);
                          if (titanID) bf::writeObjectId(w, 5, *titanID);
                      });
}

void sendRequestArmyList() { CmdPB::sendcmdcallback(gc::CMD_ARMY_MODULE, gc::CTS_REQUEST_ARMYLIST, nullptr); }

void sendQueueSpeedUp(int64_t armyID, int64_t queueID, int64_t itemID, bool isbuy, std::optional<int64_t> shopID) {
    Record body = {{"armyID", armyID}, {"queueID", queueID}, {"itemID", itemID}};
    // The two additions don't depend on each other: a call with isbuy false and no shopID sends
    // just the three ids, and a shopID is sent even when isbuy is false.
    if (isbuy) body["buy"] = true;
    if (shopID) body["shopID"] = *shopID;
    CmdPB::sendpbtable(gc::CMD_ARMY_MODULE, gc::CTS_SPEED_UP_BATTLEQUEUE, body, kSpeedUpPB);
}

void sendBackCityArmy(int64_t armyID) {
    CmdPB::sendpbtable(gc::CMD_ARMY_MODULE, gc::CTS_BACK_BATTLEQUEUE, {{"armyID", armyID}}, kBackCityPB);
}

void sendRequertBusiness(const MapPoint& targetPos, int64_t playerID, const KeyValueList& resource, int64_t cate) {
    // A trade march borrows the expedition's message but fills only places 2, 3, 4 and 6, so it
    // names no hero, troops, city, declaration or titan.
    CmdPB::sendpbbody(gc::CMD_ARMY_MODULE, gc::CTS_REQUSET_ARMY_BUSINESS, kArmyFields, [&](plat::pb::BodyWriter& w) {
        bodyfields::writePoint(w, 2, kArmyPosFields, targetPos);
        w.whole(3, cate);
        w.whole(4, playerID);
        bodyfields::writeKeyValues(w, 6, kSingleFields, resource);
    });
}

std::optional<ArmyList> readRequestArmyList(plat::CommandMessage& message) {
    return reader<ArmyList, armyListOf>(kArmyInfoListPB, message);
}

// With constinit these constants are complete before any dynamic initializer runs, so decodedAhead
// below, and static objects in other files, find them ready at startup.
constinit const CmdReply<ErrReply> ReqToBattleBack{gc::CMD_ARMY_MODULE, gc::STC_REQUEST_ARMY_EXPEDITION_BACK,
                                                   readArmyErr};
constinit const CmdReply<ErrReply> DeclareBattleBack{gc::CMD_ARMY_MODULE, gc::STC_ALLIANCE_DECLARD_BATTLE_BACK,
                                                     readDeclareErr};
constinit const CmdReply<ArmyList> RequestArmyListBack{gc::CMD_ARMY_MODULE, gc::STC_REQUEST_ARMYLIST_BACK,
                                                       readRequestArmyList};
constinit const CmdReply<ArmyData> AddArmy{gc::CMD_ARMY_MODULE, gc::STC_ADD_ARMY, readAddArmy};
constinit const CmdReply<ArmyData> BackCityArmy{gc::CMD_ARMY_MODULE, gc::STC_BACK_CITY_ARMY, readAddArmy};
constinit const CmdReply<SpeedUpBack> QueueSpeedUpBack{gc::CMD_ARMY_MODULE, gc::STC_SPEED_UP_BATTLEQUEUE_BACK,
                                                       readQueueSpeedUpBack};
constinit const CmdReply<BackCityBack> BackCityArmyBack{gc::CMD_ARMY_MODULE, gc::STC_BACK_BATTLEQUEUE_BACK,
                                                        readBackCityArmyBack};
constinit const CmdReply<ErrReply> BusinessBack{gc::CMD_ARMY_MODULE, gc::STC_REQUSET_ARMY_BUSINESS_BACK, readArmyErr};
constinit const CmdReply<BattleRecord> FightRecordBack{gc::CMD_ARMY_MODULE, gc::STC_SEND_RECORD, readFightRecordBack};

namespace {
// Large bodies of these replies are decoded on the network thread.
const bool decodedAhead = CmdPB::decodeAhead({CmdPB::aheadBody(RequestArmyListBack, kArmyInfoListPB)});
}  // namespace

}  // namespace varo::ArmyCmd
