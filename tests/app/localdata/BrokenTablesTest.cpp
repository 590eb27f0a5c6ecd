// A data table that does not load: when the start of play needs it, the
// login over loopback ends with the local-data message naming the table, not
// with the server's tip after a minute and a new login; when a screen needs
// it, that screen does not open. A binary of its own, because a table loads
// once per run and the other tests need the shipped one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/ModuleMgr.h"
#include "app/command/CmdPB.h"
#include "app/config/TableLoader.h"
#include "app/constant/global.h"
#include "app/constant/globalcmd.h"
#include "app/controllers/AppScenes.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/login/model/LoginTestSupport.h"
#include "app/models/ErrHandle.h"
#include "app/models/general/GameTop.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/support/DemoCipherKey.h"
#include "app/support/DemoServers.h"
#include "app/support/NetworkFrames.h"
#include "app/util/I18n.h"
#include "app/util/Localize.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/engine/Node.h"
#include "platform/store/Settings.h"
#include "testserver/Scenario.h"
#include "testserver/TestServer.h"
#include "testserver/http/HttpTestServer.h"

namespace {

namespace fs = std::filesystem;
using Status = varo::Global::gameStatusEnum;

// The shipped resources with one table replaced: every entry a link to the
// real one, the config folder a folder of links but for the replaced file.
class ResourcesWithTable {
public:
    ResourcesWithTable(const std::string& file, const std::string& text) : real_(plat::resourceRoot()) {
        char pattern[] = "/tmp/varo-localdata-XXXXXX";
        root_ = ::mkdtemp(pattern) ? pattern : "";
        for (const auto& e : fs::directory_iterator(real_))
            if (e.path().filename() != "config") fs::create_symlink(e.path(), root_ / e.path().filename());
        fs::create_directories(root_ / "config");
        for (const auto& e : fs::directory_iterator(fs::path(real_) / "config"))
            if (e.path().filename() != file) fs::create_symlink(e.path(), root_ / "config" / e.path().filename());
        std::ofstream(root_ / "config" / file) << text;
        plat::setResourceRoot(root_.string());
    }
    ~ResourcesWithTable() {
        plat::setResourceRoot(real_);
        fs::remove_all(root_);
    }

private:
    std::string real_;
    fs::path root_;
};

class BrokenStartTable : public ::testing::Test {
protected:
    BrokenStartTable() {
        testutil::useDemoCipherKey();
        plat::FrameLoop::shared().reset();
        varo::resetModuleMgrForTests();
        varo::resetGlobal();
        varo::app::resetScenesForTests();
        varo::CmdPB::reset();
        varo::localize::registerStringTables();

        const plat::Record scenario = testserver::readScenario(plat::resourceRoot() + "/scenarios/demo.json");
        testsupport::startDemoServers(scenario, server, http);

        auto& registry = varo::gModuleMgr();
        views.onEnterScene = [](const std::string& name) { varo::app::enterScene(name); };
        registry.provide<varo::GameTopViews>(&views);
        registry.init();
        varo::ErrHandle::setTipWindow(&tips);
        varo::global().openid = "demo";
    }
    ~BrokenStartTable() override {
        varo::ErrHandle::setTipWindow(nullptr);
        varo::gametop().ShutDown();
        server->stop();
        http->stop();
    }

    ::testing::AssertionResult stepUntil(const std::function<bool()>& done) {
        return testsupport::stepWithNetworkUntil(done, 10, std::chrono::milliseconds(10),
                                                 [this] { clock.stepFrames(1); });
    }
    void startOnDefaultServer() {
        testsupport::startOnDefaultServer([this](const std::function<bool()>& done) { return stepUntil(done); });
    }
    size_t tipsWithKey(const std::string& key) const {
        size_t n = 0;
        for (const auto& t : tips.tips) n += t.textKey == key;
        return n;
    }

    // Set up before anything reads a table.
    ResourcesWithTable resources{"L_StoreHouse.json", "[{\"Index\": 1, "};
    logintest::FreshSettings settings;
    plat::ManualClock clock;
    plat::LogCapture log;
    logintest::FakeLoginViews views;
    logintest::RecordingTips tips;
    std::unique_ptr<testserver::TestServer> server;
    std::unique_ptr<testserver::HttpTestServer> http;
};

TEST_F(BrokenStartTable, TheLoginEndsWithTheLocalDataMessageAndNoLoop) {
    const auto& table = varo::config::loadTable("L_StoreHouse");
    ASSERT_FALSE(table.ok()) << "the table was read before the test could replace it";

    startOnDefaultServer();
    ASSERT_TRUE(stepUntil([&] { return tipsWithKey("tip_error_local_data") > 0; }));
    const auto& tip = tips.tips.back();
    EXPECT_NE(tip.content.find("L_StoreHouse"), std::string::npos) << tip.content;
    EXPECT_EQ(tip.content, varo::i18nText("tip_error_local_data", {{"table", "L_StoreHouse"}}));
    EXPECT_TRUE(log.contains("GameTop: the data table L_StoreHouse does not load"));
    EXPECT_EQ(varo::gametop().state(), varo::GameTop::State::idle);
    EXPECT_EQ(varo::gametop().failedLoginRuns(), 1);
    EXPECT_EQ(varo::global().gameStatus, Status::EnterLogin);
    EXPECT_GE(views.loadingStopped, 1);
    // The connection is closed, and no store-house page was asked for.
    ASSERT_TRUE(stepUntil([&] { return server->openConnections() == 0; }));
    for (const auto& c : server->received())
        EXPECT_NE(static_cast<int>(c.cmd), varo::globalcmd::CMD_STORE_HOUSE) << "a store-house request went";

    // Twice the start of play's time passes: no server tip, no new login.
    const size_t accepted = server->acceptedConnections();
    clock.advance(2 * varo::GameTop::kStartOfPlaySeconds);
    EXPECT_EQ(tipsWithKey("tip_error_login_server_fail"), 0u);
    EXPECT_EQ(tips.tips.size(), 1u);
    EXPECT_EQ(server->acceptedConnections(), accepted);
    EXPECT_EQ(log.count("Login login start"), 1u);
}

// A screen that reads the broken table is switched off; one that does not
// opens as before.
TEST_F(BrokenStartTable, AScreenThatReadsTheTableDoesNotOpen) {
    varo::ScreenRegistry registry;
    int made = 0;
    auto factory = [&](const plat::Record&) {
        ++made;
        return plat::Node::create();
    };
    registry.add({"StoreHouseScreen", varo::ScreenKind::Screen, factory, varo::ScreenOptions().needs("L_StoreHouse")});
    registry.add({"TroopScreen", varo::ScreenKind::Screen, factory, varo::ScreenOptions().needs("L_Troops")});
    registry.setHost(
        [](const varo::ScreenEntry&, const std::shared_ptr<plat::Node>&, const plat::Record&) { return true; });

    EXPECT_FALSE(registry.open(VARO_SCREEN("StoreHouseScreen")));
    EXPECT_EQ(made, 0);
    ASSERT_EQ(tipsWithKey("tip_error_screen_data"), 1u);
    EXPECT_EQ(tips.tips.back().content, varo::i18nText("tip_error_screen_data"));
    EXPECT_TRUE(
        log.contains("ScreenRegistry: \"StoreHouseScreen\" is switched off: its data (L_StoreHouse) does not load"));

    EXPECT_TRUE(registry.open(VARO_SCREEN("TroopScreen")));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(tips.tips.size(), 1u);
}

}  // namespace
