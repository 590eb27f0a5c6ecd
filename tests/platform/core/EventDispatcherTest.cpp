#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/CountingAllocator.h"
#include "platform/core/EventDispatcher.h"

namespace {

struct Background {
    static constexpr std::string_view name = "EVENT_ENTER_BACKGROUND";
};
struct Ready {
    static constexpr std::string_view name = "DATA_READY";
    std::string moduleName;
    int n = 0;
};
struct Other {
    static constexpr std::string_view name = "OTHER";
};
// A field called `name` does not make a named event.
struct Renamed {
    std::string name;
};
static_assert(plat::NamedEvent<Ready>);
static_assert(!plat::NamedEvent<Renamed>);

TEST(EventDispatcherTest, ListenersHearTheirStructOnlyAndHandlesCountUp) {
    plat::EventDispatcher d;
    std::vector<std::string> heard;
    auto s1 = d.addEventListener([&](const Ready& e) { heard.push_back(e.moduleName); }, "bg");
    EXPECT_EQ(s1.handle(), "1");
    // The struct given, and a listener that takes nothing.
    auto s2 = d.addEventListener<Background>([&] { heard.push_back("background"); });
    EXPECT_EQ(s2.handle(), "2");
    d.dispatchEvent(Ready{"TaskMgr", 1});
    d.dispatchEvent(Background{});
    d.dispatchEvent(Other{});
    EXPECT_EQ(heard, (std::vector<std::string>{"TaskMgr", "background"}));
    s1.cancel();
    auto s3 = d.addEventListener<Other>([] {});
    EXPECT_EQ(s3.handle(), "3");
}

// An event nobody hears is dispatched to nobody, also once the listeners of
// its struct have all gone.
TEST(EventDispatcherTest, AnUnheardEventReachesNobody) {
    plat::EventDispatcher d;
    int heard = 0;
    auto other = d.addEventListener<Other>([&] { ++heard; });
    d.dispatchEvent(Ready{});
    EXPECT_FALSE(d.hasEventListener<Ready>());
    {
        auto gone = d.addEventListener<Ready>([&] { ++heard; });
        EXPECT_TRUE(d.hasEventListener<Ready>());
    }
    d.dispatchEvent(Ready{});
    EXPECT_FALSE(d.hasEventListener<Ready>());
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(d.listenerCount(), 1u);
}

// Handles are counted past ten: a dispatch must not order them as text
// (1, 10, 11, 12, 2, ...).
TEST(EventDispatcherTest, ListenersAreCalledInRegistrationOrder) {
    plat::EventDispatcher d;
    std::vector<int> order;
    plat::Subscriptions subs;
    for (int i = 1; i <= 12; ++i) {
        subs += d.addEventListener<Ready>([&order, i] { order.push_back(i); });
        subs += d.addEventListener<Other>([&order] { order.push_back(0); });
    }
    d.dispatchEvent(Ready{});
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST(EventDispatcherTest, FalseStopsTheDispatchAndRemovedListenersAreSkipped) {
    plat::EventDispatcher d;
    int calls = 0;
    plat::Subscription second;
    auto first = d.addEventListener<Ready>([&] {
        ++calls;
        second.cancel();
    });
    second = d.addEventListener<Ready>([&] { ++calls; });
    d.dispatchEvent(Ready{});
    EXPECT_EQ(calls, 1);

    plat::EventDispatcher s;
    std::string heard;
    auto goesOn = s.addEventListener<Ready>([&] {
        heard += "1";
        return true;
    });
    auto stopper = s.addEventListener<Ready>([&] {
        heard += "2";
        return false;
    });
    auto after = s.addEventListener<Ready>([&] { heard += "3"; });
    s.dispatchEvent(Ready{});
    EXPECT_EQ(heard, "12");
}

// Owners that hold their subscription: one destroyed before a dispatch, or
// by an earlier listener during it, or that destroys itself while it is
// called, is never called again; listeners added during a dispatch are
// heard from the next one on.
TEST(EventDispatcherTest, DestroyedOwnersAreNeverCalled) {
    plat::EventDispatcher d;
    struct Owner {
        plat::Subscription sub;
    };
    std::vector<std::string> calls;
    auto listenAs = [&](const std::string& who, std::function<void()> then = {}) {
        auto owner = std::make_unique<Owner>();
        owner->sub = d.addEventListener<Ready>([&calls, who, then] {
            calls.push_back(who);
            if (then) then();
        });
        return owner;
    };
    std::unique_ptr<Owner> self, victim, early, added;
    early = listenAs("early");
    self = listenAs("self", [&] { self.reset(); });
    auto killer = listenAs("killer", [&] {
        victim.reset();
        if (!added) added = listenAs("added");
    });
    victim = listenAs("victim");
    early.reset();
    d.dispatchEvent(Ready{});
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "killer"}));
    calls.clear();
    d.dispatchEvent(Ready{});
    EXPECT_EQ(calls, (std::vector<std::string>{"killer", "added"}));
}

// A subscription may outlive its source (a screen after the registry was
// reset): ending it then does nothing.
TEST(EventDispatcherTest, SubscriptionsOutliveTheirSource) {
    plat::Subscription sub;
    {
        plat::EventDispatcher d;
        sub = d.addEventListener<Ready>([] {});
        EXPECT_TRUE(sub.active());
    }
    EXPECT_FALSE(sub.active());
    sub.cancel();
    EXPECT_EQ(sub.handle(), "");
}

TEST(EventDispatcherTest, DetachedListenersStayForTheSourcesLife) {
    plat::EventDispatcher d;
    int heard = 0;
    {
        auto sub = d.addEventListener<Ready>([&] { ++heard; });
        sub.detach();
    }
    d.dispatchEvent(Ready{});
    EXPECT_EQ(heard, 1);
}

TEST(EventDispatcherTest, TagTypeAndLastListenerOperations) {
    plat::EventDispatcher d;
    std::string order;
    plat::Subscriptions subs;
    subs += d.addEventListener<Ready>([&] { order += "1"; }, "t");
    subs += d.addEventListener<Ready>([&] { order += "2"; });
    subs += d.addEventListener<Other>([&] { order += "3"; }, "t");
    d.dispatchEventToLast(Ready{});
    EXPECT_EQ(order, "2");
    d.removeEventListenersByTag("t");
    EXPECT_TRUE(d.hasEventListener<Ready>());
    EXPECT_FALSE(d.hasEventListener<Other>());
    EXPECT_EQ(d.listenerCount(), 1u);
    d.removeEventListeners<Ready>();
    EXPECT_FALSE(d.hasEventListener<Ready>());
    subs += d.addEventListener<Other>([] {});
    d.removeAllEventListeners();
    EXPECT_EQ(d.listenerCount(), 0u);
}

// A dispatch to any number of listeners allocates nothing beyond what the
// struct holds.
TEST(EventDispatcherTest, ADispatchToTenListenersAllocatesNothing) {
    plat::EventDispatcher d;
    int heard = 0;
    plat::Subscriptions subs;
    for (int i = 0; i < 10; ++i)
        subs +=
            d.addEventListener([&heard](const Ready& e) { heard += e.n; }, "a tag longer than the short-string buffer");
    const Ready event{"TaskMgr", 1};
    EXPECT_EQ(counting::allocationsDuring([&] { d.dispatchEvent(event); }), 0);
    EXPECT_EQ(heard, 10);
}

}  // namespace
