/*
 * Sends the city's requests (buildings, prison, bunker, cabinet, titan cards) and decodes the
 * replies and updates that answer them. Requests are built as records and mostly leave through
 * sendCity. Building and city bodies are read by templates that look fields up by position and
 * work on a record or on the wire message itself; the smaller replies are first decoded into a
 * record and read by name. The CmdReply constants near the end bind each reader to its command,
 * and the closing list registers the same replies for decoding ahead.
 */
#include "app/command/city/CityCmd.h"

#include "app/ModuleCatalogue.h"
#include "app/command/CmdPB.h"
#include "app/command/DecodeAhead.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"

namespace varo::CityCmd {

namespace {

using plat::field;
using plat::Record;

// Several of these types travel both ways: a building request and its answer are both
// BuildingDataPB, and the prison, bunker, name and card types work alike.
constexpr const char* kBuildingDataPB = "tutorial.BuildingDataPB";
constexpr const char* kCityDataPB = "tutorial.CityDataPB";
constexpr const char* kCityDataListPB = "tutorial.CityDataListPB";
constexpr const char* kNamePB = "tutorial.NamePB";
constexpr const char* kPrisonRequestPB = "tutorial.PrisonRequestPB";
constexpr const char* kBunkerDataPB = "tutorial.BunkerDataPB";
constexpr const char* kCabinetSingle = "tutorial.CabinetSingle";
constexpr const char* kCabinetDataPB = "tutorial.CabinetDataPB";
constexpr const char* kTitanTechCardEquipPB = "tutorial.TitanTechCardEquipPB";
constexpr const char* kSingleDataPB = "tutorial.SingleDataPB";

Record pairRecord(ObjectIdPair id) { return objectIdRecord(id); }

// The sending counterpart of amountsOf: one record per amount, in the same order, with the same
// two field names.
Record amountsRecord(const AmountList& list) {
    Record out = plat::makeList(list.size());
    for (const Amount& a : list) out.push_back(plat::makeRecord({{"key", a.key}, {"value", a.value}}));
    return out;
}

// The readers of the city's large bodies serve a record (a city handed on
// by another module's reader, tests' records) and a body read in place.
template <class List>
AmountList amountsOf(const List& list) {
    // The number given to a reading call is a position in this name list: 0 is key, 1 is value.
    // The object is built on the first call and kept, once for each type the template is used
    // with.
    static const plat::pb::MessageFields f("tutorial.AmountPB", {"key", "value"});
    AmountList out;
    for (const auto& a : list) out.push_back({f.whole(a, 0), f.whole(a, 1)});
    return out;
}

template <class Message>
MapBlock blockOf(const Message& block) {
    static const plat::pb::MessageFields f("tutorial.MapBlockPB", {"posInfo", "lv", "blockState"});
    static const plat::pb::MessageFields pos("tutorial.BlockPosPB", {"kingdom", "x", "y"});
    const auto& p = f.record(block, 0);
    // Filled by position: kingdom, x and y make the inner position, then come the level and the
    // block state.
    return {{pos.whole(p, 0), pos.whole(p, 1), pos.whole(p, 2)}, f.whole(block, 1), f.whole(block, 2)};
}

template <class Message>
AmountList resourcesOf(const Message& resourceList) {
    // The amounts sit one level down, inside a message whose only field read here is their list. A
    // bare list goes to amountsOf directly.
    static const plat::pb::MessageFields f("tutorial.ResourceListPB", {"resourceList"});
    return amountsOf(f.list(resourceList, 0));
}

template <class Message>
BuildingData buildingOf(const Message& r) {
    // The order of these names fixes the numbers used below, so a new name belongs at the end, or
    // each later number has to move with it.
    static const plat::pb::MessageFields f(kBuildingDataPB, {"buildingID", "mapBlock", "timeInfo", "resource",
                                                             "batteryData", "productionMode", "operation", "err"});
    static const plat::pb::MessageFields battery("tutorial.BatteryDataPB", {"buildHp", "repairTime"});
    BuildingData b;
    b.buildingID = objectIdField(f.record(r, 0));
    b.mapBlock = blockOf(f.record(r, 1));
    b.timeInfo = timeInfoField(f.record(r, 2));
    b.resource = resourcesOf(f.record(r, 3));
    // The turret data stands in a oneof: the message holds it only when sent.
    if (f.has(r, 4)) {
        // Without the message batteryData stays unset, which keeps a building with no turret data
        // apart from a turret whose buildHp is 0.
        const auto& data = f.record(r, 4);
        b.batteryData = BatteryData{battery.whole(data, 0), timeInfoField(battery.record(data, 1))};
    }
    b.productionMode = f.whole(r, 5);
    b.operation = f.text(r, 6);
    // The error code is part of the building message, so a reply that reports an error still
    // yields a BuildingData; a value from the reader alone does not mean success.
    b.err = f.whole(r, 7);
    return b;
}

template <class Message>
PrisonData prisonOf(const Message& r) {
    static const plat::pb::MessageFields f("tutorial.PrisonDataPB", {"timeInfo", "prisonData"});
    static const plat::pb::MessageFields e("tutorial.PrisonerPB", {"index", "heroID", "playerID", "heroLv", "blackmail",
                                                                   "blackmailNum", "executedTime", "releaseTime"});
    PrisonData p;
    p.timeInfo = timeInfoField(f.record(r, 0));
    // The outer message and its list share the name prisonData. Each prisoner brings two time
    // records of its own, besides the one for the whole prison above.
    for (const auto& x : f.list(r, 1))
        p.prisonData.push_back({e.whole(x, 0), objectIdField(e.record(x, 1)), e.whole(x, 2), e.whole(x, 3),
                                e.whole(x, 4), e.whole(x, 5), timeInfoField(e.record(x, 6)),
                                timeInfoField(e.record(x, 7))});
    return p;
}

template <class Message>
CityData cityOf(const Message& city) {
    // Two names change on the way in: cityResource ends up in resourceList and cityPosition in
    // positionList.
    static const plat::pb::MessageFields f(
        kCityDataPB, {"cityID", "mapBlock", "BuildingList", "prisonData", "troopData", "cityResource", "cityPosition"});
    static const plat::pb::MessageFields group("tutorial.CityTroopStatePB", {"state", "troopData"});
    static const plat::pb::MessageFields troop("tutorial.CityTroopPB", {"troopID", "count", "lv"});
    static const plat::pb::MessageFields positions("tutorial.CityPositionListPB", {"positionList"});
    static const plat::pb::MessageFields post("tutorial.CityPositionPB", {"position", "heroID"});
    CityData c;
    c.cityID = objectIdField(f.record(city, 0));
    c.mapBlock = blockOf(f.record(city, 1));
    const auto& buildings = f.list(city, 2);
    // The room is taken once up front, so the list does not grow step by step while the buildings
    // are moved in.
    c.BuildingList.reserve(buildings.size());
    for (const auto& b : buildings) c.BuildingList.push_back(buildingOf(b));
    c.prisonData = prisonOf(f.record(city, 3));
    for (const auto& g : f.list(city, 4)) {
        // Troops come grouped by state. The group starts with an empty list, so a state without
        // troops still gets its entry.
        TroopStateGroup state{group.whole(g, 0), {}};
        for (const auto& t : group.list(g, 1))
            state.troopData.push_back({troop.whole(t, 0), troop.whole(t, 1), troop.whole(t, 2)});
        c.troopData.push_back(std::move(state));
    }
    c.resourceList = resourcesOf(f.record(city, 5));
    for (const auto& p : positions.list(f.record(city, 6), 0)) {
        // A post may name several heroes or none; with none it is still added, with an empty
        // heroID list.
        CityPosition at{post.whole(p, 0), {}};
        for (const auto& h : post.list(p, 1)) at.heroID.push_back(objectIdField(h));
        c.positionList.push_back(std::move(at));
    }
    return c;
}

// Reads the resource update, which brings an id and resources per city, not whole cities. The
// added amounts stand in a bare list beside them, hence amountsOf there and resourcesOf for each
// city.
CityDataList cityDataListOf(const Record& body) {
    CityDataList out;
    for (const auto& c : listField(body, "cityDataList"))
        out.cityDataList.push_back(
            {objectIdField(recordField(c, "cityID")), resourcesOf(recordField(c, "cityResource"))});
    out.addResourceList = amountsOf(listField(body, "addResourceList"));
    return out;
}

// An absent err reads as 0, as it does in the other record converters here.
NameReply nameOf(const Record& body) {
    return {objectIdField(recordField(body, "objectID")), plat::textField(body, "nameStr"),
            field<int64_t>(body, "err", 0)};
}

// Release and execution are answered with the same fields, so both readers use this converter.
PrisonReply prisonReplyOf(const Record& body) {
    return {field<int64_t>(body, "index", 0), objectIdField(recordField(body, "cityID")),
            field<int64_t>(body, "err", 0)};
}

BunkerData bunkerOf(const Record& body) {
    return {objectIdField(recordField(body, "cityID")), field<int64_t>(body, "err", 0),
            timeInfoField(recordField(body, "timeInfo")), amountsOf(listField(body, "troopList"))};
}

// Serves both the answer to a single cabinet request and each entry of the full cabinet list, so
// the entries of the list have an err too.
CabinetSingle cabinetOf(const Record& r) {
    return {field<int64_t>(r, "cabinetID", 0), objectIdField(recordField(r, "heroID")), field<int64_t>(r, "err", 0)};
}

CabinetData cabinetDataOf(const Record& body) {
    CabinetData out;
    for (const auto& c : listField(body, "cabinet")) out.cabinet.push_back(cabinetOf(c));
    // The card slots lie inside a group message of their own; the result drops that level and
    // keeps them as a flat equipList beside the cabinet posts.
    for (const auto& s : listField(recordField(body, "cabinetTitanTechCardSlotGroup"), "equipList"))
        out.equipList.push_back({field<int64_t>(s, "slotID", 0), objectIdField(recordField(s, "cardID"))});
    return out;
}

TitanTechCardEquip equipOf(const Record& body) {
    return {field<int64_t>(body, "type", 0), objectIdField(recordField(body, "targetID")),
            objectIdField(recordField(body, "cardID")), field<int64_t>(body, "slotID", 0),
            field<int64_t>(body, "err", 0)};
}

// Fixes the command to the city module, so callers choose just the sub-command and the message
// type. sendTaitanTech belongs to another module and therefore does not use it.
void sendCity(int action, const Record& body, const char* type) {
    CmdPB::sendpbtable(globalcmd::CMD_CITY_MODULE, action, body, type);
}

// A building is named by two numbers, its type first and its instance second. The VIP speed-up and
// the resource collection need no more than this.
void sendBuilding(int action, int64_t type, int64_t instance) {
    sendCity(action, {{"buildingID", pairRecord({type, instance})}}, kBuildingDataPB);
}

void sendBuildingWithMode(int action, int64_t type, int64_t instance, int64_t mode) {
    sendCity(action, {{"buildingID", pairRecord({type, instance})}, {"productionMode", mode}}, kBuildingDataPB);
}

// Appointing, cancelling and unlocking send this same record; the sub-command alone tells the
// server which is meant.
Record cabinetRecord(int64_t post, ObjectIdPair heroID) {
    return {{"cabinetID", post}, {"heroID", pairRecord(heroID)}};
}

}  // namespace

// The templates are private to this source file, so this function and buildingOfRecord are the way
// in for callers that already hold a record.
CityData cityDataOf(const Record& city) { return cityOf(city); }

void registerallpbfiles() { CmdPB::registerpbformodule("citybuilding"); }

// A new building has no instance yet, so its id holds just the type, and the place travels as the
// x of a block position. Type 5 on tag 12 goes out with ObjectID 5 and x 12, with no y and no
// kingdom.
void sendCreateBuilding(int64_t type, int64_t tag, int64_t mode) {
    sendCity(
        globalcmd::CTS_CREATE_BUILDING,
        {{"buildingID", {{"ObjectID", type}}}, {"mapBlock", {{"posInfo", {{"x", tag}}}}}, {"productionMode", mode}},
        kBuildingDataPB);
}

// Differs from sendDemolishBuilding in the sub-command only; both carry the production mode along.
void sendUpgradeBuilding(int64_t type, int64_t instance, int64_t mode) {
    sendBuildingWithMode(globalcmd::CTS_UPGRADE_BUILDING, type, instance, mode);
}

void sendDemolishBuilding(int64_t type, int64_t instance, int64_t mode) {
    sendBuildingWithMode(globalcmd::CTS_DEMOLISH_BUILDING, type, instance, mode);
}

void sendSpeedUpByVip(int64_t type, int64_t instance) {
    sendBuilding(globalcmd::CTS_BUING_SPEED_UP_BY_VIP, type, instance);
}

// The answer is a whole building message, taken in through CollectGoldBack.
void sendGetBuildingResource(int64_t type, int64_t instance) {
    sendBuilding(globalcmd::CTS_COLLECT_GOLD, type, instance);
}

// The city's id goes out under the general name objectID, and nameOf reads it back under that
// name.
void sendChangeCityName(ObjectIdPair cityID, const std::string& name) {
    sendCity(globalcmd::CTS_CHANGE_CITY_NAME, {{"objectID", pairRecord(cityID)}, {"nameStr", name}}, kNamePB);
}

// The prisoner is named by an index within the given city, so the pair of both is needed; the
// answer repeats them.
void sendReleaseHero(ObjectIdPair cityID, int64_t index) {
    sendCity(globalcmd::CTS_RELEASE_HERO, {{"index", index}, {"cityID", pairRecord(cityID)}}, kPrisonRequestPB);
}

void sendExecuteHero(ObjectIdPair cityID, int64_t index) {
    sendCity(globalcmd::CTS_EXECUTED_HERO, {{"index", index}, {"cityID", pairRecord(cityID)}}, kPrisonRequestPB);
}

void sendProtectTroop(ObjectIdPair cityID, int64_t option, const AmountList& troops,
                      const std::optional<AmountList>& resources) {
    Record body = {{"cityID", pairRecord(cityID)}, {"timeIndex", option}, {"troopList", amountsRecord(troops)}};
    // Unset and empty differ here: with no value the key is left out, while an empty list is still
    // sent as an empty list.
    if (resources) body["resource"] = amountsRecord(*resources);
    sendCity(globalcmd::CTS_REQUEST_PROTECT_TROOP, body, kBunkerDataPB);
}

// Asks with the city's id alone and gets the same kind of answer as sendProtectTroop, under a
// sub-command of its own.
void sendGetProtectTroopData(ObjectIdPair cityID) {
    sendCity(globalcmd::CTS_GET_PROTECT_TROOP, {{"cityID", pairRecord(cityID)}}, kBunkerDataPB);
}

void sendAppointmentCabinet(int64_t post, ObjectIdPair heroID) {
    sendCity(globalcmd::CTS_APPOINTMENT_CABINET, cabinetRecord(post, heroID), kCabinetSingle);
}

void sendCanleCabine(int64_t post, ObjectIdPair heroID) {
    sendCity(globalcmd::CTS_CANCEL_CABINET, cabinetRecord(post, heroID), kCabinetSingle);
}

// Has no body at all, unlike the other city requests, so it goes through sendcmdcallback with a
// null writer.
void sendCabinetData() {
    CmdPB::sendcmdcallback(globalcmd::CMD_CITY_MODULE, globalcmd::CTS_REQUEST_CABINET_DATA, nullptr);
}

void sendUnlockCabinet(int64_t post, ObjectIdPair heroID) {
    sendCity(globalcmd::CTS_UNLOCK_CABINET, cabinetRecord(post, heroID), kCabinetSingle);
}

// One request covers each card operation, told apart by `type`. The city is sent as targetID, the
// name under which equipOf reads it back.
void sendTaitanTech(int64_t operation, ObjectIdPair cityID, ObjectIdPair cardID, int64_t slot) {
    CmdPB::sendpbtable(
        globalcmd::CMD_TITANTECHCARD_MODULE, globalcmd::CTS_REQUEST_TITANTECHCARD_EQUIP,
        {{"type", operation}, {"targetID", pairRecord(cityID)}, {"cardID", pairRecord(cardID)}, {"slotID", slot}},
        kTitanTechCardEquipPB);
}

// The area's index is the one value of a general single-number message.
void sendUnlockTagArea(int64_t index) { sendCity(globalcmd::CTS_UNLOCK_TAGAREA, {{"value", index}}, kSingleDataPB); }

BuildingData buildingOfRecord(const plat::Record& entry) { return buildingOf(entry); }

std::optional<BuildingData> readCreateBuilding(plat::CommandMessage& message) {
    // Naming the wire message type picks the version that reads the body in place, so no record is
    // built for it first.
    return CmdPB::readbody(kBuildingDataPB, message, buildingOf<plat::pb::WireMessage>);
}
std::optional<BuildingData> readUpgradeBuilding(plat::CommandMessage& message) {
    return CmdPB::readbody(kBuildingDataPB, message, buildingOf<plat::pb::WireMessage>);
}
std::optional<BuildingData> readDemolishBuilding(plat::CommandMessage& message) {
    return CmdPB::readbody(kBuildingDataPB, message, buildingOf<plat::pb::WireMessage>);
}
std::optional<BuildingData> readSpeedUpByVip(plat::CommandMessage& message) {
    return CmdPB::readbody(kBuildingDataPB, message, buildingOf<plat::pb::WireMessage>);
}
// This update, the city state and the prison data all bring a city message through the same
// cityOf. It sets nothing that says which one arrived, so a listener knows that only from the
// constant it is bound to.
std::optional<CityData> readUpdateBuildingData(plat::CommandMessage& message) {
    return CmdPB::readbody(kCityDataPB, message, cityOf<plat::pb::WireMessage>);
}
std::optional<CityData> readUpdateCityState(plat::CommandMessage& message) {
    return CmdPB::readbody(kCityDataPB, message, cityOf<plat::pb::WireMessage>);
}
std::optional<CityData> readUpdatePrisonData(plat::CommandMessage& message) {
    return CmdPB::readbody(kCityDataPB, message, cityOf<plat::pb::WireMessage>);
}
// From here down the converters take a record, so the body is decoded into one before they run.
std::optional<CityDataList> readUpdateCityResource(plat::CommandMessage& message) {
    return CmdPB::readbody(kCityDataListPB, message, cityDataListOf);
}
std::optional<NameReply> readChangeCityName(plat::CommandMessage& message) {
    return CmdPB::readbody(kNamePB, message, nameOf);
}
std::optional<PrisonReply> readReleaseHero(plat::CommandMessage& message) {
    return CmdPB::readbody(kPrisonRequestPB, message, prisonReplyOf);
}
std::optional<PrisonReply> readExecuteHero(plat::CommandMessage& message) {
    return CmdPB::readbody(kPrisonRequestPB, message, prisonReplyOf);
}
// Reads the answers of both bunker requests, the placing of troops and the query.
std::optional<BunkerData> readProtectTroopData(plat::CommandMessage& message) {
    return CmdPB::readbody(kBunkerDataPB, message, bunkerOf);
}
std::optional<CabinetSingle> readAppointmentCabinet(plat::CommandMessage& message) {
    return CmdPB::readbody(kCabinetSingle, message, cabinetOf);
}
std::optional<CabinetSingle> readCanleCabine(plat::CommandMessage& message) {
    return CmdPB::readbody(kCabinetSingle, message, cabinetOf);
}
std::optional<CabinetData> readCabinetData(plat::CommandMessage& message) {
    return CmdPB::readbody(kCabinetDataPB, message, cabinetDataOf);
}
std::optional<CabinetSingle> readUnlockCabinet(plat::CommandMessage& message) {
    return CmdPB::readbody(kCabinetSingle, message, cabinetOf);
}
std::optional<TitanTechCardEquip> readTaitanTech(plat::CommandMessage& message) {
    return CmdPB::readbody(kTitanTechCardEquipPB, message, equipOf);
}

namespace gc = globalcmd;
// constinit makes the compiler set these up in advance, so initialisers that run at start-up, such
// as the closing list, can use them in whatever order they run. Each constant appears again in
// that list with the type name its reader decodes; a change to one belongs in both.
constinit const CmdReply<BuildingData> CreateBuildingBack{gc::CMD_CITY_MODULE, gc::STC_CREATE_BUILDING_BACK,
                                                          readCreateBuilding};
constinit const CmdReply<BuildingData> UpgradeBuildingBack{gc::CMD_CITY_MODULE, gc::STC_UPGRADE_BUILDING_BACK,
                                                           readUpgradeBuilding};
constinit const CmdReply<BuildingData> DemolishBuildingBack{gc::CMD_CITY_MODULE, gc::STC_DEMOLISH_BUILDING_BACK,
                                                            readDemolishBuilding};
constinit const CmdReply<CityData> UpdateBuildingData{gc::CMD_CITY_MODULE, gc::STC_UPDATE_BUILDING_DATA,
                                                      readUpdateBuildingData};
// The resource update arrives under a command of its own, not under the city module like most of
// its neighbours.
constinit const CmdReply<CityDataList> UpdateCityResourceData{
    gc::CMD_CITY_RESOURCE_MODULE, gc::STC_UPDATE_CITY_RESOURCE_DATA, readUpdateCityResource};
constinit const CmdReply<NameReply> ChangeCityNameBack{gc::CMD_CITY_MODULE, gc::STC_CHANGE_CITY_NAME_BACK,
                                                       readChangeCityName};
constinit const CmdReply<PrisonReply> ReleaseHeroBack{gc::CMD_CITY_MODULE, gc::STC_RELEASE_HERO_BACK, readReleaseHero};
constinit const CmdReply<PrisonReply> ExecutedHeroBack{gc::CMD_CITY_MODULE, gc::STC_EXECUTED_HERO_BACK,
                                                       readExecuteHero};
constinit const CmdReply<CityData> UpdatePrisonData{gc::CMD_CITY_MODULE, gc::STC_UPDATE_PRISON_DATA,
                                                    readUpdatePrisonData};
constinit const CmdReply<BuildingData> SpeedUpByVipBack{gc::CMD_CITY_MODULE, gc::STC_BUING_SPEED_UP_BY_VIP_BACK,
                                                        readSpeedUpByVip};
constinit const CmdReply<CityData> UpdateCityState{gc::CMD_CITY_MODULE, gc::STC_UPDATE_CITY_STATE, readUpdateCityState};
// Shares the upgrade's reader, since a collection is answered with the same building message. A
// change to readUpgradeBuilding therefore reaches both replies.
constinit const CmdReply<BuildingData> CollectGoldBack{gc::CMD_CITY_MODULE, gc::STC_COLLECT_GOLD_BACK,
                                                       readUpgradeBuilding};
// Two sub-commands lead to one reader, so only the constant tells an order's answer from a
// query's.
constinit const CmdReply<BunkerData> RequestProtectTroopBack{gc::CMD_CITY_MODULE, gc::STC_REQUEST_PROTECT_TROOP_BACK,
                                                             readProtectTroopData};
constinit const CmdReply<BunkerData> GetProtectTroopBack{gc::CMD_CITY_MODULE, gc::STC_GET_PROTECT_TROOP_BACK,
                                                         readProtectTroopData};
constinit const CmdReply<CabinetSingle> AppointmentCabinetBack{gc::CMD_CITY_MODULE, gc::STC_APPOINTMENT_CABINET_BACK,
                                                               readAppointmentCabinet};
constinit const CmdReply<CabinetSingle> CancelCabinetBack{gc::CMD_CITY_MODULE, gc::STC_CANCEL_CABINET_BACK,
                                                          readCanleCabine};
constinit const CmdReply<CabinetData> RequestCabinetDataBack{gc::CMD_CITY_MODULE, gc::STC_REQUEST_CABINET_DATA_BACK,
                                                             readCabinetData};
constinit const CmdReply<CabinetSingle> UnlockCabinetBack{gc::CMD_CITY_MODULE, gc::STC_UNLOCK_CABINET_BACK,
                                                          readUnlockCabinet};
constinit const CmdReply<TitanTechCardEquip> TitanTechCardEquipBack{
    gc::CMD_TITANTECHCARD_MODULE, gc::STC_REQUEST_TITANTECHCARD_EQUIP_BACK, readTaitanTech};

namespace {
// The constructor runs while the program's static objects are set up, so no call is needed to
// register the module. The name is a plain string that matches neither the namespace nor the
// source file, and renaming those does not change it.
const ModuleRegistration VARO_UNIQUE_NAME(registration){"app.command.citybuildingcmd"};
}  // namespace

namespace {
// Large bodies of these replies are decoded on the network thread.
const bool decodedAhead = CmdPB::decodeAhead(
    {CmdPB::aheadBody(CreateBuildingBack, kBuildingDataPB), CmdPB::aheadBody(UpgradeBuildingBack, kBuildingDataPB),
     CmdPB::aheadBody(DemolishBuildingBack, kBuildingDataPB), CmdPB::aheadBody(UpdateBuildingData, kCityDataPB),
     CmdPB::aheadBody(UpdateCityResourceData, kCityDataListPB), CmdPB::aheadBody(ChangeCityNameBack, kNamePB),
     CmdPB::aheadBody(ReleaseHeroBack, kPrisonRequestPB), CmdPB::aheadBody(ExecutedHeroBack, kPrisonRequestPB),
     CmdPB::aheadBody(UpdatePrisonData, kCityDataPB), CmdPB::aheadBody(SpeedUpByVipBack, kBuildingDataPB),
     CmdPB::aheadBody(UpdateCityState, kCityDataPB), CmdPB::aheadBody(CollectGoldBack, kBuildingDataPB),
     CmdPB::aheadBody(RequestProtectTroopBack, kBunkerDataPB), CmdPB::aheadBody(GetProtectTroopBack, kBunkerDataPB),
     CmdPB::aheadBody(AppointmentCabinetBack, kCabinetSingle), CmdPB::aheadBody(CancelCabinetBack, kCabinetSingle),
     CmdPB::aheadBody(RequestCabinetDataBack, kCabinetDataPB), CmdPB::aheadBody(UnlockCabinetBack, kCabinetSingle),
     CmdPB::aheadBody(TitanTechCardEquipBack, kTitanTechCardEquipPB)});
}  // namespace

}  // namespace varo::CityCmd
