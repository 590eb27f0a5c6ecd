/*
 * Sends the world map's requests and reads the server's replies and pushes about map blocks,
 * thrones, fortresses, turrets and chambers. A send function builds a small record and hands it to
 * CmdPB with its command, action and message type. The reply table near the end ties each incoming
 * command and action to a reader, which converts the body to a struct. Map bodies are read in
 * place as a WireMessage, the others as a Record, so the converters both need are templates. Field
 * tables are read by position, so a table and its readers must change together.
 */
#include "app/command/worldmap/WorldMapCmd.h"

#include "platform/core/Record.h"

#include "app/command/CmdPB.h"
#include "app/command/DecodeAhead.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"
#include "platform/pb/PbFields.h"

namespace varo::WorldMapCmd {

namespace {

using plat::Record;
namespace gc = globalcmd;

// These names are plain strings, so a misspelt one still compiles. Several serve both a request
// and its reply; MapDataPB also carries the pushed map updates and the nearby searches.
constexpr const char* kMapDataPB = "tutorial.MapDataPB";
constexpr const char* kPlayerPointPB = "tutorial.PlayerPointPB";
constexpr const char* kMoveCityPB = "tutorial.MoveCityPB";
constexpr const char* kInvestigatePB = "tutorial.InvestigatePB";
constexpr const char* kQuestBattlePB = "tutorial.QuestBattlePB";
constexpr const char* kCreateCityPB = "tutorial.CreateCityPB";
constexpr const char* kThroneDataPB = "tutorial.ThroneDataPB";
constexpr const char* kPosStruct = "tutorial.PosStruct";
constexpr const char* kThroneWarPB = "tutorial.AllianceThroneWarPB";
constexpr const char* kFortressListPB = "tutorial.FortressListDataPB";
constexpr const char* kFortressDataPB = "tutorial.FortressDataPB";
constexpr const char* kTurretListPB = "tutorial.TurretListPB";
constexpr const char* kTurretDataPB = "tutorial.TurretDataPB";
constexpr const char* kSuperResourcePB = "tutorial.SuperResourceDataPB";
constexpr const char* kBlockDB = "tutorial.BlockDB";

// The readers of the map body serve its record (the other replies of
// these types) and the body read in place. A message that reads nothing is
// an empty record, or a view of no type.
bool holdsNothing(const Record& r) { return r.empty(); }
bool holdsNothing(const plat::pb::WireMessage& m) { return m.type() == nullptr; }

// The result is never a null pointer, even when the message holds nothing, and each call makes its
// own TimeInfo. Where absence must show, timeIfAny is the one to use.
template <class Message>
std::shared_ptr<TimeInfo> timeOf(const Message& r) {
    return std::make_shared<TimeInfo>(timeInfoField(r));
}
// A time record the row may leave out.
template <class Message>
std::shared_ptr<TimeInfo> timeIfAny(const Message& t) {
    // Two cases end in null: a record that was not sent, tested here, and one that was sent but
    // gives an empty TimeInfo, tested after the conversion.
    if (holdsNothing(t)) return nullptr;
    auto record = timeOf(t);
    return record->empty() ? nullptr : record;
}

// The fields of the messages of a map body, which may hold thousands of
// blocks, resolved once.
const plat::pb::MessageFields kArmyInfo("tutorial.MapArmyInfoPB", {"armyID", "playerID", "cityID"});
// Each enumerator is the position of its name in the list above: kArmyCity is 2 and "cityID" is
// the third name. A name added in the middle needs its enumerator at the same place, or the later
// fields are read from the wrong ones.
enum { kArmyID, kArmyPlayer, kArmyCity };
const plat::pb::MessageFields kMarch("tutorial.MarchEntryPB", {"queueID", "armyInfo", "out", "target", "cate",
                                                               "declareID", "declardData", "timeInfo"});
enum { kQueueID, kMarchArmy, kOut, kTarget, kMarchCate, kDeclareID, kDeclardData, kMarchTime };
const plat::pb::MessageFields kBlock("tutorial.BlockDB",
                                     {"cate", "blockID", "point", "playerID", "cityID", "armyInfo", "battleList",
                                      "atkList", "declareList", "beDeclareList", "gatherData", "lastResource",
                                      "progress", "reward", "timeInfo", "throneData", "fortressData", "turretData"});
// Eighteen enumerators for the eighteen names above, in the same order, so kGatherData is 10 and
// kTurretData is 17. These enums are unscoped and share one namespace, which is why "armyInfo" and
// "timeInfo" are kBlockArmy and kBlockTime here but kMarchArmy and kMarchTime for a march.
enum {
    kCate,
    kBlockID,
    kPoint,
    kPlayerID,
    kCityID,
    kBlockArmy,
    kBattleList,
    kAtkList,
    kDeclareList,
    kBeDeclareList,
    kGatherData,
    kLastResource,
    kProgress,
    kReward,
    kBlockTime,
    kThroneData,
    kFortressData,
    kTurretData
};
const plat::pb::MessageFields kGather("tutorial.GatherDataPB",
                                      {"armyInfo", "timeInfo", "resource", "maxGather", "resourcePoint"});
enum { kGatherArmy, kGatherTime, kResource, kMaxGather, kResourcePoint };
// From this table on there are no enums; the readers use bare positions, here 0 for "key" and 1
// for "value". Reordering the names of such a table changes what its reader returns without any
// compile error.
const plat::pb::MessageFields kKeyValue("tutorial.SingleDataPB", {"key", "value"});
const plat::pb::MessageFields kTurret("tutorial.TurretBlockPB", {"owner", "lv", "leftTime"});
const plat::pb::MessageFields kDeclard("tutorial.DeclardDataPB", {"beginBattle"});
const plat::pb::MessageFields kTroop("tutorial.TroopEntryPB", {"troopID", "count", "lv"});
const plat::pb::MessageFields kArmyRow("tutorial.ThroneArmyPB", {"playerID", "armyID", "cityID", "troopDataList"});
const plat::pb::MessageFields kFortress("tutorial.FortressDataPB",
                                        {"fortressID", "occupant", "lv", "curExp", "point", "isInProtected",
                                         "leftProtectedTime", "fortressArmyData"});
const plat::pb::MessageFields kThrone("tutorial.ThroneBlockPB",
                                      {"throneID", "occupant", "occupantKingID", "occupantHonor", "status",
                                       "warTimeInfo", "addHonorTimeInfo", "leftNWeaponCoolTime", "totalNWeaponCoolTime",
                                       "isCanUseNWeapon", "throneArmyData", "curThroneMailCount", "throneDeclaration"});
// Lists just the one field a block takes from its time record; the full record goes through timeOf
// instead.
const plat::pb::MessageFields kTimeRemaining("tutorial.TimeInfoPB", {"remaining"});

// The braces fill MapArmyInfo by position, so the order here must stay that of its members: army,
// player, city.
template <class Message>
MapArmyInfo armyInfoOf(const Message& r) {
    return {kArmyInfo.whole(r, kArmyID), kArmyInfo.whole(r, kArmyPlayer),
            objectIdField(kArmyInfo.record(r, kArmyCity))};
}

template <class Message>
MarchEntry marchOf(const Message& r) {
    MarchEntry m;
    m.queueID = kMarch.whole(r, kQueueID);
    m.armyInfo = armyInfoOf(kMarch.record(r, kMarchArmy));
    m.out = mapPointField(kMarch.record(r, kOut));
    m.target = mapPointField(kMarch.record(r, kTarget));
    m.cate = kMarch.whole(r, kMarchCate);
    m.declareID = kMarch.whole(r, kDeclareID);
    // The flag sits one level down: "declardData" is fetched as a record, then its "beginBattle"
    // is read at position 0 of kDeclard.
    m.beginBattle = kDeclard.truth(kMarch.record(r, kDeclardData), 0);
    m.timeInfo = timeOf(kMarch.record(r, kMarchTime));
    return m;
}

// Gives one march per entry, in list order, and an empty vector for an empty list. blockOf runs it
// over four separate lists of the same row type.
template <class List>
std::vector<MarchEntry> marchesOf(const List& list) {
    std::vector<MarchEntry> out;
    out.reserve(list.size());
    for (const auto& r : list) out.push_back(marchOf(r));
    return out;
}

// The pairs stay a list, not a map, so order and repeated keys survive: (7, 1) and (7, 2) come out
// as two pairs.
template <class List>
KeyValueList keyValuesOf(const List& list) {
    KeyValueList out;
    for (const auto& kv : list) out.emplace_back(kKeyValue.whole(kv, 0), kKeyValue.whole(kv, 1));
    return out;
}

// Positions 0, 1 and 2 are troopID, count and lv, so an entry of troop 101 with 50 units at level
// 3 becomes {101, 50, 3}.
template <class List>
TroopList troopsOf(const List& list) {
    TroopList out;
    for (const auto& t : list) out.push_back({kTroop.whole(t, 0), kTroop.whole(t, 1), kTroop.whole(t, 2)});
    return out;
}

// Each row holds a list of its own: position 3 is "troopDataList", converted by troopsOf. The same
// rows appear in throne and fortress records.
template <class List>
std::vector<ThroneArmyRow> armyRowsOf(const List& list) {
    std::vector<ThroneArmyRow> out;
    for (const auto& r : list)
        out.push_back({kArmyRow.whole(r, 0), kArmyRow.whole(r, 1), objectIdField(kArmyRow.record(r, 2)),
                       troopsOf(kArmyRow.list(r, 3))});
    return out;
}

// Serves a fortress inside a map block, a row of the fortress list and the body of a single
// fortress reply, so a change here reaches all three. The positions are those of kFortress, 0 for
// "fortressID" to 7 for "fortressArmyData".
template <class Message>
FortressRecord fortressOf(const Message& r) {
    FortressRecord f;
    f.fortressID = kFortress.whole(r, 0);
    f.occupant = kFortress.whole(r, 1);
    f.lv = kFortress.whole(r, 2);
    f.curExp = kFortress.whole(r, 3);
    // A point of zeros is a record that carries none.
    if (const MapPoint p = mapPointField(kFortress.record(r, 4)); !(p == MapPoint{})) f.point = p;
    f.isInProtected = kFortress.truth(r, 5);
    f.leftProtectedTime = kFortress.whole(r, 6);
    f.fortressArmyData = armyRowsOf(kFortress.list(r, 7));
    return f;
}

// The positions follow kThrone, from 0 for "throneID" to 12 for "throneDeclaration". blockOf calls
// this only for a throne whose id is not 0.
template <class Message>
ThroneInfo throneOf(const Message& r) {
    ThroneInfo t;
    t.throneID = kThrone.whole(r, 0);
    t.occupant = kThrone.whole(r, 1);
    t.occupantKingID = kThrone.whole(r, 2);
    t.occupantHonor = kThrone.whole(r, 3);
    t.status = kThrone.whole(r, 4);
    // Both times stay null when the row leaves them out, unlike the time of a march or a
    // gathering, so whoever uses them must test the pointer first.
    t.warTimeInfo = timeIfAny(kThrone.record(r, 5));
    t.addHonorTimeInfo = timeIfAny(kThrone.record(r, 6));
    t.leftNWeaponCoolTime = kThrone.whole(r, 7);
    t.totalNWeaponCoolTime = kThrone.whole(r, 8);
    t.isCanUseNWeapon = kThrone.truth(r, 9);
    t.throneArmyData = armyRowsOf(kThrone.list(r, 10));
    t.curThroneMailCount = kThrone.whole(r, 11);
    t.throneDeclaration = kThrone.text(r, 12);
    return t;
}

template <class Message>
BlockRow blockOf(const Message& r) {
    BlockRow b;
    b.cate = kBlock.whole(r, kCate);
    b.blockID = kBlock.whole(r, kBlockID);
    b.point = mapPointField(kBlock.record(r, kPoint));
    b.playerID = kBlock.whole(r, kPlayerID);
    b.cityID = objectIdField(kBlock.record(r, kCityID));
    b.armyInfo = armyInfoOf(kBlock.record(r, kBlockArmy));
    b.battleList = marchesOf(kBlock.list(r, kBattleList));
    b.atkList = marchesOf(kBlock.list(r, kAtkList));
    b.declareList = marchesOf(kBlock.list(r, kDeclareList));
    b.beDeclareList = marchesOf(kBlock.list(r, kBeDeclareList));
    const auto& gather = kBlock.record(r, kGatherData);
    // gatherData is set only when the block carries the record, so its presence says that there is
    // a gathering. Once it is set, its timeInfo is never null, because it comes from timeOf.
    if (!holdsNothing(gather)) {
        GatherData g;
        g.armyInfo = armyInfoOf(kGather.record(gather, kGatherArmy));
        g.timeInfo = timeOf(kGather.record(gather, kGatherTime));
        g.resource = kGather.whole(gather, kResource);
        g.maxGather = kGather.whole(gather, kMaxGather);
        g.resourcePoint = mapPointField(kGather.record(gather, kResourcePoint));
        b.gatherData = std::move(g);
    }
    const auto& last = kBlock.record(r, kLastResource);
    // There is no test for absence here: lastResource is assigned for every block, whether or not
    // the record was sent.
    b.lastResource = {kKeyValue.whole(last, 0), kKeyValue.whole(last, 1)};
    b.progress = kBlock.real(r, kProgress);
    b.reward = keyValuesOf(kBlock.list(r, kReward));
    // Takes the single number straight from the time record. A map body may hold thousands of
    // blocks, and this spares each of them a shared TimeInfo.
    b.monsterRemaining = kTimeRemaining.whole(kBlock.record(r, kBlockTime), 0);
    const auto& throne = kBlock.record(r, kThroneData);
    // A throne counts only when its id is not 0: a record with throneID 0 and occupant 5 is
    // dropped and throneData stays unset. The fortress below follows the same rule with
    // fortressID.
    if (!holdsNothing(throne) && kThrone.whole(throne, 0) != 0) b.throneData = throneOf(throne);
    const auto& fortress = kBlock.record(r, kFortressData);
    if (!holdsNothing(fortress) && kFortress.whole(fortress, 0) != 0) b.fortressData = fortressOf(fortress);
    // A turret's record that reads as all defaults was not sent.
    const auto& turret = kBlock.record(r, kTurretData);
    // The turret record has no id to test, so all three values decide: owner 0, lv 3, leftTime 0
    // is kept, while 0, 0, 0 is dropped. They are read before the test for absence, which relies
    // on the accessors accepting a record that holds nothing.
    const TurretInfo t{kTurret.whole(turret, 0), kTurret.whole(turret, 1), kTurret.whole(turret, 2)};
    if (!holdsNothing(turret) && (t.owner != 0 || t.lv != 0 || t.leftTime != 0)) b.turretData = t;
    return b;
}

template <class Message>
MapData mapDataOf(const Message& body) {
    // A function's static is initialised on the first call and only once, even if the network
    // thread and another thread arrive here together.
    static const plat::pb::MessageFields f(kMapDataPB, {"err", "blockData"});
    MapData data;
    // The error code does not stop the reading: any blocks sent beside a non-zero err are
    // converted too, and the receiver has to look at err itself.
    data.err = f.whole(body, 0);
    const auto& blocks = f.list(body, 1);
    data.blockData.reserve(blocks.size());
    for (const auto& block : blocks) data.blockData.push_back(blockOf(block));
    return data;
}

// Every entry is kept in order, one point for each, including a point of zeros, which fortressOf
// would treat as absent.
PlayerPoints playerPointsOf(const Record& body) {
    PlayerPoints points;
    for (const auto& p : listField(body, "pointList")) points.pointList.push_back(mapPointField(p));
    return points;
}

// The braces fill MoveCity by position. "target" and "out" give the same type, so swapping them
// would still compile and exchange the two points. A body without "randMove" reads as false.
MoveCity moveCityOf(const Record& body) {
    return {wholeField(body, "err"), plat::field<bool>(body, "randMove", false),
            objectIdField(recordField(body, "cityID")), mapPointField(recordField(body, "target")),
            mapPointField(recordField(body, "out"))};
}

// Needs only "err" and "point", which is why it can serve the investigation, city creation and
// block messages alike; other fields of those bodies are ignored.
PointReply pointReplyOf(const Record& body) {
    return {wholeField(body, "err"), mapPointField(recordField(body, "point"))};
}

// The order is that of ThroneReply's members, not of the message. Several neighbours are whole
// numbers, so a wrong order would compile; compare with the struct when adding a field.
ThroneReply throneReplyOf(const Record& body) {
    return {wholeField(body, "err"),
            troopsOf(listField(body, "npcTroopList")),
            armyRowsOf(listField(body, "throneArmyData")),
            wholeField(body, "occupantKingID"),
            wholeField(body, "status"),
            plat::textField(body, "throneDeclaration"),
            wholeField(body, "throneID"),
            wholeField(body, "otherThroneID")};
}

// The titles lie two levels down, in "titleList" inside "titleData". taxCount stays empty when the
// body lacks the field, so a count of 0 that was sent can be told from no count at all.
TitleReply titleReplyOf(const Record& body) {
    return {wholeField(body, "err"), keyValuesOf(listField(recordField(body, "titleData"), "titleList")),
            body.contains("taxCount") ? std::optional(wholeField(body, "taxCount")) : std::nullopt,
            wholeField(body, "titleID")};
}

FortressList fortressListOf(const Record& body) {
    FortressList list;
    list.err = wholeField(body, "err");
    for (const auto& f : listField(body, "fortressList")) list.fortressList.push_back(fortressOf(f));
    return list;
}

// The fortress fields are not nested: the body itself is the fortress record, with "err" and
// "npcTroopList" beside them. That is why the whole body goes to fortressOf.
FortressReply fortressReplyOf(const Record& body) {
    return {wholeField(body, "err"), fortressOf(body), troopsOf(listField(body, "npcTroopList"))};
}

// Each row is a full block and goes through blockOf, so the rules for absent records hold here
// too: a row whose turret values are all 0 has no turretData.
TurretList turretListOf(const Record& body) {
    TurretList list;
    list.err = wholeField(body, "err");
    for (const auto& t : listField(body, "turretList")) list.turretList.push_back(blockOf(t));
    return list;
}

TurretReply turretReplyOf(const Record& body) {
    return {wholeField(body, "err"), troopsOf(listField(body, "npcTroopList")), wholeField(body, "turretID")};
}

ErrReply errReplyOf(const Record& body) { return {wholeField(body, "err")}; }

// The converter is a template argument, so the compiler checks that it returns T. It cannot check
// the type name, which must be the message whose field names the converter reads.
template <class T, T (*typed)(const Record&)>
std::optional<T> reader(const char* type, plat::CommandMessage& message) {
    return CmdPB::readbody(type, message, typed);
}

void send(int cmd, int action, const Record& body, const char* type) { CmdPB::sendpbtable(cmd, action, body, type); }
// For requests that are only a command and an action; nullptr stands in place of a body, and no
// message type is named.
void sendEmpty(int cmd, int action) { CmdPB::sendcmdcallback(cmd, action, nullptr); }

// Four requests share this body. sendTurretInfoList sends it as TurretDataPB and the three chamber
// requests as SuperResourceDataPB, so its field names must exist in both messages.
Record chamberBody(const ObjectIdPair& cityID, int64_t turretID, int64_t owner) {
    return {{"cityID", objectIdRecord(cityID)}, {"turretID", turretID}, {"owner", owner}};
}

std::optional<MapData> readMapData(plat::CommandMessage& m) {
    // Naming the WireMessage form of mapDataOf is what has the body read in place; the other
    // readers take converters over a Record.
    return CmdPB::readbody(kMapDataPB, m, mapDataOf<plat::pb::WireMessage>);
}
std::optional<PlayerPoints> readPlayerPoints(plat::CommandMessage& m) {
    return reader<PlayerPoints, playerPointsOf>(kPlayerPointPB, m);
}
std::optional<MoveCity> readMoveCity(plat::CommandMessage& m) { return reader<MoveCity, moveCityOf>(kMoveCityPB, m); }
std::optional<PointReply> readInvestigate(plat::CommandMessage& m) {
    return reader<PointReply, pointReplyOf>(kInvestigatePB, m);
}
std::optional<ErrReply> readQuestBattle(plat::CommandMessage& m) {
    return reader<ErrReply, errReplyOf>(kQuestBattlePB, m);
}
std::optional<PointReply> readCreateCity(plat::CommandMessage& m) {
    return reader<PointReply, pointReplyOf>(kCreateCityPB, m);
}
std::optional<ThroneReply> readThrone(plat::CommandMessage& m) {
    return reader<ThroneReply, throneReplyOf>(kThroneDataPB, m);
}
std::optional<TitleReply> readTitle(plat::CommandMessage& m) {
    return reader<TitleReply, titleReplyOf>(kThroneWarPB, m);
}
std::optional<FortressList> readFortressList(plat::CommandMessage& m) {
    return reader<FortressList, fortressListOf>(kFortressListPB, m);
}
std::optional<FortressReply> readFortress(plat::CommandMessage& m) {
    return reader<FortressReply, fortressReplyOf>(kFortressDataPB, m);
}
std::optional<TurretList> readTurretList(plat::CommandMessage& m) {
    return reader<TurretList, turretListOf>(kTurretListPB, m);
}
std::optional<TurretReply> readTurret(plat::CommandMessage& m) {
    return reader<TurretReply, turretReplyOf>(kTurretDataPB, m);
}
std::optional<ErrReply> readSuperResource(plat::CommandMessage& m) {
    return reader<ErrReply, errReplyOf>(kSuperResourcePB, m);
}
// Gives just the error and the point of a BlockDB body, not the full row that blockOf would build.
std::optional<PointReply> readBlock(plat::CommandMessage& m) { return reader<PointReply, pointReplyOf>(kBlockDB, m); }

}  // namespace

void registerallpbfiles() {
    CmdPB::registerpbformodule("WorldMap");
    CmdPB::registerpbformodule("Investigate");
    CmdPB::registerpbformodule("AllianceLogic");
}

void sendReqMapData(const MapPoint& point) {
    send(gc::CMD_WORLD_MAP_MODULE, gc::CTS_REQUEST_MAPDATA, {{"point", mapPointRecord(point)}}, kMapDataPB);
}

// The same request as above for a caller with bare coordinates: x 10 and y 20 give {"point": {"x":
// 10, "y": 20}}.
void sendReqMapDataXY(int64_t x, int64_t y) {
    send(gc::CMD_WORLD_MAP_MODULE, gc::CTS_REQUEST_MAPDATA, {{"point", {{"x", x}, {"y", y}}}}, kMapDataPB);
}

void sendMoveCity(const ObjectIdPair& cityID, bool randMove, const std::optional<MapPoint>& target) {
    Record body = {{"randMove", randMove}, {"cityID", objectIdRecord(cityID)}};
    // Without a target the field is left out altogether, not sent as a point of zeros.
    if (target) body["target"] = mapPointRecord(*target);
    send(gc::CMD_CITY_MODULE, gc::CTS_MOVE_CITY, body, kMoveCityPB);
}

// The city goes under "city" here and in the two newbie requests below, while the other requests
// of this module name it "cityID".
void sendInvestigate(const MapPoint& point, const ObjectIdPair& cityID) {
    send(gc::CMD_WORLD_MAP_MODULE, gc::CTS_INVESTIGATE_POINT,
         {{"city", objectIdRecord(cityID)}, {"point", mapPointRecord(point)}}, kInvestigatePB);
}

void sendReqPlayerPoint() { sendEmpty(gc::CMD_WORLD_MAP_MODULE, gc::CTS_REQUEST_PLAYER_POINT); }

void sendCancelAllDecBattle(int64_t declareBattleID) {
    send(gc::CMD_WORLD_MAP_MODULE, gc::CTS_CANCEL_ALLIANCE_DECLARE_BATTLE, {{"declareBattleID", declareBattleID}},
         kQuestBattlePB);
}

void sendCreateNewResource(const ObjectIdPair& cityID) {
    send(gc::CMD_WORLD_MAP_MODULE, gc::CTS_CREATE_NEWBIE_RESOURCE, {{"city", objectIdRecord(cityID)}}, kCreateCityPB);
}

// Differs from the resource request above only in its action. The two answers also share a reader
// and arrive as a PointReply each.
void sendCreateNewMonster(const ObjectIdPair& cityID) {
    send(gc::CMD_WORLD_MAP_MODULE, gc::CTS_CREATE_NEWBIE_MONSTER, {{"city", objectIdRecord(cityID)}}, kCreateCityPB);
}

void sendGetThroneArmyInfo(int64_t throneID) {
    send(gc::CMD_WORLD_MAP_MODULE, gc::CTS_GET_THRONE_ARMY_INFO, {{"throneID", throneID}}, kThroneDataPB);
}

void sendGetInvestigateThroneArmyInfo(int64_t throneID, const ObjectIdPair& cityID) {
    send(gc::CMD_WORLD_MAP_MODULE, gc::CTS_INVESTIGATE_THRONE_ARMY_INFO,
         {{"throneID", throneID}, {"cityID", objectIdRecord(cityID)}}, kThroneDataPB);
}

// Uses the same action and message as the throne request above. Only the field tells them apart:
// that one fills "throneID", this one puts the block's id under "otherThroneID".
void sendGetInvestigateNpcArmyInfo(int64_t blockID, const ObjectIdPair& cityID) {
    send(gc::CMD_WORLD_MAP_MODULE, gc::CTS_INVESTIGATE_THRONE_ARMY_INFO,
         {{"otherThroneID", blockID}, {"cityID", objectIdRecord(cityID)}}, kThroneDataPB);
}

// The army travels as a list of one row that holds nothing but its id; Record::array states
// outright that the value is a list. "throneID" and "otherThroneID" are both plain numbers, so
// mind the argument order.
void sendMoveToOtherThrone(int64_t throneID, int64_t armyID, int64_t otherThroneID) {
    send(gc::CMD_WORLD_MAP_MODULE, gc::CTS_MOVE_TO_OTHER_THRONE,
         {{"throneID", throneID},
          {"throneArmyData", Record::array({{{"armyID", armyID}}})},
          {"otherThroneID", otherThroneID}},
         kThroneDataPB);
}

// Here x and y are the body itself, not a record under "point" as in the map requests. The answer
// has another type: LauncherBombBack reads it as a throne war message through readTitle.
void sendLauncherBomb(const MapPoint& point) {
    send(gc::CMD_THRONE_WAR_PLAYER_MODULE, gc::CTS_THRONE_NWEPONE, {{"x", point.x}, {"y", point.y}}, kPosStruct);
}

void sendBattleNoticeUpdate(const std::string& text) {
    send(gc::CMD_THRONE_WAR_PLAYER_MODULE, gc::CTS_THRONE_DECLARATION, {{"throneDeclaration", text}}, kThroneDataPB);
}

// The list is asked of the world map module, while conferring a title and the tax go to the throne
// war player module. The reply rows below keep the same split.
void sendReqThroneWarTitleList() { sendEmpty(gc::CMD_WORLD_MAP_MODULE, gc::CTS_REQUEST_THRONE_WAR_TITLE_LIST); }

void sendConferThroneWarTitle(int64_t playerID, int64_t titleID) {
    send(gc::CMD_THRONE_WAR_PLAYER_MODULE, gc::CTS_CONFER_THRONE_WAR_TITLE,
         {{"playerID", playerID}, {"titleID", titleID}}, kThroneWarPB);
}

// The same message as for conferring a title, but with no "titleID"; the action decides what is
// asked.
void sendThroneWarTax(int64_t playerID) {
    send(gc::CMD_THRONE_WAR_PLAYER_MODULE, gc::CTS_THRONE_WAR_TAX, {{"playerID", playerID}}, kThroneWarPB);
}

// This search and the next are answered with map blocks, so their replies go through readMapData
// just like a map view.
void sendNearbyMonster(const MapPoint& point) {
    send(gc::CMD_WORLD_MAP_MODULE, gc::CTS_REQUEST_NEARBY_MONSTER, {{"point", mapPointRecord(point)}}, kMapDataPB);
}

void sendNearbyResource(const MapPoint& point) {
    send(gc::CMD_WORLD_MAP_MODULE, gc::CTS_REQUEST_NEARBY_RESOURCE, {{"point", mapPointRecord(point)}}, kMapDataPB);
}

void sendAllianceRequestFortressData() { sendEmpty(gc::CMD_WORLD_MAP_MODULE, gc::CTS_ALLIANCE_REQUEST_FORTRESS_DATA); }

void sendFortressArmyInfo(int64_t fortressID) {
    send(gc::CMD_WORLD_MAP_MODULE, gc::CTS_GET_FORTRESS_ARMY_INFO, {{"fortressID", fortressID}}, kFortressDataPB);
}

void sendInvestigateFortressArmyInfo(int64_t fortressID, const ObjectIdPair& cityID) {
    send(gc::CMD_WORLD_MAP_MODULE, gc::CTS_INVESTIGATE_FORTRESS_ARMY_INFO,
         {{"fortressID", fortressID}, {"cityID", objectIdRecord(cityID)}}, kFortressDataPB);
}

// The level travels as "lv", the name fortressOf reads. The answer is a whole FortressReply, so it
// brings the fortress's values along with the error code.
void sendDonateFortress(int64_t fortressID, int64_t level, int64_t donateType) {
    send(gc::CMD_THRONE_WAR_PLAYER_MODULE, gc::CTS_DONATE_FORTRESS,
         {{"fortressID", fortressID}, {"lv", level}, {"donateType", donateType}}, kFortressDataPB);
}

// Answered with a FortressList, as sendAllianceRequestFortressData is, but under an action of its
// own, so each has a separate reply constant to listen to.
void sendFortressAllPointData() { sendEmpty(gc::CMD_WORLD_MAP_MODULE, gc::CTS_GET_ALL_FORTRESS_STATE); }

// The request is a block with nothing but its id; BossPointBack reads the same message type and
// takes the point from it.
void sendBossPoint(int64_t blockID) {
    send(gc::CMD_WORLD_MAP_MODULE, gc::CTS_REQUEST_BOSS_POINT, {{"blockID", blockID}}, kBlockDB);
}

void sendTurretList() { sendEmpty(gc::CMD_WORLD_MAP_MODULE, gc::CTS_GET_ALL_TURRET); }

void sendTurretInfoList(const ObjectIdPair& cityID, int64_t turretID, int64_t owner) {
    send(gc::CMD_WORLD_MAP_MODULE, gc::CTS_INVESTIGATE_TURRET_ARMY_INFO, chamberBody(cityID, turretID, owner),
         kTurretDataPB);
}

void sendChamberRes(const ObjectIdPair& cityID, int64_t turretID, int64_t owner) {
    send(gc::CMD_WORLD_MAP_MODULE, gc::CTS_GET_ALL_SUPERRESOURCE, chamberBody(cityID, turretID, owner),
         kSuperResourcePB);
}

// The three chamber requests take the same arguments and send the same body, so calling the wrong
// one compiles and differs only in the action.
void sendLookChamber(const ObjectIdPair& cityID, int64_t turretID, int64_t owner) {
    send(gc::CMD_WORLD_MAP_MODULE, gc::CTS_GET_SUPERRESOURCE_ARMY_INFO, chamberBody(cityID, turretID, owner),
         kSuperResourcePB);
}

void sendInvestChamber(const ObjectIdPair& cityID, int64_t turretID, int64_t owner) {
    send(gc::CMD_WORLD_MAP_MODULE, gc::CTS_INVESTIGATE_SUPERRESOURCE_ARMY_INFO, chamberBody(cityID, turretID, owner),
         kSuperResourcePB);
}

// Adds the gc:: prefix and the closing semicolon, so a row gives bare names and ends without one.
// constinit makes every reply ready before the dynamic initialisers below use it.
#define VARO_MAP_REPLY(T, name, cmd, action, read) constinit const CmdReply<T> name{gc::cmd, gc::action, read};

// A row's command must be the module that answers, which is not always the world map: MoveCityBack
// listens under the city module. The five MapData rows share readMapData, so a change to blockOf
// reaches the pushes as well as the answers. The type in a row must agree with what its reader
// returns.
VARO_MAP_REPLY(MapData, ReqMapDataBack, CMD_WORLD_MAP_MODULE, STC_REQUEST_MAPDATA_BACK, readMapData)
VARO_MAP_REPLY(MapData, UpdateMapData, CMD_WORLD_MAP_MODULE, STC_UPDATE_MAPDATA, readMapData)
VARO_MAP_REPLY(MoveCity, MoveCityBack, CMD_CITY_MODULE, STC_MOVE_CITY_BACK, readMoveCity)
VARO_MAP_REPLY(PointReply, InvestigateBack, CMD_WORLD_MAP_MODULE, STC_INVESTIGATE_POINT_BACK, readInvestigate)
VARO_MAP_REPLY(PlayerPoints, ReqPlayerPointBack, CMD_WORLD_MAP_MODULE, STC_REQUEST_PLAYER_POINT_BACK, readPlayerPoints)
VARO_MAP_REPLY(ErrReply, CancelAllDecBattleBack, CMD_WORLD_MAP_MODULE, STC_CANCEL_ALLIANCE_DECLARE_BATTLE_BACK,
               readQuestBattle)
VARO_MAP_REPLY(PointReply, CreateNewResourceBack, CMD_WORLD_MAP_MODULE, STC_CREATE_NEWBIE_RESOURCE_BACK, readCreateCity)
VARO_MAP_REPLY(PointReply, CreateNewMonsterBack, CMD_WORLD_MAP_MODULE, STC_CREATE_NEWBIE_MONSTER_BACK, readCreateCity)
VARO_MAP_REPLY(ThroneReply, GetThroneArmyInfoBack, CMD_WORLD_MAP_MODULE, STC_GET_THRONE_ARMY_INFO_BACK, readThrone)
VARO_MAP_REPLY(ThroneReply, MoveToOtherThroneBack, CMD_WORLD_MAP_MODULE, STC_MOVE_TO_OTHER_THRONE_BACK, readThrone)
VARO_MAP_REPLY(TitleReply, ThroneWarTitleListBack, CMD_WORLD_MAP_MODULE, STC_REQUEST_THRONE_WAR_TITLE_LIST_BACK,
               readTitle)
VARO_MAP_REPLY(TitleReply, ConferThroneWarTitleBack, CMD_THRONE_WAR_PLAYER_MODULE, STC_CONFER_THRONE_WAR_TITLE_BACK,
               readTitle)
VARO_MAP_REPLY(TitleReply, ThroneWarTaxBack, CMD_THRONE_WAR_PLAYER_MODULE, STC_THRONE_WAR_TAX_BACK, readTitle)
VARO_MAP_REPLY(TitleReply, LauncherBombBack, CMD_THRONE_WAR_PLAYER_MODULE, STC_THRONE_NWEPONE_BACK, readTitle)
VARO_MAP_REPLY(ThroneReply, BattleNoticeUpdateBack, CMD_THRONE_WAR_PLAYER_MODULE, STC_THRONE_DECLARATION_BACK,
               readThrone)
VARO_MAP_REPLY(MapData, NearbyMonsterBack, CMD_WORLD_MAP_MODULE, STC_REQUEST_NEARBY_MONSTER_BACK, readMapData)
VARO_MAP_REPLY(MapData, NearbyResourceBack, CMD_WORLD_MAP_MODULE, STC_REQUEST_NEARBY_RESOURCE_BACK, readMapData)
VARO_MAP_REPLY(FortressList, AllianceRequestFortressDataBack, CMD_WORLD_MAP_MODULE,
               STC_ALLIANCE_REQUEST_FORTRESS_DATA_BACK, readFortressList)
VARO_MAP_REPLY(FortressReply, FortressArmyInfoBack, CMD_WORLD_MAP_MODULE, STC_GET_FORTRESS_ARMY_INFO_BACK, readFortress)
VARO_MAP_REPLY(FortressReply, DonateFortressBack, CMD_THRONE_WAR_PLAYER_MODULE, STC_DONATE_FORTRESS_BACK, readFortress)
VARO_MAP_REPLY(MapData, NoticeFortressInfo, CMD_WORLD_MAP_MODULE, STC_NOTICE_FORTRESS_INFO, readMapData)
VARO_MAP_REPLY(FortressList, FortressAllPointDataBack, CMD_WORLD_MAP_MODULE, STC_GET_ALL_FORTRESS_STATE_BACK,
               readFortressList)
VARO_MAP_REPLY(PointReply, BossPointBack, CMD_WORLD_MAP_MODULE, STC_REQUEST_BOSS_POINT_BACK, readBlock)
VARO_MAP_REPLY(TurretList, TurretListBack, CMD_WORLD_MAP_MODULE, STC_GET_ALL_TURRET_BACK, readTurretList)
VARO_MAP_REPLY(TurretReply, CreateTurretBack, CMD_WORLD_MAP_MODULE, STC_ALLIANCE_CREATE_TURRET_BACK, readTurret)
VARO_MAP_REPLY(TurretReply, TurretInfoListBack, CMD_WORLD_MAP_MODULE, STC_GET_TURRET_ARMY_INFO_BACK, readTurret)
VARO_MAP_REPLY(ErrReply, CreateChamberBack, CMD_WORLD_MAP_MODULE, STC_ALLIANCE_CREATE_SUPERRESOURCE_BACK,
               readSuperResource)
VARO_MAP_REPLY(ErrReply, ChamberResBack, CMD_WORLD_MAP_MODULE, STC_GET_ALL_SUPERRESOURCE_BACK, readSuperResource)
VARO_MAP_REPLY(PointReply, InvestChamberBack, CMD_WORLD_MAP_MODULE, STC_GET_SUPERRESOURCE_ARMY_INFO_BACK, readBlock)

#undef VARO_MAP_REPLY

namespace {
// Large bodies of these replies are decoded on the network thread; a pushed
// update of the map may be as large as an answer.
const bool decodedAhead =
    CmdPB::decodeAhead({CmdPB::aheadBody(ReqMapDataBack, kMapDataPB), CmdPB::aheadBody(UpdateMapData, kMapDataPB),
                        CmdPB::aheadBody(ReqPlayerPointBack, kPlayerPointPB)});
// The server answers within 28 by 43 tiles of a point; a message of more
// blocks than the cache keeps would decode (every field of each) into
// hundreds of megabytes and be dropped after.
const bool blocksBounded = [] {
    // The limit names the message type and its list field, not one reply. The area named above is
    // 28 * 43 = 1204 tiles. The lambda returns true only to give the constant a value, so that the
    // call runs during start-up.
    CmdPB::boundEntries(kMapDataPB, "blockData", kMostBlocks);
    return true;
}();
}  // namespace

}  // namespace varo::WorldMapCmd
