// The test server's scenarios, over real loopback TCP, in-process and as the
// testserver program.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "TreePaths.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Record.h"
#include "platform/net/LNetCenter.h"
#include "platform/net/NetTestSupport.h"
#include "platform/pb/PbCodec.h"
#include "testserver/Scenario.h"
#include "testserver/TestServer.h"

namespace {

using nettest::waitUntil;
using plat::Record;
using testserver::TestServer;

// Runs a server on a scenario given as JSON text, with one centre connected to it. A test calls
// serve first and may then replace the server or connect again. The centre is declared last and so
// is destroyed before the server.
class ScenarioRun : public ::testing::Test {
protected:
    // A failed check in here leaves only this helper, not the calling test, which then runs on and
    // fails at its own checks.
    void serve(const std::string& scenarioJson) {
        server = std::make_unique<TestServer>(Record::parse(scenarioJson));
        port = server->start(0);
        ASSERT_TRUE(connect());
    }
    ::testing::AssertionResult connect() {
        center.connectHost("127.0.0.1", port, "");
        if (auto waited = waitUntil(center, [&] { return center.getState() != plat::SOCKETCONNECTING; }); !waited)
            return waited;
        if (center.getState() == plat::SOCKETCONNECTED) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the connection ended in state " << center.getState();
    }
    // Sends the message and waits until the queue is longer than before, then empties it and gives
    // back the last command. Whatever was queued earlier, such as a push, is thrown away with the
    // rest. Null means that nothing came within the bound. A test that cares about several replies
    // must use sendCmdP and read the queue itself.
    std::shared_ptr<plat::CommandMessage> request(plat::CommandMessage& m) {
        const size_t before = center.getAvailableCmdCount();
        center.sendCmdP(m);
        if (!waitUntil(center, [&] { return center.getAvailableCmdCount() > before; })) return nullptr;
        std::shared_ptr<plat::CommandMessage> last;
        while (auto next = center.getNextCmd()) last = next;
        return last;
    }
    // For requests without body fields or a target.
    std::shared_ptr<plat::CommandMessage> request(uint32_t cmd, uint32_t action) {
        plat::CommandMessage m;
        m.PutCmd(cmd);
        m.PutAction(action);
        return request(m);
    }

