#include "app/support/MainSceneJourney.h"

#include "app/Mgr.h"
#include "app/controllers/AppScenes.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/screen/BackKey.h"
#include "app/kit/window/WindowBase.h"
#include "app/models/DataLoadMgr.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/scenes/MainLayer.h"
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/ScreenHost.h"
#include "app/views/main/startup/StartupChain.h"
#include "platform/engine/Director.h"

namespace testutil {

namespace {
constexpr double kJourneyStep = 0.05;
}

MainSceneJourney::MainSceneJourney() {
    useShippedTexts();
    varo::app::resetScenesForTests();
    varo::installSceneBuilders({[] {}, [] {}});
    varo::BackKey::attachTo(kit.scene());
    varo::installScreenHost();
    varo::ScreenRegistry::global().clearOpened();
}

MainSceneJourney::~MainSceneJourney() {
    varo::StartupChain::holdPopUps(false);
    varo::ScreenRegistry::global().setHost({});
    varo::ScreenRegistry::global().clearOpened();
    kit.scene().removeAllChildren();
    varo::app::resetScenesForTests();
}

void MainSceneJourney::enterMainScene(bool holdPopUps) {
    loadDemoCity();
    varo::mgr<varo::PlayerMgr>().SetPayerid(5001);
    // The start of play's six first requests (the buffs among them).
    auto& loading = varo::mgr<varo::DataLoadMgr>();
    loading.ItemCenterCallBack();
    ASSERT_TRUE(settleUntil([&] { return loading.isDataLoadReady(); }));
    varo::StartupChain::holdPopUps(holdPopUps);
    // As the login screen does: the staged requests, then the scene.
    varo::functionCommon::RequestMainSceneData();
    ASSERT_TRUE(settleUntil([] { return varo::mgr<varo::PlayerMgr>().IsDailyLoginDataBack(); }));
    varo::app::enterScene("MainScene");
    kit.stepFrames(1);
    settle(2.2);
    ASSERT_NE(varo::gMainLayer(), nullptr);
}

void MainSceneJourney::settle(double seconds) {
    for (double t = 0; t < seconds; t += kJourneyStep) {
        ASSERT_TRUE(handleRepliesSoFar());
        kit.advance(kJourneyStep);
    }
    ASSERT_TRUE(handleRepliesSoFar());
}

bool MainSceneJourney::settleUntil(const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds; t += kJourneyStep) {
        if (done()) return true;
        if (!handleRepliesSoFar()) return false;
        if (done()) return true;
        kit.advance(kJourneyStep);
    }
    return done();
}

varo::MainLayer& MainSceneJourney::mainLayer() const { return *varo::gMainLayer(); }

varo::UINavigationController* MainSceneJourney::stack() const { return varo::gNavigationController().get(); }

std::string MainSceneJourney::topScreen() const {
    auto* nav = stack();
    if (!nav || nav->viewControllers().empty() || !nav->getParent()) return "";
    auto* top = nav->topViewController();
    return top ? top->getName() : "";
}

void MainSceneJourney::back() {
    kit.backKey();
    kit.advance(0.3);
}

void MainSceneJourney::closeTips() {
    auto shownTip = [] {
        auto* scene = plat::Director::shared().getRunningScene();
        if (!scene) return false;
        for (const auto& child : scene->getChildren())
            if (dynamic_cast<varo::WindowBase*>(child.get()) && child->isVisible()) return true;
        return false;
    };
    for (int i = 0; i < 5 && shownTip(); ++i) back();
}

void MainSceneJourney::tapNode(plat::Node* node) {
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(kit.tapAt(plat::testkit::ScreenKit::centreOf(*node)));
    kit.advance(0.3);
}

}  // namespace testutil
