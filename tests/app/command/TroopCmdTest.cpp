// The troop command module against the wire: every send function puts the
// command, action, target and body the server reads (the body decoded back
// from the bytes sent), and every read function turns a body of its type
// into the typed reply, or into nothing when the body does not decode. The
// numbers and type names are spelt here, apart from the module.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RecordLiteral.h"
#include "app/command/CmdPB.h"
#include "app/command/RecordingConnection.h"
#include "app/command/troops/TroopCmd.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/net/CommandMessage.h"

namespace {

using plat::CommandMessage;
using plat::Record;
namespace tc = varo::TroopCmd;

// Compared with the command in the header of each sent message and with the cmd of each CmdReply,
// so both directions are held to the same number.
constexpr int kTroopModule = 0x1223;

// Shared by the plain tests and by both parameterised suites below. It records what the troop
// sends put out, under target 5001, and registers the module's types, which the decoding and
// encoding in the tests look up by name.
class TroopCmdTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears what an earlier test left in CmdPB before this test's connection and target are
        // put in.
        varo::CmdPB::reset();
        varo::CmdPB::setSvrConn(&connection);
        varo::CmdPB::setTargetID(5001);
        tc::registerallpbfiles();
    }
    // Comes before the fixture and its connection are destroyed, the last moment at which CmdPB's
    // pointer to it still refers to a live object.
    void TearDown() override { varo::CmdPB::reset(); }

    commandtest::RecordingConnection connection;
};

struct TroopSendCase {
    const char* name;
    // The row is built before any fixture exists, so the call is stored and made only in the test
    // body, once SetUp has put the connection in place.
    std::function<void()> send;
    int action;
    const char* type;
    Record body;  // the whole decoded body: fields not set read as defaults
};
// Found by gtest through argument lookup, so a failing row is shown by its name instead of as a
// dump of the struct's bytes.
void PrintTo(const TroopSendCase& c, std::ostream* os) { *os << c.name; }

// What the pair {30001, 1} decodes to. The pair has no EntityID, so that field reads as its
// default of 0.
const Record kCity = {{"EntityID", 0}, {"ObjectID", 30001}, {"PrivateID", 1}};
// How an id message that was never set reads back; healing rows expect it for titanID.
const Record kNoCity = {{"EntityID", 0}, {"ObjectID", 0}, {"PrivateID", 0}};
// The same for a time message that was not sent: each field is present in the decoded record with
// its default.
const Record kNoTime = {{"err", 0},       {"timeID", 0},   {"beginTime", ""}, {"endTime", ""},
                        {"remaining", 0}, {"interval", 0}, {"queueCate", 0}};
// Turns pairs into the {key, value} entries of a troop list, keeping their order, zero counts and
// repeated keys. For example {{80000, 100}} gives one entry with key 80000 and value 100.
Record amounts(std::initializer_list<std::pair<int64_t, int64_t>> list) {
    // Starts as an array, so an empty list still compares as a list with no entries.
    Record r = Record::array();
    for (auto [k, v] : list) r.push_back({{"key", k}, {"value", v}});
    return r;
}

// Joins the fixture with the row type, so each row gets a fresh connection and its own SetUp.
class TroopSendTest : public TroopCmdTest, public ::testing::WithParamInterface<TroopSendCase> {};

// Sends once, then checks the header, decodes the block and compares the whole record. Because the
// comparison is for equality, a field the row does not expect fails just as a missing one does.
TEST_P(TroopSendTest, PutsTheHeaderAndTheWholeBodyTheServerReads) {
    const TroopSendCase& c = GetParam();
    c.send();
    // Has to hold before sent[0] is taken, and also catches a send that puts out two messages.
    ASSERT_EQ(connection.sent.size(), 1u);
    // Not const, because ReadBinary below moves the message's read position.
    CommandMessage& msg = connection.sent[0];
    EXPECT_EQ(msg.Cmd(), static_cast<uint32_t>(kTroopModule));
    EXPECT_EQ(msg.Action(), static_cast<uint32_t>(c.action));
    EXPECT_EQ(msg.TargetID(), 5001);
    Record decoded;
    ASSERT_TRUE(varo::CmdPB::decode(c.type, msg.ReadBinary(), decoded));
    EXPECT_EQ(decoded, c.body) << decoded.dump();
    // Checked after ReadBinary has taken the block: anything still unread would be extra data
    // behind the body.
    EXPECT_EQ(msg.unreadBytes(), 0u);
}

