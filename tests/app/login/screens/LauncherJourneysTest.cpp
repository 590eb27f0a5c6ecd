// The client's first scene as a player sees it, against the demo servers over
// loopback: the update scene checks the client's version (nothing to
// download for the demo account) and hands over to the login scene, whose
// start, tapped where a finger would, leads to the main scene.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/login/screens/LoginScreensFixture.h"
#include "app/support/MainSceneJourney.h"

namespace {

class LauncherJourneys : public loginscreens::LoginScreensTest {
protected:
    ~LauncherJourneys() override { testutil::recordJourneyReach(reached_); }
    // Waits until `scene` runs, saying after what it was expected.
    ::testing::AssertionResult sceneAfter(const std::string& scene, const std::string& after) {
        if (stepUntil([&] { return runningScene() == scene; })) {
            reached_.insert(scene);
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "after " << after << ": the running scene is " << runningScene() << ", expected " << scene;
    }
    std::set<std::string> reached_;
};

TEST_F(LauncherJourneys, TheUpdateSceneHandsOverToTheLoginAndItsStartToTheCity) {
    startAtTheLauncher();
    ASSERT_EQ(runningScene(), "LauncherScene") << "the update scene is the first";
    reached_.insert("LauncherScene");
    EXPECT_FALSE(kit.text("lab_status").empty()) << "it says what it does";
    ASSERT_TRUE(sceneAfter("LoginScene", "the version check"));
    ASSERT_TRUE(stepUntil([&] { return kit.find("btn_enter_game") != nullptr; })) << "the server list's answer";
    plat::Node* start = kit.find("btn_enter_game");
    ASSERT_EQ(testutil::coveredTapFault(*start), "");
    ASSERT_TRUE(kit.tapAt(testutil::touchPointOf(*start).value_or(plat::testkit::ScreenKit::centreOf(*start))));
    ASSERT_TRUE(sceneAfter("MainScene", "start"));
}

}  // namespace
