#pragma once
// The start-of-play managers in a fresh registry, bound to a real connection
// to the test server, on the manual clock.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/command/Svrconn.h"
#include "app/command/cmdbase.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/net/LNetCenter.h"
#include "testserver/TestServer.h"

namespace startofplay {

// The start-of-play scenario of res/scenarios.
plat::Record demoScenario();
// The whole demo account (res/scenarios/demo.json).
plat::Record demoAccount();
// The scenario without the rules of (cmd, action), given by name.
plat::Record withoutRules(plat::Record scenario, const std::string& cmd, const std::string& action);
// The scenario with `rule` tried before the others.
plat::Record withFirstRule(plat::Record scenario, plat::Record rule);

// The fixture's own marker command, which no client code sends or handles:
// the server echoes its serial, after every reply to what came before it on
// the connection, so its answer tells that those replies were handled, and
// the server's log of the client's commands stays the client's own.
inline constexpr int kReplyMarkerCmd = 0x7E57;
inline constexpr int kReplyMarkerAsk = 1;
inline constexpr int kReplyMarkerBack = 2;
// The scenario with the marker's rule first (connectTo adds it).
plat::Record withReplyMarker(plat::Record scenario);

class StartOfPlayFixture : public ::testing::Test {
protected:
    StartOfPlayFixture();
    ~StartOfPlayFixture() override;

    // Starts the server on the scenario and connects to it.
    void connectTo(const plat::Record& scenario);
    // Connects to `scenario` and waits until its store house is in.
    ::testing::AssertionResult connectAndLoadStore(const plat::Record& scenario);
    // Steps frames until `done`, bounded by real time (a fixture whose runs
    // must repeat steps its own way); a wait that runs out says what the
    // test found instead (whatTheWaitFound).
    virtual ::testing::AssertionResult stepUntil(const std::function<bool()>& done,
                                                 std::chrono::milliseconds bound = std::chrono::milliseconds(5000));
    // What a wait that ran out reports: the connection and the server's
    // books here, what the player sees in the fixtures that show screens.
    virtual std::string whatTheWaitFound() const;
    // The requests the server has received for (cmd, action); the marker's
    // are in none but its own pair.
    std::vector<testserver::ReceivedCommand> receivedFor(int cmd, int action) const;
    // Steps until the server got `count` requests of (cmd, action); a wait
    // that runs out says how many it got.
    ::testing::AssertionResult stepUntilRequests(int cmd, int action, size_t count,
                                                 std::chrono::milliseconds bound = std::chrono::milliseconds(5000));
    // Their protobuf bodies decoded as `type` (those that decode).
    std::vector<plat::Record> sentBodies(int cmd, int action, const std::string& type) const;
    // The store-house library requests as (library, start), in the order the
    // server got them.
    std::vector<std::pair<int, int>> libraryRequests() const;
    // Steps until every reply sent before this call has been handled: the
    // marker is answered after them on the same connection.
    ::testing::AssertionResult handleRepliesSoFar();
    // Steps until the network is quiet: every command sent so far answered
    // and its answer handled, and handling the answers sent nothing more. A test that holds on to a screen's parts
    // settles first, so that no late answer to an earlier request (however slow a loaded machine is) rebuilds the
    // screen under it.
    ::testing::AssertionResult settleNetwork();
    // Sends a message of the scenario form to the client.
    void push(const plat::Record& message) { server->pushToAll(message); }

    // The names of the `event_initnotice` notices heard so far, in order.
    std::vector<std::string> notices;
    plat::Subscription listening;
    size_t noticesOf(const std::string& name) const;

    plat::ManualClock clock;
    plat::LogCapture log;
    plat::LNetCenter center{plat::NetCenterOptions{1024 * 1024, std::chrono::milliseconds(5000)}};
    std::shared_ptr<varo::Svrconn> conn;
    // The commands sent (the markers among them), for settleNetwork().
    size_t commandsSent = 0;
    varo::CommandSinkFn sink{[this](const plat::CommandMessage& m) {
        ++commandsSent;
        conn->sendcmd(m);
    }};
    std::unique_ptr<testserver::TestServer> server;

private:
    // The last marker asked and the last one whose echo was handled.
    int64_t markersAsked_ = 0;
    int64_t markerHandled_ = 0;
    plat::Subscription markerEcho_;
};

}  // namespace startofplay