// No name generator is passed, so gtest numbers these tests; the name in each row shows up through
// PrintTo.
INSTANTIATE_TEST_SUITE_P(
    EveryTroopRequest, TroopSendTest,
    ::testing::Values(
        TroopSendCase{
            "training",
            [] {
                tc::sendReqTroopProduct({{80000, 100}}, {30001, 1}, 0);
            },
            10,
            "tutorial.TroopProductPB",
            {{"troop", amounts({{80000, 100}})}, {"city", kCity}, {"productionMode", 0}, {"err", 0}, {"timeID", 0}}},
        TroopSendCase{
            "training_at_once_for_gold",
            [] {
                // The last argument goes to productionMode. This row and the one before differ in
                // it, 2 against 0, so a send that dropped it would pass there and fail here.
                tc::sendReqTroopProduct({{82000, 7}}, {30001, 1}, 2);
            },
            10,
            "tutorial.TroopProductPB",
            {{"troop", amounts({{82000, 7}})}, {"city", kCity}, {"productionMode", 2}, {"err", 0}, {"timeID", 0}}},
        // The list requests carry an encoded message with no field set.
        TroopSendCase{"training_list", [] { tc::sendReqProductInfo(); }, 14, "tutorial.TroopProductDataPB",
                      R"({"troopProductList": []})"_record},
        TroopSendCase{"healing_keeps_the_order_and_zero_counts",
                      [] {
                          // The expected list has the same three entries in the same order, so
                          // sorting by id or leaving out 80000 with its count of 0 would both
                          // fail. The titan fields were not set by this call and read as defaults.
                          tc::sendCureTroop({{80001, 20}, {80000, 0}, {81000, 5}}, {30001, 1}, 0);
                      },
                      1,
                      "tutorial.CureTroopPB",
                      {{"troop", amounts({{80001, 20}, {80000, 0}, {81000, 5}})},
                       {"city", kCity},
                       {"productionMode", 0},
                       {"titanID", kNoCity},
                       {"titanLv", 0},
                       {"err", 0},
                       {"timeInfo", kNoTime}}},
        // A titan's repair rides on the healing action.
        TroopSendCase{"titan_repair",
                      [] {
                          // The fourth argument becomes titanID and the last becomes titanLv,
                          // while {{60001, 1}} fills the ordinary troop list, so the titan's id
                          // appears in two places of the body.
                          tc::sendRepairTaiTan({{60001, 1}}, {30001, 1}, 0, {60001, 3}, 7);
                      },
                      1,
                      "tutorial.CureTroopPB",
                      {{"troop", amounts({{60001, 1}})},
                       {"city", kCity},
                       {"productionMode", 0},
                       {"titanID", {{"EntityID", 0}, {"ObjectID", 60001}, {"PrivateID", 3}}},
                       {"titanLv", 7},
                       {"err", 0},
                       {"timeInfo", kNoTime}}},
        TroopSendCase{"healing_list", [] { tc::sendReqCureList(); }, 8, "tutorial.CureTroopListPB",
                      R"({"cureTroopList": []})"_record},
        // Only ObjectID of the pair is set.
        TroopSendCase{"unlock_or_upgrade", [] { tc::sendUnlockTroop(81001); }, 18, "tutorial.TroopPB",
                      R"({"troopID": {"EntityID": 0, "ObjectID": 81001, "PrivateID": 0}, "err": 0})"_record},
        // The troop id as a plain number.
        TroopSendCase{"intensify", [] { tc::intensiveTroop(80000, false, 3); }, 6, "tutorial.UseIntensiveItemPB",
                      R"({"troopID": 80000, "isAuto": false, "count": 3, "err": 0})"_record},
        TroopSendCase{"intensify_reset", [] { tc::resetIntensiveTroop(80000); }, 12, "tutorial.UseIntensiveItemPB",
                      R"({"troopID": 80000, "isAuto": false, "count": 0, "err": 0})"_record},
        // No production mode.
        TroopSendCase{
            "dismissal",
            [] {
                // The call passes no mode, so the 0 expected in the body is the default of an
                // unset field. The message type is the one training uses; the action, 4 against
                // 10, tells them apart.
                tc::sendDismissTroop({{80002, 40}}, {30001, 1});
            },
            4,
            "tutorial.TroopProductPB",
            {{"troop", amounts({{80002, 40}})}, {"city", kCity}, {"productionMode", 0}, {"err", 0}, {"timeID", 0}}}));

