// The network centre against the test server over real loopback TCP.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/net/LNetCenter.h"
#include "platform/net/NetTestSupport.h"
#include "testserver/TestServer.h"

namespace {

using nettest::waitUntil;
using plat::Record;

// Answers command 100, action 1 with action 2, sending back the target, the whole number and the
// text of the request. Other commands get no answer.
Record echoScenario() {
    return Record::parse(R"({
      "rules": [
        {"cmd": 100, "action": 1, "request": {"raw": ["int", "string"]},
         "send": [{"cmd": 100, "action": 2, "target": "$request.target",
                   "raw": [{"int": "$request.raw.0"}, {"string": "$request.raw.1"}]}]}
      ]})");
}

// Each test gets its own server and its own centre. Members are destroyed in reverse order, so the
// centre goes before the server it is connected to.
class NetCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<testserver::TestServer>(echoScenario());
        // Port 0 lets the system pick a free port, so test programs running side by side do not
        // collide; start returns the one it got.
        port = server->start(0);
    }

    ::testing::AssertionResult connectAndWait(const std::string& host = "127.0.0.1", const std::string& iphost = "") {
        center.connectHost(host, port, iphost);
        // Loopback may have answered already.
        const int state = center.getState();
        EXPECT_TRUE(state == plat::SOCKETCONNECTING || state == plat::SOCKETCONNECTED) << state;
        // Waits for the attempt to end in either way, so a refusal is reported at once with its
        // state instead of after the full bound.
        if (auto waited = waitUntil(center, [&] { return center.getState() != plat::SOCKETCONNECTING; }); !waited)
            return waited;
        if (center.getState() == plat::SOCKETCONNECTED) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the connection ended in state " << center.getState();
    }

    // A frame of command 100, action 2 carrying the whole number `n`.
    static Record numbered(int n) { return Record{{"cmd", 100}, {"action", 2}, {"raw", {{{"int", n}}}}}; }

    ::testing::AssertionResult waitForState(int state) {
        auto waited = waitUntil(center, [&] { return center.getState() == state; });
        if (!waited) waited << "; the state is " << center.getState() << ", not " << state;
        return waited;
    }

    std::unique_ptr<testserver::TestServer> server;
    uint16_t port = 0;
    // The low frame limit of 1024 is what makes the texts of 2000 characters in the tests below
    // too large to send or to receive.
    plat::LNetCenter center{plat::NetCenterOptions{1024, std::chrono::milliseconds(5000)}};
};

TEST_F(NetCenterTest, SendsACommandAndQueuesTheReply) {
    ASSERT_TRUE(connectAndWait());
    plat::CommandMessage m;
    m.PutCmd(100);
    m.PutAction(1);
    m.SetTargetID(77);
    m.WriteInt(5);
    m.WriteString("ping");
    center.sendCmdP(m);
    ASSERT_TRUE(waitUntil(center, [&] { return center.getAvailableCmdCount() == 1; }));

    auto reply = center.getNextCmd();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Cmd(), 100u);
    EXPECT_EQ(reply->Action(), 2u);
    EXPECT_EQ(reply->TargetID(), 77);
    EXPECT_EQ(reply->ReadInt(), 5);
    EXPECT_EQ(reply->ReadString(), "ping");
    // An empty queue gives null, which also shows that the request brought one reply and no more.
    EXPECT_EQ(center.getNextCmd(), nullptr);

    auto got = server->received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].cmd, 100u);
    EXPECT_EQ(got[0].target, 77);
    EXPECT_EQ(got[0].body, m.body());
}

// One message object is emptied and filled again right after each send, with no wait between. If
// the centre kept a reference to it instead of its content, the replies would not read 0, 1, 2.
TEST_F(NetCenterTest, TakesTheMessageContentDuringTheSend) {
    ASSERT_TRUE(connectAndWait());
    plat::CommandMessage m;
    for (int i = 0; i < 3; ++i) {
        m.Reset();
        m.PutCmd(100);
        m.PutAction(1);
        m.WriteInt(i);
        m.WriteString("n");
        center.sendCmdP(m);
    }
    ASSERT_TRUE(waitUntil(center, [&] { return center.getAvailableCmdCount() == 3; }));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(center.getNextCmd()->ReadInt(), i);
}

TEST_F(NetCenterTest, RefusedAttemptReportsDisconnected) {
    // The port was just in use by this server, so it is known to be a valid one on which nobody
    // listens now.
    server->stopListening();
    center.connectHost("127.0.0.1", port, "");
    ASSERT_TRUE(waitForState(plat::SOCKETDISCONNECTED));
}

