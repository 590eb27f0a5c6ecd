// The world map, army and march skin command modules against the wire:
// every request's header and body (its bytes are those of exactly the
// fields named, so an absent field is left out), and every reply the
// managers hear on its pair, read from a body of its type.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RecordLiteral.h"
#include "app/command/CmdPB.h"
#include "app/command/RecordingConnection.h"
#include "app/command/march/ArmyCmd.h"
#include "app/command/marchskin/MarchAppearanceCmd.h"
#include "app/command/worldmap/WorldMapCmd.h"
#include "app/constant/globalcmd.h"
#include "platform/core/Record.h"
#include "platform/net/CommandMessage.h"

namespace {

using plat::Record;
namespace wc = varo::WorldMapCmd;
namespace ac = varo::ArmyCmd;
using namespace varo::globalcmd;

// Common ground of both parameterised suites below. It puts a recording connection in the place of
// the server, so a request made by a command module can be read back from `connection`, and it
// registers the message types that the tables name by string.
class CommandTest : public ::testing::Test {
protected:
    // gtest runs this before each test body. The order matters: the reset comes first, so the
    // connection and the types set after it are not touched by it.
    void SetUp() override {
        // CmdPB is reached through static calls, so what it holds is shared between tests and
        // would otherwise carry over from one run before.
        varo::CmdPB::reset();
        // CmdPB is handed the address of a fixture member. That member dies with the test object,
        // so the connection must not be used once the test is over.
        varo::CmdPB::setSvrConn(&connection);
        // The three registrations cover the modules these tests send from and listen to. A new
        // module added to the tables needs its own call here, since bodies are encoded and
        // compared by type name.
        wc::registerallpbfiles();
        ac::registerallpbfiles();
        varo::MarchAppearanceCmd::registerallpbfiles();
    }
    // Runs while `connection` is still alive, as members are destroyed only after TearDown.
    // Resetting later would leave CmdPB with the address of a dead object in between.
    void TearDown() override { varo::CmdPB::reset(); }
    // gtest builds a new fixture object for each test, so the record starts empty and `sent[0]`
    // can only be a request of the current case.
    commandtest::RecordingConnection connection;
};

// Its body: exactly the fields sent.
using SendCase = commandtest::SendCase;

// The case comes in through GetParam(). Two tables feed this one suite, WorldMap and ArmyAndSkins,
// and a failing test carries the prefix of its table.
class RequestTest : public CommandTest, public ::testing::WithParamInterface<SendCase> {};

// Runs the case's call, then checks the header pair and the body of what was recorded. The exact
// comparison works both ways: a field missing from the body fails the case, and so does an extra
// one.
TEST_P(RequestTest, SendsExactlyTheNamedFieldsOnItsPair) {
    const SendCase& c = GetParam();
    // The call is made here and not while the table is built, because it needs the connection and
    // the types that SetUp has put in place.
    c.send();
    // This must stay an ASSERT: it ends the test when nothing was sent, and the next line would
    // otherwise index an empty list.
    ASSERT_TRUE(commandtest::sentOnceOn(connection, c.cmd, c.action));
    plat::CommandMessage& msg = connection.sent[0];
    // A null type marks a request that carries no typed body, such as "player points" or
    // "turrets". The case's own body is then not looked at, so filling it in without a type would
    // check nothing.
    EXPECT_TRUE(c.type ? commandtest::bodyIsExactly(msg, c.type, c.body) : commandtest::bodyHolds(msg, nullptr, {}));
}

// The same city in two forms: kCity is what the wire should hold, kCityID is what the calls are
// given. Change both together, or the cases that send a city will no longer match.
const Record kCity = {{"ObjectID", 30001}, {"PrivateID", 1}};
const varo::ObjectIdPair kCityID{30001, 1};
// Writes the three coordinates in full: pt(2, 10, 20) gives kingdom 2, x 10, y 20. Cases whose
// request has no kingdom spell out their body instead, since the extra field would break the exact
// match.
Record pt(int64_t k, int64_t x, int64_t y) { return {{"kingdom", k}, {"x", x}, {"y", y}}; }
// Expected form of a keyed list: kv({{359, 0}, {358, 10}}) becomes two entries, key 359 with value
// 0 and then key 358 with value 10. The order given is kept, duplicates are not merged, and a zero
// value is still written.
Record kv(std::initializer_list<std::pair<int64_t, int64_t>> list) {
    // Made an array explicitly, so that an empty list also gives an array.
    Record r = Record::array();
    for (auto [k, v] : list) r.push_back({{"key", k}, {"value", v}});
    return r;
}

// gtest evaluates this table before a fixture exists, which is why each call is wrapped in a
// lambda. Some cases differ from their neighbours in a single place: the three super resource
// requests share type and body and are told apart by their action alone, so the constants matter
// as much as the fields.
INSTANTIATE_TEST_SUITE_P(
    WorldMap, RequestTest,
    ::testing::Values(
        SendCase{"map data",
                 [] {
                     // The braces fill a point in the order kingdom, x, y. Three different numbers
                     // are used so that swapped coordinates would show in the body.
                     wc::sendReqMapData({2, 10, 20});
                 },
                 CMD_WORLD_MAP_MODULE,
                 CTS_REQUEST_MAPDATA,
                 "tutorial.MapDataPB",
                 {{"point", pt(2, 10, 20)}}},
        SendCase{"map data for the view's centre: no kingdom", [] { wc::sendReqMapDataXY(10, 20); },
                 CMD_WORLD_MAP_MODULE, CTS_REQUEST_MAPDATA, "tutorial.MapDataPB",
                 R"({"point": {"x": 10, "y": 20}})"_record},
        SendCase{"random move: no target",
                 [] { wc::sendMoveCity(kCityID, true, std::nullopt); },
                 CMD_CITY_MODULE,
                 CTS_MOVE_CITY,
                 "tutorial.MoveCityPB",
                 {{"randMove", true}, {"cityID", kCity}}},
        SendCase{"chosen move",
                 [] {
                     // The false flag is expected to be absent, not sent as false: the wanted body
                     // has no randMove. The target appears only in this case, while the random
                     // move passes nullopt and leaves it out.
                     wc::sendMoveCity(kCityID, false, varo::MapPoint{2, 5, 6});
                 },
                 CMD_CITY_MODULE,
                 CTS_MOVE_CITY,
                 "tutorial.MoveCityPB",
                 {{"cityID", kCity}, {"target", pt(2, 5, 6)}}},
        SendCase{"scouting",
                 [] {
                     // The point comes first and the city second, the reverse of sendMoveCity. The
                     // city also travels as "city" here, not as "cityID".
                     wc::sendInvestigate({2, 5, 6}, kCityID);
                 },
                 CMD_WORLD_MAP_MODULE,
                 CTS_INVESTIGATE_POINT,
                 "tutorial.InvestigatePB",
                 {{"city", kCity}, {"point", pt(2, 5, 6)}}},
        SendCase{"player points",
                 [] { wc::sendReqPlayerPoint(); },
                 CMD_WORLD_MAP_MODULE,
                 CTS_REQUEST_PLAYER_POINT,
                 nullptr,
                 {}},
        SendCase{"cancel a declared battle", [] { wc::sendCancelAllDecBattle(44); }, CMD_WORLD_MAP_MODULE,
                 CTS_CANCEL_ALLIANCE_DECLARE_BATTLE, "tutorial.QuestBattlePB", R"({"declareBattleID": 44})"_record},
        SendCase{"newbie resource",
                 [] { wc::sendCreateNewResource(kCityID); },
                 CMD_WORLD_MAP_MODULE,
                 CTS_CREATE_NEWBIE_RESOURCE,
                 "tutorial.CreateCityPB",
                 {{"city", kCity}}},
        SendCase{"newbie monster",
                 [] { wc::sendCreateNewMonster(kCityID); },
                 CMD_WORLD_MAP_MODULE,
                 CTS_CREATE_NEWBIE_MONSTER,
                 "tutorial.CreateCityPB",
                 {{"city", kCity}}},
        SendCase{"throne armies", [] { wc::sendGetThroneArmyInfo(30150); }, CMD_WORLD_MAP_MODULE,
                 CTS_GET_THRONE_ARMY_INFO, "tutorial.ThroneDataPB", R"({"throneID": 30150})"_record},
        SendCase{"throne scouting: the throne id",
                 [] { wc::sendGetInvestigateThroneArmyInfo(30150, kCityID); },
                 CMD_WORLD_MAP_MODULE,
                 CTS_INVESTIGATE_THRONE_ARMY_INFO,
                 "tutorial.ThroneDataPB",
                 {{"throneID", 30150}, {"cityID", kCity}}},
        SendCase{"guardian scouting: the same action, the block in otherThroneID",
                 [] { wc::sendGetInvestigateNpcArmyInfo(30160, kCityID); },
                 CMD_WORLD_MAP_MODULE,
                 CTS_INVESTIGATE_THRONE_ARMY_INFO,
                 "tutorial.ThroneDataPB",
                 {{"otherThroneID", 30160}, {"cityID", kCity}}},
        SendCase{"move between throne buildings", [] { wc::sendMoveToOtherThrone(30150, 9, 30151); },
                 CMD_WORLD_MAP_MODULE, CTS_MOVE_TO_OTHER_THRONE, "tutorial.ThroneDataPB",
                 R"({"throneID": 30150, "throneArmyData": [{"armyID": 9}], "otherThroneID": 30151})"_record},
        SendCase{"bombardment: x and y only",
                 [] {
                     // Kingdom 2 is passed in but must not reach the wire. The two coordinates
                     // stand at the top level of the body and are not nested under "point" as in
                     // the map data request.
                     wc::sendLauncherBomb({2, 7, 8});
                 },
                 CMD_THRONE_WAR_PLAYER_MODULE, CTS_THRONE_NWEPONE, "tutorial.PosStruct", R"({"x": 7, "y": 8})"_record},
        SendCase{"declaration", [] { wc::sendBattleNoticeUpdate("hold"); }, CMD_THRONE_WAR_PLAYER_MODULE,
                 CTS_THRONE_DECLARATION, "tutorial.ThroneDataPB", R"({"throneDeclaration": "hold"})"_record},
        SendCase{"title list",
                 [] { wc::sendReqThroneWarTitleList(); },
                 CMD_WORLD_MAP_MODULE,
                 CTS_REQUEST_THRONE_WAR_TITLE_LIST,
                 nullptr,
                 {}},
        SendCase{"confer a title", [] { wc::sendConferThroneWarTitle(6000, 3); }, CMD_THRONE_WAR_PLAYER_MODULE,
                 CTS_CONFER_THRONE_WAR_TITLE, "tutorial.AllianceThroneWarPB",
                 R"({"playerID": 6000, "titleID": 3})"_record},
        SendCase{"tax", [] { wc::sendThroneWarTax(6000); }, CMD_THRONE_WAR_PLAYER_MODULE, CTS_THRONE_WAR_TAX,
                 "tutorial.AllianceThroneWarPB", R"({"playerID": 6000})"_record},
        SendCase{"nearby monsters",
                 [] {
                     // Uses the body type of the map data request, so the action is what makes it
                     // a search for monsters.
                     wc::sendNearbyMonster({2, 1, 1});
                 },
                 CMD_WORLD_MAP_MODULE,
                 CTS_REQUEST_NEARBY_MONSTER,
                 "tutorial.MapDataPB",
                 {{"point", pt(2, 1, 1)}}},
        SendCase{"nearby resources",
                 [] {
                     // Type and body equal those of the monster search just above. If the two
                     // actions were swapped, only the header check would notice.
                     wc::sendNearbyResource({2, 1, 1});
                 },
                 CMD_WORLD_MAP_MODULE,
                 CTS_REQUEST_NEARBY_RESOURCE,
                 "tutorial.MapDataPB",
                 {{"point", pt(2, 1, 1)}}},
        SendCase{"own fortresses",
                 [] { wc::sendAllianceRequestFortressData(); },
                 CMD_WORLD_MAP_MODULE,
                 CTS_ALLIANCE_REQUEST_FORTRESS_DATA,
                 nullptr,
                 {}},
        SendCase{"fortress armies", [] { wc::sendFortressArmyInfo(4); }, CMD_WORLD_MAP_MODULE,
                 CTS_GET_FORTRESS_ARMY_INFO, "tutorial.FortressDataPB", R"({"fortressID": 4})"_record},
        SendCase{"fortress scouting",
                 [] { wc::sendInvestigateFortressArmyInfo(4, kCityID); },
                 CMD_WORLD_MAP_MODULE,
                 CTS_INVESTIGATE_FORTRESS_ARMY_INFO,
                 "tutorial.FortressDataPB",
                 {{"fortressID", 4}, {"cityID", kCity}}},
        SendCase{"donation", [] { wc::sendDonateFortress(4, 2, 1); }, CMD_THRONE_WAR_PLAYER_MODULE, CTS_DONATE_FORTRESS,
                 "tutorial.FortressDataPB", R"({"fortressID": 4, "lv": 2, "donateType": 1})"_record},
        SendCase{"all fortresses",
                 [] { wc::sendFortressAllPointData(); },
                 CMD_WORLD_MAP_MODULE,
                 CTS_GET_ALL_FORTRESS_STATE,
                 nullptr,
                 {}},
        SendCase{"the boss without an id: 30900", [] { wc::sendBossPoint(); }, CMD_WORLD_MAP_MODULE,
                 CTS_REQUEST_BOSS_POINT, "tutorial.BlockDB", R"({"blockID": 30900})"_record},
        SendCase{"turrets", [] { wc::sendTurretList(); }, CMD_WORLD_MAP_MODULE, CTS_GET_ALL_TURRET, nullptr, {}},
        SendCase{"turret scouting",
                 [] { wc::sendTurretInfoList(kCityID, 5, 77); },
                 CMD_WORLD_MAP_MODULE,
                 CTS_INVESTIGATE_TURRET_ARMY_INFO,
                 "tutorial.TurretDataPB",
                 {{"cityID", kCity}, {"turretID", 5}, {"owner", 77}}},
        SendCase{"super resources",
                 [] { wc::sendChamberRes(kCityID, 5, 77); },
                 CMD_WORLD_MAP_MODULE,
                 CTS_GET_ALL_SUPERRESOURCE,
                 "tutorial.SuperResourceDataPB",
                 {{"cityID", kCity}, {"turretID", 5}, {"owner", 77}}},
        SendCase{"a super resource's armies",
                 [] { wc::sendLookChamber(kCityID, 5, 77); },
                 CMD_WORLD_MAP_MODULE,
                 CTS_GET_SUPERRESOURCE_ARMY_INFO,
                 "tutorial.SuperResourceDataPB",
                 {{"cityID", kCity}, {"turretID", 5}, {"owner", 77}}},
        SendCase{"super resource scouting",
                 [] { wc::sendInvestChamber(kCityID, 5, 77); },
                 CMD_WORLD_MAP_MODULE,
                 CTS_INVESTIGATE_SUPERRESOURCE_ARMY_INFO,
                 "tutorial.SuperResourceDataPB",
                 {{"cityID", kCity}, {"turretID", 5}, {"owner", 77}}}));

// A second table for the same test, which needs a prefix different from WorldMap. One expedition
// request serves attack, reinforcement and joining a rally, so these cases pin down which fields
// each of them fills. In the speed-up without purchase, the false flag and the empty shop id both
// stay off the wire.
INSTANTIATE_TEST_SUITE_P(
    ArmyAndSkins, RequestTest,
    ::testing::Values(
        SendCase{"attack with hero and titan",
                 [] {
                     // Starts from a March with nothing chosen. What the case does not assign is
                     // expected to be missing from the body, here playerID, cityID and declareID.
                     ac::March m;
                     m.heroID = varo::ObjectIdPair{10001, 1};
                     // One troop entry, which travels as key 80000 with value 5.
                     m.troop = {{80000, 5}};
                     m.targetPos = varo::MapPoint{2, 3, 4};
                     // The number differs between the march cases: 1 for this attack, 2 for the
                     // reinforcement, 5 for joining a rally. The trade request sends 8 in the same
                     // field.
                     m.cate = 1;
                     m.titanID = varo::ObjectIdPair{24000, 2};
                     ac::sendRequertToBattle(m);
                 },
                 CMD_ARMY_MODULE,
                 CTS_REQUEST_ARMY_EXPEDITION,
                 "tutorial.ArmyPB",
                 {{"heroID", {{"ObjectID", 10001}, {"PrivateID", 1}}},
                  {"troop", kv({{80000, 5}})},
                  {"targetPos", pt(2, 3, 4)},
                  {"cate", 1},
                  {"titanID", {{"ObjectID", 24000}, {"PrivateID", 2}}}}},
        SendCase{"reinforcement: no hero, the player and city",
                 [] {
                     ac::March m;
                     m.troop = {{80000, 5}};
                     m.targetPos = varo::MapPoint{2, 3, 4};
                     m.cate = 2;
                     m.playerID = 6000;
                     // PrivateID 0 is still expected in the body. A zero inside an id that has
                     // been set is not the same as an id left unset, so dropping zeros on encoding
                     // would fail this case.
                     m.cityID = varo::ObjectIdPair{1, 0};
                     ac::sendRequertToBattle(m);
                 },
                 CMD_ARMY_MODULE,
                 CTS_REQUEST_ARMY_EXPEDITION,
                 "tutorial.ArmyPB",
                 {{"troop", kv({{80000, 5}})},
                  {"targetPos", pt(2, 3, 4)},
                  {"cate", 2},
                  {"playerID", 6000},
                  {"cityID", {{"ObjectID", 1}, {"PrivateID", 0}}}}},
        SendCase{"joining a rally",
                 [] {
                     // No targetPos is set, and none may be sent: the declareID below is what
                     // names the rally to join.
                     ac::March m;
                     m.troop = {{80000, 1}};
                     m.cate = 5;
                     m.declareID = 12;
                     ac::sendRequertToBattle(m);
                 },
                 CMD_ARMY_MODULE,
                 CTS_REQUEST_ARMY_EXPEDITION,
                 "tutorial.ArmyPB",
                 {{"troop", kv({{80000, 1}})}, {"cate", 5}, {"declareID", 12}}},
        SendCase{
            "rally",
            [] {
                // The attacker's point precedes the defender's, and their values differ so that an
                // exchange shows: {2, 1, 1} must arrive as atkPos and {2, 9, 9} as defPos. The
                // nullopt at either end must add no field.
                ac::sendRequertAllianceDecBattle(std::nullopt, {{80000, 1}}, {2, 1, 1}, {2, 9, 9}, 300, std::nullopt);
            },
            CMD_ARMY_MODULE,
            CTS_ALLIANCE_DECLARE_BATTLE,
            "tutorial.DeclareBattlePB",
            {{"troop", kv({{80000, 1}})}, {"atkPos", pt(2, 1, 1)}, {"defPos", pt(2, 9, 9)}, {"time", 300}}},
        SendCase{"army list", [] { ac::sendRequestArmyList(); }, CMD_ARMY_MODULE, CTS_REQUEST_ARMYLIST, nullptr, {}},
        SendCase{"speed-up without purchase", [] { ac::sendQueueSpeedUp(3, 77, 201001, false, std::nullopt); },
                 CMD_ARMY_MODULE, CTS_SPEED_UP_BATTLEQUEUE, "tutorial.SpeedUpBattleQueuePB",
                 R"({"armyID": 3, "queueID": 77, "itemID": 201001})"_record},
        SendCase{"speed-up bought", [] { ac::sendQueueSpeedUp(3, 77, 201001, true, 9); }, CMD_ARMY_MODULE,
                 CTS_SPEED_UP_BATTLEQUEUE, "tutorial.SpeedUpBattleQueuePB",
                 R"({"armyID": 3, "queueID": 77, "itemID": 201001, "buy": true, "shopID": 9})"_record},
        SendCase{"recall", [] { ac::sendBackCityArmy(3); }, CMD_ARMY_MODULE, CTS_BACK_BATTLEQUEUE,
                 "tutorial.BackCityArmyPB", R"({"armyID": 3})"_record},
        SendCase{
            "trade: only target, kind, receiver and goods",
            [] {
                // The goods go out under "resource", not "troop", though the type is the same as a
                // march's. Key 359 has amount 0 and must still be listed. The last argument, 8,
                // ends up in "cate".
                ac::sendRequertBusiness({2, 3, 4}, 6000, {{359, 0}, {358, 10}}, 8);
            },
            CMD_ARMY_MODULE,
            CTS_REQUSET_ARMY_BUSINESS,
            "tutorial.ArmyPB",
            {{"targetPos", pt(2, 3, 4)}, {"cate", 8}, {"playerID", 6000}, {"resource", kv({{359, 0}, {358, 10}})}}},
        SendCase{"skin list",
                 [] { varo::MarchAppearanceCmd::sendReqAppearanceInfo(); },
                 CMD_BUFF_MODULE,
                 CTS_REQUEST_MARCHICON_DATA,
                 nullptr,
                 {}},
        SendCase{"use a skin", [] { varo::MarchAppearanceCmd::sendUseAppearance(8002); }, CMD_BUFF_MODULE,
                 CTS_USE_MARCHICON, "tutorial.MarchIconPB", R"({"iconID": 8002})"_record}));

// The pairs the managers hear, as one table: each reply is read from a body
// of its type; those not on their request's action + 1 are marked.
struct ReplyCase {
    const char* name;
    // Copied from the module's reply object, while the wanted pair below comes from the constants
    // written in the table, so the two can disagree.
    int cmd, action;  // the pair the module names
    int wantCmd, wantAction;
    // Name of the type the test encodes `body` with. It is chosen by the table and not taken from
    // the reply, so a module that reads another type can be caught.
    const char* type;
    Record body;
    // std::function hides the reply's own message type, which lets rows of different types stand
    // in one table.
    std::function<bool(plat::CommandMessage&)> read;  // true when it decodes to the body's values
};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of ReplyCase.
// Without it a case would be printed as raw bytes.
void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.name; }

