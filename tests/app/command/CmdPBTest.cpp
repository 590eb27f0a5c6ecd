/*
 * Sends requests through the message layer into a recording connection and reads back what was
 * caught: command, action, target, raw fields and encoded body. In the other direction, bodies
 * made with the same codec are handed to readers and reply callbacks to see what reaches a
 * handler. The layer keeps its state between calls, namely the bound connection, the target and
 * the registered files, so the fixture clears it around each test. A type must be registered
 * before it is encoded or decoded, either by module key or through the files passed to a send.
 * Refusals are checked in the log as well as in the results.
 */
#include "app/command/CmdPB.h"

#include "app/ModuleCatalogue.h"
#include "app/ModuleMgr.h"
#include "app/command/RecordingConnection.h"
#include "app/command/RequestLog.h"
#include "app/command/Svrconn.h"
#include "app/command/pbfiles.h"
#include "app/constant/globalcmd.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/net/CommandMessage.h"
#include "platform/net/LNetCenter.h"
#include "platform/pb/PbView.h"
#include "platform/pb/PbWriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using plat::CommandMessage;
using plat::Record;
namespace gc = varo::globalcmd;

namespace {

using commandtest::RecordingConnection;

class CmdPBTest : public ::testing::Test {
protected:
    // The order matters: a reset also drops the bound connection, so binding first would leave the
    // test without one.
    void SetUp() override {
        varo::CmdPB::reset();
        varo::CmdPB::setSvrConn(&connection);
    }
    // The layer holds a plain pointer to the fixture's connection; it has to be dropped before the
    // fixture and the connection are destroyed.
    void TearDown() override { varo::CmdPB::reset(); }

    // A received message whose binary block is `record` encoded as `type`.
    static CommandMessage received(const std::string& type, const Record& record) {
        // Works only for a type that the test has registered beforehand; otherwise the encoding
        // fails and the expectation below reports it.
        CommandMessage msg;
        EXPECT_TRUE(varo::CmdPB::encode(type, record, msg));
        return msg;
    }

