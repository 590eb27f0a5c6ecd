// The countdown of time records on the manual clock: the record rewritten
// once a second from the device clock, one stop callback, restarts without
// double ticking, catching up after the application was away, stop against
// removeTime, fields that move with a rate, and the given-time callback.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/models/general/TimerItem.h"
#include "platform/core/FrameLoop.h"

namespace {

using varo::TimeInfo;
using varo::TimerItem;
using varo::TimerItemExtend;

// The frame loop and the scheduler are shared by the whole process. Resetting them before and
// after each test keeps a timer left by one test from ticking in the next, and lets the tests
// expect a timer count of 0.
class TimerItemTest : public ::testing::Test {
protected:
    TimerItemTest() { plat::FrameLoop::shared().reset(); }
    ~TimerItemTest() override { plat::FrameLoop::shared().reset(); }

    static std::shared_ptr<TimeInfo> record(int64_t remaining) {
        auto r = std::make_shared<TimeInfo>();
        r->timeID = 77;
        r->remaining = remaining;
        r->interval = remaining;
        return r;
    }
    // The number of timers in the shared scheduler, used to see that a countdown releases its
    // timer and that a restart adds none.
    static size_t timers() { return plat::sharedScheduler().size(); }

    plat::ManualClock clock;
};

TEST_F(TimerItemTest, CountsDownOnceASecondAndStopsOnceAtTheEnd) {
    struct Case {
        int64_t remaining;
        double beforeEnd;  // seconds after start at which it has not ended yet
        int64_t leftThen;
    } cases[] = {
        {90, 89.5, 1},  // 89 after the first tick, 0 after 90 s
        {0, 0.5, 0},    // ends at the first tick, one second after start
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remaining);
        auto r = record(c.remaining);
        TimerItem timer;
        int stops = 0;
        timer.addStopEventListener([&] { ++stops; });
        timer.start(r);
        EXPECT_EQ(r->remaining, c.remaining) << "first rewritten one second after start";
        // A countdown of 0 ends at its first tick, so it has no running state one second after the
        // start and is only checked before that tick.
        if (c.remaining > 1) {
            clock.advance(1.0);
            EXPECT_EQ(r->remaining, c.remaining - 1);
            clock.advance(c.beforeEnd - 1.0);
        } else {
            clock.advance(c.beforeEnd);
        }
        EXPECT_EQ(r->remaining, c.leftThen);
        EXPECT_EQ(stops, 0);
        // Brings the total to one second past the remaining time: from 89.5 s by 1.5 s to 91 s for
        // the 90, and from 0.5 s by 0.5 s to 1 s for the 0, where its first tick falls.
        clock.advance(c.remaining + 1.0 - c.beforeEnd);
        EXPECT_EQ(r->remaining, 0);
        EXPECT_EQ(stops, 1);
        EXPECT_FALSE(timer.isRunning());
        clock.advance(5.0);
        EXPECT_EQ(stops, 1);
        // The timer object still exists here, so it is the end of the countdown that releases the
        // scheduler entry and not the destructor.
        EXPECT_EQ(timers(), 0u);
    }
}

TEST_F(TimerItemTest, ARestartKeepsOneTimerAndEndsFromTheNewStart) {
    auto first = record(500);
    TimerItem timer;
    int stops = 0;
    timer.addStopEventListener([&] { ++stops; });
    timer.start(first);
    clock.advance(10.0);
    ASSERT_EQ(first->remaining, 490);
    const size_t before = timers();

    auto second = record(300);
    timer.start(second);
    // The same number as before the restart: the old timer was replaced. With two of them the
    // record would lose time twice each second.
    EXPECT_EQ(timers(), before);
    clock.advance(1.0);
    EXPECT_EQ(second->remaining, 299) << "one tick a second, not two";
    EXPECT_EQ(first->remaining, 490) << "the old record is no longer counted";
    clock.advance(298.0);
    EXPECT_EQ(second->remaining, 1);
    clock.advance(1.0);
    EXPECT_EQ(second->remaining, 0);
    EXPECT_EQ(stops, 1);
}

TEST_F(TimerItemTest, TheFirstTickAfterTheApplicationWasAwayCatchesUp) {
    auto r = record(120);
    TimerItem timer;
    timer.start(r);
    clock.passWithoutFrames(50.0);  // in the background: no frame, no tick
    EXPECT_EQ(r->remaining, 120);
    // The tick works from the clock and not by subtracting one: 50 s away plus 1 s give 120 - 51 =
    // 69.
    clock.advance(1.0);
    EXPECT_EQ(r->remaining, 69);
    clock.advance(69.0);
    EXPECT_EQ(r->remaining, 0) << "the end stays 120 s after the start";
}