// The empty list requests are a block of length 0, not a header alone.
TEST_F(TroopCmdTest, ListRequestsSendAnEmptyBlock) {
    // Both requests go to the same connection without a clear between them, hence the two messages
    // expected below.
    tc::sendReqProductInfo();
    tc::sendReqCureList();
    ASSERT_EQ(connection.sent.size(), 2u);
    for (CommandMessage& m : connection.sent) {
        // The body holds at least the block's length, while the block read out on the next line
        // has nothing in it. Together the two checks tell an empty block from a missing one.
        EXPECT_FALSE(m.body().empty());
        EXPECT_TRUE(m.ReadBinary().empty());
    }
}

// ---- replies and pushes ----

struct ReadCase {
    const char* name;
    int cmd, action;  // what the module's CmdReply says
    // The number written out in the row, held apart from the action above that comes from the
    // module, so that the two can be compared.
    int wantAction;
    const char* type;
    // Fields left out here are left to the reader's defaults, so a row needs to name only what its
    // check looks at.
    Record body;
    // Reads the message; false when it gave nothing. Checks what it gave.
    std::function<bool(CommandMessage&)> readAndCheck;
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

// Builds a row from a typed reply. The reply type T is hidden inside readAndCheck, which lets rows
// for different reply structs share one ReadCase type and one suite.
template <class T>
ReadCase reads(const char* name, const varo::CmdReply<T>& reply, int wantAction, const char* type, Record body,
               std::function<void(const T&)> check) {
    // Filled by position, so the values must stay in the order of ReadCase's fields. The closure
    // keeps its own copies of the read function and the check.
    return {name,
            reply.cmd,
            reply.action,
            wantAction,
            type,
            std::move(body),
            [read = reply.read, check](CommandMessage& m) {
                std::optional<T> decoded = read(m);
                // The check runs only on a decoded reply. That lets the same row serve the test
                // with a broken body, where the read must give nothing and there is no value to
                // check.
                if (decoded) check(*decoded);
                return decoded.has_value();
            }};
}

// Makes the check for replies of which only the error code matters. It fits any reply type with an
// err member, and the expected code is copied into the closure.
template <class T>
std::function<void(const T&)> errIs(int64_t err) {
    return [err](const T& r) { EXPECT_EQ(r.err, err); };
}

// Sets four fields of a time message, each with a different value, so a reader that mixed two of
// them up would be noticed.
const Record kTime = {{"timeID", 9101}, {"remaining", 60}, {"interval", 90}, {"queueCate", 2}};

class TroopReadTest : public TroopCmdTest, public ::testing::WithParamInterface<ReadCase> {};

// Compares the pair the module declares with the numbers in the row, then encodes the row's body
// and reads it back through the module's own read function.
TEST_P(TroopReadTest, ArrivesOnItsPairAndDecodesIntoTheTypedReply) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(c.cmd, kTroopModule);
    EXPECT_EQ(c.action, c.wantAction);
    CommandMessage msg;
    // Adds to the types registered in SetUp. It must come before encode, which is given its
    // message type by name.
    varo::CmdPB::registerpbformodule("citybuilding");
    ASSERT_TRUE(varo::CmdPB::encode(c.type, c.body, msg));
    // True only says that something was decoded; wrong values are reported by the expectations
    // inside the row's check.
    EXPECT_TRUE(c.readAndCheck(msg));
}

