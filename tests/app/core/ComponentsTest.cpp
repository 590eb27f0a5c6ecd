#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/component/CMPEventsTrigger.h"
#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"
#include "platform/core/Assert.h"
#include "platform/core/CountingAllocator.h"

namespace {

using varo::IDEvent;
using varo::ModuleEvent;

plat::Event objectEvent(int64_t objectId, int64_t privateId) {
    return plat::Event(plat::Record{{"ObjectID", objectId}, {"PrivateID", privateId}});
}

TEST(ModuleEventTest, FalseStopsNothingDoesNot) {
    int owner = 0;
    ModuleEvent m(&owner);
    int calls = 0;
    const void* target = nullptr;
    auto listener = m.addModuleEventListener([&](plat::Event& e) {
        ++calls;
        target = e.target;
    });  // returns nothing
    m.dispatchModuleEvent(plat::Event(plat::Record{{"type", "ADD"}}));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(target, &owner);

    ModuleEvent s(&owner);
    std::string heard;
    auto first = s.addModuleEventListener([&](plat::Event&) {
        heard += "1";
        return false;
    });
    auto second = s.addModuleEventListener([&](plat::Event&) {
        heard += "2";
        return false;
    });
    s.dispatchModuleEvent(plat::Event());
    EXPECT_EQ(heard, "1");  // the first registered stopped the other
}

TEST(ModuleEventTest, HandlesCountUpAndAreNeverReused) {
    ModuleEvent m(nullptr);
    auto s1 = m.addModuleEventListener([](plat::Event&) {});
    EXPECT_EQ(s1.handle(), "1");
    auto s2 = m.addModuleEventListener([](plat::Event&) {}, "tag");
    s1.cancel();
    EXPECT_EQ(m.moduleEventListenerCount(), 1u);
    EXPECT_EQ(m.removeModuleEventListenerByTag("tag"), "2");
    EXPECT_FALSE(s2.active());
    auto s3 = m.addModuleEventListener([](plat::Event&) {});
    EXPECT_EQ(s3.handle(), "3");
    m.removeAllModuleEventListeners();
    EXPECT_EQ(m.moduleEventListenerCount(), 0u);
    EXPECT_FALSE(s3.active());
}

TEST(ModuleEventTest, ListenerRemovedDuringDispatchIsNotCalled) {
    ModuleEvent m(nullptr);
    int calls = 0;
    plat::Subscription a, b;
    auto both = [&](plat::Event&) {
        ++calls;
        a.cancel();
        b.cancel();
    };
    a = m.addModuleEventListener(both);
    b = m.addModuleEventListener(both);
    m.dispatchModuleEvent(plat::Event());
    EXPECT_EQ(calls, 1);
}

// Handles past ten must not be ordered as text (1, 10, 11, 12, 2, ...).
TEST(ModuleEventTest, ListenersAreCalledInRegistrationOrder) {
    // An object id is its own category here, whatever an earlier test installed.
    IDEvent::setCategoryResolver({});
    ModuleEvent m(nullptr);
    IDEvent ids(nullptr);
    std::vector<int> order, pairOrder, cateOrder;
    plat::Subscriptions subs;
    for (int i = 1; i <= 12; ++i) {
        subs += m.addModuleEventListener([&order, i](plat::Event&) { order.push_back(i); });
        subs += ids.addObjectIDEventListener(20000, 1, [&pairOrder, i](plat::Event&) { pairOrder.push_back(i); });
        subs += ids.addCateIDEventListener(20000, [&cateOrder, i](plat::Event&) { cateOrder.push_back(i); });
    }
    m.dispatchModuleEvent(plat::Event());
    ids.dispatchObjectIDEvent(plat::Event(plat::Record{{"ObjectID", 20000}, {"PrivateID", 1}}));
    const std::vector<int> expected = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(pairOrder, expected);
    EXPECT_EQ(cateOrder, expected);
}

class IDEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Heroes 10000..15999 are category 1000; anything else is its own.
        IDEvent::setCategoryResolver([](int64_t id) { return id >= 10000 && id <= 15999 ? 1000 : id; });
    }
    void TearDown() override { IDEvent::setCategoryResolver(nullptr); }
};

