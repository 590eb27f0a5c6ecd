/*
 * Builds a game client in the test process, connects it to a loopback test server and loads a
 * city, so that tests can drive upgrade screens against real messages. The constructor sets up a
 * fresh registry, connection and command sink; loadCity must run before the helpers that use the
 * server, the screen stack or the city. City changes mostly go out as server pushes, and each push
 * waits until the client has handled it. Requests are read back from what the server received. The
 * registry, the screen list and the command sink are global, so the destructor puts them back for
 * the next test.
 */
#include "app/building/upgrade/UpgradeFixture.h"

#include <chrono>

#include "app/ModuleMgr.h"
#include "app/command/CmdPB.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/global.h"
#include "app/constant/globalcmd.h"
#include "app/controllers/AppScenes.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/city/CityMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/ScreenHost.h"
#include "app/support/NetworkFrames.h"
#include "app/widgets/UIPushButton.h"
#include "platform/core/Paths.h"
#include "platform/engine/Director.h"
#include "platform/net/CommandMessage.h"
#include "testserver/Scenario.h"

namespace upgradetest {

using plat::Record;
namespace gc = varo::globalcmd;

namespace {
// A body that does not decode is skipped, so the result can be shorter than the input. One that
// decodes without a production mode gives -1, which keeps the request counted.
std::vector<int64_t> modesOf(const std::vector<testserver::ReceivedCommand>& sent) {
    std::vector<int64_t> modes;
    for (const auto& c : sent) {
        plat::CommandMessage message;
        message.setBody(c.body);
        Record decoded;
        if (varo::CmdPB::decode("tutorial.BuildingDataPB", message.ReadBinary(), decoded))
            modes.push_back(decoded.value("productionMode", int64_t{-1}));
    }
    return modes;
}
}  // namespace

UpgradeTest::UpgradeTest() {
    varo::resetGlobal();
    varo::resetModuleMgrForTests();
    auto& registry = varo::gModuleMgr();
    registry.registerManager("gViewEvent", [](const Record& p) { return std::make_shared<varo::ViewEventBus>(p); });
    varo::ItemLibClassify::installCategoryResolver();
    conn = std::make_shared<varo::Svrconn>(Record{{"id", "svrconn"}}, center);
    registry.setObject("svrconn", conn);
    varo::CmdPB::setSvrConn(&sink);
    varo::ScreenRegistry::global().clearOpened();
}

// Order matters: the camera binding goes first because it refers to a member of this object, and
// CmdPB lets go of the sink before conn is reset, because the sink sends through conn.
UpgradeTest::~UpgradeTest() {
    cameraBinding.cancel();
    varo::ScreenRegistry::global().setHost({});
    varo::ScreenRegistry::global().clearOpened();
    varo::app::resetScenesForTests();
    varo::CmdPB::reset();
    varo::resetModuleMgrForTests();
    conn.reset();
    server.reset();
    varo::resetGlobal();
}

::testing::AssertionResult UpgradeTest::stepUntil(const std::function<bool()>& done) {
    return testsupport::stepWithNetworkUntil(done, 10, std::chrono::milliseconds(10), [this] { kit.stepFrames(1); });
}

// An ASSERT here ends only this helper, not the test that called it. The order is fixed: connect,
// request the game data, wait for the city, then enter the main scene, which needs that city.
void UpgradeTest::loadCity(const Record& scenario) {
    server = std::make_unique<testserver::TestServer>(scenario);
    const uint16_t port = server->start(0);
    conn->connect("127.0.0.1", port, "");
    ASSERT_TRUE(stepUntil([&] { return conn->state() == "connected"; }));
    ASSERT_TRUE(stepUntil([&] { return server->openConnections() >= 1; }));
    auto& items = varo::mgr<varo::ItemCenter>();
    auto& city = varo::mgr<varo::CityMgr>();
    items.ReqInitGameData();
    ASSERT_TRUE(stepUntil([&] { return items.libdataready() && city.GetCurrentCityItem() != nullptr; }));
    varo::installSceneBuilders({[] {}, [] {}});
    varo::installScreenHost();
    varo::app::enterScene("MainScene");
    kit.stepFrames(1);
    ASSERT_TRUE(varo::gNavigationController());
    // After the main scene's own city, which binds itself as the camera.
    cameraBinding = varo::bindCityCamera(camera);
}

void UpgradeTest::loadDemoCity() { loadCity(testserver::readScenario(plat::resourceRoot() + "/scenarios/demo.json")); }

::testing::AssertionResult UpgradeTest::handleRepliesSoFar() {
    // The tutorial's data request is answered after everything sent before.
    int notices = 0;
    // The listener is added before the request goes out, so the notice cannot slip past it.
    // Notices of other modules are ignored.
    auto hearing = varo::gViewEvent().addEventListener([&](const varo::ViewEvents::InitNotice& e) {
        if (e.moduleName == "GuideMgr") ++notices;
    });
    varo::mgr<varo::GuideMgr>().RequestGuideData();
    auto waited = stepUntil([&] { return notices > 0; });
    if (!waited) waited << "; the guide's data, asked after every reply so far, never came";
    return waited;
}

void UpgradeTest::pushAndWait(const Record& message) {
    server->pushToAll(message);
    ASSERT_TRUE(handleRepliesSoFar());
}

// With remaining above 0 the block is marked as working and gets a timer whose interval equals the
// time left, as if just started. With 0 the timer is left out and the state is 0, which is how a
// running build is ended.
void UpgradeTest::standBuilding(int64_t type, int64_t instance, int64_t level, int64_t tag, int64_t remaining,
                                int64_t timeID) {
    Record entry = {{"operation", "CHANGE"},
                    {"buildingID", {{"ObjectID", type}, {"PrivateID", instance}}},
                    {"mapBlock", {{"lv", level}, {"blockState", remaining > 0 ? 5 : 0}, {"posInfo", {{"x", tag}}}}}};
    if (remaining > 0)
        entry["timeInfo"] = {{"timeID", timeID}, {"remaining", remaining}, {"interval", remaining}, {"queueCate", 1}};
    pushAndWait(
        {{"cmd", "CMD_CITY_MODULE"},
         {"action", "STC_UPDATE_BUILDING_DATA"},
         {"pbtype", "tutorial.CityDataPB"},
         {"record", {{"cityID", {{"ObjectID", 30001}, {"PrivateID", 1}}}, {"BuildingList", Record::array({entry})}}}});
}

// The stock is changed by the difference, in the client's ItemMgr and without a push: with 900
// held, an amount of 500 adds -400. A missing stock counts as 0 and the item is created.
void UpgradeTest::setGold(int64_t amount) {
    auto& items = varo::mgr<varo::ItemMgr>();
    const double held = items.GetItemStock(342).value_or(0);
    items.AddItem({342, 0}, amount - static_cast<int64_t>(held), varo::ItemMgr::IfMissing::Create);
}

void UpgradeTest::setResource(int64_t id, double amount) {
    pushAndWait(
        {{"cmd", "CMD_CITY_RESOURCE_MODULE"},
         {"action", "STC_UPDATE_CITY_RESOURCE_DATA"},
         {"pbtype", "tutorial.CityDataListPB"},
         {"record",
          {{"cityDataList",
            Record::array({{{"cityID", {{"ObjectID", 30001}, {"PrivateID", 1}}},
                            {"cityResource", {{"resourceList", Record::array({{{"key", id}, {"value", amount}}})}}}}})},
           {"addResourceList", Record::array()}}}});
}

// Not holding the queue is pushed as an empty buff list, not as a message of its own.
void UpgradeTest::setExtraBuildQueue(bool held) {
    Record buffs = Record::array();
    if (held)
        buffs.push_back({{"timeInfo", {{"timeID", 9466}, {"remaining", 86400}, {"interval", 86400}}},
                         {"addProperty", Record::array({{{"addPropertyID", 466}, {"value", 1}}})},
                         {"buffType", 3}});
    pushAndWait({{"cmd", "CMD_BUFF_MODULE"},
                 {"action", "STC_REQUEST_BUFF_PROPERTY_LIST_BACK"},
                 {"pbtype", "tutorial.BuffPropertyListPB"},
                 {"record", {{"buffList", buffs}}}});
}

// Covers everything received since the server started, so a test that sends more than once
// compares the size before and after.
std::vector<int64_t> UpgradeTest::upgradeModes() const {
    std::vector<testserver::ReceivedCommand> sent;
    for (const auto& c : server->received())
        if (int(c.cmd) == gc::CMD_CITY_MODULE && int(c.action) == gc::CTS_UPGRADE_BUILDING) sent.push_back(c);
    return modesOf(sent);
}

std::vector<int64_t> UpgradeTest::createModes() const {
    std::vector<testserver::ReceivedCommand> sent;
    for (const auto& c : server->received())
        if (int(c.cmd) == gc::CMD_CITY_MODULE && int(c.action) == gc::CTS_CREATE_BUILDING) sent.push_back(c);
    return modesOf(sent);
}

void UpgradeTest::show(const std::shared_ptr<plat::Node>& node) {
    plat::Director::shared().getRunningScene()->addChild(node);
}

varo::UINavigationController& UpgradeTest::stack() { return *varo::gNavigationController(); }

// The push button reports its click only after kClickDelay, so the clock is moved slightly past
// it; a tap alone would not have run the callback yet.
void UpgradeTest::click(const std::string& name) {
    kit.tap(name);
    kit.advance(varo::UIPushButton::kClickDelay + 0.05);
}

std::vector<std::string> UpgradeTest::openedNames() const {
    std::vector<std::string> names;
    for (const auto& o : varo::ScreenRegistry::global().opened()) names.push_back(o.name);
    return names;
}

}  // namespace upgradetest
