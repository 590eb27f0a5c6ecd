// The zoomable scroll node: drags, flings with their cap, bounce, pinch zoom
// between limits with the spring back, listeners, on the manual clock. And
// the particle widget of the layouts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/Action.h"
#include "platform/engine/FileUtils.h"
#include "platform/testkit/ScreenKit.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ParticleWidget.h"
#include "platform/ui/ScrollNode.h"

using namespace plat;
using plat::ui::ScrollNode;

namespace {
// The fixture drives one scroll node with raw touches and frames stepped by hand, so the figures
// in each test follow from the moves alone. The two counters record what the node tells its
// listeners.
class ScrollNodeTest : public ::testing::Test {
protected:
    testkit::ScreenKit kit;
    ScrollNode::Ptr view;
    int scrolls = 0, zooms = 0;

    void SetUp() override {
        // A 640 x 800 view at (0, 100) onto a 2000 x 1500 ground.
        view = ScrollNode::create({640, 800});
        view->setPosition(0, 100);
        view->setContainerSize({2000, 1500});
        view->setZoomLimits(0.5f, 1.5f);
        // Two ranges work together: while fingers are down the zoom may go from 0.5 to 1.5, and
        // once they lift it settles within 0.6 to 1.3.
        view->setRestingZoom(0.6f, 1.3f);
        view->setScrollListener([this](ScrollNode&) { ++scrolls; });
        view->setZoomListener([this](ScrollNode&) { ++zooms; });
        kit.show(view);
        // At zoom 1 the offset may run from 640 - 2000 = -1360 to 0 across and from 800 - 1500 =
        // -700 to 0 up. This start lies well inside both, so a drag has room before it meets an
        // edge.
        view->setContentOffset({-500, -300});
        // Placing the content may itself reach the listener, so the count starts again here and a
        // test sees only its own scrolling.
        scrolls = 0;
    }
    // One finger: down, moves of `step` each frame, up.
    void drag(Vec2 from, Vec2 step, int moves) {
        // A frame passes after each move, so the node sees the finger travel over time and has a
        // speed to fling with. No frame follows the lift, so the caller reads the state at the
        // very moment of release.
        Director::shared().touchBegan(0, from);
        Vec2 at = from;
        for (int i = 0; i < moves; ++i) {
            at = at + step;
            Director::shared().touchMoved(0, at);
            kit.stepFrames(1);
        }
        Director::shared().touchEnded(0, at);
    }
};
}  // namespace

TEST_F(ScrollNodeTest, ADragMovesTheContentAndAFlingGlidesToAStop) {
    drag({300, 500}, {20, 0}, 5);
    EXPECT_TRUE(view->isTouchMoved());
    EXPECT_FALSE(view->isDragging()) << "the finger is up";
    // Each move of 20 points passes the drag threshold: all five move it.
    const float afterDrag = view->getContentOffset().x;
    EXPECT_NEAR(afterDrag, -500 + 100, 0.01);
    EXPECT_TRUE(view->isDecelerating());
    // A tenth of a second is about six frames. At the drag's 20 points a frame that would be 120
    // points without slowing, so the check for more than 50 leaves room for the damping.
    kit.advance(0.1);
    const float glided = view->getContentOffset().x;
    EXPECT_GT(glided, afterDrag + 50) << "it goes on after the finger lifts";
    kit.advance(3);
    EXPECT_FALSE(view->isDecelerating());
    const float stopped = view->getContentOffset().x;
    // One more second tells a glide that has really ended from one that is only very slow: the
    // offset must be exactly equal, not near.
    kit.advance(1);
    EXPECT_EQ(view->getContentOffset().x, stopped);
    EXPECT_GT(scrolls, 10) << "every step of the glide is told";
}

TEST_F(ScrollNodeTest, TheFlingSpeedIsCapped) {
    view->setMaxMoveSpeed(5);  // 300 points a second
    // The finger moves 40 points a frame, eight times the cap. The drag itself is not capped and
    // takes y from -300 to about -140, which leaves room for the glide before the edge at 0.
    drag({300, 500}, {0, 40}, 4);
    const float start = view->getContentOffset().y;
    // Only the first frame after the lift is measured, before damping has taken much off the 5
    // points.
    kit.stepFrames(1);
    EXPECT_NEAR(view->getContentOffset().y - start, 5, 0.5);
}

TEST_F(ScrollNodeTest, PastTheEdgeItBouncesBackOrStopsDead) {
    // Ten points short of the edge, so nearly the whole 120 point drag falls past it: -10 + 120 =
    // 110.
    view->setContentOffset({-10, -300});
    drag({300, 500}, {30, 0}, 4);  // 110 points right, past the left edge at 0
    EXPECT_GT(view->getContentOffset().x, 0) << "it gives, at half the finger's move";
    EXPECT_LT(view->getContentOffset().x, 100);
    kit.advance(2);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, 0) << "and springs back to the edge";
    // The same drag without bounce must stop at 0 while the finger is still pulling, and the
    // second that follows shows there is no spring back left to run.
    view->setBounceable(false);
    view->setContentOffset({-10, -300});
    drag({300, 500}, {30, 0}, 4);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, 0);
    kit.advance(1);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, 0);
}

