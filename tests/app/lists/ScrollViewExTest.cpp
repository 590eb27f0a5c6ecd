// The game's scroll view through the screen kit: the event sequences of a
// tap, a drag, a glide and the spring-backs, the edges without bounce (also
// under a scaled ancestor), the step limit and the grid fill, with touches
// through the real dispatcher on the manual clock.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/widgets/list/UIScrollViewEx.h"
#include "platform/core/Log.h"
#include "platform/engine/Director.h"
#include "platform/testkit/ScreenKit.h"

using namespace plat;
using varo::ScrollEventEx;
using varo::UIScrollViewEx;

namespace {
using Names = std::vector<std::string>;

// A 300 x 400 view whose lower-left corner stands at (100, 100) of the screen.
class ScrollViewEx : public ::testing::Test {
protected:
    // The kit is declared first, so it outlives the view and the content, which C++ destroys in
    // reverse order of declaration.
    testkit::ScreenKit kit;
    UIScrollViewEx::Ptr view;
    Node::Ptr content;
    Names events;

    // Builds a fresh view and content and replaces the ones held before. `events` is not emptied
    // here, so a test that compares the whole list over several cases must clear it itself.
    void make(int direction, Size contentSize, Vec2 contentAt, Node* parent = nullptr) {
        UIScrollViewEx::Params params;
        params.viewRect = Rect(0, 0, 300, 400);
        params.direction = direction;
        view = UIScrollViewEx::create(params);
        view->setPosition(100, 100);
        // With a parent the position (100, 100) counts in the parent's own coordinates, so a scale
        // on the parent moves and enlarges the view on the screen.
        if (parent)
            parent->addChild(view);
        else
            kit.show(view);
        content = Node::create();
        content->setContentSize(contentSize);
        content->setPosition(contentAt);
        view->addScrollNode(content);
        // The listener is attached last, so nothing sent while the view is being put together gets
        // into the list. It keeps just the name of each event, in the order of arrival.
        view->onScroll([this](const ScrollEventEx& e) { events.emplace_back(e.name); });
    }
    // All touches use the id 0, so one touch has to end before the next one begins.
    static void down(Vec2 p) { Director::shared().touchBegan(0, p); }
    static void move(Vec2 p) { Director::shared().touchMoved(0, p); }
    static void up(Vec2 p) { Director::shared().touchEnded(0, p); }
    // Down at `from`, then each step in turn, then up where it ended.
    static void drag(Vec2 from, const std::vector<Vec2>& steps) {
        // The steps are offsets, added up along the way: from (250, 300) the steps (2, 3) and (2,
        // -7) give moves to (252, 303) and (254, 296). The release comes at the last point and so
        // adds no travel of its own.
        down(from);
        Vec2 at = from;
        for (Vec2 s : steps) move(at = at + s);
        up(at);
    }
    // The count is clamped to the size of the list, so asking for three names when two were heard
    // returns both instead of forming an iterator before the beginning.
    Names tail(size_t n) const { return Names(events.end() - long(std::min(n, events.size())), events.end()); }
};

std::vector<Vec2> repeat(Vec2 step, int n) { return std::vector<Vec2>(size_t(n), step); }
}  // namespace

// The second step of the first case is 7 points by itself and the touch still counts as a tap.
// What is measured is the distance from the point of the touch-down, not the length of a step.
TEST_F(ScrollViewEx, ATapIsAMoveThatStaysUnderFivePointsOnBothAxes) {
    struct Case {
        std::vector<Vec2> wander;
        Names expected;
    } cases[] = {
        {{{2, 3}, {2, -7}}, {"began", "clicked", "scrollMoveEnd"}},  // (4, -4) from the start at most
        {{{5, 0}}, {"began", "moved", "scrollMoveEnd", "ended"}},    // 5 points is a drag
    };
    for (const auto& c : cases) {
        make(UIScrollViewEx::DIRECTION_BOTH, {1000, 1000}, {-300, -300});
        // Without this the names of the first case would stand in front of those of the second,
        // and the comparison of whole lists would fail.
        events.clear();
        drag({250, 300}, c.wander);
        EXPECT_EQ(events, c.expected) << c.wander.size();
        // The content starts at (-300, -300), well inside its range of -700 to 0 across and -600
        // to 0 upwards, so neither case leaves an edge to spring back to.
        EXPECT_FALSE(view->isMoving());
    }
}

