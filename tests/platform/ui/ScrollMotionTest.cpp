// The motion after a drag (bounce, glide, spring-back) of the scroll views,
// the page view's cells, taps and release, and the scroll node's widget
// face, on the
// manual clock with touches through the real dispatcher.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Director.h"
#include "platform/testkit/ScreenKit.h"
#include "platform/ui/PageView.h"
#include "platform/ui/ScrollNode.h"
#include "platform/ui/ScrollView.h"

using namespace plat;
using namespace plat::ui;

namespace {
// Down at `from`, one move of `step` per frame, up.
void dragInFrames(testkit::ScreenKit& kit, Vec2 from, Vec2 step, int moves) {
    // A frame passes after each move, so the content's speed at release follows from `step`. The
    // touch ends where the last move left it, with no extra frame that would make the finger seem
    // to rest.
    auto& d = Director::shared();
    d.touchBegan(0, from);
    Vec2 at = from;
    for (int i = 0; i < moves; ++i) {
        at = at + step;
        d.touchMoved(0, at);
        kit.stepFrames(1);
    }
    d.touchEnded(0, at);
}
}  // namespace

TEST(ScrollViewMotion, ABouncingViewFollowsPastTheEdgeAndSpringsBackWithItsEvents) {
    testkit::ScreenKit kit;
    auto view = kit.show(ScrollView::create({300, 400}));
    view->setInnerContainerSize({300, 1000});
    view->setBounceEnabled(true);
    std::vector<ScrollView::EventType> events;
    view->setEventListener([&](ScrollView&, const ScrollView::Event& e) { events.push_back(e.type); });
    const float top = view->getInnerContainerPosition().y;  // -600: the first row at the top
    dragInFrames(kit, {150, 200}, {0, -20}, 5);             // pulled down past the top
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, top - 100) << "without bounce it would stay";
    EXPECT_TRUE(view->isAutoScrolling());
    // Long enough for the spring-back to finish, so the position can be compared with the edge
    // itself.
    kit.advance(0.35);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, top);
    EXPECT_FALSE(view->isAutoScrolling());
    using E = ScrollView::EventType;
    // The number of events in between is left open; only the first and the last three are fixed.
    // Four are needed so that these do not overlap and end() - 3 stays inside the vector.
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(events.front(), E::Began);
    EXPECT_EQ(std::vector<E>(events.end() - 3, events.end()), (std::vector<E>{E::Ended, E::BouncedTop, E::MoveEnd}));
    // A drag the system cuts short does not leave the content past the edge either.
    auto& d = Director::shared();
    d.touchBegan(0, {150, 200});
    // The moves come without frames between them, and 5 * 20 again puts the content 100 past the
    // edge.
    for (int i = 1; i <= 5; ++i) d.touchMoved(0, {150, 200 - 20.0f * float(i)});
    d.touchCancelled(0, {150, 100});
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, top - 100);
    kit.advance(0.35);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, top);
}

TEST(ScrollViewMotion, WithInertiaTheContentGlidesOnButNotPastAnEdgeWithoutBounce) {
    testkit::ScreenKit kit;
    auto view = kit.show(ScrollView::create({300, 400}));
    view->setInnerContainerSize({300, 1000});
    view->setInertiaScrollEnabled(true);
    const float top = view->getInnerContainerPosition().y;
    // The glide is six times the last step: 6 * 30 = 180, which added to the 90 dragged ends at
    // top + 270.
    dragInFrames(kit, {150, 100}, {0, 30}, 3);  // 90 up, last step 30: a glide of 180
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, top + 90);
    kit.advance(0.15);
    const float midway = view->getInnerContainerPosition().y;
    EXPECT_GT(midway, top + 90);
    EXPECT_LT(midway, top + 270);
    kit.advance(0.2);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, top + 270);
    // Near the end the glide stops where the last row meets the view's bottom.
    dragInFrames(kit, {150, 100}, {0, 40}, 4);
    // From -330 the drag of 160 leads to -170, and a full glide of 6 * 40 = 240 would end at 70;
    // without bounce it has to stop at 0.
    kit.advance(0.4);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, 0);
}