// Runs the same rows with a body that cannot be decoded, whatever the type, and wants an empty
// result and a log line naming that type.
TEST_P(TroopReadTest, ABodyThatDoesNotDecodeGivesNothingAndALogLine) {
    const ReadCase& c = GetParam();
    // Has to exist before the read, since the line it looks for is written during it.
    plat::LogCapture log;
    CommandMessage msg;
    // 0x0a is field 1 with wire type 2 (1 << 3 | 2), a field with a length, and 0x7f gives that
    // length; the block ends there, so no message type can accept it. The size is passed
    // explicitly as 2.
    msg.WriteBinary("\x0a\x7f", 2);  // a field that claims 127 octets
    EXPECT_FALSE(c.readAndCheck(msg));
    EXPECT_TRUE(log.contains(std::string("CmdPB.decode: ") + c.type));
}

// Each row runs in both tests of TroopReadTest, once with its own body and once with the broken
// one.
INSTANTIATE_TEST_SUITE_P(
    EveryTroopReply, TroopReadTest,
    ::testing::Values(
        reads<tc::ErrReply>("training_back", tc::ProductTroopBack, 11, "tutorial.TroopProductPB", {{"err", 37}},
                            errIs<tc::ErrReply>(37)),
        reads<tc::ProductList>("training_list_back", tc::ProductInfoBack, 15, "tutorial.TroopProductDataPB",
                               {{"troopProductList",
                                 {{{"timeID", 9101},
                                   {"troop", amounts({{80000, 100}, {80001, 5}})},
                                   {"timeInfo", kTime},
                                   {"city", {{"ObjectID", 30001}, {"PrivateID", 1}}}},
                                  {{"timeID", 9201}}}}},
                               [](const tc::ProductList& r) {
                                   // Guards the indexes below. An ASSERT inside this lambda leaves
                                   // only the lambda, but the failure is still recorded against
                                   // the test.
                                   ASSERT_EQ(r.troopProductList.size(), 2u);
                                   const auto& q = r.troopProductList[0];
                                   EXPECT_EQ(q.timeID, 9101);
                                   EXPECT_EQ(q.troop, (varo::TroopAmounts{{80000, 100}, {80001, 5}}));
                                   EXPECT_EQ(q.timeInfo.timeID, 9101);
                                   EXPECT_EQ(q.timeInfo.remaining, 60);
                                   EXPECT_EQ(q.timeInfo.interval, 90);
                                   EXPECT_EQ(q.timeInfo.queueCate, 2);
                                   // The body gives ObjectID and PrivateID, and the typed pair
                                   // holds them in that order.
                                   EXPECT_EQ(q.city, (varo::ObjectIdPair{30001, 1}));
                                   // The second entry was sent with its timeID alone, so its troop
                                   // list must read as empty.
                                   EXPECT_TRUE(r.troopProductList[1].troop.empty());
                               }),
        reads<tc::ProductFinish>("training_finished", tc::ProductFinishPush, 16, "tutorial.TroopProductPB",
                                 {{"timeID", 9101}}, [](const tc::ProductFinish& r) { EXPECT_EQ(r.timeID, 9101); }),
        reads<tc::ErrReply>("healing_back", tc::CureTroopBack, 2, "tutorial.CureTroopPB", {{"err", 12}},
                            errIs<tc::ErrReply>(12)),
        reads<tc::CureFinish>("healing_finished", tc::CureFinishPush, 3, "tutorial.CureTroopPB",
                              {{"timeInfo", {{"timeID", 9301}, {"queueCate", 17}}}},
                              [](const tc::CureFinish& r) {
                                  EXPECT_EQ(r.timeInfo.timeID, 9301);
                                  // Only timeID and queueCate are sent in this time message, which
                                  // is enough for the push to be read.
                                  EXPECT_EQ(r.timeInfo.queueCate, 17);
                              }),
        reads<tc::CureList>("healing_list_back", tc::CureListBack, 9, "tutorial.CureTroopListPB",
                            {{"cureTroopList",
                              {{{"timeInfo", {{"timeID", 9301}, {"remaining", 600}, {"queueCate", 13}}},
                                {"troop", amounts({{80001, 20}})},
                                {"city", {{"ObjectID", 30001}, {"PrivateID", 1}}}}}}},
                            [](const tc::CureList& r) {
                                // As in the training list, the size is settled before the first
                                // entry is used.
                                ASSERT_EQ(r.cureTroopList.size(), 1u);
                                EXPECT_EQ(r.cureTroopList[0].timeInfo.timeID, 9301);
                                EXPECT_EQ(r.cureTroopList[0].timeInfo.remaining, 600);
                                EXPECT_EQ(r.cureTroopList[0].troop, (varo::TroopAmounts{{80001, 20}}));
                                EXPECT_EQ(r.cureTroopList[0].city, (varo::ObjectIdPair{30001, 1}));
                            }),
        reads<tc::ErrReply>("unlock_back", tc::UnlockTroopBack, 19, "tutorial.TroopPB", {{"err", 5}},
                            errIs<tc::ErrReply>(5)),
        reads<tc::ErrReply>("intensify_back", tc::IntensiveTroopBack, 7, "tutorial.UseIntensiveItemPB", {{"err", 8}},
                            errIs<tc::ErrReply>(8)),
        reads<tc::ErrReply>("intensify_reset_back", tc::ResetIntensiveTroopBack, 13, "tutorial.UseIntensiveItemPB",
                            {{"err", 0}}, errIs<tc::ErrReply>(0)),
        reads<tc::ErrReply>("dismissal_back", tc::DismissTroopBack, 5, "tutorial.TroopProductPB", {{"err", 3}},
                            errIs<tc::ErrReply>(3)),
        reads<tc::TroopCenter>(
            "troop_centre", tc::UpdateTroopCenterPush, 17, "tutorial.CityDataPB",
            {{"cityID", {{"ObjectID", 30001}, {"PrivateID", 1}}},
             {"troopData",
              {{{"state", 1},
                {"troopData", {{{"troopID", 80000}, {"count", 1200}}, {{"troopID", 86000}, {"count", 4}}}}},
               {{"state", 2}, {"troopData", {{{"troopID", 80000}, {"count", 120}}}}}}},
             {"armyList",
              {{{"armyID", 7},
                {"troopData", {{{"state", 1}, {"troopData", {{{"troopID", 80002}, {"count", 100}, {"lv", 3}}}}}}}}}}},
            [](const tc::TroopCenter& r) {
                EXPECT_EQ(r.cityID, (varo::ObjectIdPair{30001, 1}));
                // Each group is a state followed by its troops, and each troop is id, count and
                // level. No level is sent for these three, so the last number is 0 in each.
                EXPECT_EQ(r.troopData, (std::vector<varo::TroopStateGroup>{{1, {{80000, 1200, 0}, {86000, 4, 0}}},
                                                                           {2, {{80000, 120, 0}}}}));
                // Groups nest one step deeper for an army: army 7 has a single group of state 1,
                // holding 100 of troop 80002. Here a level is sent, and it has to arrive as 3.
                EXPECT_EQ(r.armyList, (std::vector<varo::CityArmy>{{7, {{1, {{80002, 100, 3}}}}}}));
            })));

}  // namespace
