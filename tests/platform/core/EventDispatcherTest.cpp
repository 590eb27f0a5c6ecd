#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Assert.h"
#include "platform/core/CountingAllocator.h"
#include "platform/core/EventDispatcher.h"

namespace {

TEST(EventDispatcherTest, NamesMatchWithoutCaseAndHandlesCountUp) {
    int owner = 0;
    plat::EventDispatcher d(&owner);
    const void* target = nullptr;
    std::string tag, name;
    auto s1 = d.addEventListener(
        "event_enter_background",
        [&](plat::Event& e) {
            target = e.target;
            tag = e.tag;
            name = e.name();
        },
        "bg");
    EXPECT_EQ(s1.handle(), "1");
    d.dispatchEvent(plat::Event::named("EVENT_ENTER_BACKGROUND"));
    EXPECT_EQ(target, &owner);
    EXPECT_EQ(tag, "bg");
    EXPECT_EQ(name, "EVENT_ENTER_BACKGROUND");
    d.dispatchEvent(plat::Event::named("Event_Enter_Background"));
    EXPECT_EQ(name, "EVENT_ENTER_BACKGROUND");
    s1.cancel();
    auto s2 = d.addEventListener("x", [](plat::Event&) {});
    EXPECT_EQ(s2.handle(), "2");
}

TEST(EventDispatcherTest, UnheardEventIsNotTouched) {
    int owner = 0;
    plat::EventDispatcher d(&owner);
    plat::Event e = plat::Event::named("nobody");
    d.dispatchEvent(e);
    EXPECT_EQ(e.target, nullptr);
    EXPECT_EQ(e.name(), "nobody");
    // A name whose listeners have all gone is unheard as well.
    {
        auto gone = d.addEventListener("nobody", [](plat::Event&) {});
    }
    d.dispatchEvent(e);
    EXPECT_EQ(e.target, nullptr);
}

// Handles are counted past ten: a dispatch must not order them as text
// (1, 10, 11, 12, 2, ...).
TEST(EventDispatcherTest, ListenersAreCalledInRegistrationOrder) {
    plat::EventDispatcher d;
    std::vector<int> order;
    plat::Subscriptions subs;
    for (int i = 1; i <= 12; ++i) subs += d.addEventListener("e", [&order, i](plat::Event&) { order.push_back(i); });
    d.dispatchEvent(plat::Event::named("e"));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST(EventDispatcherTest, StopEndsTheDispatchAndRemovedListenersAreSkipped) {
    plat::EventDispatcher d;
    int calls = 0;
    plat::Subscription second;
    auto first = d.addEventListener("e", [&](plat::Event&) {
        ++calls;
        second.cancel();
    });
    second = d.addEventListener("e", [&](plat::Event&) { ++calls; });
    d.dispatchEvent(plat::Event::named("e"));
    EXPECT_EQ(calls, 1);

    plat::EventDispatcher s;
    int heard = 0;
    auto stopper = s.addEventListener("e", [&](plat::Event& e) {
        ++heard;
        e.stop();
    });
    auto after = s.addEventListener("e", [&](plat::Event&) { ++heard; });
    s.dispatchEvent(plat::Event::named("e"));
    EXPECT_EQ(heard, 1);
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
        owner->sub = d.addEventListener("e", [&calls, who, then](plat::Event&) {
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
    d.dispatchEvent(plat::Event::named("e"));
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "killer"}));
    calls.clear();
    d.dispatchEvent(plat::Event::named("e"));
    EXPECT_EQ(calls, (std::vector<std::string>{"killer", "added"}));
}

// A subscription may outlive its source (a screen after the registry was
// reset): ending it then does nothing.
TEST(EventDispatcherTest, SubscriptionsOutliveTheirSource) {
    plat::Subscription sub;
    {
        plat::EventDispatcher d;
        sub = d.addEventListener("e", [](plat::Event&) {});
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
        auto sub = d.addEventListener("e", [&](plat::Event&) { ++heard; });
        sub.detach();
    }
    d.dispatchEvent(plat::Event::named("e"));
    EXPECT_EQ(heard, 1);
}

TEST(EventDispatcherTest, TagNameAndLastListenerOperations) {
    plat::EventDispatcher d;
    std::string order;
    plat::Subscriptions subs;
    subs += d.addEventListener(
        "a", [&](plat::Event&) { order += "1"; }, "t");
    subs += d.addEventListener("a", [&](plat::Event&) { order += "2"; });
    subs += d.addEventListener(
        "b", [&](plat::Event&) { order += "3"; }, "t");
    plat::Event last = plat::Event::named("a");
    d.dispatchEventToLast(last);
    EXPECT_EQ(order, "2");
    d.removeEventListenersByTag("t");
    EXPECT_TRUE(d.hasEventListener("A"));
    EXPECT_FALSE(d.hasEventListener("b"));
    d.removeEventListenersByName("a");
    EXPECT_FALSE(d.hasEventListener("a"));
    EXPECT_THROW((void)d.addEventListener("", [](plat::Event&) {}), plat::AssertionFailure);
}

// Names are folded when they register: a dispatch, whatever the case of
// its name, allocates nothing, however many listeners hear it.
TEST(EventDispatcherTest, ADispatchToTenListenersAllocatesNothing) {
    plat::EventDispatcher d;
    int heard = 0;
    plat::Subscriptions subs;
    for (int i = 0; i < 10; ++i)
        subs += d.addEventListener(
            "Data_Ready", [&heard](plat::Event&) { ++heard; }, "a tag longer than the short-string buffer");
    plat::Event event = plat::Event::named("data_ready", {{"moduleName", "TaskMgr"}});
    d.dispatchEvent(event);  // the tag's storage is made once
    EXPECT_EQ(counting::allocationsDuring([&] { d.dispatchEvent(event); }), 0);
    EXPECT_EQ(heard, 20);
}

}  // namespace