TEST_F(IDEventTest, PairStopDoesNotStopCategoryListeners) {
    int owner = 0;
    IDEvent ev(&owner);
    std::vector<std::string> trace;
    plat::Subscriptions subs;
    subs += ev.addObjectIDEventListener(13000, 1, [&](plat::Event&) {
        trace.push_back("pair");
        return false;
    });
    subs += ev.addObjectIDEventListener(13000, 1, [&](plat::Event&) {
        trace.push_back("pair");
        return false;
    });
    subs += ev.addCateIDEventListener(1000, [&](plat::Event& e) {
        trace.push_back("cate");
        EXPECT_EQ(e.target, &owner);
    });
    ev.dispatchObjectIDEvent(objectEvent(13000, 1));
    EXPECT_EQ(trace, (std::vector<std::string>{"pair", "cate"}));
}

TEST_F(IDEventTest, CategoryValueIsItsOwnCategory) {
    IDEvent ev(nullptr);
    int heard = 0;
    auto loyalty = ev.addCateIDEventListener(362, [&](plat::Event&) { ++heard; });
    ev.dispatchObjectIDEvent(objectEvent(362, 0));
    EXPECT_EQ(heard, 1);
    // Without an ObjectID there is no category.
    ev.dispatchObjectIDEvent(plat::Event(plat::Record{{"PrivateID", 0}}));
    EXPECT_EQ(heard, 1);
}

TEST_F(IDEventTest, RemovalByTagTakesOneEntryAtATime) {
    IDEvent ev(nullptr);
    int heard = 0;
    plat::Subscriptions subs;
    subs += ev.addCateIDEventListener(
        2601, [&](plat::Event&) { ++heard; }, "t");
    subs += ev.addCateIDEventListener(
        2601, [&](plat::Event&) { ++heard; }, "t");
    subs += ev.addCateIDEventListener(
        2601, [&](plat::Event&) { ++heard; }, "other");
    EXPECT_TRUE(ev.removeCateIDEventListenerByTag(2601, "t"));
    ev.dispatchObjectIDEvent(objectEvent(2601, 0));
    EXPECT_EQ(heard, 2);
    EXPECT_TRUE(ev.removeCateIDEventListenerByTag(2601, "t"));
    EXPECT_FALSE(ev.removeCateIDEventListenerByTag(2601, "t"));
    heard = 0;
    ev.dispatchObjectIDEvent(objectEvent(2601, 0));
    EXPECT_EQ(heard, 1);
}

TEST_F(IDEventTest, ListenersMayRemoveTheirWholeGroupWhileItIsDispatched) {
    IDEvent ev(nullptr);
    int heard = 0;
    plat::Subscriptions subs;
    subs += ev.addObjectIDEventListener(20000, 1, [&](plat::Event&) {
        ++heard;
        ev.removeAllEventListenersForObjectID(20000, 1);
    });
    subs += ev.addObjectIDEventListener(20000, 1, [&](plat::Event&) { ++heard; });
    subs += ev.addCateIDEventListener(20000, [&](plat::Event&) {
        ++heard;
        ev.removeAllIDEventListeners();
    });
    subs += ev.addCateIDEventListener(20000, [&](plat::Event&) { ++heard; });
    ev.dispatchObjectIDEvent(objectEvent(20000, 1));
    EXPECT_EQ(heard, 2);
    ev.dispatchObjectIDEvent(objectEvent(20000, 1));
    EXPECT_EQ(heard, 2);
}

TEST_F(IDEventTest, SeparateCountersAndAssertions) {
    IDEvent ev(nullptr);
    auto object = ev.addObjectIDEventListener(20000, 1, [](plat::Event&) {});
    auto cate = ev.addCateIDEventListener(2600, [](plat::Event&) {});
    EXPECT_EQ(object.handle(), "1");
    EXPECT_EQ(cate.handle(), "1");
    EXPECT_EQ(IDEvent::pairKey(20000, 1), "20000-1");
    try {
        (void)ev.addObjectIDEventListener(0, 1, [](plat::Event&) {});
        FAIL();
    } catch (const plat::AssertionFailure& e) {
        EXPECT_STREQ(e.what(), "IDEvent:addOIDEventListener() - invalid objectid");
    }
    // The same handle text names one listener of each kind: ending one
    // leaves the other.
    object.cancel();
    EXPECT_TRUE(cate.active());
    ev.removeAllIDEventListeners();
    EXPECT_FALSE(cate.active());
}

