/*
 * Runs the client in the test process against local servers and steps it frame by frame. The
 * constructor sets up the cipher key, the log sink and the servers before `startClient` builds the
 * client on freshly reset global state; the destructor ends the client first and the servers after
 * it. Waiting is built on `stepUntil`, which moves the manual clock one frame per step while the
 * network runs in real time. Readiness is read from the stamped log, and what the client sent is
 * read from the server's record.
 */
#include "app/session/SessionFixture.h"
#include "app/support/DemoCipherKey.h"
#include "app/support/DemoServers.h"

#include <chrono>
#include <filesystem>
#include "app/support/NetworkFrames.h"

#include "app/ModuleMgr.h"
#include "app/command/CmdPB.h"
#include "app/command/Svrconn.h"
#include "app/constant/global.h"
#include "app/constant/globalcmd.h"
#include "app/controllers/AppScenes.h"
#include "app/models/DataLoadMgr.h"
#include "app/models/ErrHandle.h"
#include "app/models/general/GameTop.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/scenes/GameTopScenes.h"
#include "app/util/Localize.h"
#include "platform/core/Paths.h"
#include "platform/http/HttpClient.h"
#include "platform/net/LNetCenter.h"
#include "testserver/Scenario.h"
#include "testserver/TestServer.h"

namespace session {

plat::Record SessionFixture::demoScenario() {
    return testserver::readScenario(plat::resourceRoot() + "/scenarios/demo.json");
}

void SessionFixture::useScenario(const plat::Record& scenario) {
    // The port is read before the server stops, so that the replacement listens where the client
    // already connects. Assigning `server` destroys the old object, so no reference to it may be
    // kept across this call.
    const uint16_t port = server->port();
    server->stop();
    server = std::make_unique<testserver::TestServer>(scenario);
    server->start(port);
}

std::vector<std::pair<int, int>> SessionFixture::sinceLastGatewayCheck() const {
    std::vector<std::pair<int, int>> out;
    for (auto& c : server->received()) {
        // A check throws away what was gathered so far and is itself left out: A, check, B, check,
        // C gives only C. With no check at all, the result is everything received.
        if (static_cast<int>(c.cmd) == varo::globalcmd::CMD_GATE_GAME_PLAYER_CHECK)
            out.clear();
        else
            out.emplace_back(c.cmd, c.action);
    }
    return out;
}

std::optional<double> StampedLog::firstAt(const std::string& fragment, double from) const {
    std::lock_guard lock(mutex_);
    // The small tolerance lets a line written at the very time `from` count despite rounding.
    for (auto& [t, line] : lines)
        if (t + 1e-9 >= from && line.find(fragment) != std::string::npos) return t;
    return std::nullopt;
}

void StampedLog::clear() {
    std::lock_guard lock(mutex_);
    lines.clear();
    // `clear` alone keeps the vector's capacity, which a test that measures the heap would count
    // as held.
    lines.shrink_to_fit();
}

size_t StampedLog::count(const std::string& fragment) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    // Adds one per matching line, however often the fragment occurs in it.
    for (auto& [t, line] : lines) n += line.find(fragment) != std::string::npos;
    return n;
}

SessionFixture::SessionFixture() : stamped(std::make_shared<StampedLog>(clock)) {
    testutil::useDemoCipherKey();
    // Registered before the servers and the client start, so that their first lines are stamped
    // too.
    plat::addLogSink(stamped);
    plat::Record scenario = demoScenario();
    testsupport::startDemoServers(scenario, server, http);
    startClient();
}

void SessionFixture::restartClient() {
    varo::ErrHandle::setTipWindow(nullptr);
    // The old game top has to be shut down while the registry still holds it, as `startClient`
    // resets the registry. `gameStarts` and `startedPlayer` are not reset and carry over the
    // restart.
    if (varo::gModuleMgr().hasObject("gametop")) varo::gametop().ShutDown();
    listening.clear();
    startClient();
}

void SessionFixture::startClient() {
    plat::FrameLoop::shared().reset();
    varo::resetModuleMgrForTests();
    varo::resetGlobal();
    varo::app::resetScenesForTests();
    varo::CmdPB::reset();
    varo::localize::registerStringTables();

    auto& registry = varo::gModuleMgr();
    views.onEnterScene = [](const std::string& name) { varo::app::enterScene(name); };
    // The views are provided before `init`, so they are already in the registry when it sets
    // itself up.
    registry.provide<varo::GameTopViews>(&views);
    registry.init();
    varo::setGameTopLink(varo::gameTopLinkOfRegistry());
    varo::ErrHandle::setTipWindow(&tips);
    varo::global().openid = "demo";

    auto& top = varo::gametop();
    listening += top.addEventListener([this](const varo::GameTop::GameStart& e) {
        ++gameStarts;
        startedPlayer = e.playerid;
    });
}

SessionFixture::~SessionFixture() {
    varo::ErrHandle::setTipWindow(nullptr);
    if (varo::gModuleMgr().hasObject("gametop")) varo::gametop().ShutDown();
    server->stop();
    // Both servers outlive the client's shutdown, and the sink goes last so that the lines of the
    // whole teardown are still stamped.
    http->stop();
    plat::removeLogSink(stamped);
}

::testing::AssertionResult SessionFixture::stepUntil(const std::function<bool()>& done, double realSeconds) {
    // `realSeconds` bounds real time, not the manual clock, which moves by one frame per step.
    return testsupport::stepWithNetworkUntil(done, realSeconds, frameWait, [this] { clock.stepFrames(1); });
}

void SessionFixture::startOnDefaultServer(const std::string& account) {
    testsupport::startOnDefaultServer([this](const std::function<bool()>& done) { return stepUntil(done); }, account);
}

::testing::AssertionResult SessionFixture::waitForDataReady() {
    // Counted on entry, so a ready line logged earlier does not end the wait: with one line
    // before, it returns once there are two.
    const size_t before = stamped->count("DataLoadMgr: game data ready");
    auto waited = stepUntil([&] { return stamped->count("DataLoadMgr: game data ready") > before; });
    if (!waited) waited << "; the game data was not ready again (" << before << " times before)";
    return waited;
}

std::vector<testserver::ReceivedCommand> SessionFixture::receivedFor(int cmd, int action) const {
    std::vector<testserver::ReceivedCommand> r;
    for (auto& c : server->received())
        if (static_cast<int>(c.cmd) == cmd && static_cast<int>(c.action) == action) r.push_back(c);
    return r;
}

}  // namespace session
