// The waiting indicator: one overlay at z 999 that blocks no taps, its
// spinner on the tapped control or at the centre, its time-outs, and its
// counted starts (the wait lasts until every start is answered or timed
// out).
#include "app/controllers/NodeActions.h"
#include "app/kit/ViewsFixture.h"
#include "app/kit/overlays/WaitingView.h"
#include "platform/ui/Button.h"

using namespace varo;
using views_test::ViewsTest;

namespace {

// Adds to the shared screen fixture a named button to wait on and a check that the spinner is up.
// The waiting view is driven through static calls, so its settings are not tied to one test
// object.
class WaitingViewTest : public ViewsTest {
protected:
    // Auto-close is a static setting that one test here switches off. Putting it back in the
    // destructor covers a test that stops early on a failed ASSERT; otherwise later waits would
    // not time out.
    ~WaitingViewTest() override { WaitingView::setAutoClose(true); }
    // The button joins the scene at z 10, far beneath the overlay. The scene and the caller both
    // own it, so a test that wants it destroyed has to remove it and reset its own pointer.
    std::shared_ptr<plat::ui::Button> control(const char* name, plat::Vec2 at) {
        auto button = plat::ui::Button::create();
        button->setName(name);
        button->setContentSize({120, 60});
        button->setPosition(at);
        kit.scene().addChild(button, 10);
        return button;
    }
    // Both halves are needed: a start without an indicator gives a wait with no spinner of its
    // own.
    bool spinning() const { return WaitingView::spinner() && WaitingView::isWaiting(); }
};

TEST_F(WaitingViewTest, AStartShowsTheSpinnerOnTheControlAndTheReplyEndsIt) {
    auto button = control("btn_send", {320, 300});
    WaitingView::startWaiting(button.get());
    auto* view = WaitingView::current();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->getParent(), running());
    EXPECT_EQ(view->getLocalZOrder(), WaitingView::kZOrder);
    ASSERT_TRUE(spinning());
    EXPECT_EQ(WaitingView::spinner()->getParent(), button.get());
    // The middle of the 120 x 60 control, in the control's own coordinates.
    EXPECT_EQ(WaitingView::spinner()->getPosition(), plat::Vec2(60, 30));
    EXPECT_FLOAT_EQ(WaitingView::spinner()->getScale(), 0.5f);
    kit.advance(1);
    // The spinner turns 300 degrees in a second; the tolerance of one degree allows for stepping
    // in frames.
    EXPECT_NEAR(WaitingView::spinner()->getRotation(), 300, 1);
    WaitingView::stopWaiting();
    EXPECT_FALSE(WaitingView::isWaiting());
    // The overlay is only hidden and stays in the scene, so this raw pointer is still good. The
    // spinner is taken out altogether.
    EXPECT_FALSE(view->isVisible());
    EXPECT_FALSE(kit.find("waiting_spinner"));
}

TEST_F(WaitingViewTest, TapsReachTheScreensBeneathTheShownOverlay) {
    int taps = 0;
    auto button = control("btn_beneath", {320, 480});
    button->addClickEventListener([&](plat::ui::Widget&) { ++taps; });
    // This start brings no spinner, but the overlay is up at z 999 above the button at z 10, so
    // the tap has to pass through it.
    WaitingView::starWaitingNoIndicator();
    ASSERT_TRUE(WaitingView::isWaiting());
    kit.tap("btn_beneath");
    EXPECT_EQ(taps, 1);
}

TEST_F(WaitingViewTest, StartsAreCountedSoAnEarlyReplyDoesNotEndAnotherRequestsWait) {
    WaitingView::startWaiting(nullptr);
    WaitingView::startWaiting(nullptr);
    EXPECT_EQ(WaitingView::pendingStarts(), 2u);
    // The count goes from 2 to 1 here, and the spinner has to stay for the request that is still
    // open.
    WaitingView::stopWaiting();
    EXPECT_TRUE(spinning());
    WaitingView::stopWaiting();
    EXPECT_FALSE(WaitingView::isWaiting());
    // A reply that comes after the wait ended changes nothing.
    WaitingView::stopWaiting();
    // The third stop leaves the count at 0. Were it taken lower, the next start would be
    // miscounted.
    EXPECT_EQ(WaitingView::pendingStarts(), 0u);
}

// On the test's clock the first start is due at 2 s and the second, made at 1 s, at 6 s. The
// checks fall at 2.5, 5.5 and 6.1 s.
TEST_F(WaitingViewTest, EachStartTimesOutOnItsOwnAndTheLastOneEndsTheWait) {
    WaitingView::startWaiting(nullptr, 2);
    kit.advance(1);
    WaitingView::starWaitingNoIndicator(5);
    kit.advance(1.5);
    // The first start timed out; the second still waits.
    EXPECT_EQ(WaitingView::pendingStarts(), 1u);
    // The spinner came with the start that has just timed out, yet it belongs to the wait as a
    // whole and stays until the last start is gone.
    EXPECT_TRUE(spinning());
    kit.advance(3);  // 5.5 s: the second start has half a second left
    EXPECT_TRUE(spinning());
    kit.advance(0.6);
    EXPECT_FALSE(WaitingView::isWaiting());
    EXPECT_FALSE(kit.find("waiting_spinner"));
}

