// The connection over real loopback TCP against the test server, on the
// manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/command/Svrconn.h"
#include "app/constant/global.h"
#include "app/constant/globalcmd.h"
#include "platform/core/Assert.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/net/CommandMessage.h"
#include "platform/net/LNetCenter.h"
#include "platform/net/NetTestSupport.h"
#include "testserver/TestServer.h"

namespace {

using plat::Record;
using varo::Svrconn;

// Request (200, 1) is answered by three pushes (200, 2..4), each carrying
// its action as an int; (200, 9) by a reply that echoes its int.
Record scenario() {
    return Record::parse(R"({
      "rules": [
        {"cmd": 200, "action": 1,
         "send": [{"cmd": 200, "action": 2, "raw": [{"int": 2}]},
                  {"cmd": 200, "action": 3, "raw": [{"int": 3}]},
                  {"cmd": 200, "action": 4, "raw": [{"int": 4}]}]},
        {"cmd": 200, "action": 9, "request": {"raw": ["int"]},
         "send": [{"cmd": 200, "action": 10, "raw": [{"int": "$request.raw.0"}]}]},
        {"cmd": 200, "action": 5,
         "send": [{"cmd": 200, "action": 6, "raw": [{"int": 1}]}, {"cmd": 200, "action": 6, "raw": [{"int": 2}]},
                  {"cmd": 200, "action": 6, "raw": [{"int": 3}]}, {"cmd": 200, "action": 6, "raw": [{"int": 4}]},
                  {"cmd": 200, "action": 6, "raw": [{"int": 5}]}, {"cmd": 200, "action": 6, "raw": [{"int": 6}]}]},
        {"cmd": 200, "action": 7, "close": true,
         "send": [{"cmd": 200, "action": 6, "raw": [{"int": 1}]}, {"cmd": 200, "action": 6, "raw": [{"int": 2}]},
                  {"cmd": 200, "action": 6, "raw": [{"int": 3}]}]}
      ]})");
}

class SvrconnTest : public ::testing::Test {
protected:
    SvrconnTest() {
        plat::FrameLoop::shared().reset();
        varo::resetGlobal();
        server = std::make_unique<testserver::TestServer>(scenario());
        port = server->start(0);
        conn = std::make_unique<Svrconn>(Record{{"id", "svrconn"}}, center);
        listening += conn->addEventListener<Svrconn::ServerConnected>([this] { ++connectedEvents; });
        listening += conn->addEventListener<Svrconn::ServerBlocked>([this] { ++blockedEvents; });
    }
    ~SvrconnTest() override {
        conn.reset();
        plat::FrameLoop::shared().reset();
        varo::resetGlobal();
    }

    ::testing::AssertionResult stepUntil(const std::function<bool()>& done) {
        return nettest::stepUntil(clock, center, done, nettest::kBound, [this] {
            return "the connection is " + conn->state() + " after " + std::to_string(connectedEvents) +
                   " connections and " + std::to_string(blockedEvents) + " blocks";
        });
    }
    ::testing::AssertionResult stepUntilState(const std::string& state) {
        return stepUntil([&] { return conn->state() == state; });
    }
    ::testing::AssertionResult connectAndWait() {
        conn->connect("127.0.0.1", port, "");
        return stepUntilState("connected");
    }
    void send(int cmd, int action, int64_t value = 0) {
        plat::CommandMessage m;
        m.PutCmd(cmd);
        m.PutAction(action);
        m.WriteInt(value);
        conn->sendcmd(m);
    }
    // Waits until `count` commands are queued, then runs one frame.
    bool deliverInOneFrame(size_t count) {
        if (!nettest::waitUntil(center, [&] { return center.getAvailableCmdCount() >= count; })) return false;
        clock.stepFrames(1);
        return true;
    }
    std::vector<std::string> linesWith(const std::string& fragment) const {
        std::vector<std::string> out;
        for (auto& l : log.lines())
            if (l.find(fragment) != std::string::npos) out.push_back(l);
        return out;
    }

    plat::ManualClock clock;
    plat::LogCapture log;
    plat::LNetCenter center{plat::NetCenterOptions{1024, std::chrono::milliseconds(5000)}};
    std::unique_ptr<testserver::TestServer> server;
    uint16_t port = 0;
    std::unique_ptr<Svrconn> conn;
    plat::Subscriptions listening;
    int connectedEvents = 0;
    int blockedEvents = 0;
};

