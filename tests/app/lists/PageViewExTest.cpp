// The game's page views through the screen kit: the carousel's scales while
// dragging, its release thresholds and settling, the circular animated page
// change both ways round, the page change at once, and the horizontal page
// view that leaves steep drags alone.
#include <gtest/gtest.h>

#include "app/widgets/page/UIPageViewEx.h"
#include "platform/engine/Director.h"
#include "platform/testkit/ScreenKit.h"

using namespace plat;
using varo::PageViewEvent;
using varo::UIPageViewEx;
using varo::UIPageViewHorizontal;

namespace {
class Carousel : public ::testing::Test {
protected:
    testkit::ScreenKit kit;
    UIPageViewEx::Ptr view;
    // Event name and page index, in the order heard. make() does not empty it, so tests that call
    // it in a loop clear it themselves.
    std::vector<std::pair<std::string, int>> heard;

    void make(int pages, bool circular, int start) {
        UIPageViewEx::Params p;
        p.viewRect = Rect(0, 0, 600, 400);
        p.bCirc = circular;
        view = kit.show(UIPageViewEx::create(p));
        for (int i = 1; i <= pages; ++i) view->addItem(view->newItem(i, pages));
        view->reload(start);
        // Attached after the reload, so whatever opening the start page tells is not recorded.
        view->onTouch([this](const PageViewEvent& e) { heard.emplace_back(std::string(e.name), e.pageIdx); });
    }
    float scaleOf(int page) const { return view->getPageItem(page)->getScale(); }
    // The current page rests at 0 and its neighbours one width away, at -600 and 600.
    float xOf(int page) const { return view->getPage(page)->getPositionX(); }
    static void down(Vec2 p) { Director::shared().touchBegan(0, p); }
    static void move(Vec2 p) { Director::shared().touchMoved(0, p); }
    static void up(Vec2 p) { Director::shared().touchEnded(0, p); }
};
}  // namespace

TEST_F(Carousel, DraggingScalesTheMiddlePageAndItsNeighboursByTheirDistance) {
    make(5, false, 3);
    down({300, 200});
    for (int i = 1; i <= 5; ++i) move({300.0f + 30 * float(i), 200});
    EXPECT_FLOAT_EQ(xOf(3), 150);
    // The drag of 150 is a quarter of the width 600. The middle page gives 1 - 0.7 * 0.25 = 0.825,
    // the one coming in 0.3 + 0.7 * 0.25 = 0.475, and the one going away 0.3 - 0.7 * 0.25 = 0.125.
    EXPECT_NEAR(scaleOf(3), 0.825, 1e-5);
    EXPECT_NEAR(scaleOf(2), 0.475, 1e-5) << "coming in from the left";
    EXPECT_NEAR(scaleOf(4), 0.125, 1e-5) << "the page on the right";
    EXPECT_FLOAT_EQ(xOf(2), -450);
    EXPECT_FLOAT_EQ(xOf(4), 750);
    for (int i = 6; i <= 10; ++i) move({300.0f + 30 * float(i), 200});
    // At 300, half the width, the two visible pages meet at 0.65. The right one stops at 0.3 - 0.7
    // * 240 / 600 = 0.02, since the step to 270 would give -0.015.
    EXPECT_NEAR(scaleOf(3), 0.65, 1e-5);
    EXPECT_NEAR(scaleOf(2), 0.65, 1e-5);
    EXPECT_NEAR(scaleOf(4), 0.02, 1e-5) << "kept from 240: past it the value would be below 0";
    up({600, 200});
}

TEST_F(Carousel, TheReleaseTurnsPastHalfTheWidthOrOnAFlickAndNotifiesEitherWay) {
    struct Case {
        // The whole distance and the length of the last move before the release. A last step of 12
        // counts as a flick and one of 4 does not.
        float drag, lastStep;
        int landsOn;
    } cases[] = {
        {200, 4, 3},     // under half, slowly: back, and still told
        {100, 12, 2},    // a flick to the right: the previous page
        {-100, -12, 4},  // to the left: the next
        {320, 2, 2},     // past half the width
    };
    for (const auto& c : cases) {
        make(5, false, 3);
        heard.clear();
        down({300, 200});
        // The first move covers all but the last step. For a drag of 100 with a last step of 12
        // the finger goes to 388 and then to 400.
        move({300 + c.drag - c.lastStep, 200});
        move({300 + c.drag, 200});
        up({300 + c.drag, 200});
        EXPECT_TRUE(view->disableAuto_) << "settling";
        // Settling is still under way after 0.15 s and over by 0.35 s. The event may come only at
        // the end, even when the page stays the same.
        kit.advance(0.15);
        EXPECT_TRUE(heard.empty());
        kit.advance(0.2);
        EXPECT_EQ(heard, (std::vector<std::pair<std::string, int>>{{"pageChange", c.landsOn}})) << c.drag;
        EXPECT_EQ(view->getCurPageIdx(), c.landsOn);
        EXPECT_FALSE(view->disableAuto_);
        EXPECT_FLOAT_EQ(xOf(c.landsOn), 0);
        EXPECT_FLOAT_EQ(scaleOf(c.landsOn), 1);
        EXPECT_EQ(view->getPageItem(c.landsOn)->getAnchorPoint(), Vec2(0.5f, 0)) << "scales about its bottom middle";
        for (int p = 1; p <= 5; ++p) EXPECT_EQ(view->getPage(p)->isVisible(), p == c.landsOn) << p;
        view->removeFromParent();
    }
}

