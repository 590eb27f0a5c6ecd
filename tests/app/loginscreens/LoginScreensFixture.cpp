/*
 * Runs the app's login flow in a test against local servers fed by one scenario record. The
 * constructor parses the demo scenario and clears the process-wide state of earlier tests, so each
 * test begins from the same point. A test may then change the account with platform() or the
 * scenario with editServerList(), and calls start() to bring up the servers, the modules and the
 * login scene. stepUntil() drives frames until a condition holds, and the destructor unhooks what
 * start() installed.
 */
#include "app/loginscreens/LoginScreensFixture.h"

#include "app/ModuleMgr.h"
#include "app/config/multiLanguage/Localize.h"
#include "app/constant/global.h"
#include "app/logic/ErrHandle.h"
#include "app/models/general/CmdPB.h"
#include "app/models/general/GameTop.h"
#include "app/scenes/AppScenes.h"
#include "app/scenes/GameTopScenes.h"
#include "app/util/sdkmodule.h"
#include "app/views/login/ScreenLoginViews.h"
#include "platform/core/Paths.h"
#include "platform/store/Settings.h"
#include "testserver/Scenario.h"

namespace loginscreens {

LoginScreensTest::LoginScreensTest() {
    std::string text;
    EXPECT_TRUE(plat::readFile(plat::resourceRoot() + "/scenarios/demo.json", text));
    scenario = plat::Record::parse(text);
    varo::resetModuleMgrForTests();
    varo::resetGlobal();
    varo::app::resetScenesForTests();
    varo::CmdPB::reset();
    varo::sdkmodule::resetForTests();
    varo::localize::registerStringTables();
    platform("demo", false);
}

// Also runs for a test that never called start(), hence the checks on the game top and both
// servers. The tip window is a member of this fixture, so its pointer is withdrawn before the
// members go.
LoginScreensTest::~LoginScreensTest() {
    varo::ErrHandle::setTipWindow(nullptr);
    if (varo::gModuleMgr().hasObject("gametop")) varo::gametop().ShutDown();
    varo::setGameTopLink({});
    varo::app::resetScenesForTests();
    if (server) server->stop();
    if (http) http->stop();
    plat::bridge::setAccountListener({});
    plat::bridge::setPushTokenListener({});
}

void LoginScreensTest::platform(const std::string& openid, bool guest, const std::string& proof) {
    plat::bridge::DesktopConfig config;
    config.account = {openid, proof, "", "desktop"};
    config.guest = guest;
    desktop = std::make_unique<plat::bridge::DesktopPlatform>(config);
}

// Call it before start(), which builds both servers from the scenario.
void LoginScreensTest::editServerList(const std::function<void(plat::Record& list)>& edit) {
    for (auto& route : scenario["http"]["routes"])
        if (route["match"]["action"] == "0x01") edit(route["replies"][0]["json"]);
}

void LoginScreensTest::start() {
    server = std::make_unique<testserver::TestServer>(scenario);
    // The TCP server reports the port it got, which must be in the routes before the HTTP server
    // is built from them.
    const uint16_t port = server->start(0);
    plat::Record routes = scenario;
    testserver::fillTcpPort(routes, port);
    http = std::make_unique<testserver::HttpTestServer>(routes);
    http->start(0);
    // The HTTP address is known only after its start, and is stored before the login scene is
    // entered.
    plat::Settings::shared().setString("UserCenterIP", http->hostAndPort());

    auto& registry = varo::gModuleMgr();
    registry.provide<varo::GameTopViews>(&varo::screenLoginViews());
    registry.init();
    varo::installSceneBuilders();
    varo::ErrHandle::setTipWindow(&tips);
    varo::sdkmodule::install();
    varo::app::enterScene("LoginScene");
    kit.stepFrames(1);
}

// The limit is wall-clock time, however many frames fit in it. The condition is tested first, so
// one that already holds returns true without a frame.
bool LoginScreensTest::stepUntil(const std::function<bool()>& done, double realSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        kit.stepFrames(1);
    }
    return true;
}

std::string LoginScreensTest::runningScene() const {
    auto* scene = plat::Director::shared().getRunningScene();
    return scene ? scene->getName() : std::string();
}

}  // namespace loginscreens
