/*
 * Resets the game's shared state, brings up the demo servers and walks the game to its login
 * scene, directly or through the launcher. The constructor reads the scenario, which both start
 * methods pass to the servers, so a test's edits belong between the two. Neither start method
 * creates the desktop platform; platform() does that separately. The destructor undoes the global
 * hooks while the fixture's members still exist.
 */
#include "app/support/LoginSceneFixture.h"

#include "app/ModuleMgr.h"
#include "app/command/CmdPB.h"
#include "app/constant/global.h"
#include "app/controllers/AppScenes.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/platform/sdkmodule.h"
#include "app/launcher/Launcher.h"
#include "app/models/ErrHandle.h"
#include "app/models/general/GameTop.h"
#include "app/scenes/GameTopScenes.h"
#include "app/scenes/ScreenHost.h"
#include "app/scenes/launcher/GameMain.h"
#include "app/support/DemoCipherKey.h"
#include "app/support/DemoServers.h"
#include "app/support/NetworkFrames.h"
#include "app/util/Localize.h"
#include "app/views/login/ScreenLoginViews.h"
#include "platform/bridge/PlatformBridge.h"
#include "platform/core/Paths.h"
#include "platform/engine/Director.h"
#include "platform/store/Settings.h"
#include "testserver/Scenario.h"

namespace testutil {

LoginSceneFixture::LoginSceneFixture() {
    scenario = testserver::readScenario(plat::resourceRoot() + "/scenarios/demo.json");
    varo::resetModuleMgrForTests();
    varo::resetGlobal();
    varo::app::resetScenesForTests();
    varo::CmdPB::reset();
    varo::sdkmodule::resetForTests();
    varo::localize::registerStringTables();
    useDemoCipherKey();
}

LoginSceneFixture::~LoginSceneFixture() {
    // The tip window is this fixture's own member, destroyed after this body, so the global
    // pointer to it has to go first.
    varo::ErrHandle::setTipWindow(nullptr);
    varo::ScreenRegistry::global().setHost({});
    varo::ScreenRegistry::global().clearOpened();
    if (varo::gModuleMgr().hasObject("gametop")) varo::gametop().ShutDown();
    varo::setGameTopLink({});
    varo::app::resetScenesForTests();
    varo::launcher::shutDownLauncher();
    // Both servers are null when a test ends without having started them.
    if (server) server->stop();
    if (http) http->stop();
    plat::bridge::setAccountListener({});
}

void LoginSceneFixture::platform(const std::string& openid, bool guest, const std::string& proof) {
    plat::bridge::DesktopConfig config;
    config.account = {openid, proof, "", "desktop"};
    config.guest = guest;
    config.storeKey = testsupport::demoStoreKey();
    // A second call builds the new platform before the assignment destroys the old one.
    desktop = std::make_unique<plat::bridge::DesktopPlatform>(config);
}

void LoginSceneFixture::start(bool withScreenHost) {
    testsupport::startDemoServers(scenario, server, http);
    installGame(withScreenHost);
    varo::app::enterScene("LoginScene");
    kit.stepFrames(1);
}

void LoginSceneFixture::startAtTheLauncher(bool withScreenHost) {
    testsupport::startDemoServers(scenario, server, http);
    // A scenario without an "update" entry gives the update server an empty object.
    update = std::make_unique<testserver::UpdateServer>(scenario.contains("update") ? scenario["update"]
                                                                                    : plat::Record::object());
    update->attach(*http);
    // The address comes from the running HTTP server, so this follows startDemoServers, and it is
    // stored before the launcher runs.
    plat::Settings::shared().setString(varo::Launcher::kDefaultDomainKey, http->hostAndPort());
    installGame(withScreenHost);
    // The login scene is entered by the callback, so it may not be running yet when this method
    // returns.
    varo::launcher::runGameMain([] { varo::app::enterScene("LoginScene"); });
    kit.stepFrames(1);
}

void LoginSceneFixture::installGame(bool withScreenHost) {
    auto& registry = varo::gModuleMgr();
    // The login views are in the registry before init() runs.
    registry.provide<varo::GameTopViews>(&varo::screenLoginViews());
    registry.init();
    varo::installSceneBuilders();
    if (withScreenHost) varo::installScreenHost();
    varo::ErrHandle::setTipWindow(&tips);
    varo::sdkmodule::install();
}

::testing::AssertionResult LoginSceneFixture::stepUntil(const std::function<bool()>& done, double realSeconds) {
    // Each round steps one frame of the kit's clock, while realSeconds limits the wait.
    return testsupport::stepWithNetworkUntil(done, realSeconds, kFrameWait, [this] { kit.stepFrames(1); });
}

std::string LoginSceneFixture::runningScene() {
    // With no scene running the name is empty, so tests can compare it without a null check.
    auto* scene = plat::Director::shared().getRunningScene();
    return scene ? scene->getName() : std::string();
}

}  // namespace testutil
