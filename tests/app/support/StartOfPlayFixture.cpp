/*
 * Runs the client's connection against a test server inside the test, stepping the clock until a
 * condition holds or the time allowed is up. connectTo must come first, since it makes the server
 * that the request queries read. Each scenario gains a rule that echoes a numbered marker, and a
 * handled echo tells that the replies before it have been handled too. The frame loop, the globals
 * and the manager registry outlive a fixture, so they are reset both when it is made and when it
 * ends.
 */
#include "app/support/StartOfPlayFixture.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/ModuleMgr.h"
#include "app/command/CmdPB.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/global.h"
#include "app/constant/globalcmd.h"
#include "app/models/gViewEvent.h"
#include "app/models/general/ItemCenter.h"
#include "platform/core/Paths.h"
#include "platform/net/CommandMessage.h"
#include "platform/net/NetTestSupport.h"
#include "testserver/TestServer.h"

namespace startofplay {

using plat::Record;

namespace {
Record scenarioFile(const std::string& name) {
    return testserver::readScenario(plat::resourceRoot() + "/scenarios/" + name);
}
}  // namespace

Record demoScenario() { return scenarioFile("demo-start.json"); }

Record demoAccount() { return scenarioFile("demo.json"); }

Record withoutRules(Record scenario, const std::string& cmd, const std::string& action) {
    auto& rules = scenario["rules"];
    // Every rule for the pair goes, not just the first, and the others keep their order. The
    // scenario came in by value, so the caller's record is untouched.
    rules.erase(
        std::remove_if(rules.begin(), rules.end(),
                       [&](const Record& r) { return r.value("cmd", "") == cmd && r.value("action", "") == action; }),
        rules.end());
    return scenario;
}

Record withFirstRule(Record scenario, Record rule) {
    auto& rules = scenario["rules"];
    // The new rule stands ahead of those already there, which move back one place in the same
    // order.
    rules.insert(rules.begin(), std::move(rule));
    return scenario;
}

Record withReplyMarker(Record scenario) {
    // withFirstRule inserts into an array, so a scenario without rules is given an empty one
    // first.
    if (!scenario.contains("rules")) scenario["rules"] = Record::array();
    // The rule sends back the first raw int of the request: a marker asked with 7 comes back with
    // 7, so the fixture knows which one it was.
    return withFirstRule(std::move(scenario),
                         {{"cmd", kReplyMarkerCmd},
                          {"action", kReplyMarkerAsk},
                          {"request", {{"raw", {"int"}}}},
                          {"send", Record::array({{{"cmd", kReplyMarkerCmd},
                                                   {"action", kReplyMarkerBack},
                                                   {"raw", Record::array({{{"int", "$request.raw.0"}}})}}})}});
}

StartOfPlayFixture::StartOfPlayFixture() {
    plat::FrameLoop::shared().reset();
    varo::resetGlobal();
    varo::resetModuleMgrForTests();
    auto& registry = varo::gModuleMgr();
    registry.registerManager("gViewEvent", [](const Record& p) { return std::make_shared<varo::ViewEventBus>(p); });
    varo::ItemLibClassify::installCategoryResolver();
    conn = std::make_shared<varo::Svrconn>(Record{{"id", "svrconn"}}, center);
    registry.setObject("svrconn", conn);
    varo::CmdPB::setSvrConn(&sink);
    listening = varo::gViewEvent().addEventListener(
        [this](const varo::ViewEvents::InitNotice& e) { notices.push_back(e.moduleName); });
    markerEcho_ = conn->addcmdcallback(kReplyMarkerCmd, kReplyMarkerBack, [this](plat::CommandMessage& m, int, int) {
        // Taking the larger number keeps the mark from going back: with 5 handled, an echo of 4
        // leaves it at 5.
        markerHandled_ = std::max(markerHandled_, m.ReadInt());
    });
}

StartOfPlayFixture::~StartOfPlayFixture() {
    // The order matters: commands are cut off from the sink first, the managers go while the
    // connection still exists, then the marker's subscription, the connection and the server it
    // talked to. The frame loop and the globals are reset once nothing here uses them.
    varo::CmdPB::reset();
    varo::resetModuleMgrForTests();
    markerEcho_ = {};
    conn.reset();
    server.reset();
    plat::FrameLoop::shared().reset();
    varo::resetGlobal();
}

void StartOfPlayFixture::connectTo(const Record& scenario) {
    // The marker rule is added here, so callers pass plain scenarios and can still wait on
    // replies.
    server = std::make_unique<testserver::TestServer>(withReplyMarker(scenario));
    // Port 0 lets the system pick a free port, and start returns the one chosen, so tests need no
    // fixed port.
    const uint16_t port = server->start(0);
    conn->connect("127.0.0.1", port, "");
    ASSERT_TRUE(stepUntil([&] { return conn->state() == "connected"; }));
    // The client may be connected before the server has taken the
    // connection in; a push sent before then would reach no one.
    ASSERT_TRUE(stepUntil([&] { return server->openConnections() >= 1; }));
}

::testing::AssertionResult StartOfPlayFixture::connectAndLoadStore(const Record& scenario) {
    connectTo(scenario);
    auto& items = varo::mgr<varo::ItemCenter>();
    bool ready = false;
    // Subscribed before the items are asked for, so the event cannot slip by. The subscription is
    // declared after `ready` and so ends before it, which keeps the captured reference valid.
    plat::Subscription sub = items.addEventListener<varo::ItemCenter::DataReady>([&] { ready = true; });
    items.RetrieveItems();
    auto waited = stepUntil([&] { return ready; });
    if (!waited) waited << "; the item store never said it was ready";
    return waited;
}

::testing::AssertionResult StartOfPlayFixture::stepUntilRequests(int cmd, int action, size_t count,
                                                                 std::chrono::milliseconds bound) {
    // Counts all that the server holds for the pair, not what came since this call: after two
    // earlier requests, waiting for one more takes a count of 3.
    auto waited = stepUntil([&] { return receivedFor(cmd, action).size() >= count; }, bound);
    if (!waited)
        waited << fmt::format("; the server got {} of the {} requests {}/{} waited for",
                              receivedFor(cmd, action).size(), count, cmd, action);
    return waited;
}

::testing::AssertionResult StartOfPlayFixture::stepUntil(const std::function<bool()>& done,
                                                         std::chrono::milliseconds bound) {
    if (nettest::stepUntil(clock, center, done, bound)) return ::testing::AssertionSuccess();
    // Built only once the wait has failed, so it tells how things stood at the end. The call is
    // virtual, and a derived fixture can add what it knows.
    return ::testing::AssertionFailure() << "not there after " << bound.count() << " ms; " << whatTheWaitFound();
}

std::string StartOfPlayFixture::whatTheWaitFound() const {
    std::string out = "the connection is " + (conn ? conn->state() : std::string("not made"));
    // A wait can fail before connectTo has made the server; the connection's state is then all
    // there is to tell.
    if (!server) return out;
    auto received = server->received();
    // The markers are the fixture's own traffic and would crowd the client's commands out of the
    // short list below.
    received.erase(std::remove_if(received.begin(), received.end(),
                                  [](const testserver::ReceivedCommand& c) { return c.cmd == kReplyMarkerCmd; }),
                   received.end());
    const auto unanswered = server->unanswered();
    out += fmt::format("; the server got {} commands of the client, {} with no answer", received.size(),
                       unanswered.size());
    // With eight commands received, those at indexes 3 to 7 are listed in hexadecimal; with fewer
    // than five, all of them are.
    const size_t last = std::min<size_t>(received.size(), 5);
    if (last) {
        out += ", the last";
        for (size_t i = received.size() - last; i < received.size(); ++i)
            out += fmt::format(" {:x}/{:x}", received[i].cmd, received[i].action);
    }
    return out;
}

std::vector<testserver::ReceivedCommand> StartOfPlayFixture::receivedFor(int cmd, int action) const {
    std::vector<testserver::ReceivedCommand> out;
    // Reads the server without a null check, so it may be called only after connectTo. The
    // commands are copied out in the order the server lists them.
    for (auto& c : server->received())
        if (static_cast<int>(c.cmd) == cmd && static_cast<int>(c.action) == action) out.push_back(c);
    return out;
}

std::vector<plat::Record> StartOfPlayFixture::sentBodies(int cmd, int action, const std::string& type) const {
    std::vector<plat::Record> out;
    for (const auto& c : receivedFor(cmd, action)) {
        plat::CommandMessage message;
        message.setBody(c.body);
        plat::Record body;
        // A body that does not decode as `type` is left out, so the result can be shorter than the
        // list of requests. libraryRequests fails the test in that case instead.
        if (varo::CmdPB::decode(type, message.ReadBinary(), body)) out.push_back(body);
    }
    return out;
}

std::vector<std::pair<int, int>> StartOfPlayFixture::libraryRequests() const {
    std::vector<std::pair<int, int>> out;
    for (auto& c : receivedFor(varo::globalcmd::CMD_STORE_HOUSE, varo::globalcmd::CTS_REQUEST_ITEM_STORE_HOUSE)) {
        plat::CommandMessage message;
        message.setBody(c.body);
        plat::Record body;
        EXPECT_TRUE(varo::CmdPB::decode("tutorial.StoreHouseMsg", message.ReadBinary(), body));
        // The -1 marks a field the message lacks, which keeps it apart from a 0 that was sent.
        out.emplace_back(plat::field<int>(body, "cate", -1), plat::field<int>(body, "start", -1));
    }
    return out;
}

::testing::AssertionResult StartOfPlayFixture::handleRepliesSoFar() {
    // Through the sink the commands go by, so that a fixture counting what
    // the server is owed counts it too.
    const int64_t serial = ++markersAsked_;
    varo::CmdPB::sendcmdcallback(kReplyMarkerCmd, kReplyMarkerAsk,
                                 [serial](plat::CommandMessage& marker) { marker.WriteInt(serial); });
    // A later echo counts too: one lost in a drop does not hold up the next.
    auto waited = stepUntil([&] { return markerHandled_ >= serial; });
    if (!waited) waited << "; the reply marker " << serial << " not handled, " << markerHandled_ << " the last handled";
    return waited;
}

::testing::AssertionResult StartOfPlayFixture::settleNetwork() {
    // Each round's marker is answered after every command sent before it; a
    // round in which handling the answers sent nothing more ends it. A
    // screen that keeps asking is as quiet as it gets after a few rounds.
    for (int round = 0; round < 8; ++round) {
        // Read before the marker is sent, so the marker itself is part of this round's count.
        const size_t before = commandsSent;
        if (auto handled = handleRepliesSoFar(); !handled) return handled << " (settling, round " << round + 1 << ")";
        // The marker accounts for one command: going from 10 to 11 means that nothing else was
        // sent and the network is quiet, while 12 means that something more was sent and another
        // round is needed.
        if (commandsSent <= before + 1) return ::testing::AssertionSuccess();
    }
    // Eight busy rounds still count as success; only a marker that is not handled in time fails.
    return ::testing::AssertionSuccess();
}

size_t StartOfPlayFixture::noticesOf(const std::string& name) const {
    // Repeats count, so a module announced twice gives 2 and one never announced gives 0.
    return static_cast<size_t>(std::count(notices.begin(), notices.end(), name));
}

}  // namespace startofplay
