// A node's timers: paused while the node is off stage, back with the time
// they had left, ended by the node's cleanup or by their subscription.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/testkit/ScreenKit.h"

using namespace plat;

namespace {

TEST(NodeTimers, ADelayPausesOffStageAndFiresWithTheTimeItHadLeft) {
    testkit::ScreenKit kit;
    auto node = Node::create();
    kit.show(node);
    std::vector<double> firedAt;
    // The returned subscription must be kept, because dropping it would end the delay.
    Subscription delay = node->scheduleOnce([&] { firedAt.push_back(kit.clock().now()); }, 1.0);

    kit.advance(0.4);
    node->removeFromParent(false);
    kit.advance(5.0);
    EXPECT_TRUE(firedAt.empty()) << "off stage nothing fires";
    EXPECT_TRUE(delay.active());

    kit.show(node);
    kit.advance(0.5);
    EXPECT_TRUE(firedAt.empty()) << "0.6 s were left when the node went off stage";
    // 0.5 + 0.15 passes the 0.6 s that were left, so the call comes during this advance.
    kit.advance(0.15);
    ASSERT_EQ(firedAt.size(), 1u);
    // The clock also counts the 5 s off stage, so the call lands near 6.0. The tolerance leaves
    // room for time moving in whole frames.
    EXPECT_NEAR(firedAt[0], 0.4 + 5.0 + 0.6, 0.02);
    EXPECT_FALSE(delay.active()) << "a delay ends after its call";
}

TEST(NodeTimers, ARepeatingTimerDoesNotMakeUpTheTimeOffStage) {
    testkit::ScreenKit kit;
    auto node = Node::create();
    kit.show(node);
    int ticks = 0;
    node->own(node->schedule([&](double) { ++ticks; }, 1.0));
    // Ticks fall at 1 s and 2 s, which leaves half a second until the third.
    kit.advance(2.5);
    EXPECT_EQ(ticks, 2);

    node->removeFromParent(false);
    kit.advance(10.0);
    kit.show(node);
    EXPECT_EQ(ticks, 2);
    kit.advance(0.45);
    EXPECT_EQ(ticks, 2) << "no burst of the ten missed ticks";
    kit.advance(0.1);
    EXPECT_EQ(ticks, 3) << "the next tick after the half second it had left";
}

TEST(NodeTimers, TimersOfANodeNotYetOnStageWaitForItToEnter) {
    testkit::ScreenKit kit;
    auto node = Node::create();
    int frames = 0, fired = 0;
    Subscription update = node->scheduleUpdate([&](double) { ++frames; });
    Subscription delay = node->scheduleOnce([&] { ++fired; }, 0.5);
    kit.advance(2.0);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(fired, 0);

    kit.show(node);
    kit.stepFrames(3);
    EXPECT_EQ(frames, 3);
    // The three frames above already used part of the delay, so another 0.5 s surely passes its
    // end.
    kit.advance(0.5);
    EXPECT_EQ(fired, 1) << "counted from entering, not from the registration";
}

TEST(NodeTimers, CleanupAndTheSubscriptionEachEndATimer) {
    testkit::ScreenKit kit;
    auto node = Node::create();
    kit.show(node);
    int held = 0, owned = 0, cancelled = 0, dropped = 0;
    Subscription heldTimer = node->schedule([&](double) { ++held; }, 0.1);
    node->own(node->schedule([&](double) { ++owned; }, 0.1));
    Subscription cancelledTimer = node->scheduleOnce([&] { ++cancelled; }, 0.1);
    {
        // The subscription dies at the closing brace, before any time has passed, so this timer
        // gets no tick at all.
        Subscription droppedTimer = node->schedule([&](double) { ++dropped; }, 0.1);
    }
    cancelledTimer.cancel();
    kit.advance(0.25);
    // In 0.25 s a 0.1 s timer ticks at 0.1 and 0.2.
    EXPECT_EQ(held, 2);
    EXPECT_EQ(owned, 2);
    EXPECT_EQ(cancelled, 0) << "cancelled by its subscription";
    EXPECT_EQ(dropped, 0) << "ended with its subscription";

    node->removeFromParent(true);
    EXPECT_FALSE(heldTimer.active()) << "the cleanup ends a timer its caller still holds";
    // Showing the node again tells an ended timer from a paused one, which would go on ticking
    // here.
    kit.show(node);
    kit.advance(1.0);
    EXPECT_EQ(held, 2);
    EXPECT_EQ(owned, 2);
}

TEST(NodeTimers, ATimerMayRemoveItsOwnNodeAndFinishItsCall) {
    testkit::ScreenKit kit;
    std::weak_ptr<Node> watch;
    bool aliveAfterRemoval = false;
    {
        auto node = Node::create();
        watch = node;
        kit.show(node);
        // The callback takes a raw pointer because the node owns the timer: a shared pointer
        // captured here would keep the node alive through its own subscription.
        Node* self = node.get();
        node->own(node->scheduleOnce(
            [self, &watch, &aliveAfterRemoval] {
                self->removeFromParent(true);  // the scene held the last reference
                // The node must still be valid here, after its last outside reference is gone, so
                // it has to be kept alive until the callback returns.
                self->setName("closed");
                aliveAfterRemoval = !watch.expired();
            },
            0.1));
    }
    // The local reference went with the block above, so only the scene holds the node when the
    // timer fires.
    kit.advance(0.2);
    EXPECT_TRUE(aliveAfterRemoval);
    EXPECT_TRUE(watch.expired()) << "destroyed once its timer returned";
}

}  // namespace
