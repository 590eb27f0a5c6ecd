// The login screen, the enter-game view and the server list against the
// local test server: the way to the main scene, the start by itself, the
// second tap, refused logins, the server pick and the device's account
// limit.
#include <chrono>
#include <filesystem>

#include <gmock/gmock.h>

#include "TreePaths.h"
#include "app/Mgr.h"
#include "app/constant/global.h"
#include "app/constant/globalcmd.h"
#include "app/controllers/AppScenes.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/overlays/LoadingIndicatorLayer.h"
#include "app/kit/platform/sdkmodule.h"
#include "app/login/screens/LoginScreensFixture.h"
#include "app/models/general/GameTop.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/models/shop/PurchaseReceipts.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/scenes/EnterForegroundLayer.h"
#include "app/scenes/VaroApp.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Dump.h"
#include "app/views/login/EnterGameView.h"
#include "app/views/login/LoginLayer.h"
#include "app/views/login/SelectServerWindow.h"
#include "app/views/login/TotalController.h"
#include "platform/bridge/AnalyticsBridge.h"
#include "platform/bridge/StoreBridge.h"
#include "platform/net/LNetCenter.h"
#include "platform/render/Offscreen.h"
#include "platform/store/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Find.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace loginscreens {
namespace {

using varo::i18nText;
using Status = varo::Global::gameStatusEnum;

varo::EnterGameView* enterGameView(const plat::testkit::ScreenKit& kit) {
    return dynamic_cast<varo::EnterGameView*>(kit.find("EnterGameView"));
}

// The login layer's own start caption is hidden under the view's.
std::string startCaption(const plat::testkit::ScreenKit& kit) {
    auto* view = enterGameView(kit);
    auto* caption = view ? plat::ui::find<plat::ui::Text>(*view, "lab_enter") : nullptr;
    return caption ? caption->getString() : std::string("(none)");
}

TEST_F(LoginScreensTest, ThePlayerStartsTheDefaultServerAndReachesTheMainScene) {
    start();
    EXPECT_TRUE(kit.find("band_request_server_list"));
    ASSERT_TRUE(stepUntil([&] { return enterGameView(kit) != nullptr; }));
    EXPECT_FALSE(kit.find("band_request_server_list"));
    EXPECT_FALSE(kit.isShown("img_icon"));
    // Nobody logs in before the tap: the account is no guest.
    kit.advance(0.5);
    EXPECT_EQ(varo::gametop().state(), varo::GameTop::State::idle);
    // The recommended server: the first one that is new by default.
    EXPECT_EQ(text("lab_server_recommend"), "Kingdom 2");
    EXPECT_EQ(startCaption(kit), i18nText("start_game"));

    ASSERT_TRUE(kit.tap("btn_enter_game"));
    EXPECT_TRUE(varo::LoadingIndicatorLayer::isShown());
    EXPECT_EQ(varo::mgr<varo::ServerMgr>().GetCurrentServerID(), 2);
    // A second tap while the start runs starts nothing more.
    kit.tap("btn_enter_game");
    EXPECT_EQ(enterGameView(kit)->starts(), 1);
    EXPECT_EQ(log.count("Login login start"), 1u);

    ASSERT_TRUE(stepUntil([&] { return runningScene() == "MainScene"; }));
    EXPECT_EQ(varo::global().gameStatus, Status::Home);
    EXPECT_FALSE(varo::LoadingIndicatorLayer::isShown());
    EXPECT_EQ(log.count("app:enterScene MainScene"), 1u);
}

// A wait of the login fixtures that runs out says what it found: the
// connection, the running scene and its texts, not a bare "false".
TEST_F(LoginScreensTest, AWaitThatRunsOutSaysWhatTheClientShows) {
    start();
    ASSERT_TRUE(stepUntil([&] { return enterGameView(kit) != nullptr; }));
    const auto waited = stepUntil([] { return false; }, 0.2);
    ASSERT_FALSE(waited);
    const std::string said = waited.message();
    EXPECT_THAT(said, testing::HasSubstr("not there after 0.2 s"));
    EXPECT_THAT(said, testing::HasSubstr("the connection is "));
    EXPECT_THAT(said, testing::HasSubstr("the scene LoginScene shows the texts ["));
    EXPECT_THAT(said, testing::HasSubstr("Kingdom 2"));
}

TEST_F(LoginScreensTest, AGuestIsStartedOnTheDefaultServerWithoutATap) {
    platform("guest-7", true);
    start();
    ASSERT_TRUE(stepUntil([&] { return runningScene() == "MainScene"; }));
    ASSERT_TRUE(varo::global().openid.has_value());
    EXPECT_EQ(*varo::global().openid, "guest-7");
}

TEST_F(LoginScreensTest, ARefusedLoginStopsTheLoadingScreenShowsItsTipAndLetsThePlayerStartAgain) {
    platform("demo", false, "not-the-proof");
    start();
    ASSERT_TRUE(stepUntil([&] { return enterGameView(kit) != nullptr; }));
    ASSERT_TRUE(kit.tap("btn_enter_game"));
    ASSERT_TRUE(stepUntil([&] { return !tips.tips.empty(); }));
    EXPECT_FALSE(varo::LoadingIndicatorLayer::isShown());
    EXPECT_EQ(runningScene(), "LoginScene");
    ASSERT_TRUE(stepUntil([&] { return varo::gametop().state() == varo::GameTop::State::idle; }));
    // The texture load of the first start ends.
    ASSERT_TRUE(stepUntil([] { return !varo::mgr<varo::ResLoadMgr>().isLoading(); }));
    ASSERT_TRUE(kit.tap("btn_enter_game"));
    EXPECT_EQ(enterGameView(kit)->starts(), 2);
}

TEST_F(LoginScreensTest, TheServerListPicksAServerUnderRepairWhichTheServerRefuses) {
    start();
    ASSERT_TRUE(stepUntil([&] { return enterGameView(kit) != nullptr; }));
    ASSERT_TRUE(kit.tap("btn_server_recommend"));
    auto& window = kit.get("SelectServerWindow");
    EXPECT_EQ(window.getLocalZOrder(), varo::EnterGameView::kServerWindowZOrder);
    EXPECT_EQ(text("lab_selected_explain"), i18nText("server_recommend"));
    EXPECT_TRUE(kit.find("legend"));
    // The rows in the list's order: new by default, normal, under repair.
    auto& list = kit.as<plat::ui::ListView>("server_list");
    std::vector<std::string> rows;
    for (auto& item : list.getItems()) rows.push_back(item->getName());
    EXPECT_EQ(rows, (std::vector<std::string>{"server_2", "server_1", "server_3"}));
    EXPECT_EQ(plat::ui::find<plat::ui::Text>(kit.get("server_default"), "lab_server_name")->getString(), "Kingdom 2");

    auto* repairRow = plat::ui::find<plat::ui::Button>(kit.get("server_3"), "btn_server");
    ASSERT_TRUE(repairRow);
    ASSERT_TRUE(kit.tapAt(plat::testkit::ScreenKit::centreOf(*repairRow)));
    EXPECT_FALSE(kit.find("SelectServerWindow"));
    EXPECT_EQ(text("lab_server_recommend"), "Kingdom 3");
    EXPECT_EQ(startCaption(kit), i18nText("maintain_str"));
    // A new list keeps the pick while it is listed.
    varo::mgr<varo::ServerMgr>().dispatchEvent(varo::ServerMgr::ServerListSuccess{});
    EXPECT_EQ(enterGameView(kit)->selectedServer()->ID, 3);

    // Whether a server under repair lets the player in is the server's call.
    ASSERT_TRUE(kit.tap("btn_enter_game"));
    EXPECT_EQ(enterGameView(kit)->starts(), 1);
    ASSERT_TRUE(stepUntil([&] { return !tips.tips.empty(); }));
    EXPECT_FALSE(varo::LoadingIndicatorLayer::isShown());
    EXPECT_EQ(runningScene(), "LoginScene");
}

TEST_F(LoginScreensTest, TheLastLoginServerIsTheDefaultAndTheTopRowSaysSo) {
    editServerList([](plat::Record& list) {
        for (auto& server : list)
            if (server["ID"] == 1) server["LoginHistory"] = 2;
    });
    start();
    ASSERT_TRUE(stepUntil([&] { return enterGameView(kit) != nullptr; }));
    EXPECT_EQ(text("lab_server_recommend"), "Kingdom 1");
    ASSERT_TRUE(kit.tap("btn_server_recommend"));
    EXPECT_EQ(text("lab_selected_explain"), i18nText("server_history"));
    EXPECT_EQ(plat::ui::find<plat::ui::Text>(kit.get("server_default"), "lab_server_name")->getString(), "Kingdom 1");
}

TEST_F(LoginScreensTest, AFullServerRefusesTheLoginWithItsTipAndTheViewCanStartAgain) {
    auto& rules = scenario["rules"];
    plat::Record full = rules[0];
    full["when"] = {{"record.thissvrzoneid", 2}};
    full["send"][0]["record"]["errorcode"] = 3;
    rules.insert(rules.begin(), full);
    start();
    ASSERT_TRUE(stepUntil([&] { return enterGameView(kit) != nullptr; }));
    ASSERT_TRUE(kit.tap("btn_enter_game"));
    ASSERT_TRUE(stepUntil([&] { return !tips.tips.empty(); }));
    EXPECT_TRUE(showsTip(tips, i18nText("tip_server_limit")));
    EXPECT_FALSE(varo::LoadingIndicatorLayer::isShown());
    EXPECT_EQ(runningScene(), "LoginScene");
    ASSERT_TRUE(stepUntil([] {
        return varo::gametop().state() == varo::GameTop::State::idle && !varo::mgr<varo::ResLoadMgr>().isLoading();
    }));
    ASSERT_TRUE(kit.tap("btn_enter_game"));
    EXPECT_EQ(enterGameView(kit)->starts(), 2);
}

TEST_F(LoginScreensTest, ASixthAccountOnTheDeviceIsRefusedAndTheStartButtonShows) {
    auto& settings = plat::Settings::shared();
    for (int i = 1; i <= 5; ++i) ASSERT_TRUE(varo::sdkmodule::checkMaxLoginAccount("acc" + std::to_string(i)));
    EXPECT_EQ(settings.getString(varo::sdkmodule::kDefaultOpenIdKey), "acc1");
    EXPECT_EQ(settings.getInteger(varo::sdkmodule::kMaxLoginCountKey), 5);
    EXPECT_TRUE(varo::sdkmodule::checkMaxLoginAccount("acc3"));  // recorded ones stay welcome
    EXPECT_EQ(settings.getInteger(varo::sdkmodule::kMaxLoginCountKey), 5);

    platform("acc6", false);
    start();
    auto& logo = kit.get("img_icon");
    const float hidden = logo.getPosition().y;
    // The start panel waits hidden past the edge until it slides in.
    EXPECT_FALSE(kit.isShown("panel_enter_game"));
    ASSERT_TRUE(stepUntil([&] { return !tips.tips.empty(); }));
    EXPECT_TRUE(showsTip(tips, i18nText("limit_openid_title")));
    // Its button and a tap outside it log the refused account out.
    EXPECT_TRUE(tips.tips.back().closeWithOk);
    EXPECT_TRUE(tips.tips.back().callback);
    EXPECT_EQ(settings.getString("GUEST_OPENIDacc6"), "acc6");
    EXPECT_FALSE(varo::global().openid.has_value());
    kit.advance(0.3);
    EXPECT_FLOAT_EQ(logo.getPosition().y, hidden - varo::LoginLayer::kLogoRise);
    EXPECT_TRUE(kit.isShown("panel_enter_game"));
    EXPECT_FALSE(enterGameView(kit));
}

TEST_F(LoginScreensTest, AnAccountWithThreeRolesPicksOneInTheRoleWindow) {
    platform("trio", false);
    start();
    ASSERT_TRUE(stepUntil([&] { return enterGameView(kit) != nullptr; }));
    ASSERT_TRUE(kit.tap("btn_enter_game"));
    ASSERT_TRUE(stepUntil([&] { return kit.find("role_3") != nullptr; }));
    EXPECT_TRUE(kit.find("role_default"));
    auto* second = plat::ui::find<plat::ui::Button>(kit.get("role_2"), "btn_server");
    ASSERT_TRUE(second);
    ASSERT_TRUE(kit.tapAt(plat::testkit::ScreenKit::centreOf(*second)));
    ASSERT_TRUE(stepUntil([&] { return runningScene() == "MainScene"; }));
    EXPECT_EQ(varo::global().playerid, 5002);
}

class EventRecorder : public plat::bridge::AnalyticsSink {
public:
    void event(const std::string& id, const std::string&) override { events.push_back(id); }
    void purchase(int64_t package, int64_t price, const std::string& currency) override {
        purchases.push_back(std::to_string(package) + " " + std::to_string(price) + " " + currency);
    }
    void loyaltyAction(const std::string&) override {}
    void adPlacement(int) override {}
    std::vector<std::string> events;
    std::vector<std::string> purchases;
};

TEST_F(LoginScreensTest, AStorePurchaseIsReportedOnlyOnceThePurchaseServerCreditedIt) {
    auto recorder = std::make_shared<EventRecorder>();
    auto sink = plat::bridge::addAnalyticsSink(recorder);
    platform("guest-3", true);
    start();
    ASSERT_TRUE(stepUntil([&] { return runningScene() == "MainScene"; }));
    plat::Settings::shared().setString(varo::PurchaseReceipts::kPayHostKey, http->hostAndPort());
    recorder->events.clear();
    plat::bridge::store().purchase("com.vandrel.gold.300", 123103, 499);
    kit.stepFrames(1);
    // Stored before its post can end, and not yet reported.
    EXPECT_EQ(varo::sdkmodule::purchaseReceipts().pending().size(), 1u);
    EXPECT_TRUE(recorder->purchases.empty());
    ASSERT_TRUE(stepUntil([&] { return !recorder->purchases.empty(); }));
    EXPECT_EQ(recorder->purchases, std::vector<std::string>{"123103 499 USD"});
    EXPECT_EQ(recorder->events, std::vector<std::string>{"FirstPaySuccess"});
    EXPECT_TRUE(varo::sdkmodule::purchaseReceipts().pending().empty());
}

TEST_F(LoginScreensTest, ABrandNewUserReportsEveryLoginStageOnceThenOnlyTheDailyEvents) {
    auto recorder = std::make_shared<EventRecorder>();
    auto sink = plat::bridge::addAnalyticsSink(recorder);
    platform("guest-9", true);
    start();
    ASSERT_TRUE(stepUntil([&] { return runningScene() == "MainScene"; }));
    std::vector<std::string> stages;
    for (auto& e : recorder->events)
        if (e.find("serverlist") == std::string::npos) stages.push_back(e);
    // The start goes to the game top before the start is reported.
    EXPECT_EQ(stages, (std::vector<std::string>{"Register_SDK", "LoginGatewayCheckBefore", "AfterLogin",
                                                "LoginGatewayCheckFinish", "GateWayCheck", "everydaylogin",
                                                "GatewayCheckFinish", "LoginCompletion", "DailyLogin"}));

    // The platform logs out and in again: the daily events only.
    recorder->events.clear();
    varo::sdkmodule::sdkLogoutCallBack();
    ASSERT_TRUE(stepUntil([&] { return runningScene() == "LoginScene"; }));
    ASSERT_TRUE(stepUntil([&] { return enterGameView(kit) != nullptr; }));
    // After a logout the view waits for the player.
    ASSERT_TRUE(kit.tap("btn_enter_game"));
    ASSERT_TRUE(stepUntil([&] { return runningScene() == "MainScene"; }));
    stages.clear();
    for (auto& e : recorder->events)
        if (e.find("serverlist") == std::string::npos) stages.push_back(e);
    EXPECT_EQ(stages, (std::vector<std::string>{"everydaylogin", "DailyLogin"}));
}

TEST_F(LoginScreensTest, BackFromTheBackgroundWithADeadSocketTheGameLogsInAgainAndComesHome) {
    platform("guest-5", true);
    start();
    ASSERT_TRUE(stepUntil([&] { return runningScene() == "MainScene"; }));
    ASSERT_TRUE(connectionLostWhileAway());
    varo::enterForegroundHook();
    EXPECT_EQ(varo::global().gameStatus, Status::EnterForeground);
    ASSERT_TRUE(stepUntil([&] { return runningScene() == "EnterForegroundScene"; }));
    EXPECT_FALSE(varo::global().btnStatus);
    ASSERT_TRUE(stepUntil([&] { return runningScene() == "MainScene"; }));
    EXPECT_EQ(varo::global().gameStatus, Status::Home);
    EXPECT_TRUE(varo::global().btnStatus);
    EXPECT_TRUE(varo::gametop().CheckLNState());
}

// The foreground scene takes no taps: a login it started that the server
// refuses goes back to the login scene once its time is up.
TEST_F(LoginScreensTest, ARefusedLoginOfTheForegroundSceneReturnsToTheLoginSceneAfterItsTime) {
    platform("demo", false, "not-the-proof");
    start();
    ASSERT_TRUE(stepUntil([&] { return enterGameView(kit) != nullptr; }));
    ASSERT_TRUE(kit.tap("btn_enter_game"));
    ASSERT_TRUE(stepUntil([&] { return !tips.tips.empty(); }));
    tips.tips.clear();

    const double enteredAt = kit.clock().now();
    varo::app::enterScene("EnterForegroundScene");
    kit.stepFrames(1);
    EXPECT_FALSE(varo::global().btnStatus);
    ASSERT_TRUE(stepUntil([&] { return !tips.tips.empty(); }));  // refused again
    EXPECT_EQ(runningScene(), "EnterForegroundScene");
    // The give-up is the scene's own timer: the clock is moved on to just
    // before it here, as waiting on the network would take its time in wall
    // time.
    const double giveUpAt = enteredAt + varo::EnterForegroundLayer::kLoginTimeout;
    kit.advance(giveUpAt - 0.5 - kit.clock().now());
    EXPECT_EQ(runningScene(), "EnterForegroundScene") << "not before its time";
    ASSERT_TRUE(stepUntil([&] { return runningScene() == "LoginScene"; }));
    EXPECT_GE(kit.clock().now(), giveUpAt - 1.0 / 60);
    EXPECT_TRUE(varo::global().btnStatus);
    EXPECT_FALSE(varo::LoadingIndicatorLayer::isShown());
}

// Pictures of the login screen, the server list and the role window, in the
// build folder's screenshots/ (for a look; the test checks they were drawn).
TEST_F(LoginScreensTest, PicturesOfTheLoginScreenTheServerListAndTheRoleWindow) {
    const std::string folder = std::string(VARO_BINARY_DIR) + "/screenshots";
    std::filesystem::create_directories(folder);
    auto shoot = [&](const std::string& name) {
        const std::string file = folder + "/" + name + ".png";
        EXPECT_TRUE(plat::render::saveScreenshot(file)) << file;
        EXPECT_GT(std::filesystem::file_size(file), 0u) << file;
    };
    platform("trio", false);
    start();
    ASSERT_TRUE(stepUntil([&] { return enterGameView(kit) != nullptr; }));
    kit.advance(0.5);  // the slide-in ends
    shoot("login_screen");
    ASSERT_TRUE(kit.tap("btn_server_recommend"));
    kit.stepFrames(1);
    shoot("login_server_list");
    auto* normal = plat::ui::find<plat::ui::Button>(kit.get("server_1"), "btn_server");
    ASSERT_TRUE(normal);
    ASSERT_TRUE(kit.tapAt(plat::testkit::ScreenKit::centreOf(*normal)));
    ASSERT_TRUE(kit.tap("btn_enter_game"));
    ASSERT_TRUE(stepUntil([&] { return kit.find("role_3") != nullptr; }));
    kit.stepFrames(1);
    shoot("login_role_window");
}

TEST_F(LoginScreensTest, TheDeveloperLoginGoesNowhereWithoutItsSettingsAndKeepsTheLastName) {
    start();
    auto node = varo::TotalController::create();
    plat::Director::shared().getRunningScene()->addChild(node, 10);
    EXPECT_EQ(kit.text("edit_username"), varo::TotalController::kDefaultUser);
    // The player clears the box and types a name, then clears it again.
    ASSERT_TRUE(kit.tap("edit_username"));
    auto& keyboard = kit.keyboard();
    for (size_t i = 0; i < std::string(varo::TotalController::kDefaultUser).size(); ++i) keyboard.backspace();
    keyboard.type("tester");
    EXPECT_EQ(varo::TotalController::userName(), "tester");
    // Every change that leaves a name is kept; the emptied box keeps the last.
    for (int i = 0; i < 6; ++i) keyboard.backspace();
    EXPECT_EQ(kit.text("edit_username"), "");
    EXPECT_EQ(varo::TotalController::userName(), "t");
    // Neither the test server nor the proof is set outside a developer build.
    EXPECT_FALSE(node->startLogin());
    EXPECT_EQ(varo::gametop().state(), varo::GameTop::State::idle);
    EXPECT_EQ(kit.text("lab_state"), "No test server in this build");
    // The test button shows once the game has started, beside the login one.
    EXPECT_FALSE(kit.isShown("btn_start_test"));
    varo::gametop().dispatchEvent(varo::GameTop::GameStart{5001, false});
    EXPECT_EQ(kit.text("lab_state"), "Game Ready! PID:5001");
    EXPECT_TRUE(kit.isShown("btn_start_test"));
    EXPECT_TRUE(kit.isShown("btn_start_login"));
    // Without a city, the test button's training sends nothing.
    EXPECT_TRUE(node->startTest());
}

TEST_F(LoginScreensTest, OnlyADeveloperBuildOpensTheDeveloperLogin) {
    start();
    struct Build {
        bool developer;
        bool made;
    };
    for (const Build& b : {Build{false, false}, Build{true, true}}) {
        varo::functionCommon::setDeveloperBuild(b.developer);
        EXPECT_EQ(varo::ScreenRegistry::global().make(VARO_SCREEN("TotalController")) != nullptr, b.made)
            << b.developer;
    }
    varo::functionCommon::setDeveloperBuild(false);
}

// The developer node's test actions against the demo account: one of the
// test goods bought once the main shop is in, the test training sent.
TEST_F(LoginScreensTest, TheDeveloperNodeBuysOnceTheMainShopIsInAndItsTestButtonTrains) {
    namespace gc = varo::globalcmd;
    const auto sent = [&](uint32_t cmd, uint32_t action) {
        size_t n = 0;
        for (const auto& r : server ? server->received() : std::vector<testserver::ReceivedCommand>{})
            n += r.cmd == cmd && r.action == action;
        return n;
    };
    platform("demo", false);
    start();
    // Not in a scene: its listeners outlive the login scene.
    auto node = varo::TotalController::create();
    ASSERT_TRUE(stepUntil([&] { return kit.find("EnterGameView") != nullptr; }));
    ASSERT_TRUE(kit.tap("btn_enter_game"));
    ASSERT_TRUE(stepUntil([&] { return runningScene() == "MainScene"; }));
    ASSERT_TRUE(stepUntil([&] { return sent(gc::CMD_SHOP_MODULE, gc::CTS_REQUEST_SHOP_BUY) == 1; }));
    EXPECT_TRUE(node->startTest());
    ASSERT_TRUE(stepUntil([&] { return sent(gc::CMD_TROOP_MODULE, gc::CTS_REQUEST_TROOP_PRODUCT) == 1; }));
    EXPECT_EQ(sent(gc::CMD_SHOP_MODULE, gc::CTS_REQUEST_SHOP_BUY), 1u);
}

TEST(LoginLayerVersion, TheVersionCodeFillsExactlySevenPlaces) {
    struct Case {
        const char* code;
        const char* expected;
    };
    for (const Case& c : {Case{"123", "V(    123)1.0.3"}, Case{"1234567", "V(1234567)1.0.3"},
                          Case{"123456789", "V(1234567)1.0.3"}, Case{"", "V(       )1.0.3"}})
        EXPECT_EQ(varo::LoginLayer::versionText(c.code, "1.0.3"), c.expected) << c.code;
}

}  // namespace
}  // namespace loginscreens
