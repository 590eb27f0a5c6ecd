#include "app/constant/ViewEventEnum.h"
#include "app/kit/ViewsFixture.h"
#include "app/kit/overlays/LoadingIndicatorLayer.h"
#include "app/kit/window/ScreenTipWindow.h"
#include "app/kit/window/SimpleTipWindow.h"
#include "app/scenes/EnterForegroundLayer.h"
#include "app/scenes/GameTopScenes.h"

using namespace varo;
using views_test::ViewsTest;
using Status = Global::gameStatusEnum;

namespace {

class ScenesTest : public ViewsTest {
protected:
    bool oldSceneCleaned = false;
    // A node on the scene the test kit started with, recording its cleanup.
    void watchOldScene() {
        auto probe = plat::Node::create();
        probe->own(probe->addNodeEventListener([this](plat::NodeEvent e) {
            if (e == plat::NodeEvent::Cleanup) oldSceneCleaned = true;
        }));
        running()->addChild(probe);
    }
    size_t mainSceneSteps() const { return log.count("functionCommon:RequestMainSceneData step 0"); }
    void texturesAnnounced() { viewEvent(varo::ViewEvents::LoadMainSceneTexture{}); }
    void loadTextures() { kit.stepFrames(120); }
};

TEST_F(ScenesTest, EnteringASceneReplacesTheRunningSceneAndCleansTheOldOneUp) {
    watchOldScene();
    plat::Scene* old = running();
    app::enterScene("LoginScene");
    EXPECT_EQ(functionCommon::runningScene()->getName(), "LoginScene");
    kit.stepFrames(1);
    EXPECT_NE(running(), old);
    EXPECT_EQ(runningName(), "LoginScene");
    EXPECT_TRUE(oldSceneCleaned);
    EXPECT_TRUE(kit.find("LoginLayer"));
    EXPECT_EQ(app::runningSceneName(), "LoginScene");
}

TEST_F(ScenesTest, EachSceneSetsItsFlags) {
    global().btnStatus = false;
    enter("LoginScene");
    EXPECT_TRUE(global().btnStatus);
    enter("EnterForegroundScene");
    EXPECT_FALSE(global().btnStatus);
    enter("MainScene");
    EXPECT_TRUE(global().btnStatus);
    EXPECT_EQ(global().gameStatus, Status::Home);
    EXPECT_TRUE(kit.find("MainLayer"));
}

TEST_F(ScenesTest, AnUnknownSceneNameKeepsTheRunningScene) {
    enter("LoginScene");
    enter("NoSuchScene");
    EXPECT_EQ(runningName(), "LoginScene");
    EXPECT_TRUE(log.contains("no scene named NoSuchScene"));
}

TEST_F(ScenesTest, TheMainSceneStopsTheLoadingScreen) {
    LoadingIndicatorLayer::show();
    enter("MainScene");
    EXPECT_FALSE(LoadingIndicatorLayer::isShown());
    EXPECT_FALSE(kit.find("LoadingIndicatorLayer"));
}

// The login layer enters the main scene once both are in, in either order.
class LoginLayerOrderTest : public ScenesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LoginLayerOrderTest, DataAndTexturesInEitherOrderEnterTheMainSceneOnce) {
    enter("LoginScene");
    const int changes = app::sceneChangeCount();
    const bool dataFirst = GetParam();
    if (dataFirst)
        dataReady();
    else
        texturesAnnounced();
    EXPECT_EQ(app::sceneChangeCount(), changes);
    EXPECT_EQ(mainSceneSteps(), 0u);
    if (dataFirst)
        texturesAnnounced();
    else
        dataReady();
    EXPECT_EQ(app::sceneChangeCount(), changes + 1);
    EXPECT_EQ(mainSceneSteps(), 1u);
    kit.stepFrames(1);
    EXPECT_EQ(runningName(), "MainScene");
    // The login layer went with its scene, and its listeners with it.
    dataReady();
    texturesAnnounced();
    EXPECT_EQ(app::sceneChangeCount(), changes + 1);
}

INSTANTIATE_TEST_SUITE_P(Orders, LoginLayerOrderTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "DataFirst" : "TexturesFirst"; });

TEST_F(ScenesTest, TheMainSceneRequestsGoOutInTwelveBatchesUpToTwoPointTwoSeconds) {
    enter("LoginScene");
    dataReady();
    texturesAnnounced();
    EXPECT_EQ(log.count("functionCommon:RequestMainSceneData step"), 1u);
    EXPECT_TRUE(log.contains("step 0: ShopMgr:InitShop, AllianceBaseMgr:Init"));
    kit.advance(2.1);
    EXPECT_EQ(log.count("functionCommon:RequestMainSceneData step"), 11u);
    kit.advance(0.2);
    EXPECT_EQ(log.count("functionCommon:RequestMainSceneData step"), 12u);
    EXPECT_TRUE(log.contains("step 11: MailMgr:ReqMailList(3)"));
}