    std::unique_ptr<TestServer> server;
    uint16_t port = 0;
    plat::LNetCenter center;
};

// A scenario is checked when the server is constructed, before start is called, so a mistake in it
// shows as an exception and not as a reply that never comes. The message carries the path to the
// faulty element, with list positions counted from 0, so that it can be found in a long file.
TEST(TestServerScenario, BadScenariosAreRefusedWithTheirFault) {
    struct Case {
        const char* scenario;
        const char* fault;
    };
    const std::vector<Case> cases = {
        {R"([])", "scenario: must be an object"},
        {R"({"rules": [{"action": 1}]})", "scenario.rules[0]: \"cmd\" and \"action\" are needed"},
        {R"({"rules": [{"cmd": "CMD_NO_SUCH", "action": 1}]})", "unknown cmd name CMD_NO_SUCH"},
        {R"({"rules": [{"cmd": "CMD_GAME_LOGIN", "action": "STC_NO_SUCH"}]})", "unknown action name STC_NO_SUCH"},
        {R"({"rules": [{"cmd": 1, "action": 1, "send": [{"cmd": 1, "action": 2, "raw": [{"float": 1}]}]}]})",
         "scenario.rules[0].send[0]: each raw field"},
        {R"({"rules": [{"cmd": 1, "action": 1, "send": [{"cmd": 1, "action": 2, "record": {}}]}]})",
         "\"record\" and \"pbtype\" go together"},
        {R"({"onConnect": [{"hex": "abc"}]})", "scenario.onConnect[0]: \"hex\" must be"},
        {R"({"dropAfterCommands": 0})", "dropAfterCommands: must be a number above 0"},
        {R"({"faults": [{"atCommand": 0, "fault": "drop"}]})", "scenario.faults[0]: \"atCommand\" must be"},
        {R"({"faults": [{"atCommand": 2, "fault": "explode"}]})", "scenario.faults[0]: \"fault\" must be one of"},
        {R"({"rules": [{"cmd": 1, "action": 1, "request": {"raw": ["long"]}}]})", "request \"raw\" must list kinds"},
        {R"({"descriptorSets": ["NoSuchFile.pb"]})", "descriptor set NoSuchFile.pb"},
        {R"({"rules": [{"cmd": 1, "action": 1, "to": "some"}]})", "scenario.rules[0].to: the only value is"},
        {R"({"timers": [{"every": 2}]})", "scenario.timers[0]: needs \"after\""},
        {R"({"timers": [{"after": 1, "every": 0}]})", "scenario.timers[0].every: must be seconds above 0"},
        {R"({"timers": [{"after": 1, "send": [{"cmd": 1}]}]})", "scenario.timers[0].send[0]"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        try {
            TestServer server(Record::parse(c.scenario));
            // Reached only if the constructor did not throw.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            // Only a part of the message is compared, so its other wording may change freely.
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

// Features keep their replies in files of their own beside the main
// scenario; the main file's lists come first, then each folder's files in
// name order.
TEST(TestServerScenario, IncludedFilesAndFoldersAddToTheMainScenario) {
    // The process id keeps test programs running side by side apart, and the removal clears what
    // an earlier run with the same id may have left.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("scenario-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "parts");
    const auto write = [&](const std::string& name, const std::string& text) {
        ASSERT_TRUE(plat::writeFileAtomic((dir / name).string(), text));
    };
    write("main.json",
          R"({"include": ["parts", "extra.json"], "descriptorSets": ["A.pb"], "state": {"a": 1},
              "rules": [{"cmd": 1, "action": 1}], "http": {"routes": [{"path": "/one"}]}})");
    // b.json is written before a.json on purpose: the expected order 1, 2, 3 then comes from the
    // names and not from the order in which the files were made.
    write("parts/b.json", R"({"rules": [{"cmd": 1, "action": 3}], "descriptorSets": ["A.pb", "B.pb"]})");
    write("parts/a.json", R"({"rules": [{"cmd": 1, "action": 2}], "state": {"b": 2}})");
    // Its text is no JSON, so reading it would fail; only the .json files of a folder are taken.
    write("parts/ignored.txt", "not a scenario");
    write("extra.json", R"({"onConnect": [{"hex": "00"}], "http": {"routes": [{"path": "/two"}]}})");
    const Record merged = testserver::readScenario((dir / "main.json").string());
    std::vector<int> actions;
    for (const Record& r : merged["rules"]) actions.push_back(r["action"].get<int>());
    EXPECT_EQ(actions, (std::vector<int>{1, 2, 3}));
    // A.pb is named by the main file and by parts/b.json but appears once. The lists of rules and
    // routes are simply joined.
    EXPECT_EQ(merged["descriptorSets"], Record::parse(R"(["A.pb", "B.pb"])"));
    EXPECT_EQ(merged["state"], Record::parse(R"({"a": 1, "b": 2})"));
    EXPECT_EQ(merged["onConnect"].size(), 1u);
    EXPECT_EQ(merged["http"]["routes"].size(), 2u);
    // The merged scenario stands by itself: the list of files has been used up and is not passed
    // on.
    EXPECT_FALSE(merged.contains("include"));

    // The absolute path and the one leading upwards are refused for their form. The state case
    // clashes because parts/a.json already sets b to 2: two files may not set one name, so no
    // value depends on the order of reading.
    const struct {
        const char* main;
        const char* fault;
    } refused[] = {
        {R"({"include": ["../elsewhere.json"]})", "must be a relative name below"},
        {R"({"include": ["/etc/passwd"]})", "must be a relative name below"},
        {R"({"include": ["missing.json"]})", "cannot read"},
        {R"({"include": ["parts"], "state": {"b": 9}})", "state.b: already set by another file"},
        {R"({"include": ["bad.json"]})", "belongs in the main scenario file"},
    };
    // Even an empty list of faults is refused in an included file.
    write("bad.json", R"({"faults": []})");
    for (const auto& c : refused) {
        SCOPED_TRACE(c.main);
        // Only main.json is replaced for each case; the included files written above stay and are
        // read again.
        write("main.json", c.main);
        try {
            testserver::readScenario((dir / "main.json").string());
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove_all(dir);
}

// A rule with "to": "all" answers every connection, as a chat server echoes
// a line; a timer pushes to every connection after its delay and again
// every period.
TEST_F(ScenarioRun, RepliesToAllAndTimedPushesReachEveryConnection) {
    serve(R"({"rules": [{"cmd": 7, "action": 1, "to": "all", "send": [{"cmd": 7, "action": 2, "raw": [{"int": 5}]}]},
                        {"cmd": 7, "action": 3, "send": [{"cmd": 7, "action": 4}]}],
              "timers": [{"after": 0.05, "every": 0.05, "send": [{"cmd": 7, "action": 9}]}]})");
    plat::LNetCenter other;
    other.connectHost("127.0.0.1", port, "");
    ASSERT_TRUE(waitUntil(other, [&] { return other.getState() == plat::SOCKETCONNECTED; }));
    // Takes commands off the queue until enough with the wanted action have passed. The others are
    // dropped, so a test must ask in an order in which it no longer needs what it skips.
    auto pushesOf = [](plat::LNetCenter& c, uint32_t action, size_t wanted) {
        size_t seen = 0;
        return waitUntil(c, [&] {
            while (auto m = c.getNextCmd())
                if (m->Action() == action) ++seen;
            return seen >= wanted;
        });
    };
    // The timer comes again and again, to both.
    EXPECT_TRUE(pushesOf(center, 9, 2));
    // This wait also proves that the server has the second connection. Without it the reply to all
    // could be sent before the server knew of the other client.
    EXPECT_TRUE(pushesOf(other, 9, 2));
    plat::CommandMessage m;
    m.PutCmd(7);
    m.PutAction(1);
    center.sendCmdP(m);
    EXPECT_TRUE(pushesOf(center, 2, 1));
    EXPECT_TRUE(pushesOf(other, 2, 1));
    // A rule without it answers the asker alone.
    m.PutAction(3);
    other.sendCmdP(m);
    EXPECT_TRUE(pushesOf(other, 4, 1));
    // That something does not come can only be checked by waiting for a while. The other client
    // has its answer already, so a copy for this one would have been sent by about now. The
    // timer's pushes keep arriving meanwhile and are skipped.
    EXPECT_FALSE(waitUntil(
        center,
        [&] {
            while (auto got = center.getNextCmd())
                if (got->Action() == 4) return true;
            return false;
        },
        std::chrono::milliseconds(200)));
}

TEST_F(ScenarioRun, NamesOfTheCommandTableStandForTheirNumbers) {
    serve(R"({"rules": [{"cmd": "CMD_GATE_GAME_PLAYER_CHECK", "action": "CTS_ACTION_PLAYER_CHECK_REQUEST",
               "send": [{"cmd": "CMD_GATE_GAME_PLAYER_CHECK", "action": "STC_ACTION_PLAYER_CHECK_BACK",
                         "raw": [{"byte": 1}]}]}]})");
    // The scenario uses names and the request uses numbers, so a reply shows that both mean the
    // same: 4357 is the command, 1 the request and 2 the answer.
    auto reply = request(4357, 1);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Cmd(), 4357u);
    EXPECT_EQ(reply->Action(), 2u);
    EXPECT_EQ(reply->ReadByte(), 1);
}

// Two rules match the same command, and the first whose condition holds answers. The one with
// "when" must therefore stand before the one without, which would otherwise answer every time.
TEST_F(ScenarioRun, ServerStateChoosesTheReply) {
    // A gateway check accepted until a rule sets the refusal.
    serve(R"({"state": {"refuse": false},
              "rules": [
                {"cmd": 4357, "action": 1, "when": {"state.refuse": true},
                 "send": [{"cmd": 4357, "action": 2, "raw": [{"byte": 0}]}]},
                {"cmd": 4357, "action": 1, "send": [{"cmd": 4357, "action": 2, "raw": [{"byte": 1}]}]},
                {"cmd": 300, "action": 1, "set": {"refuse": true},
                 "send": [{"cmd": 300, "action": 2}]}
              ]})");
    // The state starts with refuse false, so the first rule is passed over and the second accepts
    // with 1. Command 300 then sets it, and the same request gets 0.
    EXPECT_EQ(request(4357, 1)->ReadByte(), 1);
    EXPECT_EQ(request(300, 1)->Action(), 2u);
    EXPECT_EQ(request(4357, 1)->ReadByte(), 0);
}

