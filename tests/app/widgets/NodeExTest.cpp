// The node event layer: listener lists per kind with handles, the per-frame,
// touch, capture and key events, and what cleanup does with and without
// retained listeners.
#include <gtest/gtest.h>

#include "ToolkitFixture.h"
#include "app/widgets/NodeEx.h"
#include "platform/engine/Director.h"

using namespace varo;
using NodeEx::EventKind;
using toolkit_test::ToolkitTest;

namespace {

// Drives the node event layer through a running scene: a test puts nodes on it, registers
// listeners that write into the test's own local variables, then steps frames, taps or feeds the
// Director, and checks what was recorded. Registering a listener and switching its source on are
// separate steps: touch, keypad and per-frame events each have their own enabling call. Removal
// works by handle, by kind, or through the node's cleanup, and the tests check what each of these
// switches off along with the listeners.
class NodeExTest : public ToolkitTest {
protected:
    // A 100 x 100 node at (100, 100) on the scene.
    plat::Node::Ptr box(int z = 0) {
        // Every box takes the same place, so boxes shown together overlap; a tap at (150, 150) is
        // 50 points in from its position on both axes.
        auto n = plat::Node::create();
        n->setContentSize({100, 100});
        n->setPosition(100, 100);
        kit.show(n, z);
        return n;
    }
};

TEST_F(NodeExTest, HandlesCountFromOneOnEachNodeAndRemoveOneListener) {
    auto a = box(), b = box();
    // One count serves all kinds on a node: the Touch listener gets 2 because the NodeEvent one
    // took 1, while the other node starts at 1 again. A handle therefore means something only
    // together with its node.
    EXPECT_EQ(NodeEx::addNodeEventListener(*a, EventKind::NodeEvent, [](auto&) { return false; }), 1);
    EXPECT_EQ(NodeEx::addNodeEventListener(*a, EventKind::Touch, [](auto&) { return true; }), 2);
    EXPECT_EQ(NodeEx::addNodeEventListener(*b, EventKind::Touch, [](auto&) { return true; }), 1);
    NodeEx::removeNodeEventListener(*a, 1);
    NodeEx::removeNodeEventListener(*a, 99);  // no such handle: nothing
    EXPECT_EQ(NodeEx::listenerCount(*a, EventKind::NodeEvent), 0u);
    EXPECT_EQ(NodeEx::listenerCount(*a, EventKind::Touch), 1u);
}

TEST_F(NodeExTest, ASecondPerFrameListenerReplacesTheFirst) {
    auto n = box();
    int first = 0, second = 0;
    double seen = 0;
    // The comma expression counts the call and still returns false.
    NodeEx::addNodeEventListener(*n, EventKind::EnterFrame, [&](const NodeEx::Event&) { return ++first, false; });
    NodeEx::addNodeEventListener(*n, EventKind::EnterFrame, [&](const NodeEx::Event& e) {
        seen = e.dt;
        return ++second, false;
    });
    NodeEx::scheduleUpdate(*n);
    kit.stepFrames(3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 3);
    // One manual frame lasts 1/60 s, and the event carries that time as its dt.
    EXPECT_NEAR(seen, 1.0 / 60, 1e-9);
    NodeEx::removeNodeEventListenersByEvent(*n, EventKind::EnterFrame);
    kit.stepFrames(3);
    EXPECT_EQ(second, 3) << "removing the kind stops the per-frame update";
}

TEST_F(NodeExTest, TheLastTouchListenerGoneTakesTheTouchRegistrationWithIt) {
    auto n = box();
    NodeEx::setTouchEnabled(*n, true);
    int touches = 0;
    const auto h = NodeEx::addNodeEventListener(*n, EventKind::Touch, [&](const NodeEx::Event&) {
        ++touches;
        return true;
    });
    EXPECT_TRUE(kit.tapAt({150, 150}));
    EXPECT_EQ(touches, 2);  // began and ended

    NodeEx::removeNodeEventListener(*n, h);
    EXPECT_FALSE(n->isTouchEnabled());
    // Adding a listener does not bring back the touch registration that the removal above took
    // away.
    NodeEx::addNodeEventListener(*n, EventKind::Touch, [&](const NodeEx::Event&) { return ++touches, true; });
    EXPECT_FALSE(kit.tapAt({150, 150})) << "touch stays off until the caller enables it again";
    NodeEx::setTouchEnabled(*n, true);
    EXPECT_TRUE(kit.tapAt({150, 150}));
    // Two from the first tap, none from the tap while touch was off, two from the last.
    EXPECT_EQ(touches, 4);
}

TEST_F(NodeExTest, ATouchListenerThatRefusesBeganHearsNothingMoreOfThatTouch) {
    auto n = box();
    NodeEx::setTouchEnabled(*n, true);
    std::vector<std::string> refuser, taker;
    NodeEx::addNodeEventListener(*n, EventKind::Touch, [&](const NodeEx::Event& e) {
        refuser.push_back(e.name);
        return false;
    });
    NodeEx::addNodeEventListener(*n, EventKind::Touch, [&](const NodeEx::Event& e) {
        // Written as name@x<previous x, so a move from 120 to 130 reads "moved@130<120".
        taker.push_back(e.name + "@" + std::to_string(int(e.x())) + "<" + std::to_string(int(e.prevX())));
        return true;
    });
    auto& d = plat::Director::shared();
    d.touchBegan(0, {120, 150});
    d.touchMoved(0, {130, 150});
    d.touchEnded(0, {130, 150});
    EXPECT_EQ(refuser, (std::vector<std::string>{"began"}));
    // At began the previous x is the touch's own; at ended it is 130, where the move had already
    // brought it.
    EXPECT_EQ(taker, (std::vector<std::string>{"began@120<120", "moved@130<120", "ended@130<130"}));
    kit.tapAt({150, 150});
    EXPECT_EQ(refuser.size(), 2u) << "the next touch enables it again";
}

TEST_F(NodeExTest, ACaptureListenerSayingNoKeepsTheTouchFromTheNodesInside) {
    auto parent = box();
    auto child = plat::Node::create();
    child->setContentSize({100, 100});
    parent->addChild(child);
    NodeEx::setTouchEnabled(*child, true);
    int childTouches = 0;
    NodeEx::addTouchEventListener(*child, [&](plat::Node&, const std::string&) { ++childTouches; });
    bool allow = false;
    // The listener reads allow by reference, so one registration serves both taps. The parent
    // itself is never touch-enabled: capturing works without it.
    NodeEx::addNodeEventListener(*parent, EventKind::TouchCapture, [&](const NodeEx::Event&) { return allow; });
    EXPECT_FALSE(kit.tapAt({150, 150}));
    EXPECT_EQ(childTouches, 0);
    allow = true;
    EXPECT_TRUE(kit.tapAt({150, 150}));
    EXPECT_EQ(childTouches, 2);
}

TEST_F(NodeExTest, OnlyAKeyReleaseIsDispatchedWithItsName) {
    auto n = box();
    std::vector<std::pair<int, std::string>> keys;
    NodeEx::setKeypadEnabled(*n, true);
    EXPECT_TRUE(NodeEx::isKeypadEnabled(*n));
    NodeEx::addNodeEventListener(*n, EventKind::Keypad, [&](const NodeEx::Event& e) {
        keys.emplace_back(e.code, e.key);
        return true;
    });
    auto& d = plat::Director::shared();
    struct Case {
        int code;
        const char* key;
    };
    // A code with no name of its own is passed as its decimal number, so 42 arrives as "42".
    for (const Case c : {Case{plat::KeyCode::Back, "back"}, Case{plat::KeyCode::Menu, "menu"}, Case{42, "42"}}) {
        keys.clear();
        // The press comes back unhandled although the listener would return true, since it is
        // never called.
        EXPECT_FALSE(d.dispatchKey(c.code, true)) << "a press is nobody's";
        EXPECT_TRUE(keys.empty());
        EXPECT_TRUE(d.dispatchKey(c.code, false));
        ASSERT_EQ(keys.size(), 1u);
        EXPECT_EQ(keys[0], std::make_pair(c.code, std::string(c.key)));
    }
    // Removing the kind switches the keypad off as well.
    NodeEx::removeNodeEventListenersByEvent(*n, EventKind::Keypad);
    EXPECT_FALSE(NodeEx::isKeypadEnabled(*n));
    EXPECT_FALSE(d.dispatchKey(plat::KeyCode::Back, false));
}

TEST_F(NodeExTest, CleanupDropsTheListenersUnlessTheyAreRetained) {
    for (bool retained : {false, true}) {
        SCOPED_TRACE(retained ? "retained" : "plain");
        auto holder = box();
        auto n = plat::Node::create();
        n->setContentSize({100, 100});
        holder->addChild(n);
        std::vector<std::string> events;
        int touches = 0;
        NodeEx::setNodeEventEnabled(*n, true, [&](const NodeEx::Event& e) {
            events.push_back(e.name);
            return false;
        });
        NodeEx::setTouchEnabled(*n, true);
        NodeEx::addTouchEventListener(*n, [&](plat::Node&, const std::string&) { ++touches; });
        // The call names the holder but must cover the child, whose listeners are the ones checked
        // below; the child is already inside at this point.
        if (retained) NodeEx::retainNodeListeners(*holder);

        n->removeFromParent(true);
        // The cleanup event still reaches the listener in both rounds, so listeners are dropped
        // only after it is sent.
        EXPECT_EQ(events.back(), "cleanup");
        // Emptied so that the first entry from here on comes from the node's return.
        events.clear();
        holder->addChild(n);
        kit.tapAt({150, 150});
        if (retained) {
            EXPECT_EQ(events.front(), "enter");
            EXPECT_EQ(touches, 2);
            // Freeing the holder also reaches the child: neither the tap nor the child's own
            // cleanup is recorded afterwards.
            NodeEx::freeNode(*holder);
            events.clear();
            kit.tapAt({150, 150});
            n->removeFromParent(true);
            EXPECT_TRUE(events.empty()) << "freed: nothing more";
            EXPECT_EQ(touches, 2);
        } else {
            EXPECT_TRUE(events.empty()) << "a cleaned-up node hears nothing after it comes back";
            EXPECT_EQ(touches, 0);
        }
        // Ends the round, so that the next round's box does not lie over this one.
        holder->removeFromParent(true);
    }
}

TEST_F(NodeExTest, AlignTakesTheNumberedAnchors) {
    // 2 to 4 run along the top from left to right, but the bottom row breaks that order: 7 is
    // left, 8 right and 9 the middle.
    const std::pair<int, plat::Vec2> table[] = {{1, {0.5f, 0.5f}}, {2, {0, 1}},    {3, {0.5f, 1}},
                                                {4, {1, 1}},       {5, {0, 0.5f}}, {6, {1, 0.5f}},
                                                {7, {0, 0}},       {8, {1, 0}},    {9, {0.5f, 0}}};
    for (const auto& [number, anchor] : table) {
        auto n = plat::Node::create();
        NodeEx::align(*n, number, 10, 20);
        EXPECT_EQ(n->getAnchorPoint(), anchor) << number;
        EXPECT_EQ(n->getPosition(), plat::Vec2(10, 20));
    }
}

TEST_F(NodeExTest, ScheduleAndDelayRunOnTheNodesTimers) {
    auto n = box();
    int ticks = 0, once = 0;
    // The node owns the timer's handle, which ties the timer to the node's life.
    n->own(n->schedule([&](double) { ++ticks; }, 0.5));
    n->own(n->scheduleOnce([&] { ++once; }, 0.25));
    // 1.6 s holds ticks at 0.5, 1.0 and 1.5, with 0.1 s to spare against rounding.
    kit.advance(1.6);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(once, 1);
    NodeEx::removeSelf(*n);
    // Two more seconds would bring four more ticks if the timer still ran.
    kit.advance(2);
    EXPECT_EQ(ticks, 3) << "removing the node ends them";
}

}  // namespace
