/*
 * Sends the two turret requests and turns the server's answers about turrets and locked tag areas
 * into plain structs. Both requests build the same nested building id and go out as BuildingDataPB
 * under the city command module. Each reply constant ties a command and an action to a reader, and
 * the reader passes the body to one of three small converters. At start-up the module registers
 * its name and offers its four replies for decoding ahead.
 */
#include "app/command/turret/BuildBartteryCmd.h"

#include "app/ModuleCatalogue.h"
#include "app/command/CmdPB.h"
#include "app/command/DecodeAhead.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"

namespace varo::BuildBartteryCmd {

namespace {

using plat::field;
using plat::Record;

constexpr const char* kBuildingDataPB = "tutorial.BuildingDataPB";
constexpr const char* kSingleDataPB = "tutorial.SingleDataPB";
constexpr const char* kTagAreaDataPB = "tutorial.TagAreaDataPB";

// The id is a record inside the record: type 5 and instance 2 give {"buildingID": {"ObjectID": 5,
// "PrivateID": 2}}. batteryOf reads the same field back from the answer.
Record buildingRecord(int64_t type, int64_t instance) {
    return {{"buildingID", {{"ObjectID", type}, {"PrivateID", instance}}}};
}

// A body that leaves out "err" reads as 0, just like one that sends 0.
BatteryReply batteryOf(const Record& body) {
    return {objectIdField(recordField(body, "buildingID")), field<int64_t>(body, "err", 0)};
}

SingleData singleOf(const Record& body) { return {field<int64_t>(body, "value", 0)}; }

// Entries that are not integers are skipped, so the result may be shorter than the list; the rest
// keep their order.
TagAreaData tagAreaOf(const Record& body) {
    TagAreaData out;
    for (const auto& tag : listField(body, "lockTagList"))
        if (tag.is_number_integer()) out.lockTagList.push_back(tag.get<int64_t>());
    return out;
}

}  // namespace

void registerallpbfiles() {
    CmdPB::registerpbformodule("timeInfo");
    CmdPB::registerpbformodule("Barttery");
    // The turret messages are the city's building messages.
    CmdPB::registerpbformodule("citybuilding");
}

void ReqUnlockBattery(int64_t type, int64_t instance) {
    CmdPB::sendpbtable(globalcmd::CMD_CITY_MODULE, globalcmd::CTS_UNLOCK_BATTERY, buildingRecord(type, instance),
                       kBuildingDataPB);
}

void ReqRepairBattery(int64_t type, int64_t instance, int64_t mode) {
    Record body = buildingRecord(type, instance);
    // Only a repair carries a mode; an unlock sends the building id alone.
    body["productionMode"] = mode;
    CmdPB::sendpbtable(globalcmd::CMD_CITY_MODULE, globalcmd::CTS_REPAIR_BATTERY, body, kBuildingDataPB);
}

std::optional<BatteryReply> readReqUnlockBattery(plat::CommandMessage& message) {
    return CmdPB::readbody(kBuildingDataPB, message, batteryOf);
}

std::optional<SingleData> readSingleDataPB(plat::CommandMessage& message) {
    return CmdPB::readbody(kSingleDataPB, message, singleOf);
}

std::optional<TagAreaData> readTagAreaDataPB(plat::CommandMessage& message) {
    return CmdPB::readbody(kTagAreaDataPB, message, tagAreaOf);
}

namespace gc = globalcmd;
// constinit sets these replies before any dynamic initialiser runs, so decodedAhead below can use
// them at start-up. The unlock and repair replies share a reader and differ only in their action.
constinit const CmdReply<BatteryReply> UnlockBatteryBack{gc::CMD_CITY_MODULE, gc::STC_UNLOCK_BATTERY_BACK,
                                                         readReqUnlockBattery};
constinit const CmdReply<BatteryReply> RepairBatteryBack{gc::CMD_CITY_MODULE, gc::STC_REPAIR_BATTERY_BACK,
                                                         readReqUnlockBattery};
constinit const CmdReply<SingleData> UnlockTagAreaBack{gc::CMD_CITY_MODULE, gc::STC_UNLOCK_TAGAREA_BACK,
                                                       readSingleDataPB};
constinit const CmdReply<TagAreaData> UpdateCityTagAreaData{gc::CMD_CITY_MODULE, gc::STC_UPDATE_CITY_TAGAREA_DATA,
                                                            readTagAreaDataPB};

namespace {
const ModuleRegistration VARO_UNIQUE_NAME(registration){"app.command.BuildBartteryCmd"};
}  // namespace

namespace {
// Large bodies of these replies are decoded on the network thread.
const bool decodedAhead = CmdPB::decodeAhead(
    {CmdPB::aheadBody(UnlockBatteryBack, kBuildingDataPB), CmdPB::aheadBody(RepairBatteryBack, kBuildingDataPB),
     CmdPB::aheadBody(UnlockTagAreaBack, kSingleDataPB), CmdPB::aheadBody(UpdateCityTagAreaData, kTagAreaDataPB)});
}  // namespace

}  // namespace varo::BuildBartteryCmd
