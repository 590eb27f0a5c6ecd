#include <gtest/gtest.h>

#include "platform/core/Assert.h"
#include "platform/core/EventDispatcher.h"

namespace {

TEST(EventDispatcherTest, NamesMatchWithoutCaseAndHandlesCountUp) {
    int owner = 0;
    plat::EventDispatcher d(&owner);
    const void* target = nullptr;
    std::string tag;
    auto h1 = d.addEventListener(
        "event_enter_background",
        [&](plat::Event& e) {
            target = e.target;
            tag = e.tag;
        },
        "bg");
    EXPECT_EQ(h1, "1");
    d.dispatchEvent(plat::Event::named("EVENT_ENTER_BACKGROUND"));
    EXPECT_EQ(target, &owner);
    EXPECT_EQ(tag, "bg");
    d.removeEventListener(h1);
    EXPECT_EQ(d.addEventListener("x", [](plat::Event&) {}), "2");
}

TEST(EventDispatcherTest, UnheardEventIsNotTouched) {
    int owner = 0;
    plat::EventDispatcher d(&owner);
    plat::Event e = plat::Event::named("nobody");
    d.dispatchEvent(e);
    EXPECT_EQ(e.target, nullptr);
    EXPECT_EQ(e.name(), "nobody");
}

TEST(EventDispatcherTest, StopEndsTheDispatchAndRemovedListenersAreSkipped) {
    plat::EventDispatcher d;
    int calls = 0;
    plat::ListenerHandle second;
    d.addEventListener("e", [&](plat::Event&) {
        ++calls;
        d.removeEventListener(second);
    });
    second = d.addEventListener("e", [&](plat::Event&) { ++calls; });
    d.dispatchEvent(plat::Event::named("e"));
    EXPECT_EQ(calls, 1);

    plat::EventDispatcher s;
    int heard = 0;
    s.addEventListener("e", [&](plat::Event& e) {
        ++heard;
        e.stop();
    });
    s.addEventListener("e", [&](plat::Event&) { ++heard; });
    s.dispatchEvent(plat::Event::named("e"));
    EXPECT_EQ(heard, 1);
}

TEST(EventDispatcherTest, TagNameAndLastListenerOperations) {
    plat::EventDispatcher d;
    std::string order;
    d.addEventListener(
        "a", [&](plat::Event&) { order += "1"; }, "t");
    d.addEventListener("a", [&](plat::Event&) { order += "2"; });
    d.addEventListener(
        "b", [&](plat::Event&) { order += "3"; }, "t");
    plat::Event last = plat::Event::named("a");
    d.dispatchEventToLast(last);
    EXPECT_EQ(order, "2");
    d.removeEventListenersByTag("t");
    EXPECT_TRUE(d.hasEventListener("A"));
    EXPECT_FALSE(d.hasEventListener("b"));
    d.removeEventListenersByName("a");
    EXPECT_FALSE(d.hasEventListener("a"));
    EXPECT_THROW(d.addEventListener("", [](plat::Event&) {}), plat::AssertionFailure);
}

}  // namespace
