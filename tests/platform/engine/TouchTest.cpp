/*
 * Checks who receives a touch, a key press or an application event, and in what order, by putting
 * nodes on a test screen and recording what reaches them. Touches enter through the kit's taps or
 * straight through the shared Director, which allows separate steps and several fingers. The first
 * phase settles who claims a touch; later phases go to those claimers, unless a capture handler
 * holds back a move, a container takes the touch over or the node leaves the tree. The recorded
 * phases are then compared with the expected ones, so an extra event fails a test as surely as a
 * missing one.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/engine/Director.h"
#include "platform/engine/Sprite.h"
#include "platform/testkit/ScreenKit.h"

using namespace plat;

namespace {
// A touchable box that records the phases it receives.
struct Box {
    // The box shares ownership of its node, so the node lives on after a test takes it off the
    // screen.
    Node::Ptr node = Node::create();
    std::vector<TouchPhase> phases;
    // Read at the time of the call, so a test can change the answer after the box is built.
    bool claim = true;

    Box(const char* name, Rect r, bool swallow) {
        node->setName(name);
        node->setPosition(r.origin);
        node->setContentSize(r.size);
        node->setTouchEnabled(true);
        node->setSwallowTouches(swallow);
        // The handler keeps a pointer to this box. The box must therefore stay where it is and
        // outlive the last touch sent to its node; a copy would leave the handler recording into
        // the original.
        node->setTouchHandler([this](const Touch&, TouchPhase p) {
            phases.push_back(p);
            return claim;
        });
    }
    size_t count(TouchPhase p) const { return std::count(phases.begin(), phases.end(), p); }
};

class TouchTest : public ::testing::Test {
protected:
    // The kit is built before director is bound; director only refers to the shared instance,
    // which the fixture does not own.
    testkit::ScreenKit kit;
    Director& director = Director::shared();
};
}  // namespace

TEST_F(TouchTest, ASwallowingWindowAboveAListKeepsEveryTouch) {
    Box list("list", {0, 0, 640, 960}, false);
    Box window("window", {0, 0, 640, 960}, true);
    kit.show(list.node, 0);
    kit.show(window.node, 99);
    EXPECT_TRUE(kit.tapAt({320, 480}));
    // A tap is a Began and an Ended with no Moved between them. Comparing the whole list also
    // shows that neither arrives twice.
    EXPECT_EQ(window.phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
    EXPECT_TRUE(list.phases.empty());
}

TEST_F(TouchTest, ANonSwallowingOverlayLetsTapsThrough) {
    Box list("list", {0, 0, 640, 960}, true);
    // The overlay claims the touch but does not swallow it, so the search for claimers goes on
    // below it. Whether the list swallows matters only for nodes under the list.
    Box overlay("overlay", {0, 0, 640, 960}, false);
    kit.show(list.node, 0);
    kit.show(overlay.node, 99);
    kit.tapAt({320, 480});
    EXPECT_EQ(overlay.count(TouchPhase::Ended), 1u);
    EXPECT_EQ(list.count(TouchPhase::Ended), 1u) << "both claimed, both get the end";
}

TEST_F(TouchTest, ANodeThatDoesNotClaimLetsTheTouchThroughEvenWhenItSwallows) {
    Box below("below", {0, 0, 100, 100}, true);
    Box above("above", {0, 0, 100, 100}, true);
    // Swallowing takes effect only together with a claim. The upper box is asked once, with Began,
    // and hears nothing more of the touch.
    above.claim = false;
    kit.show(below.node);
    // Both boxes are shown without a z, so the one shown later lies on top.
    kit.show(above.node);
    kit.tapAt({50, 50});
    EXPECT_EQ(above.phases, (std::vector<TouchPhase>{TouchPhase::Began}));
    EXPECT_EQ(below.count(TouchPhase::Ended), 1u);
}

TEST_F(TouchTest, OnlyNodesUnderTheStartPointAreOfferedTheTouchAndKeepItWhenItLeaves) {
    Box left("left", {0, 0, 100, 100}, true);
    Box right("right", {200, 0, 100, 100}, true);
    kit.show(left.node);
    kit.show(right.node);
    director.touchBegan(0, {50, 50});
    // The point (250, 50) lies inside the right box, yet that box hears nothing: the place is
    // tested when the touch begins, and the claimer keeps it from there on.
    director.touchMoved(0, {250, 50});
    director.touchEnded(0, {250, 50});
    EXPECT_EQ(left.phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
    EXPECT_TRUE(right.phases.empty());
}

TEST_F(TouchTest, TopOfDrawOrderFollowsZThenArrivalAcrossTheTree) {
    Box a("a", {0, 0, 100, 100}, true);
    Box b("b", {0, 0, 100, 100}, true);
    // This parent is given no size, and its child is still found: a touch need not fall inside the
    // parent to reach the child.
    auto high = Node::create();
    kit.show(high, 10);
    kit.show(a.node, 0);
    // The z of -50 ranks b only among the children of high. Against a, the 10 of high counts, so b
    // is asked first and swallows the touch.
    high->addChild(b.node, -50);  // inside a higher parent: above a, whatever its own z
    kit.tapAt({10, 10});
    EXPECT_EQ(b.count(TouchPhase::Began), 1u);
    EXPECT_TRUE(a.phases.empty());
}

TEST_F(TouchTest, InvisibleAndClippedNodesAreNotOffered) {
    Box hidden("hidden", {0, 0, 100, 100}, true);
    hidden.node->setVisible(false);
    kit.show(hidden.node);
    auto clip = ClippingRectangleNode::create({0, 0, 50, 50});
    kit.show(clip);
    Box inside("inside", {0, 0, 100, 100}, true);
    clip->addChild(inside.node);
    // The point (75, 75) is inside both 100 x 100 boxes, so only the hidden flag and the 50 x 50
    // clip can keep them out. At (25, 25) the clip lets the touch in.
    EXPECT_FALSE(kit.tapAt({75, 75})) << "outside the clip, under a hidden node";
    EXPECT_TRUE(hidden.phases.empty());
    EXPECT_TRUE(inside.phases.empty());
    EXPECT_TRUE(kit.tapAt({25, 25}));
    EXPECT_EQ(inside.count(TouchPhase::Ended), 1u);
}

// A scale of 0 has no inverse, so a screen point cannot be mapped into the node's own space. A hit
// test that tried could match at places far from the node, which the tap at (10, 10) would reveal.
TEST_F(TouchTest, ANodeScaledToNothingTakesNoTouchAnywhere) {
    Box below("below", {0, 0, 640, 960}, true);
    kit.show(below.node);
    auto shrunk = Node::create();
    shrunk->setPosition(500, 900);
    kit.show(shrunk);
    Box bubble("bubble", {0, 0, 80, 40}, true);
    shrunk->addChild(bubble.node);
    // The round at scale 1 is the control: the same far tap must give the same result when the
    // bubble has its full size.
    for (float scale : {0.f, 1.f}) {
        shrunk->setScale(scale);
        below.phases.clear();
        bubble.phases.clear();
        kit.tapAt({10, 10});
        EXPECT_EQ(below.count(TouchPhase::Ended), 1u) << "a tap far from the bubble at scale " << scale;
        EXPECT_TRUE(bubble.phases.empty()) << "scale " << scale;
    }
    shrunk->setScale(0);
    // At scale 1 the bubble covers x 500 to 580 and y 900 to 940, so (520, 920) is well inside; at
    // scale 0 the same tap must miss it.
    kit.tapAt({520, 920});
    EXPECT_TRUE(bubble.phases.empty()) << "nor where it would be";
    shrunk->setScale(1);
    kit.tapAt({520, 920});
    EXPECT_EQ(bubble.count(TouchPhase::Ended), 1u);
}

TEST_F(TouchTest, AnAncestorsCaptureHandlerCanKeepBeganAndMovedFromItsDescendant) {
    auto parent = Node::create();
    kit.show(parent);
    Box child("child", {0, 0, 100, 100}, true);
    parent->addChild(child.node);
    std::vector<TouchPhase> captured;
    bool letThrough = false;
    // The handler runs before the child gets the event, and false keeps the event from it. It
    // reads letThrough by reference, so the test can change the answer between two phases of one
    // touch.
    parent->setTouchCaptureHandler([&](const Touch&, TouchPhase p) {
        captured.push_back(p);
        return letThrough;
    });
    // With Began held back the child has no chance to claim, so the tap as a whole counts as
    // unclaimed.
    EXPECT_FALSE(kit.tapAt({50, 50}));
    EXPECT_TRUE(child.phases.empty());
    letThrough = true;
    director.touchBegan(0, {50, 50});
    letThrough = false;
    director.touchMoved(0, {60, 50});
    // The handler still answers false here, but for Ended the answer is not obeyed: a child that
    // saw Began also gets the end.
    director.touchEnded(0, {60, 50});
    EXPECT_EQ(child.phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}))
        << "the move was kept, the end always arrives";
    EXPECT_EQ(captured.back(), TouchPhase::Ended);
}

TEST_F(TouchTest, MultiTouchNodesHoldSeveralTouchesOthersOneAtATime) {
    Box single("single", {0, 0, 640, 960}, true);
    kit.show(single.node);
    director.touchBegan(0, {10, 10});
    // The box already holds touch 0, so touch 1 is not offered to it, and the end of touch 1
    // leaves no trace either.
    director.touchBegan(1, {20, 20});
    EXPECT_EQ(single.count(TouchPhase::Began), 1u);
    director.touchEnded(0, {10, 10});
    director.touchEnded(1, {20, 20});

    // The switch comes after both touches have ended, so the second half starts with no touch
    // held.
    single.node->setMultiTouchEnabled(true);
    single.phases.clear();
    director.touchBegan(0, {10, 10});
    director.touchBegan(1, {20, 20});
    director.touchMoved(1, {30, 30});
    EXPECT_EQ(single.count(TouchPhase::Began), 2u);
    EXPECT_EQ(director.touchDispatcher().claimersOf(1).size(), 1u);
    director.touchCancelled(0, {10, 10});
    director.touchCancelled(1, {30, 30});
    EXPECT_EQ(single.count(TouchPhase::Cancelled), 2u);
    // Cancelling must release a touch just as ending does, or the dispatcher would go on counting
    // it as active.
    EXPECT_EQ(director.touchDispatcher().activeTouches(), 0u);
}

TEST_F(TouchTest, ANodeRemovedDuringItsOwnTouchGetsNoLaterEvents) {
    Box box("box", {0, 0, 100, 100}, true);
    kit.show(box.node);
    director.touchBegan(0, {10, 10});
    // The box still owns the node, so it is leaving the tree, not being destroyed, that stops the
    // events.
    box.node->removeFromParent();
    director.touchMoved(0, {20, 20});
    director.touchEnded(0, {20, 20});
    EXPECT_EQ(box.phases, (std::vector<TouchPhase>{TouchPhase::Began}));
}

// A handler returns true when it has dealt with the key, which ends the search; false passes the
// key to the next handler down.
TEST_F(TouchTest, KeysGoTopFirstAndStopAtTheHandlerThatHandlesThem) {
    std::vector<std::string> order;
    bool highHandles = false;
    auto low = Node::create();
    auto high = Node::create();
    low->setKeypadHandler([&](int code, bool pressed) {
        order.push_back("low" + std::to_string(code) + (pressed ? "+" : "-"));
        return true;
    });
    high->setKeypadHandler([&](int code, bool pressed) {
        order.push_back("high" + std::to_string(code) + (pressed ? "+" : "-"));
        return highHandles;
    });
    kit.show(low, 0);
    kit.show(high, 5);
    // One back key is a press and then a release, and each makes its own way down the handlers:
    // both hear the press before either hears the release.
    kit.backKey();
    EXPECT_EQ(order, (std::vector<std::string>{"high6+", "low6+", "high6-", "low6-"}))
        << "a handler that does not handle the key passes it down";
    order.clear();
    highHandles = true;
    kit.backKey();
    EXPECT_EQ(order, (std::vector<std::string>{"high6+", "high6-"})) << "the back key reaches the topmost handler only";
    // The answer is true because high, still set to handle keys, takes it. Once both nodes are off
    // the screen, the same kind of call finds no handler and returns false.
    EXPECT_TRUE(director.dispatchKey(KeyCode::Menu, false));
    high->removeFromParent();
    low->removeFromParent();
    EXPECT_FALSE(director.dispatchKey(KeyCode::Back, false)) << "nobody handled it";
}

TEST_F(TouchTest, BackgroundAndForegroundArriveAsEvents) {
    // Declared before subs and so destroyed after it, which matters because both handlers write
    // into seen by reference.
    std::vector<std::string> seen;
    Subscriptions subs;
    // The parameter type of the handler picks the event it hears. One shared list records both, so
    // the check covers their order too.
    subs += director.events().addEventListener([&](const AppEnterBackground& e) { seen.emplace_back(e.name); });
    subs += director.events().addEventListener([&](const AppEnterForeground& e) { seen.emplace_back(e.name); });
    director.applicationDidEnterBackground();
    director.applicationWillEnterForeground();
    EXPECT_EQ(seen, (std::vector<std::string>{kEnterBackgroundEvent, kEnterForegroundEvent}));
}

namespace {
// A container that takes over touches that move farther than 10 along y.
class Container : public Node {
public:
    // Touches are stored by value, so the start and previous points of an early event can still be
    // checked after later moves.
    std::vector<std::pair<TouchPhase, Touch>> seen;
    int asked = 0;
    bool onTouch(const Touch& t, TouchPhase p) override {
        seen.push_back({p, t});
        return true;
    }
    // The distance is measured from the start of the touch, not from the last move, so small steps
    // add up. Exactly 10 is enough, and movement along x does not count.
    bool takesOverTouch(const Touch& t) override {
        ++asked;
        return std::abs(t.location.y - t.start.y) >= 10;
    }
};
}  // namespace

TEST_F(TouchTest, AContainerTakesOverADragFromTheChildThatClaimedIt) {
    auto list = std::make_shared<Container>();
    list->setContentSize({640, 960});
    list->setTouchEnabled(true);
    kit.show(list);
    Box row("row", {0, 0, 640, 100}, true);
    list->addChild(row.node);
    Box elsewhere("elsewhere", {0, 0, 640, 100}, false);  // a sibling of the list, above it
    kit.show(elsewhere.node, 5);

    director.touchBegan(0, {50, 50});
    // Claimers are listed from the top down. The list is not among them although it lies under the
    // point, as the row above it swallowed the touch.
    EXPECT_EQ(director.touchDispatcher().claimersOf(0), (std::vector<Node*>{elsewhere.node.get(), row.node.get()}));
    // This move is 5 from the start, under the threshold of 10; the next one is 30 away and hands
    // the touch to the list.
    director.touchMoved(0, {50, 55});
    EXPECT_TRUE(list->seen.empty()) << "under the threshold the row keeps the touch";
    director.touchMoved(0, {50, 80});
    director.touchMoved(0, {50, 120});
    director.touchEnded(0, {50, 120});

    // The row gets Cancelled in place of the move that cost it the touch, so it can drop its
    // pressed state without taking the touch for a tap.
    EXPECT_EQ(row.phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Cancelled}));
    // Three director calls would not explain four events: the move to y 80 reaches the list as a
    // Began at the start point followed by a Moved, then come the move to 120 and the end.
    ASSERT_EQ(list->seen.size(), 4u);
    EXPECT_EQ(list->seen[0].first, TouchPhase::Began);
    EXPECT_EQ(list->seen[0].second.location, Vec2(50, 50)) << "the container begins where the touch began";
    EXPECT_EQ(list->seen[1].first, TouchPhase::Moved);
    EXPECT_EQ(list->seen[1].second.previous, Vec2(50, 50)) << "its first move runs from the start point";
    EXPECT_EQ(list->seen[1].second.location, Vec2(50, 80));
    EXPECT_EQ(list->seen[2].second.previous, Vec2(50, 80));
    EXPECT_EQ(list->seen[3].first, TouchPhase::Ended);
    EXPECT_EQ(elsewhere.phases.back(), TouchPhase::Ended) << "a claimer outside the container keeps the touch";
    EXPECT_EQ(list->asked, 2) << "asked on each move until it took the touch, then no more";
}

TEST_F(TouchTest, TheNearestContainerThatWantsTheTouchTakesIt) {
    auto outer = std::make_shared<Container>();
    auto inner = std::make_shared<Container>();
    for (auto& c : {outer, inner}) {
        c->setContentSize({640, 960});
        c->setTouchEnabled(true);
    }
    kit.show(outer);
    outer->addChild(inner);
    Box row("row", {0, 0, 640, 100}, true);
    inner->addChild(row.node);
    director.touchBegan(0, {50, 50});
    // A move of 40 would satisfy both containers. The search goes from the claiming row outward,
    // so inner is asked first and takes the touch, and outer is not even asked.
    director.touchMoved(0, {50, 90});
    director.touchEnded(0, {50, 90});
    EXPECT_EQ(inner->seen.size(), 3u);
    EXPECT_TRUE(outer->seen.empty());
    EXPECT_EQ(outer->asked, 0);
}

// Three boxes under root claim the touch, two of them inside panel. Calling the handlers once for
// each claimer would run the one on root three times and the one on panel twice.
TEST_F(TouchTest, EachCaptureHandlerRunsOncePerEvent) {
    auto root = Node::create();
    auto panel = Node::create();
    kit.show(root);
    root->addChild(panel);
    std::map<TouchPhase, int> rootCaptures, panelCaptures;
    root->setTouchCaptureHandler([&](const Touch&, TouchPhase p) {
        ++rootCaptures[p];
        return true;
    });
    panel->setTouchCaptureHandler([&](const Touch&, TouchPhase p) {
        ++panelCaptures[p];
        return true;
    });
    // Three nodes that do not swallow: each is offered the touch and claims it.
    Box a("a", {0, 0, 100, 100}, false), b("b", {0, 0, 100, 100}, false), c("c", {0, 0, 100, 100}, false);
    panel->addChild(a.node);
    panel->addChild(b.node);
    root->addChild(c.node);
    director.touchBegan(0, {10, 10});
    director.touchMoved(0, {20, 20});
    director.touchEnded(0, {20, 20});
    EXPECT_EQ(a.phases.size(), 3u);
    EXPECT_EQ(c.phases.size(), 3u);
    // Comparing whole maps also catches a phase that should not occur, such as Cancelled.
    const std::map<TouchPhase, int> once{{TouchPhase::Began, 1}, {TouchPhase::Moved, 1}, {TouchPhase::Ended, 1}};
    EXPECT_EQ(rootCaptures, once);
    EXPECT_EQ(panelCaptures, once);
}

TEST_F(TouchTest, AnObserverHearsEveryTouchThatBeginsUntilItIsRemoved) {
    std::vector<Vec2> heard;
    // Declared ahead of the call because the handler needs the id that observeBegan returns; it is
    // captured by reference and has its real value by the first tap.
    TouchDispatcher::ObserverId id = 0;
    id = director.touchDispatcher().observeBegan([&](const Touch& t) {
        heard.push_back(t.location);
        // The observer removes itself while it is being called, which the dispatcher has to
        // survive. It also refers to locals of this test, so it must be gone before the test
        // returns.
        if (heard.size() == 2) director.touchDispatcher().removeObserver(id);
    });
    kit.tapAt({1, 1});
    kit.tapAt({2, 2});
    kit.tapAt({3, 3});
    EXPECT_EQ(heard, (std::vector<Vec2>{{1, 1}, {2, 2}})) << "even where nothing claims the touch";
}