// Owners hold their subscriptions. For each kind of listener: one owner
// destroyed before the dispatch, one destroyed by an earlier listener
// during it; neither is called.
TEST_F(IDEventTest, DestroyedOwnersAreNeverCalled) {
    struct Owner {
        plat::Subscription sub;
    };
    ModuleEvent module(nullptr);
    IDEvent ids(nullptr);
    using Add = std::function<plat::Subscription(std::function<void()>)>;
    const std::vector<std::pair<const char*, Add>> kinds = {
        {"module", [&](std::function<void()> f) { return module.addModuleEventListener([f](plat::Event&) { f(); }); }},
        {"object",
         [&](std::function<void()> f) { return ids.addObjectIDEventListener(13000, 1, [f](plat::Event&) { f(); }); }},
        {"category",
         [&](std::function<void()> f) { return ids.addCateIDEventListener(1000, [f](plat::Event&) { f(); }); }},
    };
    auto fire = [&] {
        module.dispatchModuleEvent(plat::Event());
        ids.dispatchObjectIDEvent(objectEvent(13000, 1));
    };
    for (auto& [name, add] : kinds) {
        SCOPED_TRACE(name);
        int killerCalls = 0, victimCalls = 0, earlyCalls = 0;
        auto early = std::make_unique<Owner>();
        auto victim = std::make_unique<Owner>();
        early->sub = add([&] { ++earlyCalls; });
        Owner killer{add([&] {
            ++killerCalls;
            victim.reset();
        })};
        victim->sub = add([&] { ++victimCalls; });
        early.reset();
        fire();
        fire();
        EXPECT_EQ(killerCalls, 2);
        EXPECT_EQ(victimCalls, 0);
        EXPECT_EQ(earlyCalls, 0);
    }
    // The pair's listener destroys the owner of the category listener that
    // the same dispatch reaches next.
    int cateCalls = 0;
    auto cateOwner = std::make_unique<Owner>();
    cateOwner->sub = ids.addCateIDEventListener(1000, [&](plat::Event&) { ++cateCalls; });
    auto pairOwner = ids.addObjectIDEventListener(13000, 2, [&](plat::Event&) { cateOwner.reset(); });
    ids.dispatchObjectIDEvent(objectEvent(13000, 2));
    EXPECT_EQ(cateCalls, 0);
}

// A manager's dispatch to ten listeners, of a pair and of a category as
// well, allocates nothing.
TEST_F(IDEventTest, DispatchesToTenListenersAllocateNothing) {
    int owner = 0;
    ModuleEvent module(&owner);
    IDEvent ids(&owner);
    int64_t heard = 0;
    plat::Subscriptions subs;
    for (int i = 0; i < 10; ++i) {
        subs += module.addModuleEventListener([&heard](plat::Event& e) { heard += e.data["n"].get<int64_t>(); });
        subs += ids.addObjectIDEventListener(13000, 1, [&heard](plat::Event&) { ++heard; });
        subs += ids.addCateIDEventListener(1000, [&heard](plat::Event&) { return ++heard > 0; });
    }
    plat::Event change(plat::Record{{"type", "CHANGE"}, {"n", 1}});
    plat::Event object = objectEvent(13000, 1);
    EXPECT_EQ(counting::allocationsDuring([&] {
                  module.dispatchModuleEvent(change);
                  ids.dispatchObjectIDEvent(object);
              }),
              0);
    EXPECT_EQ(heard, 30);
}

TEST(CMPEventsTriggerTest, FiresOnceOnTheLastEventWithThatEvent) {
    varo::CMPEventsTrigger t;
    std::vector<std::string> fired;
    t.setupEventsTrigger({
        {{"A", "B"}, [&](plat::Event& e) { fired.push_back("ab:" + e.name()); }},
        {{"B"}, [&](plat::Event& e) { fired.push_back("b:" + e.name()); }},
    });
    t.notifyEvent(plat::Event::named("A"));
    t.notifyEvent(plat::Event::named("A"));
    EXPECT_TRUE(fired.empty());
    t.notifyEvent(plat::Event::named("B"));
    EXPECT_EQ(fired, (std::vector<std::string>{"ab:B", "b:B"}));
    t.notifyEvent(plat::Event::named("B"));
    t.notifyEvent(plat::Event::named("C"));
    EXPECT_EQ(fired.size(), 2u);
    t.refreshEventsTrigger();
    t.notifyEvent(plat::Event::named("B"));
    t.notifyEvent(plat::Event::named("A"));
    EXPECT_EQ(fired.back(), "ab:A");
}

}  // namespace
