#include "app/kit/overlays/CloudLayer.h"

#include "app/controllers/GameTopLink.h"
#include "app/kit/ViewsFixture.h"
#include "platform/engine/Armature.h"
#include "platform/ui/Button.h"

using namespace varo;
using views_test::ViewsTest;

namespace {

// The cloud armature's frame rate.
constexpr double kFrame = 1.0 / 24;

class CloudLayerTest : public ViewsTest {
protected:
    int covered = 0;
    void show() {
        CloudLayer::show([this] { ++covered; });
    }
    // The animation's frames up to the covered moment.
    void untilCovered() { kit.advance(kFrame * (CloudLayer::kCoveredFrame + 2)); }
    void untilOpened() { kit.advance(kFrame * (CloudLayer::kEndFrame + 2)); }
};

TEST_F(CloudLayerTest, ShowCoversTheSceneAtItsZOrderAndCallsBackOnceWhenCovered) {
    show();
    ASSERT_TRUE(CloudLayer::current());
    EXPECT_EQ(CloudLayer::current()->getParent(), running());
    EXPECT_EQ(CloudLayer::current()->getLocalZOrder(), CloudLayer::kZOrder);
    kit.advance(kFrame * 10);
    EXPECT_EQ(covered, 0);
    untilCovered();
    EXPECT_EQ(covered, 1);
    kit.advance(5);
    EXPECT_EQ(covered, 1);
    EXPECT_TRUE(kit.isShown("CloudLayer"));
    EXPECT_TRUE(CloudLayer::current()->isCovered());
}

TEST_F(CloudLayerTest, HideOpensTheCloudsWhichRemoveThemselves) {
    show();
    untilCovered();
    CloudLayer::hide();
    untilOpened();
    EXPECT_FALSE(CloudLayer::current());
    EXPECT_FALSE(kit.find("CloudLayer"));
}

TEST_F(CloudLayerTest, ASecondShowWhileTheCloudsCloseRunsItsStepOnceCovered) {
    show();
    int second = 0;
    CloudLayer::show([&] { ++second; });
    EXPECT_EQ(second, 0);
    untilCovered();
    EXPECT_EQ(covered, 1);
    EXPECT_EQ(second, 1);
    size_t clouds = 0;
    for (const auto& child : running()->getChildren()) clouds += child->getName() == "CloudLayer";
    EXPECT_EQ(clouds, 1u);
}

TEST_F(CloudLayerTest, HideWithoutCloudsDoesNothing) {
    CloudLayer::hide();
    EXPECT_FALSE(CloudLayer::current());
}

// The report may lead nowhere (a game top with nothing to handle): the
// clouds then open rather than cover the screen for good.
TEST_F(CloudLayerTest, TheWatchdogReportsTheConnectionLostOnceAfterTwentySecondsThenTheCloudsOpen) {
    show();
    untilCovered();
    kit.advance(18);
    EXPECT_EQ(disconnects, 0);
    kit.advance(2.5);
    EXPECT_EQ(disconnects, 1);
    EXPECT_FALSE(CloudLayer::current());
    // The hand-off here changed no scene: the closed clouds open and go.
    untilOpened();
    EXPECT_FALSE(kit.find("CloudLayer"));
    kit.tapAt({320, 480});
    kit.advance(60);
    EXPECT_EQ(disconnects, 1);
    // A later show makes new clouds.
    show();
    EXPECT_TRUE(CloudLayer::current());
}

TEST_F(CloudLayerTest, HiddenCloudsNeverReachTheWatchdog) {
    show();
    untilCovered();
    CloudLayer::hide();
    kit.advance(60);
    EXPECT_EQ(disconnects, 0);
}

TEST_F(CloudLayerTest, CloudsLeaveWithTheirSceneAndTheWatchdogWithThem) {
    show();
    enter("LoginScene");
    EXPECT_FALSE(CloudLayer::current());
    EXPECT_FALSE(kit.find("CloudLayer"));
    kit.advance(30);
    EXPECT_EQ(disconnects, 0);
}

TEST_F(CloudLayerTest, AnEarlyHideStillRunsTheCallbackAndNeverLeavesTheCloudsClosed) {
    show();
    CloudLayer::hide();
    untilOpened();
    EXPECT_EQ(covered, 1);
    EXPECT_FALSE(kit.find("CloudLayer"));
}

TEST_F(CloudLayerTest, AFrameReportedMoreThanFiveTimesInARowRemovesTheClouds) {
    show();
    auto* clouds = CloudLayer::current();
    clouds->FrameEvent(3);
    for (int i = 0; i < CloudLayer::kStuckRepeats; ++i) clouds->FrameEvent(3);
    EXPECT_TRUE(CloudLayer::current());
    clouds->FrameEvent(3);
    EXPECT_FALSE(CloudLayer::current());
    EXPECT_FALSE(kit.find("CloudLayer"));
}

TEST_F(CloudLayerTest, TapsWhileCloudsAreUpReachNothingBeneathButTheDisconnectTipAbove) {
    int beneath = 0;
    auto button = plat::ui::Button::create();
    button->setContentSize({640, 960});
    button->setName("beneath");
    button->addClickEventListener([&](plat::ui::Widget&) { ++beneath; });
    running()->addChild(button, 99);
    show();
    untilCovered();
    kit.tapAt({320, 480});
    EXPECT_EQ(beneath, 0);

    int reconnect = 0;
    SimpleTipParam tip;
    tip.callback = [&] { ++reconnect; };
    tip.closeWithOk = true;
    ErrHandle::tipWindow()->showSimpleTip(tip, 2049);
    kit.tap("btn_sure");
    kit.advance(0.25);
    EXPECT_EQ(reconnect, 1);
    EXPECT_EQ(beneath, 0);
}

TEST_F(CloudLayerTest, TheCoveredMomentIsTheArmaturesFrameEventFourteenAndTheEndItsFrameTwentyTwo) {
    int frameAtStep = -1;
    CloudLayer::show([&] { frameAtStep = CloudLayer::current()->armature()->getAnimation().getCurrentFrameIndex(); });
    auto* clouds = CloudLayer::current();
    EXPECT_EQ(clouds->armature()->getArmatureName(), CloudLayer::kArmature);
    EXPECT_EQ(clouds->armature()->getLocalZOrder(), 100);
    kit.advance(kFrame * 13.5);
    EXPECT_EQ(frameAtStep, -1);
    kit.advance(kFrame * 1);
    EXPECT_EQ(frameAtStep, CloudLayer::kCoveredFrame);
    EXPECT_TRUE(clouds->armature()->getAnimation().isPaused());
    kit.advance(3);
    EXPECT_TRUE(CloudLayer::current());
    CloudLayer::hide();
    EXPECT_FALSE(clouds->watchdogArmed());
    kit.advance(kFrame * 7.5);
    EXPECT_TRUE(CloudLayer::current());
    kit.advance(kFrame * 1);
    EXPECT_FALSE(CloudLayer::current());
}

TEST_F(CloudLayerTest, AShowWhileCoveredRunsItsStepOnTheNextFrameAndTheCloudsStayClosed) {
    show();
    untilCovered();
    int second = 0;
    CloudLayer::show([&] { ++second; });
    EXPECT_EQ(second, 0);
    kit.stepFrames(1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(covered, 1);
    EXPECT_TRUE(CloudLayer::current()->isCovered());
}

TEST_F(CloudLayerTest, AShowWhileTheCloudsOpenClosesThemAgainForItsStep) {
    show();
    untilCovered();
    CloudLayer::hide();
    kit.advance(kFrame * 3);
    ASSERT_TRUE(CloudLayer::current()->isOpening());
    int second = 0;
    CloudLayer::show([&] { ++second; });
    EXPECT_TRUE(CloudLayer::current()->watchdogArmed());
    untilCovered();
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(CloudLayer::current()->isCovered());
    // A fresh watchdog: counted from the second show.
    kit.advance(19);
    EXPECT_EQ(disconnects, 0);
    kit.advance(1.5);
    EXPECT_EQ(disconnects, 1);
}

TEST_F(CloudLayerTest, AForcedHideBeforeTheCoveredMomentStillRunsTheStepThenTheCloudsGoAtTheNextTick) {
    CloudLayer::hideForce();
    EXPECT_FALSE(CloudLayer::current());
    show();
    CloudLayer::hideForce();
    untilCovered();
    EXPECT_EQ(covered, 1);
    ASSERT_TRUE(CloudLayer::current());
    kit.advance(1.0);
    EXPECT_FALSE(CloudLayer::current());
    EXPECT_FALSE(kit.find("CloudLayer"));
}

TEST_F(CloudLayerTest, AHandOffThatChangesTheSceneTakesTheCloudsWithIt) {
    setGameTopLink({{}, [this] {
                        ++disconnects;
                        app::enterScene("LoginScene");
                    }});
    show();
    kit.advance(20.5);
    EXPECT_EQ(disconnects, 1);
    EXPECT_EQ(runningName(), "LoginScene");
    EXPECT_FALSE(kit.find("CloudLayer"));
}

TEST_F(CloudLayerTest, TheBackKeyWhileTheCloudsAreUpReachesNoWindowBeneath) {
    SimpleTipParam tip;
    ErrHandle::tipWindow()->showSimpleTip(tip, functionCommon::PopupZ::kWindow);
    show();
    kit.backKey();
    EXPECT_TRUE(kit.find("SimpleTipWindow"));
    untilCovered();
    CloudLayer::hide();
    untilOpened();
    kit.backKey();
    EXPECT_FALSE(kit.find("SimpleTipWindow"));
}

}  // namespace
