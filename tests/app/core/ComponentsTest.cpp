/*
 * Exercises the event components that managers use to tell others of changes, plus the reply rows
 * and the trigger that waits for a set of events. ModuleEvent selects listeners by the struct
 * sent; IDEvent first calls those of an exact object pair, then those of the object's category,
 * which a process-wide resolver derives from the object id. Adding a listener returns a
 * subscription, and the listener lives no longer than it. Much of the code checks what happens
 * when listeners stop, cancel or destroy one another while a dispatch is running.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/component/CMPEventsTrigger.h"
#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"
#include "app/models/ManagerSupport.h"
#include "platform/core/Assert.h"
#include "platform/core/CountingAllocator.h"
#include "platform/net/CommandMessage.h"

namespace {

using varo::IDEvent;
using varo::ModuleEvent;

// A manager's module events and its object event.
struct Added {
    std::string op = "ADD";
    int n = 0;
};
struct Renamed {
    std::string name;  // a field, not an event name
};
// ObjectID and PrivateID together name one object; an object event carries them in its id field.
struct Pair {
    int64_t ObjectID = 0;
    int64_t PrivateID = 0;
};
struct ObjectChanged {
    Pair id;
};
// Has the same shape as ObjectChanged, so the type alone tells the two apart when a listener is
// chosen.
struct OtherObjectEvent {
    Pair id;
};
// Checked while compiling: a struct with the pair in id qualifies as an object event, one without
// it does not.
static_assert(varo::ObjectEvent<ObjectChanged>);
static_assert(!varo::ObjectEvent<Added>);

ObjectChanged objectEvent(int64_t objectId, int64_t privateId) { return {{objectId, privateId}}; }

TEST(ModuleEventTest, FalseStopsNothingDoesNot) {
    int owner = 0;
    ModuleEvent m(&owner);
    int calls = 0;
    std::string op;
    // The struct to listen for is deduced from the lambda's parameter. A listener that takes no
    // parameter, as below, has to name it as a template argument.
    auto listener = m.addModuleEventListener([&](const Added& e) {
        ++calls;
        op = e.op;
    });  // returns nothing
    m.dispatchModuleEvent(Added{});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(op, "ADD");

    ModuleEvent s(&owner);
    std::string heard;
    // Returning false ends the dispatch, so the second listener never adds its "2". A listener
    // that returns nothing lets it go on.
    auto first = s.addModuleEventListener<Added>([&] {
        heard += "1";
        return false;
    });
    auto second = s.addModuleEventListener<Added>([&] {
        heard += "2";
        return false;
    });
    s.dispatchModuleEvent(Added{});
    EXPECT_EQ(heard, "1");  // the first registered stopped the other
}

// One list per manager holds the listeners of every struct it sends: each
// hears its own, in registration order, and the handles count across them.
TEST(ModuleEventTest, EachListenerHearsItsOwnStruct) {
    ModuleEvent m(nullptr);
    std::vector<std::string> heard;
    // Holds the subscriptions for the length of the test; a dropped subscription would end its
    // listener at once.
    plat::Subscriptions subs;
    subs += m.addModuleEventListener([&](const Added& e) { heard.push_back("added " + std::to_string(e.n)); });
    subs += m.addModuleEventListener([&](const Renamed& e) { heard.push_back("renamed " + e.name); });
    subs += m.addModuleEventListener<Added>([&] { heard.push_back("added"); });
    m.dispatchModuleEvent(Added{"ADD", 7});
    m.dispatchModuleEvent(Renamed{"Ys"});
    EXPECT_EQ(heard, (std::vector<std::string>{"added 7", "added", "renamed Ys"}));
    EXPECT_EQ(m.moduleEventListenerCount(), 3u);
    // A stop ends the dispatch of its own struct only.
    auto stopper = m.addModuleEventListener<Renamed>([] { return false; });
    auto after = m.addModuleEventListener<Renamed>([&] { heard.push_back("after"); });
    heard.clear();
    // The first Renamed listener, added before the stopper, still runs; the one behind the stopper
    // does not. The Added dispatch that follows is unaffected and reaches both of its listeners.
    m.dispatchModuleEvent(Renamed{"Ys"});
    m.dispatchModuleEvent(Added{"ADD", 1});
    EXPECT_EQ(heard, (std::vector<std::string>{"renamed Ys", "added 1", "added"}));
}

TEST(ModuleEventTest, HandlesCountUpAndAreNeverReused) {
    ModuleEvent m(nullptr);
    auto s1 = m.addModuleEventListener<Added>([] {});
    EXPECT_EQ(s1.handle(), "1");
    auto s2 = m.addModuleEventListener<Added>([] {}, "tag");
    s1.cancel();
    EXPECT_EQ(m.moduleEventListenerCount(), 1u);
    // Removal by tag returns the handle of the listener it took, here "2", and makes the
    // subscription held outside inactive as well.
    EXPECT_EQ(m.removeModuleEventListenerByTag("tag"), "2");
    EXPECT_FALSE(s2.active());
    auto s3 = m.addModuleEventListener<Added>([] {});
    // Two listeners are already gone, yet the count goes on to 3, so an old handle can't come to
    // mean a new listener.
    EXPECT_EQ(s3.handle(), "3");
    m.removeAllModuleEventListeners();
    EXPECT_EQ(m.moduleEventListenerCount(), 0u);
    EXPECT_FALSE(s3.active());
}

TEST(ModuleEventTest, ListenerRemovedDuringDispatchIsNotCalled) {
    ModuleEvent m(nullptr);
    int calls = 0;
    plat::Subscription a, b;
    // Whichever copy runs first cancels both, itself included, while the dispatch is still walking
    // the list. The second must then be skipped, which leaves one call.
    auto both = [&] {
        ++calls;
        a.cancel();
        b.cancel();
    };
    a = m.addModuleEventListener<Added>(both);
    b = m.addModuleEventListener<Added>(both);
    m.dispatchModuleEvent(Added{});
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
        subs += m.addModuleEventListener<Added>([&order, i] { order.push_back(i); });
        subs += ids.addObjectIDEventListener<ObjectChanged>(20000, 1, [&pairOrder, i] { pairOrder.push_back(i); });
        subs += ids.addCateIDEventListener<ObjectChanged>(20000, [&cateOrder, i] { cateOrder.push_back(i); });
    }
    m.dispatchModuleEvent(Added{});
    // One dispatch serves both kinds: the pair (20000, 1) matches directly, and with no resolver
    // installed the category of 20000 is 20000 too.
    ids.dispatchObjectIDEvent(objectEvent(20000, 1));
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
    // The resolver is static and would otherwise carry over into later tests.
    void TearDown() override { IDEvent::setCategoryResolver(nullptr); }
};

TEST_F(IDEventTest, PairStopDoesNotStopCategoryListeners) {
    int owner = 0;
    IDEvent ev(&owner);
    std::vector<std::string> trace;
    plat::Subscriptions subs;
    // Returns false, so the second pair listener is skipped and "pair" appears once. The category
    // listeners are a separate round that this stop does not reach.
    subs += ev.addObjectIDEventListener<ObjectChanged>(13000, 1, [&] {
        trace.push_back("pair");
        return false;
    });
    subs += ev.addObjectIDEventListener<ObjectChanged>(13000, 1, [&] {
        trace.push_back("pair");
        return false;
    });
    // 13000 lies within 10000..15999 and so resolves to category 1000. The listener still receives
    // the original event with the object's own pair.
    subs += ev.addCateIDEventListener(1000, [&](const ObjectChanged& e) {
        trace.push_back("cate");
        EXPECT_EQ(e.id.PrivateID, 1);
    });
    ev.dispatchObjectIDEvent(objectEvent(13000, 1));
    EXPECT_EQ(trace, (std::vector<std::string>{"pair", "cate"}));
}

TEST_F(IDEventTest, CategoryValueIsItsOwnCategory) {
    IDEvent ev(nullptr);
    int heard = 0;
    auto loyalty = ev.addCateIDEventListener<ObjectChanged>(362, [&] { ++heard; });
    // Would count up if an event without an object were taken as category 0, or if 0 acted as a
    // wildcard.
    auto nobody = ev.addCateIDEventListener<ObjectChanged>(0, [&] { ++heard; });
    ev.dispatchObjectIDEvent(objectEvent(362, 0));
    EXPECT_EQ(heard, 1);
    // Without an object (ObjectID 0) there is no category.
    ev.dispatchObjectIDEvent(objectEvent(0, 0));
    EXPECT_EQ(heard, 1);
    // Another object event of the same object is not heard.
    ev.dispatchObjectIDEvent(OtherObjectEvent{{362, 0}});
    EXPECT_EQ(heard, 1);
}

TEST_F(IDEventTest, RemovalByTagTakesOneEntryAtATime) {
    IDEvent ev(nullptr);
    int heard = 0;
    plat::Subscriptions subs;
    subs += ev.addCateIDEventListener<ObjectChanged>(
        2601, [&] { ++heard; }, "t");
    subs += ev.addCateIDEventListener<ObjectChanged>(
        2601, [&] { ++heard; }, "t");
    subs += ev.addCateIDEventListener<ObjectChanged>(
        2601, [&] { ++heard; }, "other");
    // Two entries share the tag "t" and one call removes one of them, so two of the three still
    // hear the next dispatch. It takes a second call to clear the tag, and a third reports false.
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
    subs += ev.addObjectIDEventListener<ObjectChanged>(20000, 1, [&] {
        ++heard;
        // Removes the list being walked, including the listener that is running. The second pair
        // listener is skipped, the category round still starts, and its first listener then
        // removes everything. That makes two calls in total, and the next dispatch finds nobody.
        ev.removeAllEventListenersForObjectID(20000, 1);
    });
    subs += ev.addObjectIDEventListener<ObjectChanged>(20000, 1, [&] { ++heard; });
    subs += ev.addCateIDEventListener<ObjectChanged>(20000, [&] {
        ++heard;
        ev.removeAllIDEventListeners();
    });
    subs += ev.addCateIDEventListener<ObjectChanged>(20000, [&] { ++heard; });
    ev.dispatchObjectIDEvent(objectEvent(20000, 1));
    EXPECT_EQ(heard, 2);
    ev.dispatchObjectIDEvent(objectEvent(20000, 1));
    EXPECT_EQ(heard, 2);
}

TEST_F(IDEventTest, SeparateCountersAndAssertions) {
    IDEvent ev(nullptr);
    auto object = ev.addObjectIDEventListener<ObjectChanged>(20000, 1, [] {});
    auto cate = ev.addCateIDEventListener<ObjectChanged>(2600, [] {});
    EXPECT_EQ(object.handle(), "1");
    // Pair and category listeners are numbered separately, so a handle is unique within its kind
    // and not across the whole IDEvent.
    EXPECT_EQ(cate.handle(), "1");
    EXPECT_EQ(IDEvent::pairKey(20000, 1), "20000-1");
    // Object id 0 stands for no object and is refused when a listener is added, with an assertion
    // the test can catch by its exact text.
    try {
        (void)ev.addObjectIDEventListener<ObjectChanged>(0, 1, [] {});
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
    // Wraps the three ways of adding a listener in one signature, so that the same scenario runs
    // for each kind.
    const std::vector<std::pair<const char*, Add>> kinds = {
        {"module", [&](std::function<void()> f) { return module.addModuleEventListener<Added>(f); }},
        {"object", [&](std::function<void()> f) { return ids.addObjectIDEventListener<ObjectChanged>(13000, 1, f); }},
        {"category", [&](std::function<void()> f) { return ids.addCateIDEventListener<ObjectChanged>(1000, f); }},
    };
    // Sends both events whatever kind is under test; the listeners of the earlier kinds ended with
    // their owners at the close of each loop pass.
    auto fire = [&] {
        module.dispatchModuleEvent(Added{});
        ids.dispatchObjectIDEvent(objectEvent(13000, 1));
    };
    for (auto& [name, add] : kinds) {
        SCOPED_TRACE(name);
        int killerCalls = 0, victimCalls = 0, earlyCalls = 0;
        auto early = std::make_unique<Owner>();
        auto victim = std::make_unique<Owner>();
        early->sub = add([&] { ++earlyCalls; });
        // Registered before the victim, and therefore called before it. The victim's owner is
        // destroyed while the dispatch still has the victim ahead of it.
        Owner killer{add([&] {
            ++killerCalls;
            victim.reset();
        })};
        victim->sub = add([&] { ++victimCalls; });
        early.reset();
        fire();
        // The second round shows that the killer itself stays subscribed; resetting the already
        // empty victim pointer again does nothing.
        fire();
        EXPECT_EQ(killerCalls, 2);
        EXPECT_EQ(victimCalls, 0);
        EXPECT_EQ(earlyCalls, 0);
    }
    // The pair's listener destroys the owner of the category listener that
    // the same dispatch reaches next.
    int cateCalls = 0;
    auto cateOwner = std::make_unique<Owner>();
    cateOwner->sub = ids.addCateIDEventListener<ObjectChanged>(1000, [&] { ++cateCalls; });
    // Pair listeners run before category listeners, so the owner is gone by the time the category
    // round of the same dispatch begins.
    auto pairOwner = ids.addObjectIDEventListener<ObjectChanged>(13000, 2, [&] { cateOwner.reset(); });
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
        subs += module.addModuleEventListener([&heard](const Added& e) { heard += e.n; });
        subs += ids.addObjectIDEventListener<ObjectChanged>(13000, 1, [&heard] { ++heard; });
        // Returns true, since the count is above zero after the increment, and so does not stop
        // the listeners behind it.
        subs += ids.addCateIDEventListener<ObjectChanged>(1000, [&heard] { return ++heard > 0; });
    }
    // Both events are built before the measurement, so that making their strings is not counted
    // against the dispatch.
    const Added change{"CHANGE", 1};
    const ObjectChanged object = objectEvent(13000, 1);
    EXPECT_EQ(counting::allocationsDuring([&] {
                  module.dispatchModuleEvent(change);
                  ids.dispatchObjectIDEvent(object);
              }),
              0);
    // Ten module listeners add n, which is 1, ten pair listeners and ten category listeners add
    // one each: 10 + 10 + 10.
    EXPECT_EQ(heard, 30);
}

// A reply row whose handler holds only its manager is made, copied and run
// with no heap: a game start makes some three hundred, and each fuzz input
// of the replies starts a game.
TEST(ReplyRowTest, ARowOfAHandlerOfItsManagerAllocatesNothing) {
    struct Manager {
        int64_t heard = 0;
        void onReply(const int64_t& value) { heard += value; }
    } manager;
    // The parser ignores the message and always yields 5, so the value the manager hears can come
    // from nowhere else.
    static constexpr varo::CmdReply<int64_t> reply{7, 8,
                                                   [](plat::CommandMessage&) -> std::optional<int64_t> { return 5; }};
    plat::CommandMessage message;
    EXPECT_EQ(counting::allocationsDuring([&] {
                  Manager* self = &manager;
                  varo::Svrconn::CmdCallbackRow row =
                      varo::replyRow(reply, [self](const int64_t& v) { self->onReply(v); });
                  // Runs a copy of the callback, not the row's own, so copying falls within the
                  // measurement. The call parses the message to 5 and passes that on to onReply.
                  const varo::Svrconn::Callback copy = row.callback;
                  copy(message, row.cmd.value, row.action.value);
              }),
              0);
    EXPECT_EQ(manager.heard, 5);
}

TEST(CMPEventsTriggerTest, FiresOnceOnTheLastEventWithThatEvent) {
    varo::CMPEventsTrigger t;
    std::vector<std::string> fired;
    // Each row pairs a set of event names with a callback that runs when the last missing name
    // arrives.
    t.setupEventsTrigger({
        {{"A", "B"}, [&](std::string_view name) { fired.push_back("ab:" + std::string(name)); }},
        {{"B"}, [&](std::string_view name) { fired.push_back("b:" + std::string(name)); }},
    });
    t.notifyEvent("A");
    // A repeated name counts once; two arrivals of "A" do not make up for the missing "B".
    t.notifyEvent("A");
    EXPECT_TRUE(fired.empty());
    // Completes both rows at once. They fire in the order they were set up, and each is given "B",
    // the event that completed it.
    t.notifyEvent("B");
    EXPECT_EQ(fired, (std::vector<std::string>{"ab:B", "b:B"}));
    // Both rows have fired and stay silent until a refresh, and a name that belongs to no row is
    // ignored.
    t.notifyEvent("B");
    t.notifyEvent("C");
    EXPECT_EQ(fired.size(), 2u);
    // Forgets the names seen so far and arms the rows again. "B" then fires the second row alone,
    // and "A" completes the first, which this time gets "A" as its last event.
    t.refreshEventsTrigger();
    t.notifyEvent("B");
    t.notifyEvent("A");
    EXPECT_EQ(fired.back(), "ab:A");
}

}  // namespace