TEST_F(Carousel, AnAnimatedChangeTakesTheShorterWayRoundOrTheAskedOne) {
    struct Case {
        std::optional<bool> leftToRight;
        std::vector<int> passed;  // the pages slid in on the way
        // Positive moves the pages to the right. Going from 1 by 5 to 4 is two widths of 600, and
        // by 2 and 3 to 4 is three.
        float by;                 // how far each page slides
    } cases[] = {
        {std::nullopt, {5, 4}, 1200},  // left by two pages
        {true, {2, 3, 4}, -1800},      // right by three
        {false, {5, 4}, 1200},
    };
    for (const auto& c : cases) {
        make(5, true, 1);
        heard.clear();
        view->gotoPage(4, true, c.leftToRight);
        std::vector<float> starts;
        for (int p : c.passed) {
            EXPECT_TRUE(view->getPage(p)->isVisible()) << p;
            starts.push_back(xOf(p));
        }
        kit.advance(0.3);
        EXPECT_EQ(view->getCurPageIdx(), 1) << "0.6 s, not yet there";
        // Halfway through the 0.6 s the page has covered half its distance, so the slide runs at
        // an even speed. The page index changes only at the end.
        EXPECT_NEAR(xOf(c.passed[0]), starts[0] + c.by / 2, 1);
        kit.advance(0.35);
        EXPECT_EQ(view->getCurPageIdx(), 4);
        EXPECT_FLOAT_EQ(xOf(4), 0);
        EXPECT_FLOAT_EQ(scaleOf(4), 1);
        EXPECT_EQ(heard, (std::vector<std::pair<std::string, int>>{{"pageChange", 4}}));
        EXPECT_FALSE(view->getPage(1)->isVisible());
        view->removeFromParent();
    }
}

TEST_F(Carousel, AChangeAtOnceNotifiesAndClearsTheSettlingMark) {
    make(5, false, 1);
    // Set by hand, as if a release were still settling, to show that an immediate change ends that
    // state.
    view->disableAuto_ = true;
    view->gotoPage(3);
    // No time is advanced here: the page, the event and the mark are all settled when gotoPage()
    // returns.
    EXPECT_EQ(view->getCurPageIdx(), 3);
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, int>>{{"pageChange", 3}}));
    EXPECT_FALSE(view->disableAuto_);
    EXPECT_EQ(view->getPageItem(4)->getAnchorPoint(), Vec2(0, 0)) << "the next page scales about its left edge";
    EXPECT_EQ(view->getPageItem(2)->getAnchorPoint(), Vec2(1, 0)) << "the previous about its right edge";
}

TEST(HorizontalPageView, ADragSteeperThanFortyFiveDegreesLeavesThePagesAlone) {
    struct Case {
        Vec2 drag;
        // The drag's x where it is at least as long as y, otherwise 0. For instance (-60, 50)
        // moves the page by -60, while (40, -60) leaves it in place.
        float moves;
    } cases[] = {{{40, -60}, 0}, {{60, -40}, 60}, {{-60, 50}, -60}, {{-30, 60}, 0}};
    for (const auto& c : cases) {
        testkit::ScreenKit kit;
        UIPageViewHorizontal::Params p;
        p.viewRect = Rect(0, 0, 600, 400);
        auto view = kit.show(UIPageViewHorizontal::create(p));
        for (int i = 0; i < 3; ++i) view->addItem(view->newItem());
        view->reload(2);
        auto& d = Director::shared();
        d.touchBegan(0, {300, 250});
        // Four equal steps keep the direction the same from the first move on, so the decision
        // between turning and ignoring does not change on the way.
        for (int i = 1; i <= 4; ++i) d.touchMoved(0, Vec2(300, 250) + c.drag * (float(i) / 4));
        EXPECT_FLOAT_EQ(view->getPage(2)->getPositionX(), c.moves) << c.drag.x << "," << c.drag.y;
        d.touchMoved(0, Vec2(300, 250) + c.drag);  // a pause: no flick
        d.touchEnded(0, Vec2(300, 250) + c.drag);
        kit.advance(0.35);
        // 60 is well under half of 600, and with no flick the page in front stays page 2.
        EXPECT_EQ(view->getCurPageIdx(), 2);
        EXPECT_FLOAT_EQ(view->getPage(2)->getPositionX(), 0) << "settled back";
    }
}