TEST_F(ScenarioRun, StateSetFromARequestIsSentByALaterRule) {
    // One request stores its text; a later one sends it back.
    serve(R"({"state": {"kept": ""},
              "rules": [
                {"cmd": 5, "action": 1, "request": {"raw": ["string"]}, "set": {"kept": "$request.raw.0"},
                 "send": [{"cmd": 5, "action": 2}]},
                {"cmd": 6, "action": 1, "send": [{"cmd": 6, "action": 2, "raw": [{"string": "$request.state.kept"}]}]}
              ]})");
    // The rule's "raw" list tells the server how to read the body, which does not state its own
    // field types. $request.raw.0 is then the first field, here the text.
    plat::CommandMessage m;
    m.PutCmd(5);
    m.PutAction(1);
    m.WriteString("sheltered");
    ASSERT_TRUE(request(m));
    auto reply = request(6, 1);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->ReadString(), "sheltered");
}

// A text given in several languages is sent in the one the state names
// (as the demo keeps the push token's device language), else in English;
// a language the text lacks gets the English too.
TEST_F(ScenarioRun, ATextInSeveralLanguagesIsSentInTheOneTheStateNames) {
    serve(R"({"state": {"deviceLanguage": "0"},
              "rules": [
                {"cmd": 5, "action": 1, "request": {"raw": ["string"]}, "set": {"deviceLanguage": "$request.raw.0"},
                 "send": [{"cmd": 5, "action": 2}]},
                {"cmd": 6, "action": 1, "send": [{"cmd": 6, "action": 2, "raw": [
                  {"string": {"$language": {"0": "Kingdom news", "1": "王国新闻", "7": "Новости"}}}]}]}
              ]})");
    // Tells the server a language and waits for the answer, so that the state is set before the
    // text is asked for.
    const auto said = [&](const char* language) {
        plat::CommandMessage m;
        m.PutCmd(5);
        m.PutAction(1);
        m.WriteString(language);
        return request(m) != nullptr;
    };
    // A missing reply becomes a text of its own, so the comparison shows it instead of reading
    // through a null pointer.
    const auto news = [&] {
        auto reply = request(6, 1);
        return reply ? reply->ReadString() : std::string("(no reply)");
    };
    EXPECT_EQ(news(), "Kingdom news");
    const struct {
        const char* language;
        const char* text;
    } cases[] = {{"1", "王国新闻"}, {"7", "Новости"}, {"12", "Kingdom news"}, {"0", "Kingdom news"}};
    // The language is changed on the same connection each time. 12 is not among the texts and
    // gives the one under 0, and the last case checks that the choice can go back.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(said(c.language));
        EXPECT_EQ(news(), c.text);
    }
}

// Servers started from one parsed scenario each begin from its state: what
// one is told is not seen by the next.
TEST_F(ScenarioRun, ServersOfOneParsedScenarioKeepTheirOwnState) {
    const auto parsed = TestServer::parse(Record::parse(R"({"state": {"kept": "first"},
              "rules": [
                {"cmd": 5, "action": 1, "request": {"raw": ["string"]}, "set": {"kept": "$request.raw.0"},
                 "send": [{"cmd": 5, "action": 2}]},
                {"cmd": 6, "action": 1, "send": [{"cmd": 6, "action": 2, "raw": [{"string": "$request.state.kept"}]}]}
              ]})"));
    // The second round is the one that matters: its server must still say "first", although the
    // round before stored "sheltered" in a server made from the same parsed scenario.
    for (const char* told : {"sheltered", "second"}) {
        server = std::make_unique<TestServer>(parsed);
        port = server->start(0);
        ASSERT_TRUE(connect()) << told;
        auto before = request(6, 1);
        ASSERT_TRUE(before) << told;
        EXPECT_EQ(before->ReadString(), "first") << told;
        plat::CommandMessage m;
        m.PutCmd(5);
        m.PutAction(1);
        m.WriteString(told);
        ASSERT_TRUE(request(m)) << told;
        auto after = request(6, 1);
        ASSERT_TRUE(after) << told;
        EXPECT_EQ(after->ReadString(), told);
        // The client closes before its server goes away, so the next round starts from an ended
        // connection and not from a lost one.
        center.close();
        server.reset();
    }
}

// The reply lists the fields in the opposite order and each kind of field occurs once, so a mix-up
// of positions or kinds would show. The negative number and the target must come back unchanged
// too.
TEST_F(ScenarioRun, RepliesEchoFieldsOfTheRequest) {
    serve(R"({"rules": [{"cmd": 5, "action": 1, "request": {"raw": ["byte", "ushort", "int", "string"]},
               "send": [{"cmd": 5, "action": 2, "target": "$request.target",
                         "raw": [{"string": "$request.raw.3"}, {"int": "$request.raw.2"},
                                 {"ushort": "$request.raw.1"}, {"byte": "$request.raw.0"}]}]}]})");
    plat::CommandMessage m;
    m.PutCmd(5);
    m.PutAction(1);
    m.SetTargetID(1001);
    m.WriteByte(7);
    m.WriteUShort(300);
    m.WriteInt(-9);
    m.WriteString("abc");
    auto reply = request(m);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->TargetID(), 1001);
    EXPECT_EQ(reply->ReadString(), "abc");
    EXPECT_EQ(reply->ReadInt(), -9);
    EXPECT_EQ(reply->ReadUShort(), 300);
    EXPECT_EQ(reply->ReadByte(), 7);
}