TEST_F(ScrollNodeTest, APinchZoomsAroundTheFingersBetweenTheLimitsAndSpringsBack) {
    auto& d = Director::shared();
    // The fingers' middle over view point (320, 400), world (320, 500).
    const Vec2 groundUnder = (Vec2(320, 400) - view->getContentOffset()) * (1 / view->getZoomScale());
    d.touchBegan(1, {220, 500});
    d.touchBegan(2, {420, 500});
    // The fingers move one at a time, so the middle goes to x 370 and then returns to 320. Only
    // after both moves can the ground point be compared with the one before.
    d.touchMoved(2, {520, 500});
    d.touchMoved(1, {120, 500});  // 400 apart: twice the distance
    EXPECT_TRUE(view->isZooming());
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1.5f) << "held at the limit";
    const Vec2 stillUnder = (Vec2(320, 400) - view->getContentOffset()) * (1 / view->getZoomScale());
    EXPECT_NEAR(stillUnder.x, groundUnder.x, 0.01);
    EXPECT_NEAR(stillUnder.y, groundUnder.y, 0.01);
    EXPECT_GT(zooms, 0);
    d.touchEnded(1, {120, 500});
    d.touchEnded(2, {520, 500});
    kit.advance(0.5);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1.3f) << "back to the resting range";
    // Pinched in below the resting range.
    d.touchBegan(1, {120, 500});
    d.touchBegan(2, {520, 500});
    // From 400 apart down to 40 is a tenth of the distance; 1.3 x 0.1 = 0.13 is far below the
    // limit, so the zoom is held at 0.5.
    d.touchMoved(1, {300, 500});
    d.touchMoved(2, {340, 500});
    EXPECT_FLOAT_EQ(view->getZoomScale(), 0.5f);
    d.touchEnded(1, {300, 500});
    d.touchEnded(2, {340, 500});
    kit.advance(0.5);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 0.6f);
    // At zoom 0.6 the ground is 1200 x 900, so an offset below (640 - 1200, 800 - 900) = (-560,
    // -100) would leave a strip of the view bare.
    const Vec2 lo = view->minContainerOffset();
    EXPECT_GE(view->getContentOffset().x, lo.x - 0.01f) << "the content still covers the view";
    EXPECT_GE(view->getContentOffset().y, lo.y - 0.01f);
}

TEST_F(ScrollNodeTest, CodeAndActionsOnTheContainerAreToldToo) {
    view->setZoomScale(1.2f, true);
    kit.advance(0.3);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1.2f);
    EXPECT_GT(zooms, 1) << "each step of the animated zoom";
    scrolls = 0;
    // The action moves the container directly, past the node's own setters, and the scroll
    // listener must still hear of it. Half a second is about 30 frames, so at least 25 reports are
    // asked for.
    view->getContainer().runAction(MoveTo::create(0.5, {-800, -400}));
    kit.advance(0.6);
    EXPECT_EQ(view->getContentOffset(), Vec2(-800, -400));
    EXPECT_GE(scrolls, 25);
    // A finger down stops a glide.
    view->setContentOffsetInDuration({-100, -100}, 1);
    // The glide is stopped a fifth of the way through, so a node that ignored the touch would be
    // seen moving on in the next half second.
    kit.advance(0.2);
    Director::shared().touchBegan(0, {300, 500});
    const Vec2 held = view->getContentOffset();
    kit.advance(0.5);
    EXPECT_EQ(view->getContentOffset(), held);
    // The finger lifts where it came down. The moved flag must therefore read false.
    Director::shared().touchEnded(0, {300, 500});
    EXPECT_FALSE(view->isTouchMoved()) << "a tap";
}

TEST(ParticleWidget, ALayoutNodeCarriesItsDefinitionInItsCustomProperty) {
    testkit::ScreenKit kit;
    const auto dir = std::filesystem::path(kit.writableFolder());
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete on disk before the reader opens them.
    std::ofstream(dir / "glow.plist") << R"({"duration": -1, "emissionRate": 10, "life": 1})";
    std::ofstream(dir / "fx.json") << R"({"layout": 1, "root": {"type": "Layout", "name": "root", "size": [200, 200],
        "children": [{"type": "CustomParticleWidget", "name": "glow", "size": [40, 40], "position": [100, 100],
                      "customProperty": {"PlistFile": "glow.plist"}}]}})";
    FileUtils::shared().addSearchPath(dir.string(), true);
    auto layout = ui::LayoutReader::shared().load("fx.json");
    ASSERT_TRUE(layout.ok);
    // The lookup by name gives a plain node; the cast proves that the reader built the particle
    // widget for this type name.
    auto* w = dynamic_cast<ui::CustomParticleWidget*>(layout.root->findDescendantByName("glow"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getPlistFile(), "glow.plist");
    ASSERT_NE(w->getParticleSystem(), nullptr);
    // Half of the widget's 40 x 40: the system sits in the middle of its widget.
    EXPECT_EQ(w->getParticleSystem()->getPosition(), Vec2(20, 20));
    kit.show(layout.root);
    kit.advance(0.5);
    // Ten particles a second for half a second makes 5, and with a life of 1 second none of them
    // has died yet.
    EXPECT_EQ(w->getParticleSystem()->getParticleCount(), 5u);
}