    RecordingConnection connection;
};

// Leaves out the error code and the role list, so a decoded copy shows what fields that were not
// sent come back as.
const Record kLoginRequest = {{"accountid", "acc-1"}, {"proof", ""}, {"thissvrzoneid", 12}};

TEST_F(CmdPBTest, LoginRequestGoesOutWithHeaderAndBody) {
    varo::CmdPB::setTargetID(1001);
    // No module is registered in this test: the list of files given as the last argument lets the
    // send load the type itself.
    ASSERT_TRUE(varo::CmdPB::sendpbtable(gc::CMD_GAME_LOGIN, gc::CTS_ACTION_LOGIN, kLoginRequest, "NCLogin.LoginPB",
                                         *varo::pbfiles::find("login")));
    ASSERT_EQ(connection.sent.size(), 1u);
    CommandMessage& msg = connection.sent[0];
    // Written as plain numbers and not as the constants, so a changed constant shows up here.
    EXPECT_EQ(msg.Cmd(), 0x1101u);
    EXPECT_EQ(msg.Action(), 1u);
    EXPECT_EQ(msg.TargetID(), 1001);
    Record body = varo::CmdPB::cmdbintotable("NCLogin.LoginPB", msg);
    EXPECT_EQ(body["accountid"], "acc-1");
    EXPECT_EQ(body["thissvrzoneid"], 12);
    // Neither field was sent: a missing number decodes to 0 and a missing list to an empty array,
    // not to null, so readers can use both without asking first.
    EXPECT_EQ(body["errorcode"], 0);
    EXPECT_EQ(body["rsprolelist"], Record::array());
}

TEST_F(CmdPBTest, ExplicitTargetLeavesTheLayersTargetAlone) {
    varo::CmdPB::registerpbformodule("login");
    varo::CmdPB::setTargetID(1001);
    // The explicit 77 holds for this one message. The two sends after it go to 1001 again, and the
    // stored target is unchanged at the end.
    varo::CmdPB::sendpbtableWithPID(77, gc::CMD_GAME_LOGIN, gc::CTS_ACTION_LOGIN, kLoginRequest, "NCLogin.LoginPB");
    varo::CmdPB::sendpbtable(gc::CMD_GAME_LOGIN, gc::CTS_ACTION_LOGIN, kLoginRequest, "NCLogin.LoginPB");
    // A null writer is allowed and means a message without raw fields.
    varo::CmdPB::sendcmdcallback(gc::CMD_GATE_GAME_PLAYER_CHECK, gc::CTS_ACTION_PLAYER_CHECK_REQUEST, nullptr);
    ASSERT_EQ(connection.sent.size(), 3u);
    EXPECT_EQ(connection.sent[0].TargetID(), 77);
    EXPECT_EQ(connection.sent[1].TargetID(), 1001);
    EXPECT_EQ(connection.sent[2].TargetID(), 1001);
    EXPECT_EQ(varo::CmdPB::targetID(), 1001);
}

TEST_F(CmdPBTest, SendWithoutRecordCarriesTheHeaderOnly) {
    // This send comes first only to fill the layer's message with a body, so that the next one can
    // show that nothing of it is left over.
    varo::CmdPB::sendpbtable(gc::CMD_GAME_LOGIN, gc::CTS_ACTION_LOGIN, kLoginRequest, "NCLogin.LoginPB",
                             {"LoginPB.pb"});
    // The type named here is not registered, yet the message goes out: with no record there is
    // nothing to encode and the name is not needed.
    varo::CmdPB::sendpbtable(gc::CMD_CITY_MODULE, gc::CTS_BUILDING_DATA, nullptr, "tutorial.Unused");
    ASSERT_EQ(connection.sent.size(), 2u);
    EXPECT_EQ(connection.sent[1].Cmd(), static_cast<uint32_t>(gc::CMD_CITY_MODULE));
    EXPECT_EQ(connection.sent[1].Action(), static_cast<uint32_t>(gc::CTS_BUILDING_DATA));
    // The reused message kept nothing of the login body.
    EXPECT_TRUE(connection.sent[1].body().empty());
}

TEST_F(CmdPBTest, RawFieldsComeBeforeTheEncodedRecord) {
    varo::CmdPB::registerpbformodule("Player");
    plat::LogCapture log;
    Record token = {{"tokenStr", "tok"}, {"cate", 1}, {"language", "en"}, {"Type", 4}};
    // The raw writer runs before the record is encoded, so the byte 3 stands in front of the
    // block. A reader has to take them in the same order, as the lines below do.
    ASSERT_TRUE(varo::CmdPB::sendcmdcallbackWidthTable(
        gc::CMD_NOTITY_MODULE, gc::CTS_SAVE_TOKEN, [](CommandMessage& m) { m.WriteByte(3); }, token,
        "tutorial.TokenPB"));
    ASSERT_EQ(connection.sent.size(), 1u);
    CommandMessage& msg = connection.sent[0];
    EXPECT_EQ(msg.ReadByte(), 3);
    Record body = varo::CmdPB::cmdbintotable("tutorial.TokenPB", msg);
    // Decoding fills in the fields that were not sent, so the two records can be equal only
    // because the token gives a value for each field of the type.
    EXPECT_EQ(body, token);
    EXPECT_EQ(msg.unreadBytes(), 0u);
    EXPECT_TRUE(log.contains("发送的信息"));
}

// The request line names the command, the type and every field with its
// size; no value, least of all a secret's, is written.
TEST_F(CmdPBTest, TheRequestLineNamesFieldsAndSizesAndNeverAValue) {
    // The two send styles below take no list of files, so both modules are registered by key
    // first.
    varo::CmdPB::registerpbformodule("Player");
    varo::CmdPB::registerpbformodule("login");
    plat::LogCapture log;
    const Record token = {{"tokenStr", "tok-9f3a77"}, {"cate", 1}, {"language", "english"}, {"Type", 4}};
    ASSERT_TRUE(varo::CmdPB::sendpbtable(gc::CMD_NOTITY_MODULE, gc::CTS_SAVE_TOKEN, token, "tutorial.TokenPB"));
    ASSERT_TRUE(varo::CmdPB::sendcmdcallbackWidthTable(
        gc::CMD_NOTITY_MODULE, gc::CTS_SAVE_TOKEN, [](CommandMessage& m) { m.WriteByte(3); }, token,
        "tutorial.TokenPB"));
    const Record login = {{"accountid", "account-77"}, {"proof", "proof-5be1c0"}, {"thissvrzoneid", 12}};
    ASSERT_TRUE(varo::CmdPB::sendpbtable(gc::CMD_GAME_LOGIN, gc::CTS_ACTION_LOGIN, login, "NCLogin.LoginPB"));
    varo::CmdPB::sendcmdcallback(gc::CMD_GATE_GAME_PLAYER_CHECK, gc::CTS_ACTION_PLAYER_CHECK_REQUEST,
                                 [](CommandMessage& m) {
                                     // Two numbers make the 16 B expected below, so each takes 8
                                     // bytes. Raw fields have no names, and their total size is
                                     // all that the line can tell about them.
                                     m.WriteInt(5001);
                                     m.WriteInt(987654321);
                                 });
    EXPECT_TRUE(log.contains("request CMD_NOTITY_MODULE/CTS_SAVE_TOKEN tutorial.TokenPB ("));
    // The fields come sorted by name, capitals first, and not in the order of the record above.
    // Texts show their length, 7 for "english"; numbers show the name alone, and a secret field
    // shows not even its length.
    EXPECT_TRUE(log.contains("Type, cate, language: 7 B, tokenStr: secret"));
    EXPECT_TRUE(log.contains("request CMD_GAME_LOGIN/CTS_ACTION_LOGIN NCLogin.LoginPB ("));
    EXPECT_TRUE(log.contains("accountid: 10 B, proof: secret, thissvrzoneid"));
    EXPECT_TRUE(log.contains("request CMD_GATE_GAME_PLAYER_CHECK/CTS_ACTION_PLAYER_CHECK_REQUEST raw fields (16 B)"));
    // The list holds ordinary texts and raw numbers as well as the secret ones: a value of any
    // kind in the log fails the test.
    for (const char* value : {"tok-9f3a77", "english", "account-77", "proof-5be1c0", "987654321", "5001"})
        EXPECT_FALSE(log.contains(value)) << value;
}

// A bare "key" is an ordinary field name, while "cipherKey" and "validatekey" count as secret;
// likewise "sign" does not and "signature" does. Capitals make no difference, as "PayPassword"
// shows.
TEST(RequestLog, SecretFieldsAreKnownByTheirNames) {
    const struct {
        const char* name;
        bool secret;
    } cases[] = {
        {"tokenStr", true},    {"proof", true},      {"validatekey", true}, {"receiptData", true}, {"signature", true},
        {"PayPassword", true}, {"appSecret", true},  {"cipherKey", true},   {"key", false},        {"Key", false},
        {"value", false},      {"accountid", false}, {"cate", false},       {"sign", false},       {"language", false},
    };
    for (const auto& c : cases) EXPECT_EQ(varo::RequestLog::isSecretField(c.name), c.secret) << c.name;
    // Nested records and lists are described by their fields too.
    const Record nested = {{"items", {{{"id", 1}, {"authToken", "t-1"}}, {{"id", 2}}}}, {"name", "abc"}};
    // A list is described once, with its length in front: both elements share one set of field
    // names although the second has no token. The secret inside it is masked just as at the top
    // level.
    EXPECT_EQ(varo::RequestLog::fieldsOf(nested), "items: [2 x {authToken: secret, id}], name: 3 B");
}

TEST_F(CmdPBTest, RecordThatDoesNotFitIsLoggedAndNotSent) {
    varo::CmdPB::registerpbformodule("login");
    plat::LogCapture log;
    // One field that the type does not know refuses the whole record; the valid account field is
    // not sent without it.
    EXPECT_FALSE(varo::CmdPB::sendpbtable(gc::CMD_GAME_LOGIN, gc::CTS_ACTION_LOGIN, {{"accountid", "a"}, {"zone", 1}},
                                          "NCLogin.LoginPB"));
    EXPECT_FALSE(varo::CmdPB::sendpbtable(gc::CMD_GAME_LOGIN, gc::CTS_ACTION_LOGIN, kLoginRequest, "NCLogin.NoSuchPB"));
    EXPECT_TRUE(connection.sent.empty());
    EXPECT_TRUE(log.contains("CmdPB.encode: NCLogin.LoginPB.zone: no such field"));
    EXPECT_TRUE(log.contains("unknown message type NCLogin.NoSuchPB"));
}

// The position of a name in this list is the number a writer uses: 0 is the account, 1 the proof,
// 2 the zone. Changing the order here changes what the writers below fill. The list is built at
// program start, before any file is registered, so its names can be matched to the type only
// later.
const plat::pb::WriteFields kLoginFields("NCLogin.LoginPB", {"accountid", "proof", "thissvrzoneid"});
const plat::pb::WriteFields kTokenFields("tutorial.TokenPB", {"tokenStr", "cate", "language", "Type"});

// A body written without a record goes out as the record of the same values
// would, after the raw fields where there are any; its line names the type
// and size, never a value; a value that does not fit sends nothing.
TEST_F(CmdPBTest, AWrittenBodyGoesOutAsTheRecordOfTheSameValues) {
    varo::CmdPB::registerpbformodule("Player");
    varo::CmdPB::setTargetID(1001);
    plat::LogCapture log;
    // No login module is registered above; as with records, the files given at the end of the call
    // supply the type.
    ASSERT_TRUE(varo::CmdPB::sendpbbody(
        gc::CMD_GAME_LOGIN, gc::CTS_ACTION_LOGIN, kLoginFields,
        [](plat::pb::BodyWriter& w) {
            w.text(0, "acc-1");
            // An empty text is written explicitly, to match the empty proof in the record that the
            // body is compared with.
            w.text(1, "");
            w.whole(2, 12);
        },
        *varo::pbfiles::find("login")));
    ASSERT_TRUE(varo::CmdPB::sendcmdcallbackWithBody(
        gc::CMD_NOTITY_MODULE, gc::CTS_SAVE_TOKEN, [](CommandMessage& m) { m.WriteByte(3); }, kTokenFields,
        [](plat::pb::BodyWriter& w) {
            w.text(0, "tok-9f3a77");
            w.whole(1, 1);
            w.text(2, "english");
            w.whole(3, 4);
        }));
    ASSERT_EQ(connection.sent.size(), 2u);
    EXPECT_EQ(connection.sent[0].TargetID(), 1001);
    EXPECT_TRUE(commandtest::bodyIsExactly(connection.sent[0], "NCLogin.LoginPB", kLoginRequest));
    // The raw byte has to be read off first; only then does the message stand at the block that
    // the next check compares.
    EXPECT_EQ(connection.sent[1].ReadByte(), 3);
    EXPECT_TRUE(
        commandtest::bodyIsExactly(connection.sent[1], "tutorial.TokenPB",
                                   {{"tokenStr", "tok-9f3a77"}, {"cate", 1}, {"language", "english"}, {"Type", 4}}));
    EXPECT_TRUE(log.contains("request CMD_GAME_LOGIN/CTS_ACTION_LOGIN NCLogin.LoginPB ("));
    EXPECT_TRUE(log.contains("request CMD_NOTITY_MODULE/CTS_SAVE_TOKEN tutorial.TokenPB ("));
    for (const char* value : {"acc-1", "tok-9f3a77", "english"}) EXPECT_FALSE(log.contains(value)) << value;

    // Emptied so that the check after the refused send speaks of that send alone.
    connection.sent.clear();
    // Field 2 takes a whole number. The text "12" is not converted, and the writer has no result
    // to look at: the error comes out in the false result of the send and in the log, which names
    // the field.
    EXPECT_FALSE(varo::CmdPB::sendpbbody(gc::CMD_GAME_LOGIN, gc::CTS_ACTION_LOGIN, kLoginFields,
                                         [](plat::pb::BodyWriter& w) { w.text(2, "12"); }));
    EXPECT_TRUE(connection.sent.empty());
    EXPECT_TRUE(log.contains("CmdPB.encode: NCLogin.LoginPB.thissvrzoneid: expected a whole number, got string"));
}

// A send made while a body is being written is sent whole first, and the
// body around it is not touched by it.
TEST_F(CmdPBTest, ASendFromInsideAWriteLeavesTheOuterBodyWhole) {
    varo::CmdPB::registerpbformodule("login");
    ASSERT_TRUE(
        varo::CmdPB::sendpbbody(gc::CMD_GAME_LOGIN, gc::CTS_ACTION_LOGIN, kLoginFields, [](plat::pb::BodyWriter& w) {
            w.text(0, "outer");
            // The inner send uses the same field list while the outer body is half written, so the
            // state of a write must not be kept in that shared list, nor both bodies be built in
            // one message.
            varo::CmdPB::sendpbbodyWithPID(77, gc::CMD_GAME_LOGIN, gc::CTS_ACTION_LOGIN, kLoginFields,
                                           [](plat::pb::BodyWriter& inner) { inner.whole(2, 5); });
            w.whole(2, 9);
        }));
    // The inner message is first because it was finished while the outer write was still running.
    ASSERT_EQ(connection.sent.size(), 2u);
    EXPECT_EQ(connection.sent[0].TargetID(), 77);
    // Nothing but the zone: the account text already written for the outer body must not turn up
    // here. The next check covers the other direction, as 5 must not appear in the outer body in
    // place of 9.
    EXPECT_TRUE(commandtest::bodyIsExactly(connection.sent[0], "NCLogin.LoginPB", {{"thissvrzoneid", 5}}));
    EXPECT_TRUE(commandtest::bodyIsExactly(connection.sent[1], "NCLogin.LoginPB",
                                           {{"accountid", "outer"}, {"thissvrzoneid", 9}}));
}

TEST_F(CmdPBTest, SharedFilesAreReadOncePerRun) {
    plat::LogCapture log;
    EXPECT_TRUE(varo::CmdPB::registerpbformodule("Shop"));
    EXPECT_TRUE(varo::CmdPB::registerpbformodule("Troop"));
    // The same file twice in one call, and already registered besides: both are successes, and the
    // count of log lines stays at one.
    EXPECT_TRUE(varo::CmdPB::registerfiles({"ObjectID.pb", "ObjectID.pb"}));
    EXPECT_EQ(log.count("registered ObjectID.pb"), 1u);
    EXPECT_EQ(log.count("registered TimeInfoPB.pb"), 1u);
    EXPECT_TRUE(varo::CmdPB::registeredfiles().count("ShopPB.pb"));
    EXPECT_TRUE(varo::CmdPB::registeredfiles().count("TroopPB.pb"));
}

TEST_F(CmdPBTest, UnknownKeyOrMissingFileIsLoggedAndNotMarked) {
    plat::LogCapture log;
    // An unknown key finds no list of files, which is reported as a missing list and not as a
    // missing file.
    EXPECT_FALSE(varo::CmdPB::registerpbformodule("NoSuchFeature"));
    EXPECT_TRUE(log.contains("CmdPB.registerfiles: please input table"));
    // The first file fails and the result is false, but the loop goes on: the file after it is
    // registered all the same. A false result therefore does not mean that nothing was loaded.
    EXPECT_FALSE(varo::CmdPB::registerfiles({"Missing.pb", "ObjectID.pb"}));
    EXPECT_TRUE(log.contains("cannot find Missing.pb"));
    EXPECT_FALSE(varo::CmdPB::registeredfiles().count("Missing.pb"));
    EXPECT_TRUE(varo::CmdPB::registeredfiles().count("ObjectID.pb"));
}

TEST_F(CmdPBTest, DecodedRolesOutliveTheMessage) {
    varo::CmdPB::registerpbformodule("login");
    Record roles;
    {
        // Held by a pointer inside its own block, so the message and its bytes are gone before the
        // roles are read. The record must own its values and not point into the message.
        auto msg = std::make_unique<CommandMessage>(
            received("NCLogin.LoginPB", {{"errorcode", 0},
                                         {"accountid", "acc-1"},
                                         {"rsprolelist",
                                          {{{"roleid", 5000000001LL}, {"validatekey", 99}, {"svrzonename", "S12"}},
                                           {{"roleid", 7}, {"svrzonename", "S13"}}}}}));
        roles = varo::CmdPB::cmdbintotable("NCLogin.LoginPB", *msg)["rsprolelist"];
    }
    ASSERT_EQ(roles.size(), 2u);
    // This id does not fit into 32 bits, so it also shows that the number kept its full width.
    EXPECT_EQ(roles[0]["roleid"], 5000000001LL);
    EXPECT_EQ(roles[0]["validatekey"], 99);
    EXPECT_EQ(roles[1]["svrzonename"], "S13");
    // The second role was sent without this field; defaults are filled in inside list elements
    // too.
    EXPECT_EQ(roles[1]["validatekey"], 0);
}

// Gives no value when the body does not decode. The reply callback goes by that to keep the
// handler from being called.
std::optional<Record> readLoginBody(CommandMessage& m) { return varo::CmdPB::readbody("NCLogin.LoginPB", m); }

TEST_F(CmdPBTest, BodyOfAnotherTypeReachesNoHandler) {
    varo::CmdPB::registerpbformodule("login");
    varo::CmdPB::registerpbformodule("timeInfo");
    int calls = 0;
    Record seen;
    // Ties the command and action to the reader for its body; replyCallback then wraps the
    // handler, which gets a decoded record and never the raw message.
    const varo::CmdReply<Record> loginBack{gc::CMD_GAME_LOGIN, gc::STC_ACTION_LOGIN_BACK, readLoginBody};
    auto callback = varo::CmdPB::replyCallback(loginBack, [&](const Record& body) {
        ++calls;
        seen = body;
    });

    // TimeInfoPB's field 1 is a number where LoginPB has a text.
    CommandMessage wrong = received("tutorial.TimeInfoPB", {{"err", 5}});
    plat::LogCapture log;
    callback(wrong, gc::CMD_GAME_LOGIN, gc::STC_ACTION_LOGIN_BACK);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.contains("CmdPB.decode: NCLogin.LoginPB"));
    // The command is written in hexadecimal without a prefix, so 0x1101 appears as 1101.
    EXPECT_TRUE(log.contains("reply cmd=1101 action=2 does not decode; its handler is not called"));

