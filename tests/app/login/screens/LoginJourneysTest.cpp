// The client's start as a player starts it, against the demo servers over
// loopback: the login scene, the server list opened from the recommended
// server and a server picked, the start under the loading indicator up to
// the main scene, and the way back in after a time away with the
// connection lost (the foreground scene); an account of three roles picks
// one in the role window. Each tap lands where a finger would.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/constant/global.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/overlays/LoadingIndicatorLayer.h"
#include "app/login/screens/LoginScreensFixture.h"
#include "app/models/general/GameTop.h"
#include "app/scenes/VaroApp.h"
#include "app/support/MainSceneJourney.h"
#include "platform/ui/Find.h"

namespace {

class LoginJourneys : public loginscreens::LoginScreensTest {
protected:
    ~LoginJourneys() override { testutil::recordJourneyReach(reached_); }
    // A tap where a finger reaches the node; fails naming what covers it.
    void tap(plat::Node* node, const std::string& what) {
        ASSERT_NE(node, nullptr) << "nothing to tap for " << what;
        ASSERT_EQ(testutil::coveredTapFault(*node), "") << what;
        ASSERT_TRUE(kit.tapAt(testutil::touchPointOf(*node).value_or(plat::testkit::ScreenKit::centreOf(*node))))
            << what;
        kit.advance(0.3);
    }
    // Waits until the named scene runs, and notes it reached.
    void reachScene(const std::string& scene, const std::string& after) {
        ASSERT_TRUE(stepUntil([&] { return runningScene() == scene; }))
            << "after " << after << ": the running scene is " << runningScene() << ", expected " << scene;
        reached_.insert(scene);
    }
    // Waits until the named widget shows, and notes it reached when it is a
    // registered name.
    plat::Node* reach(const std::string& name, const std::string& after) {
        if (!stepUntil([&] { return kit.find(name) != nullptr; })) {
            ADD_FAILURE() << "after " << after << ": no " << name << " on " << runningScene();
            return nullptr;
        }
        if (varo::ScreenRegistry::global().find(name)) reached_.insert(name);
        return kit.find(name);
    }
    std::set<std::string> reached_;
};

TEST_F(LoginJourneys, TheServerListThenTheStartAndBackInAfterATimeAway) {
    start();
    reachScene("LoginScene", "the start");
    ASSERT_NE(reach("EnterGameView", "the server list's answer"), nullptr);
    tap(kit.find("btn_server_recommend"), "the recommended server");
    plat::Node* list = reach("SelectServerWindow", "the recommended server");
    ASSERT_NE(list, nullptr);
    plat::Node* row = kit.find("server_1");
    ASSERT_NE(row, nullptr);
    tap(plat::ui::find<plat::Node>(*row, "btn_server"), "Kingdom 1's row");
    ASSERT_TRUE(stepUntil([&] { return kit.find("SelectServerWindow") == nullptr; })) << "the list closes on a pick";
    EXPECT_EQ(text("lab_server_recommend"), "Kingdom 1");
    // Back to the demo's own kingdom, where the role is.
    tap(kit.find("btn_server_recommend"), "the picked server");
    ASSERT_NE(reach("SelectServerWindow", "the picked server"), nullptr);
    tap(plat::ui::find<plat::Node>(kit.get("server_2"), "btn_server"), "Kingdom 2's row");
    ASSERT_TRUE(stepUntil([&] { return kit.find("SelectServerWindow") == nullptr; }));

    tap(kit.find("btn_enter_game"), "start");
    ASSERT_TRUE(varo::LoadingIndicatorLayer::isShown()) << "the start runs under the loading indicator";
    reached_.insert("LoadingIndicatorLayer");
    reachScene("MainScene", "start");
    EXPECT_FALSE(varo::LoadingIndicatorLayer::isShown());

    // Away with the app while the connection died: no frame runs meanwhile,
    // so only the socket knows. On the way back the game logs in again
    // behind the foreground scene and comes home.
    ASSERT_TRUE(connectionLostWhileAway());
    varo::enterForegroundHook();
    reachScene("EnterForegroundScene", "the return to the game");
    reachScene("MainScene", "the login again");
    EXPECT_TRUE(varo::gametop().CheckLNState());
}

TEST_F(LoginJourneys, AnAccountOfThreeRolesPicksOneInTheRoleWindow) {
    platform("trio", false);
    start();
    reachScene("LoginScene", "the start");
    ASSERT_NE(reach("EnterGameView", "the server list's answer"), nullptr);
    tap(kit.find("btn_enter_game"), "start");
    ASSERT_NE(reach("role_3", "start"), nullptr);
    reached_.insert("SelectAccountWindow");
    tap(plat::ui::find<plat::Node>(kit.get("role_2"), "btn_server"), "the second role");
    reachScene("MainScene", "the second role");
    EXPECT_EQ(varo::global().playerid, 5002);
}

}  // namespace