TEST_F(SvrconnTest, StartsIdleWithNoConnection) {
    EXPECT_EQ(conn->state(), "idle");
    EXPECT_EQ(conn->port(), 0);
    EXPECT_EQ(conn->ncstate(), plat::SOCKETUNDEFINED);
    EXPECT_FALSE(conn->CheckLNState());
}

TEST_F(SvrconnTest, FirstAttemptRefusedSecondAccepted) {
    server->stopListening();
    conn->connect("127.0.0.1", port, "10.0.0.1");
    EXPECT_EQ(conn->state(), "tryfirstcnn");
    // The refusal is seen by the centre before the next frame polls it.
    ASSERT_TRUE(nettest::waitUntil(center, [&] { return center.getState() == plat::SOCKETDISCONNECTED; }));
    server->resumeListening();
    ASSERT_TRUE(stepUntilState("connected"));

    EXPECT_EQ(connectedEvents, 1);
    EXPECT_EQ(blockedEvents, 0);
    EXPECT_TRUE(conn->CheckLNState());
    EXPECT_TRUE(server->waitForAccepted(1, nettest::kBound));
    EXPECT_EQ(server->acceptedConnections(), 1u);
    // Both attempts went to the same address, with the same alternative.
    const std::string hostLine = "host=127.0.0.1, port=" + std::to_string(port);
    EXPECT_EQ(log.count(hostLine), 2u);
    EXPECT_EQ(log.count("LNetCenter: connecting to 127.0.0.1:" + std::to_string(port)), 2u);
    EXPECT_EQ(conn->iphost(), "10.0.0.1");
    EXPECT_TRUE(log.contains("Svrconn:onChangeState_ blocked tryfirstcnn trysecondcnn"));
    EXPECT_TRUE(log.contains("Svrconn:onChangeState_ established trysecondcnn connected"));
}

TEST_F(SvrconnTest, BothAttemptsRefusedFailsOnce) {
    server->stopListening();
    conn->connect("127.0.0.1", port, "");
    ASSERT_TRUE(stepUntilState("failed"));
    EXPECT_EQ(conn->port(), 0);
    EXPECT_EQ(blockedEvents, 1);
    EXPECT_EQ(connectedEvents, 0);
    // No retry from failed by itself.
    clock.stepFrames(10);
    EXPECT_EQ(conn->state(), "failed");
    EXPECT_EQ(blockedEvents, 1);
    EXPECT_EQ(log.count("LNetCenter: connecting to"), 2u);
    EXPECT_TRUE(log.contains("Svrconn:onFailed_ blocked trysecondcnn failed"));
}

TEST_F(SvrconnTest, ADroppedConnectionReconnectsWithoutBlocked) {
    ASSERT_TRUE(connectAndWait());
    ASSERT_TRUE(nettest::waitUntil(center, [&] { return server->openConnections() == 1; }));
    server->dropConnections();
    ASSERT_TRUE(stepUntil([&] { return connectedEvents == 2; }));
    EXPECT_EQ(blockedEvents, 0);
    EXPECT_EQ(conn->state(), "connected");
    EXPECT_EQ(conn->port(), port);
    EXPECT_TRUE(server->waitForAccepted(2, nettest::kBound));
    EXPECT_EQ(server->acceptedConnections(), 2u);
    EXPECT_TRUE(log.contains("Svrconn:checkNetCenterState newstate=3 connected"));
    EXPECT_TRUE(log.contains("Svrconn:onChangeState_ blocked connected tryfirstcnn"));
}

TEST_F(SvrconnTest, EnterForegroundFailsAtOnceWithoutASocket) {
    varo::global().gameStatus = varo::Global::gameStatusEnum::EnterForeground;
    const uint64_t frame = plat::FrameLoop::shared().frameCount();
    conn->connect("127.0.0.1", port, "");
    EXPECT_EQ(conn->state(), "failed");
    EXPECT_EQ(blockedEvents, 1);
    EXPECT_EQ(conn->port(), 0);
    EXPECT_EQ(plat::FrameLoop::shared().frameCount(), frame);
    EXPECT_FALSE(log.contains("LNetCenter: connecting"));
    EXPECT_FALSE(log.contains("try to connect_"));
    EXPECT_EQ(log.count(" svrconn onTryConnect_"), 2u);
    clock.stepFrames(3);
    EXPECT_EQ(server->acceptedConnections(), 0u);
    EXPECT_EQ(blockedEvents, 1);
}