    // The same callback is used again: a refused body leaves it in working order for the next one.
    CommandMessage right = received("NCLogin.LoginPB", {{"errorcode", 3}});
    callback(right, gc::CMD_GAME_LOGIN, gc::STC_ACTION_LOGIN_BACK);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen["errorcode"], 3);
    EXPECT_EQ(seen["rsprolelist"], Record::array());
}

TEST_F(CmdPBTest, ReaderOfABadBodyGetsTheTypesDefaults) {
    varo::CmdPB::registerpbformodule("login");
    CommandMessage garbage;
    garbage.WriteBinary("\x0a\x7f", 2);  // a text field claiming 127 octets
    plat::LogCapture log;
    // In contrast to readbody, this call returns a usable record even for a body that does not
    // parse. The caller cannot tell it from a real answer with error code 0; only the log shows
    // the difference.
    Record body = varo::CmdPB::cmdbintotable("NCLogin.LoginPB", garbage);
    EXPECT_TRUE(log.contains("CmdPB.decode: NCLogin.LoginPB: the body does not parse"));
    EXPECT_EQ(body["errorcode"], 0);
    EXPECT_EQ(body["rsprolelist"], Record::array());
}

// The two readers look up the same field, one in a decoded record and one straight in the bytes,
// so that their results can be compared case by case.
int64_t codeOfRecord(const Record& body) { return plat::field<int64_t>(body, "errorcode", 0); }
int64_t codeInPlace(const plat::pb::WireMessage& body) { return body.whole(body.field("errorcode")); }

