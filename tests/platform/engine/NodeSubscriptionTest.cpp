// Listeners and timers tied to a node's life: node event listeners end with
// their subscription, and a node's own subscriptions end at its cleanup.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/testkit/ScreenKit.h"

using namespace plat;

namespace {

struct Refresh {
    static constexpr std::string_view name = "refresh";
};

TEST(NodeSubscriptions, OwnedListenersAndUpdatesEndAtCleanupNotAtADetach) {
    testkit::ScreenKit kit;
    EventDispatcher bus;
    auto screen = Node::create();
    int heard = 0, frames = 0;
    screen->own(bus.addEventListener<Refresh>([&] { ++heard; }));
    screen->own(screen->scheduleUpdate([&](double) { ++frames; }));
    kit.show(screen);
    kit.stepFrames(2);
    bus.dispatchEvent(Refresh{});
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(heard, 1);

    // Off stage: the update pauses, the listener stays.
    screen->removeFromParent(false);
    kit.stepFrames(2);
    bus.dispatchEvent(Refresh{});
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(heard, 2);

    kit.show(screen);
    screen->removeFromParent(true);
    kit.stepFrames(2);
    bus.dispatchEvent(Refresh{});
    EXPECT_EQ(heard, 2);
    EXPECT_FALSE(bus.hasEventListener<Refresh>());
    EXPECT_EQ(frames, 2);
}

// Listeners of a node's life cycle: an owner destroyed before the step, or
// by an earlier listener during it, is not called.
TEST(NodeSubscriptions, NodeEventListenersOfDestroyedOwnersAreNeverCalled) {
    testkit::ScreenKit kit;
    auto node = Node::create();
    struct Owner {
        Subscription sub;
    };
    std::vector<std::string> heard;
    auto listenAs = [&](const std::string& who, std::function<void()> then = {}) {
        auto owner = std::make_unique<Owner>();
        owner->sub = node->addNodeEventListener([&heard, who, then](NodeEvent e) {
            if (e != NodeEvent::Enter) return;
            heard.push_back(who);
            if (then) then();
        });
        return owner;
    };
    std::unique_ptr<Owner> victim;
    auto early = listenAs("early");
    auto killer = listenAs("killer", [&] { victim.reset(); });
    victim = listenAs("victim");
    early.reset();
    kit.show(node);
    EXPECT_EQ(heard, std::vector<std::string>{"killer"});
}

}  // namespace