TEST_F(ScrollViewEx, ADragReleasedInsideTheEdgesRestsAtOnceWithInertiaOff) {
    make(UIScrollViewEx::DIRECTION_VERTICAL, {300, 1000}, {0, -600});
    // Five steps of 20 take the content from -600 to -500. Its range here is -600 (400 - 1000, top
    // on top) to 0, so the release finds no gap to close.
    drag({250, 300}, repeat({0, 20}, 5));
    // One "moved" comes per step. With nothing left to animate, "scrollMoveEnd" is sent before
    // "ended"; where a glide or a spring-back follows, the other tests expect it after.
    EXPECT_EQ(events, (Names{"began", "moved", "moved", "moved", "moved", "moved", "scrollMoveEnd", "ended"}));
    EXPECT_FALSE(view->isMoving());
    EXPECT_EQ(content->getPosition(), Vec2(0, -500));
    // A whole second is far longer than the 0.35 s in which the glides of the next test finish, so
    // a glide that began late would show here.
    kit.advance(1);
    EXPECT_EQ(content->getPosition(), Vec2(0, -500)) << "no glide";
}

// The limit of ten holds for each axis by itself: (9, 9) is about 12.7 points long and still does
// not glide.
TEST_F(ScrollViewEx, WithInertiaALastStepOfTenGlidesSixStepsAndNineDoesNot) {
    struct Case {
        Vec2 last;
        bool glides;
    } cases[] = {{{10, 0}, true}, {{0, -10}, true}, {{9, 9}, false}, {{-9, 9}, false}};
    for (const auto& c : cases) {
        make(UIScrollViewEx::DIRECTION_BOTH, {1000, 1000}, {-300, -300});
        view->setTwiningEnabled(true);
        // The first step is over ten on both axes in every case, yet the cases ending in nine do
        // not glide. That shows that the last step decides, not the whole drag or its fastest
        // part.
        drag({250, 300}, {{20, 20}, c.last});
        const Vec2 released = Vec2(-280, -280) + c.last;
        EXPECT_EQ(content->getPosition(), released);
        if (!c.glides) {
            EXPECT_EQ(tail(2), (Names{"scrollMoveEnd", "ended"})) << c.last.x << "," << c.last.y;
            continue;
        }
        // While the glide runs, "ended" is the last name heard; "scrollMoveEnd" waits until the
        // content rests.
        EXPECT_EQ(events.back(), "ended");
        EXPECT_TRUE(view->isMoving());
        kit.advance(0.15);
        EXPECT_NE(content->getPosition(), released) << "on its way";
        kit.advance(0.2);
        // For a last step of (10, 0) the content is released at (-270, -280) and glides 60 further
        // to (-210, -280). None of the glides here reaches an edge, so no spring-back mixes in.
        EXPECT_EQ(content->getPosition(), released + c.last * 6) << c.last.x << "," << c.last.y;
        EXPECT_EQ(tail(2), (Names{"ended", "scrollMoveEnd"}));
        EXPECT_FALSE(view->isMoving());
    }
}

TEST_F(ScrollViewEx, WithInertiaNoGlideStartsWhileASideShows) {
    make(UIScrollViewEx::DIRECTION_VERTICAL, {300, 1000}, {0, -600});
    view->setTwiningEnabled(true);
    drag({250, 300}, {{0, -20}, {0, -15}});  // the top 35 below the view's: a step of 15 would glide 90
    EXPECT_EQ(content->getPosition(), Vec2(0, -635));
    kit.advance(0.15);
    // Gliding on would take the content below -635, towards -725, so any value above the release
    // point tells the two movements apart.
    EXPECT_GT(content->getPositionY(), -635) << "on its way back, not gliding on";
    kit.advance(0.2);
    EXPECT_EQ(content->getPosition(), Vec2(0, -600));
    EXPECT_EQ(tail(3), (Names{"ended", "scrollToTopEnd", "scrollMoveEnd"}));
}