// A reader of the body in place gets what a reader of its record gets, and
// no body where that gets none, for the same logged reason.
TEST_F(CmdPBTest, AReaderInPlaceReadsAndRefusesAsAReaderOfTheRecord) {
    varo::CmdPB::registerpbformodule("login");
    varo::CmdPB::registerpbformodule("timeInfo");
    CommandMessage garbage;
    garbage.WriteBinary("\x0a\x7f", 2);  // a text field claiming 127 octets
    struct Case {
        const char* what;
        std::string body;
        // Empty means that no body is expected; the line below is then the reason to look for in
        // the log, and null where nothing should be logged.
        std::optional<int64_t> code;
        const char* line;
    };
    const Case cases[] = {
        {"a body of the type", received("NCLogin.LoginPB", {{"errorcode", 3}}).body(), 3, nullptr},
        {"no block", "", std::nullopt, "carries no whole NCLogin.LoginPB block"},
        {"a body of another type", received("tutorial.TimeInfoPB", {{"err", 5}}).body(), std::nullopt,
         "CmdPB.decode: NCLogin.LoginPB: field"},
        {"a block cut short", garbage.body(), std::nullopt, "CmdPB.decode: NCLogin.LoginPB: the body does not parse"},
    };
    for (const Case& c : cases) {
        // Two messages with the same bytes, because reading uses a message up and the second
        // reader would otherwise find it empty.
        CommandMessage forRecord, inPlace;
        forRecord.setBody(c.body);
        inPlace.setBody(c.body);
        plat::LogCapture recordLog;
        EXPECT_EQ(varo::CmdPB::readbody("NCLogin.LoginPB", forRecord, codeOfRecord), c.code) << c.what;
        // With no line expected, the search is for the prefix of the layer's own messages and has
        // to find nothing, so a good body must be read without any complaint.
        EXPECT_EQ(recordLog.contains(c.line ? c.line : "CmdPB."), c.line != nullptr) << c.what;
        // A fresh capture, so that a line logged by the first reader cannot stand in for a missing
        // one of the second.
        plat::LogCapture inPlaceLog;
        EXPECT_EQ(varo::CmdPB::readbody("NCLogin.LoginPB", inPlace, codeInPlace), c.code) << c.what;
        EXPECT_EQ(inPlaceLog.contains(c.line ? c.line : "CmdPB."), c.line != nullptr) << c.what;
    }
}