// The first rule decodes the request body and compares a field of the record, so it answers alice
// only. Any other account falls through to the second rule, which does not look at the body at
// all.
TEST_F(ScenarioRun, ProtobufBodiesByRecordPerAccount) {
    serve(R"({"descriptorSets": ["LoginPB.pb"],
              "rules": [
                {"cmd": 4353, "action": 1, "request": {"pbtype": "NCLogin.LoginPB"},
                 "when": {"record.accountid": "alice"},
                 "send": [{"cmd": 4353, "action": 2, "pbtype": "NCLogin.LoginPB",
                           "record": {"accountid": "$request.record.accountid", "thissvrzoneid": 12,
                                      "rsprolelist": [{"roleid": 1001, "validatekey": 55, "svrzonename": "S12"},
                                                      {"roleid": 1002, "validatekey": 56, "svrzonename": "S12"}]}}]},
                {"cmd": 4353, "action": 1,
                 "send": [{"cmd": 4353, "action": 2, "pbtype": "NCLogin.LoginPB", "record": {"errorcode": 3}}]}
              ]})");
    plat::pb::DescriptorRegistry registry;
    std::string error;
    ASSERT_TRUE(registry.loadFile(std::string(VARO_BINARY_DIR) + "/res/pb/LoginPB.pb", error)) << error;

    // Does a login as a client would: encodes the record, sends it as one binary field and decodes
    // the binary field of the reply. Without a reply the record comes back empty, and the checks
    // on its fields fail.
    auto login = [&](const std::string& account) {
        std::string body;
        EXPECT_TRUE(
            registry.encode("NCLogin.LoginPB", Record{{"accountid", account}, {"thissvrzoneid", 12}}, body, error));
        plat::CommandMessage m;
        m.PutCmd(4353);
        m.PutAction(1);
        m.WriteBinary(body.data(), body.size());
        auto reply = request(m);
        Record out;
        if (reply) {
            EXPECT_TRUE(registry.decode("NCLogin.LoginPB", reply->ReadBinary(), out, error)) << error;
        }
        return out;
    };
    const Record alice = login("alice");
    EXPECT_EQ(alice["accountid"], "alice");
    ASSERT_EQ(alice["rsprolelist"].size(), 2u);
    EXPECT_EQ(alice["rsprolelist"][1]["roleid"], 1002);
    // The rule for alice sets no error code; decoding fills in 0 for a field that was not sent.
    EXPECT_EQ(alice["errorcode"], 0);
    const Record bob = login("bob");
    EXPECT_EQ(bob["errorcode"], 3);
    EXPECT_TRUE(bob["rsprolelist"].empty());
}

// A time record marked for the server's clock begins and ends where the
// clock stands when it is sent: the scenario's start plus the seconds run.
TEST_F(ScenarioRun, TimeRecordsTakeTheirTextsFromTheServersClock) {
    // The end is the clock plus the remaining seconds, and the beginning lies one interval before
    // the end. From 23:59:58, 100 seconds on is 00:01:38 in the new year, and 600 seconds before
    // that is 23:51:38.
    serve(R"({"descriptorSets": ["TimeInfoPB.pb"], "clock": "2026-12-31 23:59:58",
              "rules": [{"cmd": 7, "action": 1,
                         "send": [{"cmd": 7, "action": 2, "pbtype": "tutorial.TimeInfoPB",
                                   "record": {"timeID": 5, "interval": 600, "remaining": 100,
                                              "beginTime": "$clock.begin", "endTime": "$clock.end"}}]}]})");
    plat::pb::DescriptorRegistry registry;
    std::string error;
    ASSERT_TRUE(registry.loadFile(std::string(VARO_BINARY_DIR) + "/res/pb/TimeInfoPB.pb", error)) << error;
    auto record = [&] {
        auto reply = request(7, 1);
        Record out;
        if (reply) {
            EXPECT_TRUE(registry.decode("tutorial.TimeInfoPB", reply->ReadBinary(), out, error)) << error;
        }
        return out;
    };
    // Sets the seconds run since the scenario's start, so the expected texts do not depend on how
    // long the test takes.
    server->setWorldClock(0);
    Record first = record();
    EXPECT_EQ(first["beginTime"], "2026-12-31 23:51:38");
    EXPECT_EQ(first["endTime"], "2027-01-01 00:01:38");
    // An hour on, over the year's end.
    server->setWorldClock(3600);
    Record later = record();
    EXPECT_EQ(later["beginTime"], "2027-01-01 00:51:38");
    EXPECT_EQ(later["endTime"], "2027-01-01 01:01:38");
    // Only the two texts follow the clock; the remaining seconds are sent as the scenario gives
    // them.
    EXPECT_EQ(later["remaining"], 100);

    // Two seconds apart across the end of the year. If neither text could be read, the sides would
    // be 2 and 0, so the check cannot pass by failing twice.
    EXPECT_EQ(testserver::wallSeconds("2026-12-31 23:59:58").value_or(0) + 2,
              testserver::wallSeconds("2027-01-01 00:00:00").value_or(0));
    EXPECT_FALSE(testserver::wallSeconds("2026-12-31"));
    Record bad = Record::parse(R"({"clock": "noon", "rules": []})");
    testserver::Scenario parsed;
    testserver::CommandNames names;
    // Parsing directly reports a fault by its return value and the error text, where the server's
    // constructor throws.
    EXPECT_FALSE(testserver::Scenario::parse(bad, names, parsed, error));
    EXPECT_NE(error.find("scenario.clock"), std::string::npos) << error;
}

