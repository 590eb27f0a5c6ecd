// Every request of the city and of the turrets as the server reads it: the
// command and action, the player as target, and the body decoded back from
// the wire; a request without a body carries none.
#include <gtest/gtest.h>

#include <functional>

#include "app/command/CmdPB.h"
#include "app/command/RecordingConnection.h"
#include "app/command/city/CityCmd.h"
#include "app/command/turret/BuildBartteryCmd.h"
#include "app/constant/globalcmd.h"
#include "platform/core/Record.h"
#include "platform/net/CommandMessage.h"

namespace {

using plat::Record;
namespace gc = varo::globalcmd;
namespace citycmd = varo::CityCmd;

// Its body: the fields the decoded body must hold.
using SendCase = commandtest::SendCase;

// CmdPB keeps its connection and target outside the tests, so every case sets both afresh and
// resets them afterwards. The requests write into a recording connection and the test reads the
// message back from it, which covers the header and the encoded body without a server.
class CitySendTest : public ::testing::TestWithParam<SendCase> {
protected:
    // The reset comes first so that the settings after it stand. Target 5001 is the player the
    // header check expects. Both command namespaces register their message files, since the table
    // below mixes city and turret requests.
    void SetUp() override {
        varo::CmdPB::reset();
        varo::CmdPB::setSvrConn(&connection);
        varo::CmdPB::setTargetID(5001);
        citycmd::registerallpbfiles();
        varo::BuildBartteryCmd::registerallpbfiles();
    }
    // Runs before the fixture's members are destroyed, so CmdPB is reset while the connection it
    // was given still exists.
    void TearDown() override { varo::CmdPB::reset(); }
    commandtest::RecordingConnection connection;
};

// An object id as the body spells it: pair(21000, 3) gives ObjectID 21000 and PrivateID 3.
Record pair(int64_t o, int64_t p) { return {{"ObjectID", o}, {"PrivateID", p}}; }
Record amount(int64_t k, int64_t v) { return {{"key", k}, {"value", v}}; }

// Each case goes through the real request function and is then checked in order: one message with
// the right header, the listed body fields, nothing left over. A field the case leaves out, such
// as cityID in protect_troops_only, is not compared.
TEST_P(CitySendTest, PutsTheHeaderAndTheBodyTheServerReads) {
    const SendCase& c = GetParam();
    c.send();
    // Has to stop the test on failure, since the lines below index the first recorded message.
    ASSERT_TRUE(commandtest::sentOnceOn(connection, c.cmd, c.action, 5001));
    EXPECT_TRUE(commandtest::bodyHolds(connection.sent[0], c.type, c.body));
    // Bytes left after the body has been read would be something the expected type does not
    // account for; in the case with a null type they would mean that a body was written at all.
    EXPECT_EQ(connection.sent[0].unreadBytes(), 0u);
}

// The message type shared by the building requests and both turret requests.
const char* kBuilding = "tutorial.BuildingDataPB";

// The calls sit in lambdas because the table is built before the fixture has set the connection;
// they run inside the test. In the create case 2010 is the slot and travels as posInfo.x, with
// PrivateID 0, while the upgrade's 1, 1 becomes PrivateID 1 and productionMode 1. The case name
// becomes part of the test name, so it has to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryCityRequest, CitySendTest,
    ::testing::Values(
        SendCase{"create",
                 [] { citycmd::sendCreateBuilding(21000, 2010, 0); },
                 gc::CMD_CITY_MODULE,
                 gc::CTS_CREATE_BUILDING,
                 kBuilding,
                 {{"buildingID", pair(21000, 0)},
                  {"mapBlock", {{"posInfo", {{"kingdom", 0}, {"x", 2010}, {"y", 0}}}, {"lv", 0}}},
                  {"productionMode", 0}}},
        SendCase{"upgrade",
                 [] { citycmd::sendUpgradeBuilding(20000, 1, 1); },
                 gc::CMD_CITY_MODULE,
                 gc::CTS_UPGRADE_BUILDING,
                 kBuilding,
                 {{"buildingID", pair(20000, 1)}, {"productionMode", 1}}},
        SendCase{"demolish",
                 [] { citycmd::sendDemolishBuilding(21000, 3, 2); },
                 gc::CMD_CITY_MODULE,
                 gc::CTS_DEMOLISH_BUILDING,
                 kBuilding,
                 {{"buildingID", pair(21000, 3)}, {"productionMode", 2}}},
        SendCase{"vip_speed_up",
                 [] { citycmd::sendSpeedUpByVip(20007, 1); },
                 gc::CMD_CITY_MODULE,
                 gc::CTS_BUING_SPEED_UP_BY_VIP,
                 kBuilding,
                 {{"buildingID", pair(20007, 1)}, {"productionMode", 0}}},
        SendCase{"collect_gold",
                 [] { citycmd::sendGetBuildingResource(21004, 1); },
                 gc::CMD_CITY_MODULE,
                 gc::CTS_COLLECT_GOLD,
                 kBuilding,
                 {{"buildingID", pair(21004, 1)}}},
        SendCase{"rename",
                 [] {
                     // The name has to arrive unchanged, apostrophe and space included.
                     citycmd::sendChangeCityName({30001, 1}, "Aurelia's Keep");
                 },
                 gc::CMD_CITY_MODULE,
                 gc::CTS_CHANGE_CITY_NAME,
                 "tutorial.NamePB",
                 {{"objectID", pair(30001, 1)}, {"nameStr", "Aurelia's Keep"}}},
        SendCase{"release",
                 [] {
                     citycmd::sendReleaseHero({30001, 1}, 3);
                 },
                 gc::CMD_CITY_MODULE,
                 gc::CTS_RELEASE_HERO,
                 "tutorial.PrisonRequestPB",
                 {{"index", 3}, {"cityID", pair(30001, 1)}}},
        SendCase{"execute",
                 [] {
                     // Shares the release's message type and field layout, so only the action
                     // separates the two requests.
                     citycmd::sendExecuteHero({30001, 1}, 4);
                 },
                 gc::CMD_CITY_MODULE,
                 gc::CTS_EXECUTED_HERO,
                 "tutorial.PrisonRequestPB",
                 {{"index", 4}, {"cityID", pair(30001, 1)}}},
        SendCase{"protect_with_resources",
                 [] {
                     // Pairs become key and value rows: 500 of 80001 in troopList, 1000 of 357 in
                     // resource.
                     citycmd::sendProtectTroop({30001, 1}, 2, {{80001, 500}}, citycmd::AmountList{{357, 1000}});
                 },
                 gc::CMD_CITY_MODULE,
                 gc::CTS_REQUEST_PROTECT_TROOP,
                 "tutorial.BunkerDataPB",
                 {{"cityID", pair(30001, 1)},
                  {"timeIndex", 2},
                  {"troopList", Record::array({amount(80001, 500)})},
                  {"resource", Record::array({amount(357, 1000)})}}},
        SendCase{"protect_troops_only",
                 [] {
                     // Without the last argument the resource list must decode as empty. Two
                     // troops give two rows in the order passed.
                     citycmd::sendProtectTroop({30001, 1}, 1, {{80001, 20}, {80002, 5}});
                 },
                 gc::CMD_CITY_MODULE,
                 gc::CTS_REQUEST_PROTECT_TROOP,
                 "tutorial.BunkerDataPB",
                 {{"timeIndex", 1},
                  {"troopList", Record::array({amount(80001, 20), amount(80002, 5)})},
                  {"resource", Record::array()}}},
        SendCase{"protection_state",
                 [] { citycmd::sendGetProtectTroopData({30001, 1}); },
                 gc::CMD_CITY_MODULE,
                 gc::CTS_GET_PROTECT_TROOP,
                 "tutorial.BunkerDataPB",
                 {{"cityID", pair(30001, 1)}, {"timeIndex", 0}}},
        SendCase{"appoint",
                 [] { citycmd::sendAppointmentCabinet(321002, {10001, 7}); },
                 gc::CMD_CITY_MODULE,
                 gc::CTS_APPOINTMENT_CABINET,
                 "tutorial.CabinetSingle",
                 {{"cabinetID", 321002}, {"heroID", pair(10001, 7)}}},
        SendCase{"dismiss",
                 [] { citycmd::sendCanleCabine(321002, {10001, 7}); },
                 gc::CMD_CITY_MODULE,
                 gc::CTS_CANCEL_CABINET,
                 "tutorial.CabinetSingle",
                 {{"cabinetID", 321002}, {"heroID", pair(10001, 7)}}},
        SendCase{"cabinet_data",
                 [] { citycmd::sendCabinetData(); },
                 gc::CMD_CITY_MODULE,
                 gc::CTS_REQUEST_CABINET_DATA,
                 nullptr,
                 {}},
        SendCase{"unlock_post",
                 [] { citycmd::sendUnlockCabinet(321005, {}); },
                 gc::CMD_CITY_MODULE,
                 gc::CTS_UNLOCK_CABINET,
                 "tutorial.CabinetSingle",
                 {{"cabinetID", 321005}, {"heroID", pair(0, 0)}}},
        SendCase{"tech_card",
                 [] { citycmd::sendTaitanTech(1, {30001, 1}, {710001, 4}, 3); },
                 gc::CMD_TITANTECHCARD_MODULE,
                 gc::CTS_REQUEST_TITANTECHCARD_EQUIP,
                 "tutorial.TitanTechCardEquipPB",
                 {{"type", 1}, {"targetID", pair(30001, 1)}, {"cardID", pair(710001, 4)}, {"slotID", 3}}},
        SendCase{"turret_unlock",
                 [] { varo::BuildBartteryCmd::ReqUnlockBattery(20021, 1); },
                 gc::CMD_CITY_MODULE,
                 gc::CTS_UNLOCK_BATTERY,
                 kBuilding,
                 {{"buildingID", pair(20021, 1)}, {"productionMode", 0}}},
        SendCase{"turret_repair",
                 [] { varo::BuildBartteryCmd::ReqRepairBattery(20020, 1, 2); },
                 gc::CMD_CITY_MODULE,
                 gc::CTS_REPAIR_BATTERY,
                 kBuilding,
                 {{"buildingID", pair(20020, 1)}, {"productionMode", 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