TEST(PageViewCells, ItemsFillPagesRowByRowAndATapNamesTheItemUnderIt) {
    testkit::ScreenKit kit;
    PageView::Params params;
    params.viewRect = Rect(0, 0, 400, 300);
    params.column = 2;
    params.row = 2;
    params.columnSpace = 20;
    params.padding = {10, 10, 10, 10};
    auto view = kit.show(PageView::create(params));
    for (int i = 0; i < 6; ++i) view->addItem(view->newItem());
    view->reload();
    EXPECT_EQ(view->getPageCount(), 2);
    // Padding and spacing come off before dividing: (400 - 10 - 10 - 20) / 2 = 180 and (300 - 10 -
    // 10) / 2 = 140.
    EXPECT_EQ(view->getCellSize(), Size(180, 140));
    EXPECT_EQ(view->getPage(1)->getTag(), 1501);
    // Column 2 of row 1: x = 10 + 20 + 2 * 180 - 90; row 2: y = 300 - 10 - 2 * 140 + 70.
    EXPECT_EQ(view->getItems()[1]->getPosition(), Vec2(300, 220));
    EXPECT_EQ(view->getItems()[2]->getPosition(), Vec2(100, 80));
    std::vector<std::pair<int, int>> clicks;
    view->onTouch([&](PageView&, const PageView::Event& e) {
        // Other event types reach the same listener, so only clicks are kept. Page and item
        // numbers in events start at 1, while getItems() is indexed from 0.
        if (e.type == PageView::EventType::Clicked) clicks.emplace_back(e.pageIdx, e.itemIdx);
    });
    // Column 2 of row 2 on page 1, which is item 4.
    kit.tapAt({300, 80});
    // No time passes before the next tap, so the page must be in place at once. Item numbers run
    // on across pages: the first cell here is item 5.
    view->gotoPage(2);
    kit.tapAt({100, 220});
    kit.tapAt({300, 80});  // page 2 holds items 5 and 6 only
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{1, 4}, {2, 5}}));
}

// A release turns the page in two ways: dragged by more than half the width, 200 of 400, or
// flicked with a fast last step in the direction of the drag. In both cases the target page has to
// exist.
TEST(PageViewRelease, TheReleaseTurnsPastHalfTheWidthOrOnAFlickTowardASideThatHasAPage) {
    struct Case {
        int from;
        std::vector<float> moves;  // horizontal steps, one per frame
        int landsOn;
    } cases[] = {
        {2, {-120, -120}, 3},  // 240 of 400 to the left: the next page
        {2, {-120, -30}, 3},   // 150, last step 30: flicked on
        {2, {-95, -5}, 2},     // 100, slowly: back
        {2, {100, -12}, 2},    // 88 to the right, flicked left: back, not to the page before
        {1, {120, 120}, 1},    // the first page has none before it
        {3, {-120, -120}, 3},  // nor the last after it
    };
    for (const auto& c : cases) {
        testkit::ScreenKit kit;
        PageView::Params params;
        params.viewRect = Rect(0, 0, 400, 300);
        auto view = kit.show(PageView::create(params));
        for (int i = 0; i < 3; ++i) view->addItem(view->newItem());
        view->reload(c.from);
        std::vector<int> changes;
        // Attached after reload(), so the page set there does not count as a change.
        view->onTouch([&](PageView&, const PageView::Event& e) { changes.push_back(e.pageIdx); });
        auto& d = Director::shared();
        Vec2 at(200, 150);
        d.touchBegan(0, at);
        for (float step : c.moves) {
            // The assignment inside the call also keeps `at` current for touchEnded below.
            d.touchMoved(0, at = at + Vec2(step, 0));
            kit.stepFrames(1);
        }
        d.touchEnded(0, at);
        kit.advance(0.35);
        EXPECT_EQ(view->getCurPageIdx(), c.landsOn) << c.from << " by " << c.moves[0] << ", " << c.moves[1];
        // Exactly one event per release, even when the view falls back to the page it started on.
        EXPECT_EQ(changes, std::vector<int>{c.landsOn});
        EXPECT_EQ(view->getPage(c.landsOn)->getPosition(), Vec2(0, 0));
    }
}