TEST_F(ScrollViewEx, TheSpringBackNamesItsDirectionThenSaysTheContentIsAtRest) {
    struct Case {
        const char* what;
        int direction;
        Size size;
        Vec2 at;
        // Five of these steps make the overshoot. In the first case -600 goes to -700 and returns
        // to -600; in the second 0 goes to 100 and returns to 0.
        Vec2 step;  // five times
        // The name follows the side that was crossed, not the place of rest. Content 200 high
        // rests at 200, with its top at 400. Released at 190 it is below the top and ends with
        // "scrollToTopEnd"; released at 250 it is above and ends with "scrollToBottomEnd", though
        // both settle at 200.
        const char* end;
        Vec2 rests;
    } cases[] = {
        {"down past the top",
         UIScrollViewEx::DIRECTION_VERTICAL,
         {300, 1000},
         {0, -600},
         {0, -20},
         "scrollToTopEnd",
         {0, -600}},
        {"up past the bottom",
         UIScrollViewEx::DIRECTION_VERTICAL,
         {300, 1000},
         {0, 0},
         {0, 20},
         "scrollToBottomEnd",
         {0, 0}},
        {"short, below the top",
         UIScrollViewEx::DIRECTION_VERTICAL,
         {300, 200},
         {0, 140},
         {0, 10},
         "scrollToTopEnd",
         {0, 200}},
        {"short, above the top",
         UIScrollViewEx::DIRECTION_VERTICAL,
         {300, 200},
         {0, 200},
         {0, 10},
         "scrollToBottomEnd",
         {0, 200}},
        {"right past the left edge", UIScrollViewEx::DIRECTION_BOTH, {1000, 1000}, {0, -300}, {20, 0}, "", {0, -300}},
    };
    for (const auto& c : cases) {
        make(c.direction, c.size, c.at);
        drag({250, 300}, repeat(c.step, 5));
        // The spring-back has already begun at the release, without a frame in between, so the
        // view counts as moving at once.
        EXPECT_TRUE(view->isMoving()) << c.what;
        EXPECT_EQ(events.back(), "ended") << c.what;
        kit.advance(0.35);
        // The list still holds the names of the earlier cases. Looking at the last three is
        // enough, because "ended" marks the start of the part that matters.
        EXPECT_EQ(tail(3), (Names{"ended", c.end, "scrollMoveEnd"})) << c.what;
        EXPECT_EQ(content->getPosition(), c.rests) << c.what;
        EXPECT_FALSE(view->isMoving());
    }
}

TEST_F(ScrollViewEx, WithoutBounceADragStopsWithTheEdgeOnTheViewsEdgeUnderAScaledAncestor) {
    auto holder = kit.show(Node::create());
    holder->setScale(2);
    make(UIScrollViewEx::DIRECTION_VERTICAL, {300, 1000}, {0, -600}, holder.get());
    // Without bounce the position is held at the edge during the drag itself. The first drag asks
    // for 150 screen points, 75 of the content's, below -600 and leaves it at -600.
    view->setBounceable(false);
    // The view stands at (200, 200) of the screen and shows 600 x 800 of it.
    drag({400, 500}, repeat({0, -30}, 5));
    EXPECT_EQ(content->getPosition(), Vec2(0, -600)) << "the top edge is on the view's top";
    drag({400, 300}, repeat({0, 40}, 5));
    EXPECT_EQ(content->getPosition(), Vec2(0, -500)) << "the content follows the finger: 200 points are 100 of its own";
    // The way from -500 to 0 needs 1000 screen points, so the finger passes the view's upper edge
    // at 1000 before the content arrives. The drag therefore goes on outside the view. The rest of
    // the 3000 points is dropped at the edge.
    drag({400, 300}, repeat({0, 300}, 10));
    EXPECT_EQ(content->getPosition(), Vec2(0, 0)) << "the bottom edge is on the view's bottom";
    kit.advance(1);
    EXPECT_EQ(content->getPosition(), Vec2(0, 0));
}

TEST_F(ScrollViewEx, EachDragStepKeepsToTheDirectionAndTheSpeedLimit) {
    struct Case {
        int direction;
        // When empty, the view keeps the limit it was created with, which lets a step of 50
        // through whole.
        std::optional<float> maxSpeed;
        // The limit cuts each axis by itself and keeps the sign: (50, -50) under 20 becomes (20,
        // -20), not a vector of length 20. An axis outside the direction becomes 0 whatever its
        // size.
        Vec2 step, applied;
    } cases[] = {
        {UIScrollViewEx::DIRECTION_VERTICAL, {}, {30, 50}, {0, 50}},
        {UIScrollViewEx::DIRECTION_VERTICAL, 20, {30, 50}, {0, 20}},
        {UIScrollViewEx::DIRECTION_HORIZONTAL, 20, {-50, 30}, {-20, 0}},
        {UIScrollViewEx::DIRECTION_BOTH, 20, {50, -50}, {20, -20}},
    };
    for (const auto& c : cases) {
        make(c.direction, {1000, 1000}, {-300, -300});
        if (c.maxSpeed) view->setMaxMoveSpeed(*c.maxSpeed);
        down({250, 300});
        move(Vec2(250, 300) + c.step);
        EXPECT_EQ(content->getPosition(), Vec2(-300, -300) + c.applied) << c.step.x << "," << c.step.y;
        // The last step is the one applied, after direction and limit, not the one the finger
        // made.
        EXPECT_EQ(view->getLastStep(), c.applied);
        // Ends the touch, so that the next case can begin with the same touch id.
        up(Vec2(250, 300) + c.step);
    }
}