// With large map bodies asked for, a connection's first map request is
// answered and then followed by that many map updates, each at least the
// bytes asked for and within the blocks a client takes; a second request
// is answered alone.
TEST_F(ScenarioRun, LargeMapBodiesFollowTheFirstMapRequest) {
    // The numbers are looked up in the command table by name, so the test holds if the table is
    // renumbered.
    testserver::CommandNames names;
    std::string error;
    ASSERT_TRUE(names.load(std::string(VARO_BINARY_DIR) + "/res/globalcmd.json", error)) << error;
    uint32_t cmd = 0, ask = 0, push = 0;
    ASSERT_TRUE(names.resolveCmd("CMD_WORLD_MAP_MODULE", cmd, error) &&
                names.resolveAction(cmd, "CTS_REQUEST_MAPDATA", ask, error) &&
                names.resolveAction(cmd, "STC_UPDATE_MAPDATA", push, error))
        << error;
    testserver::TestServerOptions options;
    options.largeMapBodies = 3;
    // 204800 octets for each body, which also needs a frame limit above that in the client; the
    // centre here has its default options.
    options.largeMapBodyBytes = 200 * 1024;
    server = std::make_unique<TestServer>(
        Record::parse(R"({"descriptorSets": ["ObjectID.pb", "TimeInfoPB.pb", "SingleDataPB.pb", "WorldMapPB.pb"],
                          "worldMap": {"kingdom": 2}})"),
        options);
    port = server->start(0);
    ASSERT_TRUE(connect());
    plat::pb::DescriptorRegistry registry;
    for (const char* set : {"ObjectID.pb", "TimeInfoPB.pb", "SingleDataPB.pb", "WorldMapPB.pb"})
        ASSERT_TRUE(registry.loadFile(std::string(VARO_BINARY_DIR) + "/res/pb/" + set, error)) << error;
    // Only sends. The request helper would not do, since it keeps just the last of the commands
    // that arrive.
    const auto askFor = [&] {
        std::string body;
        EXPECT_TRUE(registry.encode("tutorial.MapDataPB", Record{{"point", {{"kingdom", 2}, {"x", 100}, {"y", 100}}}},
                                    body, error));
        plat::CommandMessage m;
        m.PutCmd(cmd);
        m.PutAction(ask);
        m.WriteBinary(body.data(), body.size());
        center.sendCmdP(m);
    };
    std::vector<std::shared_ptr<plat::CommandMessage>> got;
    // Adds to the commands already collected, so the number asked for is the total since the start
    // of the test and not the number of new ones.
    const auto take = [&](size_t n) {
        return waitUntil(center, [&] {
            while (auto next = center.getNextCmd()) got.push_back(next);
            return got.size() >= n;
        });
    };
    askFor();
    // One answer and the three updates that follow it.
    ASSERT_TRUE(take(4));
    for (size_t i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i]->Action(), push);
        const std::string body = got[i]->ReadBinary();
        EXPECT_GE(body.size(), options.largeMapBodyBytes);
        Record record;
        ASSERT_TRUE(registry.decode("tutorial.MapDataPB", body, record, error)) << error;
        EXPECT_LE(record["blockData"].size(), 6000u);
        EXPECT_EQ(record["blockData"][0]["point"]["kingdom"], 2);
    }
    // Answered in order: pushes after the second would come before the third's answer.
    askFor();
    // The third request marks the end of the second's replies: the server answers in order, so if
    // the second had updates behind its answer, got[5] would be one of them.
    askFor();
    ASSERT_TRUE(take(6));
    EXPECT_EQ(got[4]->Action(), got[0]->Action()) << "the second request is answered alone";
    EXPECT_EQ(got[5]->Action(), got[0]->Action());
    // Without this the checks above would prove nothing, as an answer could not be told from an
    // update.
    EXPECT_NE(got[0]->Action(), push);
}

TEST_F(ScenarioRun, KickNoticeOnConnect) {
    serve(R"({"onConnect": [{"cmd": 8206, "action": 0, "raw": [{"ushort": 5}]}]})");
    // The client has sent nothing: the notice comes from the connection alone.
    ASSERT_TRUE(waitUntil(center, [&] { return center.getAvailableCmdCount() == 1; }));
    auto kick = center.getNextCmd();
    EXPECT_EQ(kick->Cmd(), 8206u);
    EXPECT_EQ(kick->Action(), 0u);
    EXPECT_EQ(kick->ReadUShort(), 5);
}

TEST_F(ScenarioRun, DropsTheConnectionAfterTheNthCommandOnce) {
    serve(R"({"dropAfterCommands": 2,
              "rules": [{"cmd": 1, "action": 1, "send": [{"cmd": 1, "action": 2}]}]})");
    ASSERT_TRUE(request(1, 1));
    ASSERT_TRUE(request(1, 1));  // answered, then dropped
    ASSERT_TRUE(waitUntil(center, [&] { return center.getState() == plat::SOCKETWILLDISCONNECT; }));
    // The new connection runs past two commands without a drop, so the count is not started again
    // for it.
    ASSERT_TRUE(connect());
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(request(1, 1));
    EXPECT_EQ(center.getState(), plat::SOCKETCONNECTED);
    // Two before the drop and three after it: the server's record goes on across connections.
    EXPECT_EQ(server->received().size(), 5u);
}

// A fault at the second of five commands that reach the server in one burst:
// the commands behind it are never answered, and the server goes on serving
// the next connection.
TEST_F(ScenarioRun, AFaultInsideABurstEndsThatConnectionOnly) {
    struct Case {
        const char* name;
        testserver::Fault fault;
        std::vector<int> answered;  // the numbers of the replies that arrive
        const char* logged;         // by the client, when it names the cause
    };
    // A close is seen by the read (closed by the peer) or, while the burst is
    // still being written, by the write (a broken pipe): either is the loss.
    const std::vector<Case> cases = {
        {"drop after the answer", testserver::Fault::Drop, {1, 2}, "LNetCenter: connection lost: "},
        {"drop unanswered", testserver::Fault::DropUnanswered, {1}, "LNetCenter: connection lost: "},
        {"broken frame after the answer", testserver::Fault::BrokenFrame, {1, 2}, "malformed frame"},
    };
    serve(R"({"rules": [{"cmd": 1, "action": 1, "request": {"raw": ["int"]},
                         "send": [{"cmd": 1, "action": 2, "raw": [{"int": "$request.raw.0"}]}]}]})");
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        plat::LogCapture log;
        if (center.getState() != plat::SOCKETCONNECTED) {
            ASSERT_TRUE(connect());
        }
        // The server must have let go of the last round's connection, so that the burst and its
        // fault fall on the new one.
        ASSERT_TRUE(waitUntil(center, [&] { return server->openConnections() == 1; }));
        // The count runs over the server's whole life, so each round compares with where it began.
        const uint64_t before = server->commandsSeen();
        // The place is counted from now on: 2 means the second command after this call, whatever
        // came in earlier rounds.
        server->injectFault(2, c.fault);
        plat::CommandMessage m;
        // Sent without waiting for replies, so that commands are already behind the second one
        // when its fault strikes.
        for (int i = 1; i <= 5; ++i) {
            m.Reset();
            m.PutCmd(1);
            m.PutAction(1);
            m.WriteInt(i);
            center.sendCmdP(m);
        }
        ASSERT_TRUE(waitUntil(center, [&] { return center.getState() == plat::SOCKETWILLDISCONNECT; }));
        // What arrived before the loss is still in the queue and is read after it. The numbers
        // show which commands were answered, and in what order.
        std::vector<int> answered;
        while (auto reply = center.getNextCmd()) answered.push_back(static_cast<int>(reply->ReadInt()));
        EXPECT_EQ(answered, c.answered);
        EXPECT_TRUE(log.contains(c.logged));
        EXPECT_EQ(server->commandsSeen(), before + 2) << "what came behind the fault was not taken";
        // The server is still there for the next connection.
        ASSERT_TRUE(connect());
        // This request has no whole number in its body, yet the rule still answers it; only the
        // fact of a reply counts here.
        auto reply = request(1, 1);
        ASSERT_TRUE(reply);
    }
}