TEST_F(NetCenterTest, AlternativeAddressIsTriedWhenTheFirstFails) {
    // The server listens on 127.0.0.1 only, so 127.0.0.2 refuses.
    ASSERT_TRUE(connectAndWait("127.0.0.2", "127.0.0.1"));
}

TEST_F(NetCenterTest, CloseReportsDisconnectedAndEndsTheServerSide) {
    ASSERT_TRUE(connectAndWait());
    // The client can be connected before the server has counted the connection. Without this wait
    // the check for 0 open connections below could pass before there ever was one.
    ASSERT_TRUE(waitUntil(center, [&] { return server->openConnections() == 1; }));
    center.close();
    // The state changes within the call to close; no event has to be waited for.
    EXPECT_EQ(center.getState(), plat::SOCKETDISCONNECTED);
    ASSERT_TRUE(waitUntil(center, [&] { return server->openConnections() == 0; }));
}

TEST_F(NetCenterTest, CloseWithoutASocketChangesNothing) {
    center.close();
    // A centre that never connected stays undefined, which differs from the disconnected state a
    // real close leaves.
    EXPECT_EQ(center.getState(), plat::SOCKETUNDEFINED);
}

TEST_F(NetCenterTest, ADropByThePeerReportsWillDisconnect) {
    plat::LogCapture log;
    ASSERT_TRUE(connectAndWait());
    ASSERT_TRUE(waitUntil(center, [&] { return server->openConnections() == 1; }));
    server->dropConnections();
    // A loss caused by the peer has a state of its own, apart from the disconnected state that the
    // client's own close gives.
    ASSERT_TRUE(waitForState(plat::SOCKETWILLDISCONNECT));
    EXPECT_TRUE(log.contains("LNetCenter: connection lost: closed by the peer"));
}

TEST_F(NetCenterTest, SendWithoutAConnectionIsDroppedWithALogLine) {
    plat::LogCapture log;
    plat::CommandMessage m;
    m.PutCmd(0x1101);
    m.PutAction(1);
    center.sendCmdP(m);
    EXPECT_TRUE(log.contains("LNetCenter: not connected, command cmd=1101, action=1 dropped"));
}

TEST_F(NetCenterTest, ACommandOverTheFrameLimitIsNotSent) {
    plat::LogCapture log;
    ASSERT_TRUE(connectAndWait());
    plat::CommandMessage m;
    m.PutCmd(100);
    m.PutAction(1);
    m.WriteString(std::string(2000, 'q'));
    center.sendCmdP(m);
    // The body is 4 octets of length plus 2000 of text. The command is logged in hex: 100 is 64.
    EXPECT_TRUE(log.contains("LNetCenter: command cmd=64, action=1 of 2004 bytes is over the frame limit, dropped"));
    // The connection stays usable.
    m.Reset();
    m.PutCmd(100);
    m.PutAction(1);
    m.WriteInt(1);
    m.WriteString("ok");
    center.sendCmdP(m);
    ASSERT_TRUE(waitUntil(center, [&] { return center.getAvailableCmdCount() == 1; }));
    EXPECT_EQ(center.getState(), plat::SOCKETCONNECTED);
    // Only the second command reached the server; nothing of the large one was sent.
    EXPECT_EQ(server->received().size(), 1u);
}

TEST_F(NetCenterTest, ASecondConnectReplacesTheFirstConnection) {
    ASSERT_TRUE(connectAndWait());
    ASSERT_TRUE(connectAndWait());
    // Both must have been accepted before open connections are counted. Otherwise the count of 1
    // could be the first connection, with the second still to come.
    ASSERT_TRUE(server->waitForAccepted(2, nettest::kBound));
    ASSERT_TRUE(waitUntil(center, [&] { return server->openConnections() == 1; }));
}

// What the peer sends that breaks the framing: the connection closes with a
// log line; a good frame sent before is still delivered.
TEST_F(NetCenterTest, BrokenFramesFromThePeerCloseTheConnection) {
    struct Case {
        const char* name;
        Record bad;
        // A cut-off frame looks like one still arriving until the stream ends, so that case needs
        // the server to close. In the others the client closes by itself.
        bool peerCloses;
        const char* logged;
    };
    // The text body has 2004 octets, and with the header of 16 the length field says 2020. The
    // truncated frame announces 0x64 = 100 octets and brings 9.
    const std::vector<Case> cases = {
        {"frame over the size limit",
         Record::parse(R"({"cmd": 100, "action": 3, "raw": [{"string": ")" + std::string(2000, 'x') + "\"}]}"), false,
         "frame over the size limit (length field 2020)"},
        {"garbage length", Record::parse(R"({"hex": "ffffffff00"})"), false, "frame over the size limit"},
        {"length below the header", Record::parse(R"({"hex": "00000003aabbcc"})"), false,
         "malformed frame (length field 3)"},
        {"truncated frame", Record::parse(R"({"hex": "00000064000000640000000300"})"), true, "truncated frame"},
    };
    size_t connections = 0;
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        plat::LogCapture log;
        ASSERT_TRUE(connectAndWait());
        // The server has this connection and no longer the one before.
        ASSERT_TRUE(server->waitForAccepted(++connections, nettest::kBound));
        ASSERT_TRUE(waitUntil(center, [&] { return server->openConnections() == 1; }));
        server->pushToAll(numbered(9));
        server->pushToAll(c.bad);
        if (c.peerCloses) server->dropConnections();
        ASSERT_TRUE(waitForState(plat::SOCKETWILLDISCONNECT));
        EXPECT_TRUE(log.contains(c.logged));
        // Commands received before a loss stay in the queue and can still be read, unlike after
        // close or a new connect.
        ASSERT_EQ(center.getAvailableCmdCount(), 1u);
        EXPECT_EQ(center.getNextCmd()->ReadInt(), 9);
    }
}

}  // namespace