// Nothing is sent in this suite. It still needs the fixture, because encoding a body by type name
// relies on the types registered in SetUp.
class ReplyTableTest : public CommandTest, public ::testing::WithParamInterface<ReplyCase> {};

// Checks a reply in three steps: its pair, a body that decodes, and a body that does not. The
// message is handed straight to the reader and does not pass through the connection.
TEST_P(ReplyTableTest, ArrivesOnItsPairAndReadsItsType) {
    const ReplyCase& c = GetParam();
    // EXPECT lets the test go on, so a wrong module and a wrong action are both reported in one
    // run.
    EXPECT_EQ(c.cmd, c.wantCmd);
    EXPECT_EQ(c.action, c.wantAction);
    plat::CommandMessage msg;
    // Stops here if the body does not fit the type, since reading an unfilled message would only
    // add a second, misleading failure.
    ASSERT_TRUE(varo::CmdPB::encode(c.type, c.body, msg));
    EXPECT_TRUE(c.read(msg));
    plat::CommandMessage broken;
    // The top bit is set in all three bytes. Read as a protobuf varint, that says more bytes
    // follow, so the first number runs off the end of the message.
    const char bytes[] = {'\xff', '\xff', '\xff'};
    // sizeof gives 3, as the array is a list of characters with no closing zero. A string literal
    // in its place would write a fourth byte.
    broken.WriteBinary(bytes, sizeof bytes);
    // The reader must report failure by an empty result. A default-built message returned here
    // would look like a genuine reply with its fields unset.
    EXPECT_FALSE(c.read(broken)) << "an undecodable body gives no reply";
}

