#include "app/login/screens/LoginScreensFixture.h"
#include "app/support/DemoCipherKey.h"
#include "app/support/DemoServers.h"

#include "app/ModuleMgr.h"
#include "app/command/CmdPB.h"
#include "app/command/Svrconn.h"
#include "app/constant/global.h"
#include "app/controllers/AppScenes.h"
#include "app/kit/platform/sdkmodule.h"
#include "app/models/ErrHandle.h"
#include "app/models/general/GameTop.h"
#include "app/scenes/GameTopScenes.h"
#include "app/support/NetworkFrames.h"
#include "app/util/Localize.h"
#include "app/views/login/ScreenLoginViews.h"
#include "platform/core/Paths.h"
#include "platform/http/HttpClient.h"
#include "platform/net/LNetCenter.h"
#include "testserver/Scenario.h"
#include "testserver/TestServer.h"

namespace loginscreens {

LoginScreensTest::LoginScreensTest() {
    scenario = testserver::readScenario(plat::resourceRoot() + "/scenarios/demo.json");
    // Before the demo's own login rules: Kingdom 3 is under repair, and the
    // account "trio" has three roles.
    auto& rules = scenario["rules"];
    rules.insert(
        rules.begin(),
        plat::Record::parse(
            R"({"cmd": "CMD_GAME_LOGIN", "action": "CTS_ACTION_LOGIN", "send": [{"cmd": "CMD_GAME_LOGIN", "action": "STC_ACTION_LOGIN_BACK", "pbtype": "NCLogin.LoginPB", "record": {"errorcode": 0, "accountid": "$request.record.accountid", "thissvrzoneid": "$request.record.thissvrzoneid", "rsprolelist": [{"roleid": 5001, "validatekey": 7355001, "svrzonename": "Kingdom 2"}, {"roleid": 5002, "validatekey": 7355002, "svrzonename": "Kingdom 2"}, {"roleid": 5003, "validatekey": 7355003, "svrzonename": "Kingdom 2"}]}}], "when": {"record.accountid": "trio", "record.proof": "desktop-demo-proof"}})"));
    rules.insert(
        rules.begin(),
        plat::Record::parse(
            R"({"cmd": "CMD_GAME_LOGIN", "action": "CTS_ACTION_LOGIN", "send": [{"cmd": "CMD_GAME_LOGIN", "action": "STC_ACTION_LOGIN_BACK", "pbtype": "NCLogin.LoginPB", "record": {"errorcode": 2, "accountid": "$request.record.accountid", "thissvrzoneid": "$request.record.thissvrzoneid", "rsprolelist": []}}], "when": {"record.thissvrzoneid": 3}})"));
    // The first rule of the pair says how the requests are read.
    rules[0]["request"] = rules[2]["request"];
    varo::resetModuleMgrForTests();
    varo::resetGlobal();
    varo::app::resetScenesForTests();
    varo::CmdPB::reset();
    varo::sdkmodule::resetForTests();
    varo::localize::registerStringTables();
    platform("demo", false);
    testutil::useDemoCipherKey();
}

LoginScreensTest::~LoginScreensTest() {
    varo::ErrHandle::setTipWindow(nullptr);
    if (varo::gModuleMgr().hasObject("gametop")) varo::gametop().ShutDown();
    varo::setGameTopLink({});
    varo::app::resetScenesForTests();
    if (server) server->stop();
    if (http) http->stop();
    plat::bridge::setAccountListener({});
}

void LoginScreensTest::platform(const std::string& openid, bool guest, const std::string& proof) {
    plat::bridge::DesktopConfig config;
    config.account = {openid, proof, "", "desktop"};
    config.guest = guest;
    config.storeKey = testsupport::demoStoreKey();
    desktop = std::make_unique<plat::bridge::DesktopPlatform>(config);
}

void LoginScreensTest::editServerList(const std::function<void(plat::Record& list)>& edit) {
    for (auto& route : scenario["http"]["routes"])
        if (route.contains("match") && route["match"].value("action", "") == "0x01") edit(route["replies"][0]["json"]);
}

void LoginScreensTest::start() {
    testsupport::startDemoServers(scenario, server, http);

    auto& registry = varo::gModuleMgr();
    registry.provide<varo::GameTopViews>(&varo::screenLoginViews());
    registry.init();
    varo::installSceneBuilders();
    varo::ErrHandle::setTipWindow(&tips);
    varo::sdkmodule::install();
    varo::app::enterScene("LoginScene");
    kit.stepFrames(1);
}

bool LoginScreensTest::stepUntil(const std::function<bool()>& done, double realSeconds) {
    return testsupport::stepWithNetworkUntil(done, realSeconds, kFrameWait, [this] { kit.stepFrames(1); });
}

std::string LoginScreensTest::runningScene() const {
    auto* scene = plat::Director::shared().getRunningScene();
    return scene ? scene->getName() : std::string();
}

}  // namespace loginscreens