// The two checks at 14.5 and 15.5 s stand on either side of the default time-out. Ending silently
// means that no tip window opens.
TEST_F(WaitingViewTest, WithoutAReplyTheWaitEndsAfterFifteenSecondsSilently) {
    WaitingView::startWaiting(nullptr);
    kit.advance(14.5);
    EXPECT_TRUE(spinning());
    kit.advance(1);
    EXPECT_FALSE(WaitingView::isWaiting());
    EXPECT_FALSE(kit.find("SimpleTipWindow"));
}

TEST_F(WaitingViewTest, TheSpinnerMovesToTheNewestStartsPlaceAndANoIndicatorStartLeavesIt) {
    auto button = control("btn_send", {320, 300});
    WaitingView::startWaiting(button.get());
    WaitingView::startWaiting(nullptr);
    ASSERT_TRUE(WaitingView::spinner());
    // Without a control the spinner hangs on the overlay itself, at the centre of the 640 x 960
    // screen.
    EXPECT_EQ(WaitingView::spinner()->getParent(), WaitingView::current());
    EXPECT_EQ(WaitingView::spinner()->getPosition(), plat::Vec2(320, 480));
    // The spinner is moved, not copied: the button of the first start no longer has one.
    EXPECT_EQ(button->getChildByName("waiting_spinner"), nullptr);
    WaitingView::starWaitingNoIndicator(2);
    EXPECT_TRUE(WaitingView::spinner());
}

TEST_F(WaitingViewTest, AStopBeforeAnyStartMakesAHiddenOverlay) {
    WaitingView::stopWaiting();
    ASSERT_TRUE(WaitingView::current());
    EXPECT_FALSE(WaitingView::current()->isVisible());
}

TEST_F(WaitingViewTest, ACustomAreaTakesTheScreensSizeForWhatItLeavesOut) {
    // Only the width is given: the height falls back to the screen's 960 and the position to (0,
    // 0).
    WaitingView::startWaitingCustom(std::nullopt, {std::nullopt, std::nullopt, 300.f, std::nullopt});
    EXPECT_EQ(WaitingView::current()->getPosition(), plat::Vec2(0, 0));
    EXPECT_EQ(WaitingView::current()->getContentSize(), plat::Size(300, 960));
    // The narrower area of the start before must not stick to the overlay, so a full-window start
    // sets the size again.
    WaitingView::startWaitingFullWindow();
    EXPECT_EQ(WaitingView::current()->getContentSize(), plat::Size(640, 960));
}

TEST_F(WaitingViewTest, WithoutAutoCloseTheWaitLastsUntilStoppedAndTheNextSceneHasItBack) {
    WaitingView::setAutoClose(false);
    WaitingView::startWaiting(nullptr);
    // Four times the default time-out, so a timer still running would have ended the wait.
    kit.advance(60);
    EXPECT_TRUE(spinning());
    WaitingView::stopWaiting();
    enter("LoginScene");
    // The overlay was a child of the scene just left, so it went with that scene; the next start
    // makes a new one in the running scene.
    EXPECT_EQ(WaitingView::current(), nullptr);
    WaitingView::startWaiting(nullptr);
    EXPECT_EQ(WaitingView::current()->getParent(), running());
    // Nothing here switched auto-close on again, so a wait that ends by itself shows that the
    // setting did not carry over.
    kit.advance(15.5);
    EXPECT_FALSE(WaitingView::isWaiting());
}

TEST_F(WaitingViewTest, TheControlGoneBeforeTheReplyLeavesNothingToRemove) {
    auto button = control("btn_send", {320, 300});
    WaitingView::startWaiting(button.get());
    // The spinner is a child of the button and goes with it. Both owners have to let go, or the
    // button would live on and the stop would still find a spinner to remove.
    button->removeFromParent(true);
    button.reset();
    WaitingView::stopWaiting();
    EXPECT_FALSE(WaitingView::isWaiting());
}

TEST_F(WaitingViewTest, TheToolkitsSlidingPopUpsHoldOffTapsThroughIt) {
    // The host installed by the scene builders gives the toolkit this view.
    functionCommon::runSlideDownAction(*control("panel_popup", {320, 480}), false);
    // The slide itself starts the wait, and it is over within the second that follows without a
    // stop from the test.
    EXPECT_TRUE(WaitingView::isWaiting());
    kit.advance(1);
    EXPECT_FALSE(WaitingView::isWaiting());
}

}  // namespace