TEST_F(ScenesTest, ASceneSkippedWithinOneFrameIsCleanedUpAndHearsNothing) {
    app::enterScene("LoginScene");
    app::enterScene("EnterForegroundScene");
    kit.stepFrames(1);
    EXPECT_EQ(runningName(), "EnterForegroundScene");
    const int changes = app::sceneChangeCount();
    texturesAnnounced();
    dataReady();
    EXPECT_EQ(app::sceneChangeCount(), changes);
}

TEST_F(ScenesTest, TheForegroundSceneLogsInAgainLoadsTexturesBehindTheLoadingScreenAndEntersTheMainScene) {
    global().gameStatus = Status::EnterForeground;
    enter("EnterForegroundScene");
    EXPECT_EQ(startGames, 1);
    EXPECT_FALSE(LoadingIndicatorLayer::isShown());
    kit.advance(EnterForegroundLayer::kTextureDelay - 0.02);
    EXPECT_FALSE(LoadingIndicatorLayer::isShown());
    for (int frame = 0; frame < 5 && !LoadingIndicatorLayer::isShown(); ++frame) kit.stepFrames(1);
    ASSERT_TRUE(LoadingIndicatorLayer::isShown());
    EXPECT_EQ(kit.text("lab_title"), "Loading textures");
    kit.stepFrames(3);
    EXPECT_NE(kit.text("lab_title").find("Loading "), std::string::npos);
    EXPECT_GT(LoadingIndicatorLayer::current()->percent(), 0.f);
    loadTextures();
    EXPECT_EQ(runningName(), "EnterForegroundScene");
    dataReady();
    kit.stepFrames(1);
    EXPECT_EQ(runningName(), "MainScene");
    EXPECT_EQ(global().gameStatus, Status::Home);
    EXPECT_FALSE(LoadingIndicatorLayer::isShown());
    EXPECT_EQ(mainSceneSteps(), 1u);
}

TEST_F(ScenesTest, WithoutAGameTopTheForegroundSceneSaysSoAndStillLoads) {
    setGameTopLink({});
    enter("EnterForegroundScene");
    EXPECT_TRUE(log.contains("no game top for StartGame"));
    kit.advance(0.5);
    EXPECT_TRUE(LoadingIndicatorLayer::isShown());
}

TEST_F(ScenesTest, TheForegroundSceneWaitsForTheTexturesWhenTheDataComesFirst) {
    enter("EnterForegroundScene");
    dataReady();
    kit.stepFrames(5);
    EXPECT_EQ(runningName(), "EnterForegroundScene");
    loadTextures();
    kit.stepFrames(1);
    EXPECT_EQ(runningName(), "MainScene");
    EXPECT_EQ(mainSceneSteps(), 1u);
}

TEST_F(ScenesTest, LeavingTheForegroundSceneBeforeItsTimerStartsNoTextureLoad) {
    enter("EnterForegroundScene");
    enter("LoginScene");
    kit.advance(1);
    EXPECT_FALSE(LoadingIndicatorLayer::isShown());
    EXPECT_FALSE(gModuleMgr().mgr<ResLoadMgr>().isLoading());
}

TEST_F(ScenesTest, ATextureLoadEndingAfterTheForegroundSceneLeftEntersNothing) {
    enter("EnterForegroundScene");
    kit.advance(0.2);
    enter("LoginScene");
    const int changes = app::sceneChangeCount();
    loadTextures();
    dataReady();
    EXPECT_EQ(app::sceneChangeCount(), changes);
    EXPECT_EQ(runningName(), "LoginScene");
}

// Screens hold their listeners: after the registry (and with it the view
// event bus, the data loader and the store house) is gone, a screen's
// cleanup ends its listeners quietly.
TEST_F(ScenesTest, ScreensCleanedUpAfterTheRegistryWasResetEndTheirListenersQuietly) {
    enter("LoginScene");
    LoadingIndicatorLayer::show();
    SimpleTipParam tip;
    tip.content = "The castle burns";
    ErrHandle::tipWindow()->showSimpleTip(tip, 2049);
    kit.stepFrames(1);
    ASSERT_TRUE(kit.find("LoginLayer"));
    ASSERT_TRUE(kit.find("LoadingIndicatorLayer"));
    ASSERT_FALSE(screenTipWindow().openTips().empty());
    EXPECT_TRUE(gViewEvent().events().hasEventListener<varo::ViewEvents::Back>());

    resetModuleMgrForTests();
    running()->removeAllChildren(true);
    EXPECT_FALSE(LoadingIndicatorLayer::isShown());
}

}  // namespace