// A body with an error code where the type has one: the reply must carry it.
template <class T>
ReplyCase row(const char* name, const varo::CmdReply<T>& r, int cmd, int action, const char* type,
              Record body = {{"err", 12}}) {
    // True for rows that keep the default body. Rows with a body of their own, such as "army
    // added" with armyID 1, have no error code to compare and are checked only for decoding.
    const bool withErr = body.contains("err");
    // The values follow the field order of ReplyCase: first the module's pair, then the wanted
    // one. The four are plain ints, so a wrong order would still compile. The lambda copies the
    // reader and holds no reference to the reply object.
    return {name, r.cmd, r.action, cmd, action, type, body, [read = r.read, withErr](plat::CommandMessage& m) {
                auto out = read(m);
                // Decided at compile time for each T, so a type without an `err` member still
                // compiles. For such a type the comparison drops out, and a row with the default
                // body checks only that decoding succeeds.
                if constexpr (requires { out->err; })
                    if (withErr) return out.has_value() && out->err == 12;
                // Reached when there is no error code to compare. It proves that the body decoded,
                // not which values it held.
                return out.has_value();
            }};
}

// One row for each reply or push under test. A row without a body sends err 12 and expects it
// back, so a type that lacks that field should be given a body of its own, as "boss" and "super
// resource armies" would need for a check of values. Replies that share a type, like the three
// fortress and turret groups, differ in their pair.
INSTANTIATE_TEST_SUITE_P(
    EveryReply, ReplyTableTest,
    ::testing::Values(
        row("map data", wc::ReqMapDataBack, CMD_WORLD_MAP_MODULE, STC_REQUEST_MAPDATA_BACK, "tutorial.MapDataPB"),
        row("map push", wc::UpdateMapData, CMD_WORLD_MAP_MODULE, STC_UPDATE_MAPDATA, "tutorial.MapDataPB"),
        row("city move", wc::MoveCityBack, CMD_CITY_MODULE, STC_MOVE_CITY_BACK, "tutorial.MoveCityPB"),
        row("scouting", wc::InvestigateBack, CMD_WORLD_MAP_MODULE, STC_INVESTIGATE_POINT_BACK,
            "tutorial.InvestigatePB"),
        row("player points", wc::ReqPlayerPointBack, CMD_WORLD_MAP_MODULE, STC_REQUEST_PLAYER_POINT_BACK,
            "tutorial.PlayerPointPB", {{"pointList", {{{"x", 1}}}}}),
        row("cancel", wc::CancelAllDecBattleBack, CMD_WORLD_MAP_MODULE, STC_CANCEL_ALLIANCE_DECLARE_BATTLE_BACK,
            "tutorial.QuestBattlePB", {{"declareBattleID", 4}}),
        row("newbie resource", wc::CreateNewResourceBack, CMD_WORLD_MAP_MODULE, STC_CREATE_NEWBIE_RESOURCE_BACK,
            "tutorial.CreateCityPB"),
        row("newbie monster", wc::CreateNewMonsterBack, CMD_WORLD_MAP_MODULE, STC_CREATE_NEWBIE_MONSTER_BACK,
            "tutorial.CreateCityPB"),
        row("throne armies", wc::GetThroneArmyInfoBack, CMD_WORLD_MAP_MODULE, STC_GET_THRONE_ARMY_INFO_BACK,
            "tutorial.ThroneDataPB"),
        row("throne move", wc::MoveToOtherThroneBack, CMD_WORLD_MAP_MODULE, STC_MOVE_TO_OTHER_THRONE_BACK,
            "tutorial.ThroneDataPB"),
        row("title list", wc::ThroneWarTitleListBack, CMD_WORLD_MAP_MODULE, STC_REQUEST_THRONE_WAR_TITLE_LIST_BACK,
            "tutorial.AllianceThroneWarPB"),
        row("confer", wc::ConferThroneWarTitleBack, CMD_THRONE_WAR_PLAYER_MODULE, STC_CONFER_THRONE_WAR_TITLE_BACK,
            "tutorial.AllianceThroneWarPB"),
        row("tax", wc::ThroneWarTaxBack, CMD_THRONE_WAR_PLAYER_MODULE, STC_THRONE_WAR_TAX_BACK,
            "tutorial.AllianceThroneWarPB"),
        row("bombardment: read as the title list", wc::LauncherBombBack, CMD_THRONE_WAR_PLAYER_MODULE,
            STC_THRONE_NWEPONE_BACK, "tutorial.AllianceThroneWarPB"),
        row("declaration: read as the throne armies", wc::BattleNoticeUpdateBack, CMD_THRONE_WAR_PLAYER_MODULE,
            STC_THRONE_DECLARATION_BACK, "tutorial.ThroneDataPB"),
        row("nearby monsters", wc::NearbyMonsterBack, CMD_WORLD_MAP_MODULE, STC_REQUEST_NEARBY_MONSTER_BACK,
            "tutorial.MapDataPB"),
        row("nearby resources", wc::NearbyResourceBack, CMD_WORLD_MAP_MODULE, STC_REQUEST_NEARBY_RESOURCE_BACK,
            "tutorial.MapDataPB"),
        row("own fortresses", wc::AllianceRequestFortressDataBack, CMD_WORLD_MAP_MODULE,
            STC_ALLIANCE_REQUEST_FORTRESS_DATA_BACK, "tutorial.FortressListDataPB"),
        row("fortress armies", wc::FortressArmyInfoBack, CMD_WORLD_MAP_MODULE, STC_GET_FORTRESS_ARMY_INFO_BACK,
            "tutorial.FortressDataPB"),
        row("donation", wc::DonateFortressBack, CMD_THRONE_WAR_PLAYER_MODULE, STC_DONATE_FORTRESS_BACK,
            "tutorial.FortressDataPB"),
        row("fortress notice (push)", wc::NoticeFortressInfo, CMD_WORLD_MAP_MODULE, STC_NOTICE_FORTRESS_INFO,
            "tutorial.MapDataPB"),
        row("all fortresses", wc::FortressAllPointDataBack, CMD_WORLD_MAP_MODULE, STC_GET_ALL_FORTRESS_STATE_BACK,
            "tutorial.FortressListDataPB"),
        row("boss", wc::BossPointBack, CMD_WORLD_MAP_MODULE, STC_REQUEST_BOSS_POINT_BACK, "tutorial.BlockDB"),
        row("turrets", wc::TurretListBack, CMD_WORLD_MAP_MODULE, STC_GET_ALL_TURRET_BACK, "tutorial.TurretListPB"),
        row("turret made (sent by the alliance)", wc::CreateTurretBack, CMD_WORLD_MAP_MODULE,
            STC_ALLIANCE_CREATE_TURRET_BACK, "tutorial.TurretDataPB"),
        row("turret scouting: not on its request + 1", wc::TurretInfoListBack, CMD_WORLD_MAP_MODULE,
            STC_GET_TURRET_ARMY_INFO_BACK, "tutorial.TurretDataPB"),
        row("super resource made", wc::CreateChamberBack, CMD_WORLD_MAP_MODULE, STC_ALLIANCE_CREATE_SUPERRESOURCE_BACK,
            "tutorial.SuperResourceDataPB"),
        row("super resources", wc::ChamberResBack, CMD_WORLD_MAP_MODULE, STC_GET_ALL_SUPERRESOURCE_BACK,
            "tutorial.SuperResourceDataPB"),
        row("super resource armies", wc::InvestChamberBack, CMD_WORLD_MAP_MODULE, STC_GET_SUPERRESOURCE_ARMY_INFO_BACK,
            "tutorial.BlockDB"),
        row("march", ac::ReqToBattleBack, CMD_ARMY_MODULE, STC_REQUEST_ARMY_EXPEDITION_BACK, "tutorial.ArmyPB"),
        row("rally", ac::DeclareBattleBack, CMD_ARMY_MODULE, STC_ALLIANCE_DECLARD_BATTLE_BACK,
            "tutorial.DeclareBattlePB"),
        row("army list", ac::RequestArmyListBack, CMD_ARMY_MODULE, STC_REQUEST_ARMYLIST_BACK, "tutorial.ArmyInfoListPB",
            {{"armyList", {{{"armyID", 1}}}}}),
        row("army added", ac::AddArmy, CMD_ARMY_MODULE, STC_ADD_ARMY, "tutorial.ArmyInfoPB", {{"armyID", 1}}),
        row("army home", ac::BackCityArmy, CMD_ARMY_MODULE, STC_BACK_CITY_ARMY, "tutorial.ArmyInfoPB", {{"armyID", 1}}),
        row("speed-up", ac::QueueSpeedUpBack, CMD_ARMY_MODULE, STC_SPEED_UP_BATTLEQUEUE_BACK,
            "tutorial.SpeedUpBattleQueuePB"),
        row("recall", ac::BackCityArmyBack, CMD_ARMY_MODULE, STC_BACK_BATTLEQUEUE_BACK, "tutorial.BackCityArmyPB"),
        row("trade", ac::BusinessBack, CMD_ARMY_MODULE, STC_REQUSET_ARMY_BUSINESS_BACK, "tutorial.ArmyPB"),
        row("battle record", ac::FightRecordBack, CMD_ARMY_MODULE, STC_SEND_RECORD, "tutorial.BattleRecordListPB",
            {{"atkPlayerID", 1}}),
        row("skin list", varo::MarchAppearanceCmd::ReqAppearanceInfoBack, CMD_BUFF_MODULE,
            STC_REQUEST_MARCHICON_DATA_BACK, "tutorial.MarchIconListPB"),
        row("skin use", varo::MarchAppearanceCmd::UseAppearanceBack, CMD_BUFF_MODULE, STC_USE_MARCHICON_BACK,
            "tutorial.MarchIconListPB")));

}  // namespace