namespace {

TEST_F(NetCenterTest, CloseAndConnectDropTheCommandsOfTheEndedConnection) {
    for (const bool reconnect : {false, true}) {
        SCOPED_TRACE(reconnect ? "connect" : "close");
        plat::LogCapture log;
        ASSERT_TRUE(connectAndWait());
        // Both rounds use the same server: the first makes its first connection, the second its
        // second.
        ASSERT_TRUE(server->waitForAccepted(reconnect ? 2 : 1, nettest::kBound));
        ASSERT_TRUE(waitUntil(center, [&] { return server->openConnections() == 1; }));
        server->pushToAll(numbered(1), 3);
        ASSERT_TRUE(waitUntil(center, [&] { return center.getAvailableCmdCount() == 3; }));
        if (reconnect)
            center.connectHost("127.0.0.1", port, "");
        else
            center.close();
        // The queue is empty as soon as the call returns, so a command of the old connection
        // cannot be taken for one of the new.
        EXPECT_EQ(center.getAvailableCmdCount(), 0u);
        EXPECT_EQ(center.getNextCmd(), nullptr);
        EXPECT_TRUE(log.contains("LNetCenter: 3 commands of the ended connection dropped"));
    }
}

TEST(NetCenterBound, APeerFloodingTheQueueIsDroppedWithALogLine) {
    testserver::TestServer server(echoScenario());
    const uint16_t port = server.start(0);
    plat::NetCenterOptions options;
    options.maxQueuedCommands = 50;
    plat::LNetCenter center(options);
    plat::LogCapture log;
    center.connectHost("127.0.0.1", port, "");
    // The pushes go to the connections the server has at that moment, so it must have this one
    // before they are sent.
    ASSERT_TRUE(waitUntil(center, [&] { return server.openConnections() == 1; }));
    ASSERT_TRUE(waitUntil(center, [&] { return center.getState() == plat::SOCKETCONNECTED; }));
    // Nobody drains: the 51st command is over the bound.
    server.pushToAll(Record{{"cmd", 100}, {"action", 2}, {"raw", {{{"int", 7}}}}}, 500);
    ASSERT_TRUE(waitUntil(center, [&] { return center.getState() == plat::SOCKETWILLDISCONNECT; }));
    EXPECT_TRUE(log.contains("LNetCenter: the receive queue holds 50 commands"));
    EXPECT_TRUE(log.contains("over its bound; the connection is dropped"));
    // The commands within the bound are kept; only what came after them is lost with the
    // connection.
    EXPECT_EQ(center.getAvailableCmdCount(), 50u);
    ASSERT_TRUE(waitUntil(center, [&] { return server.openConnections() == 0; }));

    // A byte bound as well: three bodies of 400 bytes do not fit in 1000.
    plat::NetCenterOptions small;
    // Each body is 4 octets of length plus 396 of text. Two make 800 and fit, a third would make
    // 1200.
    small.maxQueuedBytes = 1000;
    plat::LNetCenter second(small);
    second.connectHost("127.0.0.1", port, "");
    ASSERT_TRUE(waitUntil(second, [&] { return second.getState() == plat::SOCKETCONNECTED; }));
    ASSERT_TRUE(waitUntil(second, [&] { return server.openConnections() == 1; }));
    server.pushToAll(Record{{"cmd", 100}, {"action", 2}, {"raw", {{{"string", std::string(396, 'b')}}}}}, 3);
    ASSERT_TRUE(waitUntil(second, [&] { return second.getState() == plat::SOCKETWILLDISCONNECT; }));
    // The two that fitted still wait for the game.
    EXPECT_EQ(second.takeAvailableCmds().size(), 2u);
}

}  // namespace