TEST_F(SvrconnTest, ThreeCommandsInOneFrameReachTheirCallbacksInOrder) {
    std::vector<int64_t> calls;
    auto record = [&](plat::CommandMessage& m, int cmd, int action) {
        EXPECT_EQ(cmd, 200);
        EXPECT_EQ(static_cast<int64_t>(action), m.ReadInt());
        calls.push_back(action);
    };
    auto rows = conn->addcmdcbtable({{200, 2, record}, {200, 4, record}});
    ASSERT_TRUE(connectAndWait());
    send(200, 1);
    log.clear();
    ASSERT_TRUE(deliverInOneFrame(3));
    EXPECT_EQ(calls, (std::vector<int64_t>{2, 4}));
    EXPECT_EQ(linesWith("Svrconn:dispatchcmd"),
              (std::vector<std::string>{"Svrconn:dispatchcmd", "Svrconn:dispatchcmd received command cmd=c8, action=2",
                                        "Svrconn:dispatchcmd", "Svrconn:dispatchcmd received command cmd=c8, action=3",
                                        "Svrconn:dispatchcmd cmd=c8, action=3 is ignored", "Svrconn:dispatchcmd",
                                        "Svrconn:dispatchcmd received command cmd=c8, action=4"}));
}

TEST_F(SvrconnTest, RegisteringAPairAgainReplacesTheCallback) {
    using namespace varo::globalcmd;
    // The reply of (200, 9) is re-labelled by a scenario of its own.
    server = std::make_unique<testserver::TestServer>(Record::parse(
        R"({"rules": [{"cmd": 200, "action": 9,
             "send": [{"cmd": )" +
        std::to_string(CMD_CITY_MODULE) + R"(, "action": )" + std::to_string(STC_UPGRADE_BUILDING_BACK) + R"(}]}]})"));
    port = server->start(0);
    int first = 0, second = 0;
    auto firstRow = conn->addcmdcallback(CMD_CITY_MODULE, STC_UPGRADE_BUILDING_BACK,
                                         [&](plat::CommandMessage&, int, int) { ++first; });
    auto secondRow = conn->addcmdcallback(CMD_CITY_MODULE, STC_UPGRADE_BUILDING_BACK,
                                          [&](plat::CommandMessage&, int, int) { ++second; });
    // The replaced registration is no longer the first one's to end.
    EXPECT_FALSE(firstRow.active());
    firstRow.cancel();
    EXPECT_TRUE(conn->hasCallback(CMD_CITY_MODULE, STC_UPGRADE_BUILDING_BACK));
    ASSERT_TRUE(connectAndWait());
    send(200, 9);
    ASSERT_TRUE(deliverInOneFrame(1));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(SvrconnTest, RowsGivenAsTextReachTheSameEntry) {
    int calls = 0;
    auto rows = conn->addcmdcbtable(
        {{"200", "10", [&](plat::CommandMessage& m, int, int) { calls += static_cast<int>(m.ReadInt()); }}});
    EXPECT_TRUE(conn->hasCallback(200, 10));
    EXPECT_TRUE(log.contains("Svrconn:addcmdcbtable 200 10 callback"));
    ASSERT_TRUE(connectAndWait());
    send(200, 9, 7);
    ASSERT_TRUE(deliverInOneFrame(1));
    EXPECT_EQ(calls, 7);
    rows.cancel();
    EXPECT_FALSE(conn->hasCallback(200, 10));
}

// Tables in any order, rows out of order, a pair given twice in one table
// and a pair another table takes over: one callback a pair, the pairs in
// order, and a table's end ends only the rows still its own.
TEST_F(SvrconnTest, TablesInAnyOrderKeepEachPairOnceInOrder) {
    std::vector<std::string> heard;
    auto says = [&heard](std::string what) {
        return [&heard, what](plat::CommandMessage&, int, int) { heard.push_back(what); };
    };
    const auto heardOfEach = [&] {
        heard.clear();
        for (auto [cmd, action] : conn->callbackKeys()) {
            plat::CommandMessage message;
            message.PutCmd(static_cast<uint32_t>(cmd));
            message.PutAction(static_cast<uint32_t>(action));
            conn->dispatch(message);
        }
        return heard;
    };
    using Keys = std::vector<std::pair<int, int>>;
    auto middle = conn->addcmdcbtable(
        {{300, 5, says("m5")}, {300, 1, says("m1")}, {300, 5, says("m5 again")}, {100, 2, says("m100")}});
    auto first = conn->addcmdcbtable({{50, 1, says("f50")}, {300, 3, says("f3")}});
    auto last = conn->addcmdcbtable({{400, 1, says("l400")}, {300, 1, says("l1")}});
    EXPECT_EQ(conn->callbackKeys(), (Keys{{50, 1}, {100, 2}, {300, 1}, {300, 3}, {300, 5}, {400, 1}}));
    EXPECT_EQ(heardOfEach(), (std::vector<std::string>{"f50", "m100", "l1", "f3", "m5 again", "l400"}));
    EXPECT_EQ(conn->callbackCount(), 6u);

    middle.cancel();
    EXPECT_EQ(conn->callbackKeys(), (Keys{{50, 1}, {300, 1}, {300, 3}, {400, 1}}));
    EXPECT_EQ(heardOfEach(), (std::vector<std::string>{"f50", "l1", "f3", "l400"}));
    last.cancel();
    EXPECT_EQ(conn->callbackKeys(), (Keys{{50, 1}, {300, 3}}));
    EXPECT_TRUE(first.active());
    first.cancel();
    EXPECT_EQ(conn->callbackCount(), 0u);
}

TEST_F(SvrconnTest, RegistrationErrorsAndEndedRows) {
    auto none = [](plat::CommandMessage&, int, int) {};
    EXPECT_THROW((void)conn->addcmdcallback(1, 2, nullptr), plat::AssertionFailure);
    EXPECT_THROW((void)conn->addcmdcbtable({{"12x", "1", none}}), plat::AssertionFailure);
    // A table with a row without a callback registers none of its rows.
    EXPECT_THROW((void)conn->addcmdcbtable({{5, 8, none}, {5, 9, nullptr}}), plat::AssertionFailure);
    EXPECT_FALSE(conn->hasCallback(5, 8));

    auto kept = conn->addcmdcallback(5, 6, none);
    { auto other = conn->addcmdcbtable({{9, 6, none}, {5, 7, none}}); }
    EXPECT_TRUE(conn->hasCallback(5, 6));
    EXPECT_FALSE(conn->hasCallback(9, 6));
    EXPECT_FALSE(conn->hasCallback(5, 7));
    kept.cancel();
    kept.cancel();
    EXPECT_FALSE(conn->hasCallback(5, 6));

    // Rows that outlive the connection end quietly.
    auto late = conn->addcmdcallback(5, 6, none);
    conn.reset();
    late.cancel();
}

// A handler that fails loses its own command only; the frame's batch goes on.
TEST_F(SvrconnTest, AHandlerThatThrowsLosesItsOwnCommandOnly) {
    std::vector<int> reached;
    auto rows = conn->addcmdcbtable({
        {200, 2, [&](plat::CommandMessage&, int, int) { throw std::runtime_error("boom"); }},
        {200, 3, [&](plat::CommandMessage&, int, int) { throw 7; }},
        {200, 4, [&](plat::CommandMessage& m, int, int) { reached.push_back(static_cast<int>(m.ReadInt())); }},
    });
    ASSERT_TRUE(connectAndWait());
    send(200, 1);
    ASSERT_TRUE(deliverInOneFrame(3));
    EXPECT_EQ(reached, std::vector<int>{4});
    EXPECT_TRUE(log.contains("Svrconn:dispatchcmd cmd=c8, action=2: the handler failed: boom"));
    EXPECT_TRUE(log.contains("Svrconn:dispatchcmd cmd=c8, action=3: the handler failed"));
    EXPECT_EQ(conn->state(), "connected");
}

// A handler that closes the connection (a kick) ends the session: the
// commands behind it in the same frame are not dispatched.
TEST_F(SvrconnTest, CommandsBehindACloseAreNotDispatched) {
    int later = 0, ended = 0;
    listening += conn->addEventListener<Svrconn::SessionEnded>([&] { ++ended; });
    auto rows = conn->addcmdcbtable({
        {200, 2, [&](plat::CommandMessage&, int, int) { conn->close(); }},
        {200, 3, [&](plat::CommandMessage&, int, int) { ++later; }},
        {200, 4, [&](plat::CommandMessage&, int, int) { ++later; }},
    });
    ASSERT_TRUE(connectAndWait());
    send(200, 1);
    ASSERT_TRUE(deliverInOneFrame(3));
    EXPECT_EQ(later, 0);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(log.contains("Svrconn: 2 commands of the ended session dropped"));
}

// A frame's share of the replies, on a budget clock the handlers move: each
// frame hands on replies in order until the budget is spent, at least one.
class SvrconnBudgetTest : public SvrconnTest {
protected:
    static constexpr double kBudget = 0.005;
    SvrconnBudgetTest() {
        conn->setReplyBudget(kBudget, [this] { return spent; });
    }
    // The (frame, value) of each reply of (200, 6), each costing its value
    // in milliseconds of the budget clock unless `costs` says otherwise.
    plat::Subscription recordSixes(std::function<double(int64_t)> costs = {}) {
        return conn->addcmdcbtable({{200, 6,
                                     [this, costs](plat::CommandMessage& m, int, int) {
                                         const int64_t value = m.ReadInt();
                                         seen.push_back({plat::FrameLoop::shared().frameCount(), value});
                                         states.push_back(conn->state());
                                         spent += costs ? costs(value) : value / 1000.0;
                                     }},
                                    {200, 10, [this](plat::CommandMessage& m, int, int) {
                                         seen.push_back({plat::FrameLoop::shared().frameCount(), 100 + m.ReadInt()});
                                     }}});
    }
    // The values seen, grouped by the frame that handed them on.
    std::vector<std::vector<int64_t>> byFrame() const {
        std::vector<std::vector<int64_t>> out;
        uint64_t frame = 0;
        for (auto [f, value] : seen) {
            if (out.empty() || f != frame) out.emplace_back();
            frame = f;
            out.back().push_back(value);
        }
        return out;
    }
    double spent = 0;
    std::vector<std::pair<uint64_t, int64_t>> seen;
    std::vector<std::string> states;
};

// Costs of 1..5 ms against 5 ms a frame, and 50 ms for the sixth: 1+2+3
// spend the first frame's, 4+5 the second's, 6 is handed on alone though it
// is over the budget by itself. A reply that came while the batch waited
// is taken once the batch is in.
TEST_F(SvrconnBudgetTest, RepliesSpreadOverFramesInOrderWithNoneLost) {
    auto rows = recordSixes([](int64_t value) { return value == 6 ? 0.05 : value / 1000.0; });
    ASSERT_TRUE(connectAndWait());
    send(200, 5);
    ASSERT_TRUE(deliverInOneFrame(6));
    EXPECT_EQ(byFrame(), (std::vector<std::vector<int64_t>>{{1, 2, 3}}));
    EXPECT_EQ(conn->waitingReplies(), 3u);
    send(200, 9, 7);
    ASSERT_TRUE(nettest::waitUntil(center, [&] { return center.getAvailableCmdCount() >= 1; }));
    clock.stepFrames(2);
    EXPECT_EQ(byFrame(), (std::vector<std::vector<int64_t>>{{1, 2, 3}, {4, 5}, {6}}));
    clock.stepFrames(1);
    EXPECT_EQ(byFrame(), (std::vector<std::vector<int64_t>>{{1, 2, 3}, {4, 5}, {6}, {107}}));
    EXPECT_EQ(conn->waitingReplies(), 0u);
}

// The peer sends three replies and closes. One reply a frame: every reply
// is handed on while the connection still reads as up, and the drop is seen
// after the last of them (a reconnect follows, no SERVER_BLOCKED).
TEST_F(SvrconnBudgetTest, TheEndOfTheSessionIsSeenAfterTheRepliesBeforeIt) {
    auto rows = recordSixes([](int64_t) { return 2 * kBudget; });
    ASSERT_TRUE(connectAndWait());
    send(200, 7);
    ASSERT_TRUE(nettest::waitUntil(
        center, [&] { return center.getAvailableCmdCount() >= 3 && center.getState() == plat::SOCKETWILLDISCONNECT; }));
    log.clear();
    ASSERT_TRUE(stepUntil([&] { return connectedEvents == 2; }));
    EXPECT_EQ(byFrame(), (std::vector<std::vector<int64_t>>{{1}, {2}, {3}}));
    EXPECT_EQ(states, (std::vector<std::string>{"connected", "connected", "connected"}));
    EXPECT_EQ(blockedEvents, 0);
    const auto lines = log.lines();
    const auto drop = std::find(lines.begin(), lines.end(), "Svrconn:checkNetCenterState newstate=3 connected");
    ASSERT_NE(drop, lines.end());
    EXPECT_EQ(std::count(lines.begin(), drop, std::string("Svrconn:dispatchcmd received command cmd=c8, action=6")), 3);
}

// A handler that ends the session (a kick) while replies wait over later
// frames: those are the ended session's and never handed on.
TEST_F(SvrconnBudgetTest, RepliesWaitingBehindACloseAreDropped) {
    int ended = 0;
    listening += conn->addEventListener<Svrconn::SessionEnded>([&] { ++ended; });
    auto rows = recordSixes([this](int64_t value) {
        if (value == 2) conn->close();
        return 2 * kBudget;
    });
    ASSERT_TRUE(connectAndWait());
    send(200, 5);
    ASSERT_TRUE(deliverInOneFrame(6));
    clock.stepFrames(5);
    EXPECT_EQ(byFrame(), (std::vector<std::vector<int64_t>>{{1}, {2}}));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(conn->waitingReplies(), 0u);
    EXPECT_TRUE(log.contains("Svrconn: 4 commands of the ended session dropped"));
}

// A peer that breaks every connection: the reconnects back off (at once,
// then 1, 2, 4 and 8 s) and the sixth drop in a row gives up with
// SERVER_BLOCKED, which the login turns into the disconnection tip.
TEST_F(SvrconnTest, DropsInARowBackOffThenGiveUp) {
    // The first command of each connection is answered with a broken frame.
    server = std::make_unique<testserver::TestServer>(
        Record::parse(R"({"rules": [{"cmd": 200, "action": 1, "send": [{"hex": "0000000102030405060708"}]}]})"));
    port = server->start(0);
    std::vector<double> drops, connects;
    listening += conn->addEventListener<Svrconn::SessionEnded>([&] { drops.push_back(clock.now()); });
    listening += conn->addEventListener<Svrconn::ServerConnected>([&] {
        connects.push_back(clock.now());
        send(200, 1);
    });
    conn->connect("127.0.0.1", port, "");
    const auto deadline = std::chrono::steady_clock::now() + nettest::kBound;
    while (conn->state() != "failed" && std::chrono::steady_clock::now() < deadline) {
        // Nothing comes from the network while a reconnect waits.
        if (!conn->reconnectPending()) center.waitForEvents(std::chrono::milliseconds(20));
        clock.stepFrames(1);
    }
    ASSERT_EQ(conn->state(), "failed");
    EXPECT_EQ(blockedEvents, 1);
    EXPECT_EQ(conn->port(), 0);
    ASSERT_EQ(connects.size(), 6u);
    ASSERT_EQ(drops.size(), 6u);
    const std::vector<double> waits = {0, 1, 2, 4, 8};
    for (size_t i = 0; i < waits.size(); ++i) {
        const double waited = connects[i + 1] - drops[i];
        EXPECT_GE(waited, waits[i] - 1e-6) << i;
        EXPECT_LT(waited, waits[i] + 0.5) << i;
    }
    EXPECT_TRUE(log.contains("Svrconn: the connection dropped 6 times in a row; no more reconnects"));
    EXPECT_TRUE(log.contains("Svrconn:onChangeState_ giveup tryfirstcnn failed"));
    EXPECT_EQ(server->acceptedConnections(), 6u);

    // A new connect starts a new run: its first reconnect is at once again.
    conn->connect("127.0.0.1", port, "");
    ASSERT_TRUE(stepUntil([&] { return connects.size() == 8; }));
    EXPECT_LT(connects[7] - drops[6], 0.5);
}

TEST(SvrconnPolicy, DelaysDoubleUpToTheirCap) {
    Svrconn::ReconnectPolicy policy;
    policy.firstDelay = 1;
    policy.maxDelay = 30;
    std::vector<double> delays;
    for (int i = 1; i <= 8; ++i) delays.push_back(policy.delayBefore(i));
    EXPECT_EQ(delays, (std::vector<double>{0, 1, 2, 4, 8, 16, 30, 30}));
}

// A connection that stayed up for the stable time starts the count over.
TEST_F(SvrconnTest, AStableConnectionEndsTheRunOfDrops) {
    ASSERT_TRUE(connectAndWait());
    for (int drop = 1; drop <= 3; ++drop) {
        SCOPED_TRACE(drop);
        ASSERT_TRUE(nettest::waitUntil(center, [&] { return server->openConnections() == 1; }));
        clock.advance(Svrconn::ReconnectPolicy{}.stableSeconds);
        server->dropConnections();
        ASSERT_TRUE(stepUntil([&] { return connectedEvents == drop + 1; }));
        EXPECT_EQ(conn->reconnectsInARow(), 1);
        EXPECT_FALSE(log.contains("Svrconn: reconnect 2 in a row"));
    }
}

// A reply handler that destroys the owner of a later row of the same frame:
// that row is gone before its reply is taken, and the reply is ignored.
TEST_F(SvrconnTest, AnOwnerDestroyedByAnEarlierReplyIsNeverCalled) {
    struct Owner {
        plat::Subscription row;
    };
    auto later = std::make_unique<Owner>();
    int destroyedBy = 0, laterCalls = 0;
    later->row = conn->addcmdcallback(200, 3, [&](plat::CommandMessage&, int, int) { ++laterCalls; });
    auto first = conn->addcmdcallback(200, 2, [&](plat::CommandMessage&, int, int) {
        destroyedBy = 2;
        later.reset();
    });
    ASSERT_TRUE(connectAndWait());
    send(200, 1);
    log.clear();
    ASSERT_TRUE(deliverInOneFrame(3));
    EXPECT_EQ(destroyedBy, 2);
    EXPECT_EQ(laterCalls, 0);
    EXPECT_TRUE(log.contains("Svrconn:dispatchcmd cmd=c8, action=3 is ignored"));
}

TEST_F(SvrconnTest, ConnectedSeenTwiceEstablishesOnce) {
    ASSERT_TRUE(connectAndWait());
    clock.stepFrames(5);
    EXPECT_EQ(connectedEvents, 1);
    EXPECT_EQ(log.count("Svrconn:checkNetCenterState newstate=1"), 1u);
}

TEST_F(SvrconnTest, CloseOnAConnectedSocketLeadsToFailedOnce) {
    ASSERT_TRUE(connectAndWait());
    conn->close();
    EXPECT_EQ(conn->state(), "closed");
    EXPECT_EQ(conn->port(), 0);
    EXPECT_FALSE(conn->CheckLNState());
    clock.stepFrames(1);
    EXPECT_EQ(conn->state(), "failed");
    EXPECT_EQ(blockedEvents, 1);
    clock.stepFrames(3);
    EXPECT_EQ(blockedEvents, 1);
    EXPECT_TRUE(log.contains("Svrconn:onFailed_ blocked closed failed"));
}

TEST_F(SvrconnTest, CloseTwiceInOneFrameClosesTheSocketOnce) {
    ASSERT_TRUE(connectAndWait());
    conn->close();
    conn->close();
    EXPECT_EQ(conn->port(), 0);
    EXPECT_EQ(log.count(" svrconn onShutdown_"), 1u);
    EXPECT_TRUE(log.contains("Svrconn: event \"shutdown\" is not allowed in state \"closed\""));
}

TEST_F(SvrconnTest, ConnectWhileConnectedIsRefused) {
    ASSERT_TRUE(connectAndWait());
    conn->connect("127.0.0.1", port, "");
    EXPECT_TRUE(log.contains("you have connected to a server, and you should shutdown the pre-connection first"));
    EXPECT_TRUE(log.contains("Svrconn: event \"connect\" is not allowed in state \"connected\""));
    EXPECT_EQ(conn->state(), "connected");
    EXPECT_TRUE(server->waitForAccepted(1, nettest::kBound));
    EXPECT_EQ(server->acceptedConnections(), 1u);
}

// What breaks the framing closes the socket; the connection sees a drop,
// reconnects, and goes on working.
TEST_F(SvrconnTest, GarbageAndOversizedFramesDoNotStopTheClient) {
    const std::vector<std::pair<const char*, Record>> cases = {
        {"garbage", Record::parse(R"({"hex": "0000000102030405060708"})")},
        {"oversized",
         Record::parse(R"({"cmd": 200, "action": 3, "raw": [{"string": ")" + std::string(4000, 'y') + "\"}]}")},
    };
    int echoed = 0;
    auto row = conn->addcmdcallback(200, 10,
                                    [&](plat::CommandMessage& m, int, int) { echoed = static_cast<int>(m.ReadInt()); });
    ASSERT_TRUE(connectAndWait());
    int expectedConnected = 1;
    for (auto& [name, bad] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(nettest::waitUntil(center, [&] { return server->openConnections() == 1; }));
        server->pushToAll(bad);
        ++expectedConnected;
        ASSERT_TRUE(stepUntil([&] { return connectedEvents == expectedConnected; }));
        EXPECT_EQ(blockedEvents, 0);
        send(200, 9, expectedConnected);
        ASSERT_TRUE(stepUntil([&] { return echoed == expectedConnected; }));
    }
    EXPECT_TRUE(log.contains("LNetCenter: connection lost: malformed frame (length field 1)"));
    EXPECT_TRUE(log.contains("LNetCenter: connection lost: frame over the size limit"));
}

// Every line of the connection, byte for byte, through connect, a send, a
// reply, an ignored push, close and the socket's report.
TEST_F(SvrconnTest, LogLinesOfAFullCycle) {
    auto row = conn->addcmdcallback(200, 2, [](plat::CommandMessage&, int, int) {});
    log.clear();
    conn->connect("127.0.0.1", port, "");
    ASSERT_TRUE(stepUntilState("connected"));
    send(0x1101, 0x1a);
    send(200, 1);
    ASSERT_TRUE(deliverInOneFrame(3));
    conn->close();
    ASSERT_TRUE(stepUntilState("failed"));

    // The centre's own lines, the server's, and the connecting state (seen
    // or not, depending on how fast loopback answers) are not the
    // connection's; the dispatch lines are checked apart.
    std::vector<std::string> lines;
    for (auto& l : log.lines()) {
        const bool other = l.rfind("LNetCenter", 0) == 0 || l.rfind("testserver", 0) == 0 ||
                           l.rfind("Svrconn:dispatchcmd", 0) == 0 || l.find("newstate=4") != std::string::npos;
        if (!other) lines.push_back(l);
    }
    const std::string p = std::to_string(port);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "-----Svrconn:connect-----",
                         " svrconn onTryConnect_",
                         "host=127.0.0.1, port=" + p,
                         " svrconn try to connect_",
                         "Svrconn:onChangeState_ connect idle tryfirstcnn",
                         "Svrconn:checkNetCenterState newstate=1 tryfirstcnn",
                         " svrconn onConnected_",
                         "Svrconn:onChangeState_ established tryfirstcnn connected",
                         "Svrconn:sendcmd cmd=1101 ,action=1a",
                         "Svrconn:sendcmd cmd=c8 ,action=1",
                         "-----Svrconn:close-----",
                         "Svrconn:onChangeState_ shutdown connected closed",
                         " svrconn onShutdown_",
                         " svrconn session ended: closed",
                         "Svrconn:checkNetCenterState newstate=2 closed",
                         "Svrconn:onFailed_ blocked closed failed",
                         " svrconn onFailed_",
                         "Svrconn:onChangeState_ blocked closed failed",
                     }));
    EXPECT_EQ(linesWith("Svrconn:dispatchcmd cmd=c8, action=3 is ignored").size(), 1u);
}

}  // namespace
