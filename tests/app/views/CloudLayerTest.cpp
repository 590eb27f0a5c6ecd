/*
 * Drives the cloud transition by advancing the test clock through its animation: show closes the
 * clouds over the running scene and calls back once they cover it, hide opens them again and they
 * remove themselves. At most one set is up at a time, reached through CloudLayer::current(), which
 * is null once they are leaving or gone. The tests also cover the ways out when no hide comes: the
 * watchdog, a change of scene and a frame that keeps repeating.
 */
#include "app/views/CloudLayer.h"

#include "app/views/ViewsFixture.h"
#include "platform/ui/Button.h"

using namespace varo;
using views_test::ViewsTest;

namespace {

class CloudLayerTest : public ViewsTest {
protected:
    int covered = 0;
    void show() {
        CloudLayer::show([this] { ++covered; });
    }
    // The animation's frames up to the covered moment.
    void untilCovered() { kit.advance(CloudLayer::kFrameSeconds * (CloudLayer::kCoveredFrame + 2)); }
    // Allows for the whole animation from its first frame with two frames to spare, so it is long
    // enough even when hide came before the clouds had closed.
    void untilOpened() { kit.advance(CloudLayer::kFrameSeconds * (CloudLayer::kEndFrame + 2)); }
};

TEST_F(CloudLayerTest, ShowCoversTheSceneAtItsZOrderAndCallsBackOnceWhenCovered) {
    show();
    ASSERT_TRUE(CloudLayer::current());
    EXPECT_EQ(CloudLayer::current()->getParent(), running());
    EXPECT_EQ(CloudLayer::current()->getLocalZOrder(), CloudLayer::kZOrder);
    kit.advance(CloudLayer::kFrameSeconds * 10);
    EXPECT_EQ(covered, 0);
    untilCovered();
    EXPECT_EQ(covered, 1);
    // More time passes while the clouds stay closed, which shows that the callback is not repeated
    // on later frames.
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

TEST_F(CloudLayerTest, ASecondShowWhileUpIsDroppedWithItsCallback) {
    show();
    int second = 0;
    CloudLayer::show([&] { ++second; });
    untilCovered();
    EXPECT_EQ(covered, 1);
    EXPECT_EQ(second, 0);
    size_t clouds = 0;
    // The comparison adds 1 for each child of that name, so a second layer put into the scene
    // would make the sum 2.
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
    // 18 + 2.5 = 20.5 seconds after covering, just past the limit.
    kit.advance(2.5);
    EXPECT_EQ(disconnects, 1);
    // current() is already null while the clouds are still opening; the node itself is looked for
    // only after the opening has had its time.
    EXPECT_FALSE(CloudLayer::current());
    untilOpened();
    EXPECT_FALSE(kit.find("CloudLayer"));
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
    // The first report only sets the frame to compare with. The kStuckRepeats repeats in the loop
    // are still tolerated, and the next one removes the clouds.
    clouds->FrameEvent(3);
    for (int i = 0; i < CloudLayer::kStuckRepeats; ++i) clouds->FrameEvent(3);
    EXPECT_TRUE(CloudLayer::current());
    clouds->FrameEvent(3);
    // The clouds pointer must not be used from here on, since the layer may be gone; the checks
    // ask current() and the tree instead.
    EXPECT_FALSE(CloudLayer::current());
    EXPECT_FALSE(kit.find("CloudLayer"));
}

TEST_F(CloudLayerTest, TapsWhileCloudsAreUpReachNothingBeneathButTheDisconnectTipAbove) {
    int beneath = 0;
    auto button = plat::ui::Button::create();
    button->setContentSize({640, 960});
    button->setName("beneath");
    button->addClickEventListener([&](plat::ui::Widget&) { ++beneath; });
    // The button fills the tapped area and is added after ViewsTest's own nodes at order 99, so
    // only the clouds keep the tap from it.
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
    EXPECT_EQ(reconnect, 1);
    EXPECT_EQ(beneath, 0);
}

}  // namespace