TEST(ScrollNodeFace, TheViewSizeAndRectSpeakAsTheWidgetsDo) {
    testkit::ScreenKit kit;
    auto node = kit.show(ScrollNode::create({100, 100}));
    node->setInnerContainerSize({1000, 2000});
    // On this node the content size is the size of the view; the scrolled area is the inner
    // container, which must keep its own size.
    node->setContentSize({640, 800});
    EXPECT_EQ(node->getContentSize(), Size(640, 800));
    EXPECT_EQ(node->getViewSize(), Size(640, 800)) << "whatever the container's size";
    node->setViewRect(Rect(0, 100, 640, 800));
    EXPECT_EQ(node->getPosition(), Vec2(0, 100));
    EXPECT_EQ(node->getInnerContainerSize(), Size(1000, 2000));
    node->scrollToPercentBothDirection({0, 0});
    // The top left is the view's height less the container's: 800 - 2000 = -1200. At 100 percent
    // both ways x becomes 640 - 1000 = -360 and y becomes 0.
    EXPECT_EQ(node->getContentOffset(), Vec2(0, -1200)) << "the top left";
    node->scrollToPercentBothDirection({100, 100});
    EXPECT_EQ(node->getContentOffset(), Vec2(-360, 0));
    node->scrollTo(-100, -600, 0.5);
    // Half of the 0.5 seconds, so the scroll is still under way; the further 0.3 carries it past
    // its end.
    kit.advance(0.25);
    EXPECT_NE(node->getContentOffset(), Vec2(-100, -600));
    kit.advance(0.3);
    EXPECT_EQ(node->getContentOffset(), Vec2(-100, -600));
}

TEST(ScrollNodeFace, AFlingSaysMovedWhileTheFingerDragsThenScrollMoveEndEachStepAfter) {
    testkit::ScreenKit kit;
    auto node = kit.show(ScrollNode::create({640, 800}));
    node->setInnerContainerSize({2000, 3000});
    // Starts well inside the range, which runs to 640 - 2000 = -1360 in x, so that the drag of 150
    // and the glide after it have room before an edge.
    node->setContentOffset({-1000, -1000});
    std::vector<std::string> names;
    node->onScroll([&](const ScrollNode::ScrollEvent& e) { names.emplace_back(e.name); });
    EXPECT_TRUE(node->isDelegateRegistered());
    dragInFrames(kit, {300, 400}, {30, 0}, 5);
    // Splits the list: names before this index were sent up to and including the release, names
    // after it by the deceleration.
    const size_t whileDragging = names.size();
    EXPECT_EQ(std::count(names.begin(), names.end(), "moved"), 5);
    ASSERT_TRUE(node->isDecelerating());
    int steps = 0;
    // The bound of 600 keeps the test from hanging if the deceleration never ends.
    for (; node->isDecelerating() && steps < 600; ++steps) kit.stepFrames(1);
    EXPECT_EQ(std::count(names.begin() + long(whileDragging), names.end(), "scrollMoveEnd"), steps)
        << "one for every step of the deceleration";
    EXPECT_EQ(std::count(names.begin() + long(whileDragging), names.end(), "moved"), 0);

    // An empty function takes the listener off.
    node->onScroll({});
    names.clear();
    node->setContentOffset({-100, -100});
    EXPECT_TRUE(names.empty()) << "no listener, no events";
    node->onScroll([&](const ScrollNode::ScrollEvent& e) { names.emplace_back(e.name); });
    node->setContentOffset({-200, -100});
    // An offset set by code reports "scrollMoveEnd", not "moved", which is sent for the finger.
    EXPECT_EQ(names, std::vector<std::string>{"scrollMoveEnd"});

    int zooms = 0;
    node->setZoomLimits(0.5f, 2);
    // Set before onScale() on purpose: the node records the scale at the moment of listening, and
    // this change must not be counted in `zooms`.
    node->setZoomScale(1.5f);
    node->onScale([&] { ++zooms; });
    EXPECT_FLOAT_EQ(node->scaleWhenListened(), 1.5f);
    node->setZoomScale(1);
    EXPECT_EQ(zooms, 1);
    node->onScale({});
    node->setZoomScale(0.8f);
    EXPECT_EQ(zooms, 1);
}