TEST_F(ScrollViewEx, ATapDuringAGlideStopsItAndSpringsBack) {
    make(UIScrollViewEx::DIRECTION_VERTICAL, {300, 1000}, {0, -570});  // the top 30 above the view's
    view->setTwiningEnabled(true);
    // After the drag the content stands at -585 with its top at 415, still above the view's 400.
    // No side shows, so the glide may start; it would carry the top down to 325.
    drag({250, 300}, {{0, -15}});  // a last step of 15 downwards: a glide of 90
    ASSERT_EQ(events, (Names{"began", "moved", "ended"}));
    kit.advance(0.1);
    // Position plus height is the content's top edge in the view, and 400 is the view's height.
    EXPECT_LT(content->getPositionY() + 1000, 400) << "the glide has pulled the top into the view";
    events.clear();
    kit.tapAt({250, 300});
    EXPECT_EQ(events, (Names{"began", "clicked", "scrollMoveEnd"}));
    kit.advance(0.35);
    // "scrollMoveEnd" comes twice: once with the tap that stops the glide, and once more when the
    // spring-back it left to do is over.
    EXPECT_EQ(events, (Names{"began", "clicked", "scrollMoveEnd", "scrollToTopEnd", "scrollMoveEnd"}));
    EXPECT_EQ(content->getPosition(), Vec2(0, -600));
}

TEST_F(ScrollViewEx, TouchesCountInsideTheViewAndWithARecordOnlyOnTheContent) {
    LogCapture log;
    make(UIScrollViewEx::DIRECTION_VERTICAL, {300, 200}, {0, 200});  // the upper half of the view
    // The screen point (250, 150) is (150, 50) in the view, while the content covers 200 to 400
    // there. The next tap, at 350 in the view, meets it.
    EXPECT_FALSE(kit.tapAt({250, 150})) << "in the view, below the content";
    EXPECT_TRUE(kit.tapAt({250, 450}));
    EXPECT_FALSE(kit.tapAt({450, 450})) << "beside the view";
    auto bare = kit.show(UIScrollViewEx::create());
    bare->setPosition(500, 100);
    auto inner = Node::create();
    inner->setContentSize({100, 100});
    bare->addScrollNode(inner);
    // The view was created without parameters, so its rectangle is settled when the node is added.
    EXPECT_EQ(bare->getViewRect(), Rect(0, 0, 100, 100)) << "without a view rectangle the content's box is taken";
    EXPECT_FALSE(bare->isTouchOnContent());
}

