/*
 * Runs the launcher from its entry point against the fixture's local update server and follows it
 * until the game takes over. The frame is 768 by 1024 because launcher and game scale that size
 * differently, so the visible size tells which of the two is in charge. The Director is shared, so
 * it is reset before and after each test.
 */
#include "app/scenes/launcher/GameMain.h"

#include "app/launcher/ErrorReport.h"
#include "app/launcher/UpdateFixture.h"
#include "app/scenes/launcher/LauncherScene.h"
#include "platform/engine/Director.h"

namespace {

class GameMainTest : public update_test::UpdateFixture {
protected:
    void SetUp() override {
        UpdateFixture::SetUp();
        plat::Director::shared().reset();
        plat::Director::shared().setFrameSize({768, 1024});
    }
    void TearDown() override {
        // The launcher goes first, while the Director and the test server are still up; the base
        // class stops the server last.
        varo::launcher::shutDownLauncher();
        plat::Director::shared().reset();
        UpdateFixture::TearDown();
    }
    varo::LauncherScene* running() {
        return dynamic_cast<varo::LauncherScene*>(plat::Director::shared().getRunningScene());
    }
};

TEST_F(GameMainTest, TheUpdateSceneComesFirstAndHandsOverToTheGame) {
    int entered = 0;
    varo::launcher::runGameMain([&] { ++entered; });
    ASSERT_TRUE(running()) << "the update scene is the running scene";
    EXPECT_TRUE(varo::launcher::inLauncherPhase());
    EXPECT_EQ(plat::Director::shared().getVisibleSize().width, 768) << "the launcher's tablet design";
    EXPECT_EQ(varo::Launcher::current().cx, 384);

    // Back from the background while the launcher runs: it starts over.
    auto* first = running();
    plat::Director::shared().applicationWillEnterForeground();
    clock_.stepFrames(1);
    ASSERT_TRUE(running());
    // From here on first serves only as an address to compare with; the scene behind it may be
    // gone.
    EXPECT_NE(running(), first);

    ASSERT_TRUE(stepUntil([&] { return entered > 0; }));
    EXPECT_EQ(entered, 1);
    EXPECT_FALSE(varo::launcher::inLauncherPhase());
    EXPECT_EQ(plat::Director::shared().getVisibleSize().width, 640) << "the game's letterboxed design";
    EXPECT_EQ(plat::Director::shared().getVisibleSize().height, 960);
    EXPECT_EQ(countOf("checkVersion.php"), 1u) << "the first scene's check never went out";

    // From now on the game handles the foreground itself.
    plat::Director::shared().applicationWillEnterForeground();
    // A whole second gives a wrongly restarted launcher time to show up in the count.
    clock_.advance(1);
    EXPECT_EQ(entered, 1);
}

}  // namespace