TEST_F(ScenarioRun, FaultsOfTheScenarioCountFromTheStart) {
    serve(R"({"faults": [{"atCommand": 3, "fault": "dropUnanswered"}],
              "rules": [{"cmd": 1, "action": 1, "send": [{"cmd": 1, "action": 2}]}]})");
    ASSERT_TRUE(request(1, 1));
    ASSERT_TRUE(request(1, 1));
    plat::CommandMessage m;
    m.PutCmd(1);
    m.PutAction(1);
    center.sendCmdP(m);
    // The third command cannot go through the request helper, which would wait out its whole bound
    // for an answer that is not coming.
    ASSERT_TRUE(waitUntil(center, [&] { return center.getState() == plat::SOCKETWILLDISCONNECT; }));
    EXPECT_EQ(center.getAvailableCmdCount(), 0u);
    // Once only.
    ASSERT_TRUE(connect());
    // These are the server's fourth to sixth commands. The third one on this connection is
    // answered, so the place is counted over the server's life and not per connection.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(request(1, 1));
    // The command that was dropped unanswered is counted as well: 3 + 3.
    EXPECT_EQ(server->commandsSeen(), 6u);
}

TEST_F(ScenarioRun, RuleThatClosesTheConnection) {
    serve(R"({"rules": [{"cmd": 1, "action": 1, "close": true, "send": [{"cmd": 1, "action": 2}]}]})");
    // The reply must arrive first: the rule sends what it has to send and closes the connection
    // only afterwards.
    ASSERT_TRUE(request(1, 1));
    ASSERT_TRUE(waitUntil(center, [&] { return center.getState() == plat::SOCKETWILLDISCONNECT; }));
}

// Such a command is dealt with all the same: a test waiting for the server
// to answer everything it sent does not wait for it.
TEST_F(ScenarioRun, CommandsWithoutARuleAreRecordedAndUnanswered) {
    serve(R"({"rules": [{"cmd": 1, "action": 1, "send": [{"cmd": 1, "action": 2}]}]})");
    // Nothing has been sent yet, so a wait without patience must fail. This shows that the later
    // waits succeed because of the commands.
    EXPECT_FALSE(server->waitForAnswered(1, std::chrono::milliseconds(0)));
    ASSERT_TRUE(request(1, 1));
    EXPECT_TRUE(server->waitForAnswered(1, nettest::kBound));
    plat::CommandMessage m;
    m.PutCmd(9);
    m.PutAction(9);
    center.sendCmdP(m);
    // Received comes before dealt with, so the record can be read from here on, while the queue is
    // checked only after the wait for the answer.
    ASSERT_TRUE(server->waitForReceived(2, nettest::kBound));
    EXPECT_EQ(server->received()[1].cmd, 9u);
    EXPECT_TRUE(server->waitForAnswered(2, nettest::kBound));
    EXPECT_EQ(center.getAvailableCmdCount(), 0u);
    // The one no rule answered is listed as such.
    const auto unanswered = server->unanswered();
    ASSERT_EQ(unanswered.size(), 1u);
    EXPECT_EQ(unanswered[0].cmd, 9u);
    EXPECT_EQ(unanswered[0].action, 9u);
}

// The descriptor sets of the store house's messages, and a scenario of
// `rules` (the elements of a JSON list) that reads them.
const char* const kStoreHouseSets[] = {"ObjectID.pb",        "TimeInfoPB.pb", "SingleDataPB.pb", "PrisonPB.pb",
                                       "EquipPB.pb",         "HeroData.pb",   "TechnologyPB.pb", "TroopPB.pb",
                                       "TitanTechCardPB.pb", "BuildPB.pb",    "StoreHouse.pb"};
// Takes the rules as JSON text separated by commas, without the outer brackets, and gives the
// whole scenario as text for serve.
std::string storeHouseScenario(const std::string& rules) {
    Record sets = Record::array();
    for (const char* set : kStoreHouseSets) sets.push_back(set);
    return Record{{"descriptorSets", sets}, {"rules", Record::parse("[" + rules + "]")}}.dump();
}