TEST_F(ScrollViewEx, FillLaysNodesOutAsAGridThatFitsTheView) {
    struct Case {
        int direction;
        Size view;
        Size contentSize;
        // Seven nodes fill two lines of three and begin a third, so these three each open a line.
        // Down the view the lines are rows, so x stays at 55; across it they are columns, so y
        // stays at 265.
        Vec2 first, fourth, seventh;  // centres of nodes 1, 4 and 7
    } cases[] = {
        // 3 columns of 100 with gaps of 5 in 320, 3 rows: 320 high or the view's height.
        {UIScrollViewEx::DIRECTION_VERTICAL, {320, 400}, {320, 400}, {55, 345}, {55, 240}, {55, 135}},
        {UIScrollViewEx::DIRECTION_VERTICAL, {320, 300}, {320, 320}, {55, 265}, {55, 160}, {55, 55}},
        // Across: 3 rows in 320 high, 3 columns, as wide as the view.
        {UIScrollViewEx::DIRECTION_HORIZONTAL, {400, 320}, {400, 320}, {55, 265}, {160, 265}, {265, 265}},
    };
    for (const auto& c : cases) {
        UIScrollViewEx::Params params;
        params.viewRect = Rect(0, 0, c.view.width, c.view.height);
        params.direction = c.direction;
        auto grid = kit.show(UIScrollViewEx::create(params));
        std::vector<Node::Ptr> nodes;
        for (int i = 0; i < 7; ++i) {
            auto n = Node::create();
            n->setContentSize({100, 100});
            // With the anchor in the middle, the position of a node is the centre of its cell: 5 +
            // 50 = 55 for the first, then 105 more for each neighbour. In a content 400 high the
            // first row is at 400 - 55 = 345.
            n->setAnchorPoint({0.5f, 0.5f});
            nodes.push_back(n);
        }
        UIScrollViewEx::FillParams fp;
        fp.itemSize = {100, 100};
        grid->fill(nodes, fp);
        EXPECT_EQ(grid->getScrollNode()->getContentSize(), c.contentSize);
        EXPECT_EQ(nodes[0]->getPosition(), c.first);
        EXPECT_EQ(nodes[3]->getPosition(), c.fourth);
        EXPECT_EQ(nodes[6]->getPosition(), c.seventh);
        grid->removeFromParent();
    }
}

TEST_F(ScrollViewEx, MovesByCodePlaceTheContentWithoutAnEvent) {
    struct Case {
        const char* what;
        Size size;
        // Each case starts from (-100, -100), which none of them expects as its result, so a call
        // that does nothing fails. The percent calls place both axes even though the view scrolls
        // vertically; the others leave x at -100.
        std::function<void(UIScrollViewEx&)> move;
        Vec2 rests;
    } cases[] = {
        {"to the top left",
         {1000, 1000},
         [](UIScrollViewEx& v) {
             v.scrollToPercentBothDirection({0, 0});
         },
         {0, -600}},
        {"to the bottom right",
         {1000, 1000},
         [](UIScrollViewEx& v) {
             v.scrollToPercentBothDirection({100, 100});
         },
         {-700, 0}},
        {"half way, animated",
         {1000, 1000},
         [](UIScrollViewEx& v) {
             v.scrollToPercentBothDirection({50, 50}, 0.3);
         },
         {-350, -300}},
        {"tall, to its bottom", {300, 1000}, [](UIScrollViewEx& v) { v.jumpToBottom(); }, {-100, 0}},
        {"short, to its bottom: its top at the view's",
         {300, 150},
         [](UIScrollViewEx& v) { v.jumpToBottom(); },
         {-100, 250}},
        {"its top at the view's top", {300, 1000}, [](UIScrollViewEx& v) { v.resetPosition(); }, {-100, -600}},
    };
    for (const auto& c : cases) {
        make(UIScrollViewEx::DIRECTION_VERTICAL, c.size, {-100, -100});
        c.move(*view);
        // Long enough for the animated case of 0.3 s; the cases without a duration have to stay
        // where they were put.
        kit.advance(0.35);
        EXPECT_EQ(content->getPosition(), c.rests) << c.what;
        EXPECT_TRUE(events.empty()) << c.what;
    }
}

TEST_F(ScrollViewEx, ANodeIsInTheViewWhenItsBoxMeetsIt) {
    LogCapture log;
    make(UIScrollViewEx::DIRECTION_VERTICAL, {300, 1000}, {0, -600});
    struct Case {
        Vec2 at;  // in the content
        bool inside;
    } cases[] = {{{100, 700}, true}, {{100, 550}, true}, {{100, 400}, false}, {{350, 900}, false}};
    // At -600 the view shows the content from 600 to 1000 in height and from 0 to 300 across. The
    // box at 550 ends exactly at 600 and counts as inside, so a shared edge is enough. The one at
    // 350 is at a visible height but beside the view.
    for (const auto& c : cases) {
        auto n = Node::create();
        n->setContentSize({50, 50});
        n->setPosition(c.at);
        content->addChild(n);
        EXPECT_EQ(view->isItemInViewRect(n.get()), std::optional<bool>(c.inside)) << c.at.x << "," << c.at.y;
        n->removeFromParent();
    }
    // A missing item gives no answer at all, which differs from false for an item outside the
    // view, and leaves a log line.
    EXPECT_EQ(view->isItemInViewRect(nullptr), std::nullopt);
    EXPECT_TRUE(log.contains("UIScrollViewEx - isItemInViewRect item is not right"));
}
