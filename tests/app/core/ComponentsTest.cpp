#include <gtest/gtest.h>

#include <set>

#include "app/component/CMPEventsTrigger.h"
#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"
#include "platform/core/Assert.h"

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
    m.addModuleEventListener([&](plat::Event& e) {
        ++calls;
        target = e.target;
    });  // returns nothing
    m.dispatchModuleEvent(plat::Event(plat::Record{{"type", "ADD"}}));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(target, &owner);

    ModuleEvent s(&owner);
    int heard = 0;
    s.addModuleEventListener([&](plat::Event&) {
        ++heard;
        return false;
    });
    s.addModuleEventListener([&](plat::Event&) {
        ++heard;
        return false;
    });
    s.dispatchModuleEvent(plat::Event());
    EXPECT_EQ(heard, 1);  // whichever ran first stopped the other
}

TEST(ModuleEventTest, HandlesCountUpAndAreNeverReused) {
    ModuleEvent m(nullptr);
    auto h1 = m.addModuleEventListener([](plat::Event&) {});
    EXPECT_EQ(h1, "1");
    auto h2 = m.addModuleEventListener([](plat::Event&) {}, "tag");
    EXPECT_EQ(m.removeModuleEventListener(h1), h1);
    EXPECT_EQ(m.removeModuleEventListener(h1), std::nullopt);
    EXPECT_EQ(m.removeModuleEventListenerByTag("tag"), h2);
    EXPECT_EQ(m.addModuleEventListener([](plat::Event&) {}), "3");
    m.removeAllModuleEventListeners();
    EXPECT_EQ(m.moduleEventListenerCount(), 0u);
}

TEST(ModuleEventTest, ListenerRemovedDuringDispatchIsNotCalled) {
    ModuleEvent m(nullptr);
    int calls = 0;
    plat::ListenerHandle a, b;
    auto both = [&](plat::Event&) {
        ++calls;
        m.removeModuleEventListener(a);
        m.removeModuleEventListener(b);
    };
    a = m.addModuleEventListener(both);
    b = m.addModuleEventListener(both);
    m.dispatchModuleEvent(plat::Event());
    EXPECT_EQ(calls, 1);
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
    ev.addObjectIDEventListener(13000, 1, [&](plat::Event&) {
        trace.push_back("pair");
        return false;
    });
    ev.addObjectIDEventListener(13000, 1, [&](plat::Event&) {
        trace.push_back("pair");
        return false;
    });
    ev.addCateIDEventListener(1000, [&](plat::Event& e) {
        trace.push_back("cate");
        EXPECT_EQ(e.target, &owner);
    });
    ev.dispatchObjectIDEvent(objectEvent(13000, 1));
    EXPECT_EQ(trace, (std::vector<std::string>{"pair", "cate"}));
}

TEST_F(IDEventTest, CategoryValueIsItsOwnCategory) {
    IDEvent ev(nullptr);
    int heard = 0;
    ev.addCateIDEventListener(362, [&](plat::Event&) { ++heard; });
    ev.dispatchObjectIDEvent(objectEvent(362, 0));
    EXPECT_EQ(heard, 1);
    // Without an ObjectID there is no category.
    ev.dispatchObjectIDEvent(plat::Event(plat::Record{{"PrivateID", 0}}));
    EXPECT_EQ(heard, 1);
}

TEST_F(IDEventTest, RemovalByTagTakesOneEntryAtATime) {
    IDEvent ev(nullptr);
    int heard = 0;
    ev.addCateIDEventListener(
        2601, [&](plat::Event&) { ++heard; }, "t");
    ev.addCateIDEventListener(
        2601, [&](plat::Event&) { ++heard; }, "t");
    ev.addCateIDEventListener(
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
    ev.addObjectIDEventListener(20000, 1, [&](plat::Event&) {
        ++heard;
        ev.removeAllEventListenersForObjectID(20000, 1);
    });
    ev.addObjectIDEventListener(20000, 1, [&](plat::Event&) { ++heard; });
    ev.addCateIDEventListener(20000, [&](plat::Event&) {
        ++heard;
        ev.removeAllIDEventListeners();
    });
    ev.addCateIDEventListener(20000, [&](plat::Event&) { ++heard; });
    ev.dispatchObjectIDEvent(objectEvent(20000, 1));
    EXPECT_EQ(heard, 2);
    ev.dispatchObjectIDEvent(objectEvent(20000, 1));
    EXPECT_EQ(heard, 2);
}

TEST_F(IDEventTest, SeparateCountersAndAssertions) {
    IDEvent ev(nullptr);
    EXPECT_EQ(ev.addObjectIDEventListener(20000, 1, [](plat::Event&) {}), "1");
    EXPECT_EQ(ev.addCateIDEventListener(2600, [](plat::Event&) {}), "1");
    EXPECT_EQ(IDEvent::pairKey(20000, 1), "20000-1");
    try {
        ev.addObjectIDEventListener(0, 1, [](plat::Event&) {});
        FAIL();
    } catch (const plat::AssertionFailure& e) {
        EXPECT_STREQ(e.what(), "IDEvent:addOIDEventListener() - invalid objectid");
    }
    EXPECT_EQ(ev.removeObjectIDEventListener(20000, 1, "1"), "1");
    ev.removeAllIDEventListeners();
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