// The books: a library answer states the counts of what it lists (two
// instances of one object together), a use-or-add push moves them; the
// planted doubled credit sends its push twice and books it once, and only
// that push; every command is counted as answered or not.
TEST_F(ScenarioRun, TheLedgerBooksTheStoreHouseAndThePlantedDoubledCredit) {
    serve(storeHouseScenario(R"(
                {"cmd": "CMD_STORE_HOUSE", "action": "CTS_REQUEST_ITEM_STORE_HOUSE",
                 "send": [{"cmd": "CMD_STORE_HOUSE", "action": "STC_REQUEST_ITEM_STORE_HOUSE_BACK",
                           "pbtype": "tutorial.StoreHouseMsg",
                           "record": {"cate": 4, "item": [
                             {"objectid": {"ObjectID": 100006, "PrivateID": 5}, "Count": 1},
                             {"objectid": {"ObjectID": 100006, "PrivateID": 9}, "Count": 1},
                             {"objectid": {"ObjectID": 342, "PrivateID": 0}, "Count": 1280}]}}]},
                {"cmd": "CMD_STORE_HOUSE", "action": "CTS_REQUEST_USE_OBJECT",
                 "send": [{"cmd": "CMD_STORE_HOUSE", "action": "STC_USE_OR_ADD_OBJECT_BACK",
                           "pbtype": "tutorial.StoreHouseMsg",
                           "record": {"item": [{"objectid": {"ObjectID": 342, "PrivateID": 0}, "Count": 20}]}}]})"));
    // Gives the numbers of a store house command and of the action named, also used further down
    // for the action of a push.
    auto ask = [&](const char* action) {
        uint32_t cmd = 0, act = 0;
        testserver::CommandNames names;
        std::string error;
        EXPECT_TRUE(names.load(plat::resourceRoot() + "/globalcmd.json", error)) << error;
        EXPECT_TRUE(names.resolveCmd("CMD_STORE_HOUSE", cmd, error));
        EXPECT_TRUE(names.resolveAction(cmd, action, act, error));
        return std::pair{cmd, act};
    };
    const auto [store, library] = ask("CTS_REQUEST_ITEM_STORE_HOUSE");
    const auto use = ask("CTS_REQUEST_USE_OBJECT").second;
    ASSERT_TRUE(request(store, library));
    ASSERT_TRUE(request(store, use));
    testserver::Ledger books = server->ledger();
    EXPECT_EQ(books.goods[100006], 2);
    // The library answer states 1280 and the use of an object adds 20. The two instances of 100006
    // count 1 each and are booked as 2.
    EXPECT_EQ(books.goods[342], 1300);

    server->doubleNextCredit();
    const size_t before = center.getAvailableCmdCount();
    plat::CommandMessage m;
    m.PutCmd(store);
    m.PutAction(use);
    // Sent without the request helper, which returns once the first copy is there; the second
    // could then be taken for the reply to the next request.
    center.sendCmdP(m);
    ASSERT_TRUE(waitUntil(center, [&] { return center.getAvailableCmdCount() >= before + 2; }));
    while (center.getNextCmd()) {}
    // The next credit goes out once again.
    ASSERT_TRUE(request(store, use));
    books = server->ledger();
    // 1300 plus 20 for the doubled credit, booked once, plus 20 for the single one after it.
    // Booking both copies would give 1360.
    EXPECT_EQ(books.goods[342], 1340);
    // A library answer again states the count as it is.
    ASSERT_TRUE(request(store, library));
    // A library answer replaces the count instead of adding to it, so the books fall back to the
    // 1280 the rule states.
    EXPECT_EQ(server->ledger().goods[342], 1280);

    plat::CommandMessage stray;
    stray.PutCmd(9);
    stray.PutAction(9);
    center.sendCmdP(stray);
    // Six commands: two library requests, three uses and this stray one, which no rule answers but
    // which still counts as dealt with.
    ASSERT_TRUE(server->waitForAnswered(6, nettest::kBound));
    books = server->ledger();
    EXPECT_EQ(books.received, 6u);
    EXPECT_EQ(books.answered, 5u);
    EXPECT_EQ(books.unanswered, 1u);
    const auto credit = std::pair{store, ask("STC_USE_OR_ADD_OBJECT_BACK").second};
    // Four went out; the doubled one is booked once.
    EXPECT_EQ(books.sent[credit], 3u);
}

// A credit is kept: the library answers to its player state it from then
// on (another player's do not), and the books with them. One whose pushes
// are lost is booked as sent, never arrives, and after the drop the next
// connection's library answer states it all the same.
TEST_F(ScenarioRun, ACreditIsStatedByLaterLibraryAnswersAlsoWhenADropLostItsPush) {
    serve(storeHouseScenario(R"(
                {"cmd": "CMD_STORE_HOUSE", "action": "CTS_REQUEST_ITEM_STORE_HOUSE",
                 "send": [{"cmd": "CMD_STORE_HOUSE", "action": "STC_REQUEST_ITEM_STORE_HOUSE_BACK",
                           "pbtype": "tutorial.StoreHouseMsg",
                           "record": {"cate": 0, "item": [
                             {"objectid": {"ObjectID": 342, "PrivateID": 0}, "Count": 1280},
                             {"objectid": {"ObjectID": 341, "PrivateID": 0}, "Count": 50}]}}]})"));
    testserver::CommandNames names;
    std::string error;
    ASSERT_TRUE(names.load(plat::resourceRoot() + "/globalcmd.json", error)) << error;
    uint32_t store = 0, library = 0, add = 0;
    ASSERT_TRUE(names.resolveCmd("CMD_STORE_HOUSE", store, error));
    ASSERT_TRUE(names.resolveAction(store, "CTS_REQUEST_ITEM_STORE_HOUSE", library, error));
    ASSERT_TRUE(names.resolveAction(store, "STC_USE_OR_ADD_OBJECT_BACK", add, error));
    plat::pb::DescriptorRegistry types;
    for (const char* set : kStoreHouseSets)
        ASSERT_TRUE(types.loadFile(std::string(VARO_BINARY_DIR) + "/res/pb/" + set, error)) << error;
    // The gold a library answer to `player` states, as the client reads it.
    auto goldFor = [&](int64_t player) -> int64_t {
        plat::CommandMessage m;
        m.PutCmd(store);
        m.PutAction(library);
        m.SetTargetID(player);
        auto reply = request(m);
        if (!reply) return -1;
        Record body;
        if (!types.decode("tutorial.StoreHouseMsg", reply->ReadBinary(), body, error)) return -2;
        for (const auto& item : body["item"])
            if (item["objectid"].value("ObjectID", 0) == 342) return item.value("Count", int64_t(0));
        return -3;
    };
    // A push that adds gold, in the form of a scenario's "send" entry, so that names are resolved
    // as they are there.
    auto push = [](int64_t gold) {
        return Record{
            {"cmd", "CMD_STORE_HOUSE"},
            {"action", "STC_USE_OR_ADD_OBJECT_BACK"},
            {"pbtype", "tutorial.StoreHouseMsg"},
            {"record",
             {{"item", Record::array({{{"objectid", {{"ObjectID", 342}, {"PrivateID", 0}}}, {"Count", gold}}})}}}};
    };
    ASSERT_EQ(goldFor(5001), 1280);
    // Changes what the server keeps for this player and sends the push to go with it. The amounts
    // and the push are given separately, so the test must keep the two equal.
    server->credit(5001, {{342, 600}}, {push(600)});
    ASSERT_TRUE(waitUntil(center, [&] { return center.getAvailableCmdCount() > 0; }));
    while (center.getNextCmd()) {}
    EXPECT_EQ(server->ledger().goods[342], 1880);
    EXPECT_EQ(goldFor(5001), 1880);
    // Still 1880: the library answer states the credit already booked by its push and must not add
    // it a second time.
    EXPECT_EQ(server->ledger().goods[342], 1880);

    // Lost in flight: booked, nothing arrives; the drop follows.
    const auto added = std::pair{store, add};
    // Taken before the lost credit, as the first one has already been counted under the same
    // command and action.
    const uint64_t sent = server->ledger().sent[added];
    // The last argument loses the pushes: they are entered in the books but never reach the
    // client.
    server->credit(5001, {{342, 300}}, {push(300)}, true);
    server->dropConnections();
    ASSERT_TRUE(waitUntil(center, [&] { return center.getState() != plat::SOCKETCONNECTED; }));
    // An empty queue after the drop shows that the push was really lost and is not just waiting to
    // be read.
    EXPECT_EQ(center.getAvailableCmdCount(), 0u);
    testserver::Ledger books = server->ledger();
    EXPECT_EQ(books.sent[added], sent + 1);
    EXPECT_EQ(books.goods[342], 1880 + 300) << "booked as sent";
    ASSERT_TRUE(connect());
    // 2180, the lost 300 included: the credit belongs to the player and outlives the connection.
    EXPECT_EQ(goldFor(5001), 1280 + 600 + 300);
    EXPECT_EQ(server->ledger().goods[342], 1280 + 600 + 300);
    EXPECT_EQ(goldFor(5002), 1280) << "another player's store house";
}

// The program started on `scenario`, the port it printed read (0 when it
// printed none); ended if a failed check leaves it running.
struct Program {
    // Starts the program with its standard output on a pipe and waits until it has printed a
    // number or ended. The port stays 0 on every failure, so a test checks the port before it uses
    // anything else.
    explicit Program(const std::string& scenario) {
        int out[2];
        if (pipe(out) != 0) return;
        pid = fork();
        if (pid == 0) {
            dup2(out[1], 1);
            ::close(out[0]);
            const std::string exe = std::string(VARO_BINARY_DIR) + "/testserver";
            execl(exe.c_str(), exe.c_str(), "--port", "0", "--scenario", scenario.c_str(), static_cast<char*>(nullptr));
            // Reached only if the program could not be started. _exit skips the exit handlers and
            // the buffered output copied from the test program, which would otherwise run or
            // appear twice.
            _exit(127);
        }
        ::close(out[1]);
        // The parent has closed its own writing end by now; with that still open, the read below
        // would never see the end of the output from a child that printed nothing.
        stream = fdopen(out[0], "r");
        if (pid < 0 || !stream || fscanf(stream, "%u", &port) != 1) port = 0;
    }
    ~Program() {
        if (stream) fclose(stream);
        // A process already waited for must not be signalled, since its id may belong to another
        // one by then. Without a child the id is -1, and kill would take that as every process it
        // may signal.
        if (reaped || pid <= 0) return;
        kill(pid, SIGKILL);
        // Collects the ended child, which would otherwise stay in the process table as long as the
        // test program runs.
        waitpid(pid, nullptr, 0);
    }
    // A copy would close the stream and end the process a second time.
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    pid_t pid = -1;
    FILE* stream = nullptr;
    unsigned port = 0;
    // Set by the test once it has waited for the process itself.
    bool reaped = false;
};

// The program: prints its port, serves the scenario, ends on SIGTERM.
TEST(TestServerProgram, ServesAScenarioOnThePortItPrints) {
    const std::string dir = ::testing::TempDir();
    const std::string scenario = dir + "/net_program_scenario.json";
    // The program reads its scenario from a file, so the text is written out before the start.
    ASSERT_TRUE(plat::writeFileAtomic(
        scenario, R"({"rules": [{"cmd": 1, "action": 1, "send": [{"cmd": 1, "action": 2, "raw": [{"int": 42}]}]}]})"));
    Program child(scenario);
    const pid_t pid = child.pid;
    const unsigned port = child.port;
    ASSERT_GT(port, 0u);

    plat::LNetCenter center;
    center.connectHost("127.0.0.1", static_cast<int>(port), "");
    ASSERT_TRUE(waitUntil(center, [&] { return center.getState() == plat::SOCKETCONNECTED; }));
    plat::CommandMessage m;
    m.PutCmd(1);
    m.PutAction(1);
    center.sendCmdP(m);
    ASSERT_TRUE(waitUntil(center, [&] { return center.getAvailableCmdCount() == 1; }));
    EXPECT_EQ(center.getNextCmd()->ReadInt(), 42);

    kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // Set right after the wait and before the checks, so the destructor leaves the id alone even
    // if one of them fails.
    child.reaped = true;
    EXPECT_TRUE(WIFEXITED(status));
    // Status 0 means that the program handled SIGTERM and ended by itself; a process killed by the
    // signal would not count as exited.
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A stop signal sent as soon as the port is printed, before the server
// could be waiting for it, still ends it cleanly and at once: none is lost
// between a check and a wait, which left the server running for good.
TEST(TestServerProgram, AStopRightAfterThePortEndsItCleanly) {
    const std::string dir = ::testing::TempDir();
    const std::string scenario = dir + "/net_program_stop_" + std::to_string(getpid()) + ".json";
    ASSERT_TRUE(plat::writeFileAtomic(scenario, R"({"rules": []})"));
    // Whether the signal falls into the short gap after the port is printed is a matter of timing,
    // so the start and stop are tried five times.
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        Program child(scenario);
        const pid_t pid = child.pid;
        ASSERT_GT(child.port, 0u);
        kill(pid, SIGTERM);
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        pid_t ended = 0;
        // Asks again and again without blocking, so a server that misses the signal fails the test
        // after ten seconds instead of hanging it.
        while ((ended = waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        // If this fails the child is not marked as reaped, and the destructor kills it on the way
        // out.
        ASSERT_EQ(ended, pid) << "the server did not end on the signal";
        child.reaped = true;
        EXPECT_TRUE(WIFEXITED(status)) << "ended by the signal itself, not by its stop";
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    std::remove(scenario.c_str());
}

TEST(TestServerProgram, BadArgumentsShowTheUsage) {
    const std::string exe = std::string(VARO_BINARY_DIR) + "/testserver";
    // No arguments, no scenario, a port that is no number, one above 65535, and an unknown option
    // after valid ones.
    for (const char* args : {"", "--port 0", "--port x --scenario a.json", "--port 70000 --scenario a.json",
                             "--scenario a.json --port 0 --what 1"}) {
        SCOPED_TRACE(args);
        const int rc = std::system((exe + " " + args + " >/dev/null 2>&1").c_str());
        // Status 2 stands for wrong arguments. Below, the arguments are fine but the scenario
        // cannot be read, and the status is 1, so a script can tell the two apart.
        EXPECT_EQ(WEXITSTATUS(rc), 2);
    }
    const int rc = std::system((exe + " --port 0 --scenario /no/such/file.json >/dev/null 2>&1").c_str());
    EXPECT_EQ(WEXITSTATUS(rc), 1);
}

}  // namespace