TEST_F(TimerItemTest, StopCallsTheCallbackAtOnceRemoveTimeCallsNothing) {
    struct Case {
        const char* name;
        // A member pointer runs the same steps for both ways of ending, which differ only in
        // whether the stop callback is called.
        void (TimerItem::*end)();
        int stops;
    } cases[] = {{"stop", &TimerItem::stop, 1}, {"removeTime", &TimerItem::removeTime, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = record(100);
        TimerItem timer;
        int stops = 0;
        timer.addStopEventListener([&] { ++stops; });
        timer.start(r);
        clock.advance(60.0);
        ASSERT_EQ(r->remaining, 40);
        (timer.*c.end)();
        EXPECT_EQ(stops, c.stops);
        EXPECT_FALSE(timer.isRunning());
        clock.advance(50.0);
        EXPECT_EQ(r->remaining, 40) << "the record keeps its last value";
        EXPECT_EQ(stops, c.stops);
    }
}

TEST_F(TimerItemTest, AClearedCallbackIsNotCalled) {
    auto r = record(2);
    TimerItem timer;
    int stops = 0;
    timer.addStopEventListener([&] { ++stops; });
    timer.removeStopEventListener();
    timer.start(r);
    clock.advance(3.0);
    EXPECT_EQ(r->remaining, 0);
    EXPECT_EQ(stops, 0);
}

TEST_F(TimerItemTest, AFieldWithARateReachesItsStopValueAndALateTickCarriesItPast) {
    auto r = record(100);
    auto resource = std::make_shared<double>(0);
    TimerItem timer;
    // The field grows by its rate for each second passed: 40 s at 5 give 200, and the full 100 s
    // give 500.
    timer.start(r, {{resource, 5.0}});
    clock.advance(40.0);
    EXPECT_EQ(r->remaining, 60);
    EXPECT_DOUBLE_EQ(*resource, 200);
    clock.advance(60.0);
    EXPECT_EQ(r->remaining, 0);
    EXPECT_DOUBLE_EQ(*resource, 500);

    auto late = record(10);
    auto load = std::make_shared<double>(0);
    TimerItem gathering;
    gathering.start(late, {{load, 2.0}});
    clock.passWithoutFrames(13.0);
    // The seconds left are held at 0, but the field isn't: 13 + 1 = 14 s at 2 give 28, although
    // the countdown was only 10 s long.
    clock.advance(1.0);  // the first tick comes 4 s after the end
    EXPECT_EQ(late->remaining, 0);
    EXPECT_DOUBLE_EQ(*load, 28) << "20 at the end, and 4 late seconds at 2";
}

TEST_F(TimerItemTest, AnyWholeSecondsFieldOfAnOwnRecordCanBeCounted) {
    struct Shop {
        int64_t remaining = 3;
    };
    auto shop = std::make_shared<Shop>();
    TimerItem timer;
    bool asked = false;
    timer.addStopEventListener([&] { asked = true; });
    // The aliasing constructor of shared_ptr points at the field while sharing ownership of the
    // whole Shop, so the record stays alive as long as the timer counts it. There is no TimeInfo
    // behind it, hence the null below.
    timer.start(std::shared_ptr<int64_t>(shop, &shop->remaining));
    EXPECT_EQ(timer.timeInfo(), nullptr);
    clock.advance(1.0);
    EXPECT_EQ(shop->remaining, 2);
    clock.advance(2.0);
    EXPECT_TRUE(asked);
}

TEST_F(TimerItemTest, TheStopCallbackMayDropItsOwnCountdown) {
    auto r = record(1);
    auto timer = std::make_unique<TimerItem>();
    // The callback destroys the timer that is calling it. After the call the ending tick must not
    // touch the timer's members any more.
    timer->addStopEventListener([&] { timer.reset(); });
    timer->start(r);
    clock.advance(2.0);
    EXPECT_EQ(timer, nullptr);
    EXPECT_EQ(r->remaining, 0);

    auto dropped = std::make_unique<TimerItem>();
    dropped->start(record(30));
    dropped.reset();
    EXPECT_EQ(timers(), 0u) << "a countdown that goes releases its timer";
    // Runs the clock on after the drop, so a tick still registered for the destroyed timer would
    // be called here.
    clock.advance(2.0);
}

TEST_F(TimerItemTest, TheGivenTimeCallbackIsTriedBelowItsThresholdAndAgainFiveSecondsLater) {
    struct Case {
        int64_t remaining;
        int64_t given;
        std::vector<bool> answers;  // what the function returns, call by call
        bool armed;
        // For 700 the first call comes at 604, the first tick below 605. It is refused, and the
        // next comes 5 s later at 599 and is accepted. For 12 the threshold is 12 - 5 = 7, so the
        // calls fall at 6 and 1, and the end comes before a third.
        std::vector<int64_t> calledAt;  // the seconds left at each call
    } cases[] = {
        {700, 605, {false, true}, true, {604, 599}},
        {300, 605, {true}, true, {294}},  // already below: threshold 295
        {4, 605, {}, false, {}},          // threshold -1: nothing armed
        // Refused until the end; the ending tick calls nothing.
        {12, 605, {false, false, false}, true, {6, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remaining);
        auto r = record(c.remaining);
        TimerItemExtend timer;
        // The start has to come before the callback is added, because a threshold that has already
        // been passed is replaced by one 5 s below the seconds left at that moment.
        timer.start(r);
        std::vector<int64_t> calls;
        timer.addDispatcherByGivenTime(c.given, [&] {
            calls.push_back(r->remaining);
            // Calls beyond the listed answers are accepted, so an unexpected extra call ends the
            // series but still shows up in the recorded list.
            return calls.size() <= c.answers.size() ? bool(c.answers[calls.size() - 1]) : true;
        });
        EXPECT_EQ(timer.armed(), c.armed);
        clock.advance(static_cast<double>(c.remaining) + 1.0);
        EXPECT_EQ(r->remaining, 0);
        EXPECT_EQ(calls, c.calledAt);
    }
}

}  // namespace