TEST_F(CmdPBTest, SendBeforeBindingIsLoggedNotACrash) {
    // Undoes the binding made by the fixture, which leaves the layer as it is before any
    // connection exists.
    varo::CmdPB::reset();
    plat::LogCapture log;
    varo::CmdPB::sendcmdcallback(gc::CMD_GAME_LOGIN, gc::CTS_ACTION_LOGIN, nullptr);
    EXPECT_TRUE(log.contains("CmdPB: no connection bound, cmd=1101 action=1 dropped"));
}

// The registry binds the layer to its connection; once the registry is gone
// a send is dropped with a log line, not sent through a freed connection,
// and a binding made since is left alone.
TEST_F(CmdPBTest, TheRegistrysBindingEndsWithTheRegistry) {
    struct Case {
        const char* what;
        bool reboundSince;
    };
    // Each round builds a registry, lets the catalogue's own entry bind the layer, and takes the
    // registry down again. In the second round another connection is bound in between.
    for (const Case c :
         {Case{"still bound to the registry's connection", false}, Case{"bound elsewhere since", true}}) {
        SCOPED_TRACE(c.what);
        // Made before the connection that refers to it and living to the end of the round, so it
        // outlasts the registry's objects.
        plat::LNetCenter center{plat::NetCenterOptions{1024, std::chrono::milliseconds(1000)}};
        varo::resetModuleMgrForTests();
        auto& registry = varo::gModuleMgr();
        // The connection has to be in the registry before the next object is made from it, since
        // that object binds the layer to what it finds there.
        registry.setObject("svrconn", std::make_shared<varo::Svrconn>(Record{{"id", "svrconn"}}, center));
        const auto* binding = varo::ModuleCatalogue::global().coreObject("CmdPB");
        ASSERT_NE(binding, nullptr);
        registry.setObject("CmdPB", binding->make(registry));
        connection.sent.clear();
        // From here on the layer points to the fixture's connection; the registry's object must
        // notice at its end that the binding is no longer its own.
        if (c.reboundSince) varo::CmdPB::setSvrConn(&connection);
        // Ends the registry and with it the object that made the binding. The reference taken
        // above is not used after this point.
        varo::resetModuleMgrForTests();
        plat::LogCapture log;
        varo::CmdPB::sendcmdcallback(gc::CMD_GAME_LOGIN, gc::CTS_ACTION_LOGIN, nullptr);
        // Exactly one of the two outcomes holds in each round: either the send is dropped with a
        // line and nothing is recorded, or it goes out once and without the line.
        EXPECT_EQ(log.contains("CmdPB: no connection bound"), !c.reboundSince);
        EXPECT_EQ(connection.sent.size(), c.reboundSince ? 1u : 0u);
    }
}

}  // namespace
