/*
 * Drives the shared scheduler through simulated frames and checks when, how often and in what
 * order its updates, repeating timers and delays run. Time moves in one of two ways: ManualClock
 * plays frames of a sixtieth of a second, while FrameLoop::step plays a single frame of a chosen
 * length, which is how late timers are provoked. Registering returns a subscription that ends the
 * registration when it is destroyed, so tests hold it in a local even when they don't read it. The
 * scheduler outlives a test, so the fixture resets the frame loop before each one.
 */
#include <gtest/gtest.h>
#include <time.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"

namespace {

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override { plat::FrameLoop::shared().reset(); }
    plat::Scheduler& sched() { return plat::sharedScheduler(); }
};

TEST_F(SchedulerTest, TimersDelaysAndUpdatesFireAtManualClockTimes) {
    plat::ManualClock clock;
    std::vector<std::pair<std::string, double>> calls;
    plat::Subscriptions subs;
    subs += sched().performWithDelay([&] { calls.emplace_back("delay0.1", clock.now()); }, 0.1);
    subs += sched().performWithDelay([&] { calls.emplace_back("delay0.5", clock.now()); }, 0.5);
    subs += sched().schedule([&](double) { calls.emplace_back("every0.2", clock.now()); }, 0.2);
    int frames = 0;
    subs += sched().scheduleUpdate([&](double dt) {
        ++frames;
        EXPECT_NEAR(dt, 1.0 / 60.0, 1e-12);
    });

    // 0.6 s at 60 frames a second is 36 frames, the count expected of the update.
    clock.advance(0.6);

    EXPECT_EQ(frames, 36);
    // A repeating timer first fires after a full interval, not on registration. The chosen times
    // fall on whole frames (0.1 s is frame 6, 0.5 s is frame 30), so the clock read in the
    // callback matches the due time.
    std::vector<std::pair<std::string, double>> expected = {
        {"delay0.1", 0.1}, {"every0.2", 0.2}, {"every0.2", 0.4}, {"delay0.5", 0.5}, {"every0.2", 0.6}};
    // Stops here on a size mismatch, since the loop below indexes both lists by the same i.
    ASSERT_EQ(calls.size(), expected.size());
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].first, expected[i].first) << i;
        EXPECT_NEAR(calls[i].second, expected[i].second, 1e-9) << i;
    }
}

TEST_F(SchedulerTest, TimerCancelledInsideItsOwnCallbackNeverFiresAgain) {
    plat::ManualClock clock;
    int fired = 0;
    // Declared before the timer exists so that the callback can capture it by reference and cancel
    // itself through it.
    plat::Subscription h;
    h = sched().schedule(
        [&](double) {
            ++fired;
            h.cancel();
        },
        0.1);
    // Half an interval: the timer has not fired yet. The long step after it spans about ten
    // intervals, and the cancel in the first call must drop the rest of them.
    clock.advance(0.05);
    // A long frame would otherwise fire it once per interval that passed.
    plat::FrameLoop::shared().step(1.0);
    clock.advance(2.0);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(h.active());
}

TEST_F(SchedulerTest, LongFrameCatchesUpOncePerInterval) {
    int fired = 0;
    double total = 0;
    auto timer = sched().schedule(
        [&](double since) {
            ++fired;
            total += since;
        },
        1.0);
    // Due at 1, 2 and 3 s, so a frame of 3.5 s gives three calls. Their arguments add up to the
    // 3.0 s of finished intervals, not to the frame's 3.5 s.
    plat::FrameLoop::shared().step(3.5);
    EXPECT_EQ(fired, 3);
    EXPECT_DOUBLE_EQ(total, 3.0);
}

TEST_F(SchedulerTest, RegistrationDuringAFrameWaitsForTheNextFrame) {
    plat::ManualClock clock;
    int inner = 0;
    plat::Subscription update;
    // The delay of 0 fires in the first frame and registers the update from inside it. The handle
    // lives outside the callback, or the update would end as soon as the callback returned.
    auto delay = sched().performWithDelay([&] { update = sched().scheduleUpdate([&](double) { ++inner; }); }, 0);
    clock.stepFrames(1);
    EXPECT_EQ(inner, 0);
    // Frames two and three both run the update, which gives 2.
    clock.stepFrames(2);
    EXPECT_EQ(inner, 2);
}

TEST_F(SchedulerTest, OwnerCancelAndPause) {
    plat::ManualClock clock;
    int a = 0, b = 0;
    int ownerA = 0, ownerB = 0;
    // An owner is just an address used as a key for pausing and cancelling in bulk; the value of
    // the int behind it does not matter.
    auto ua = sched().scheduleUpdate([&](double) { ++a; }, 0, &ownerA);
    auto tb = sched().schedule([&](double) { ++b; }, 0.1, &ownerB);
    sched().pauseAllFor(&ownerB);
    clock.advance(0.5);
    // Without the pause the 0.1 s timer would have fired several times by now.
    EXPECT_EQ(b, 0);
    sched().resumeAllFor(&ownerB);
    sched().unscheduleAllFor(&ownerA);
    // Owner A's update ran freely during the first half second, so the check compares against this
    // count rather than zero.
    int before = a;
    clock.advance(0.5);
    EXPECT_EQ(a, before);
    EXPECT_GE(b, 1);
}

TEST_F(SchedulerTest, PausedTimeDoesNotCountTowardsTimers) {
    plat::ManualClock clock;
    int owner = 0;
    std::vector<double> ticks;
    double delayAt = -1;
    auto tick = sched().schedule([&](double) { ticks.push_back(clock.now()); }, 0.5, &owner);
    auto delay = sched().performWithDelay([&] { delayAt = clock.now(); }, 0.8, &owner);
    // Uses up 0.25 s of both waits, leaving 0.25 s of the 0.5 s interval and 0.55 s of the 0.8 s
    // delay. The pause has to keep these remainders.
    clock.advance(0.25);
    sched().pauseAllFor(&owner);
    clock.advance(2.0);
    EXPECT_TRUE(ticks.empty());
    sched().resumeAllFor(&owner);
    clock.advance(1.0);
    // Due 0.25 s and 0.55 s after the resume at 2.25 s.
    ASSERT_EQ(ticks.size(), 2u);
    // The run ends at 3.25 s. Ticks fall at 2.25 + 0.25 = 2.5 and one interval later at 3.0; the
    // next would be at 3.5, hence exactly two.
    EXPECT_NEAR(ticks[0], 2.5, 1e-9);
    EXPECT_NEAR(ticks[1], 3.0, 1e-9);
    EXPECT_NEAR(delayAt, 2.8, 1e-9);
}

TEST_F(SchedulerTest, UpdatesRunByPriority) {
    std::string order;
    plat::Subscriptions subs;
    subs += sched().scheduleUpdate([&](double) { order += "b"; }, 5);
    subs += sched().scheduleUpdate([&](double) { order += "a"; }, -5);
    subs += sched().scheduleUpdate([&](double) { order += "c"; }, 5);
    plat::FrameLoop::shared().step(0.016);
    // The lower priority number runs first, so -5 comes before 5 although it was registered
    // second. The two at 5 keep their order of registration.
    EXPECT_EQ(order, "abc");
}

TEST_F(SchedulerTest, ErrorInACallbackIsLoggedAndTheLoopGoesOn) {
    plat::LogCapture log;
    int after = 0;
    // The exception must not escape step(): it is caught there and its what() text ends up in the
    // log, which is captured from before the frame.
    auto boom = sched().performWithDelay([] { throw std::runtime_error("boom"); }, 0);
    auto update = sched().scheduleUpdate([&](double) { ++after; });
    plat::FrameLoop::shared().step(0.016);
    EXPECT_TRUE(log.contains("error: boom"));
    EXPECT_EQ(after, 1);
}

// The three kinds of registration, each made to count its calls.
struct Kind {
    const char* name;
    // Registers a callback that increments calls and returns its subscription. The callback keeps
    // a reference to calls, so the counter must outlive the subscription. A null owner means that
    // no bulk pause or cancel is needed.
    std::function<plat::Subscription(plat::Scheduler&, int& calls, const void* owner)> add;
};
const std::vector<Kind>& kinds() {
    static const std::vector<Kind> all = {
        {"update",
         [](plat::Scheduler& s, int& n, const void* o) { return s.scheduleUpdate([&n](double) { ++n; }, 0, o); }},
        {"repeat",
         [](plat::Scheduler& s, int& n, const void* o) { return s.schedule([&n](double) { ++n; }, 0.05, o); }},
        {"once", [](plat::Scheduler& s, int& n, const void* o) { return s.performWithDelay([&n] { ++n; }, 0.05, o); }},
    };
    return all;
}

TEST_F(SchedulerTest, EndedSubscriptionsAreNeverCalled) {
    plat::ManualClock clock;
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        int kept = 0, dropped = 0, released = 0;
        // Three identical registrations with three fates: one is held, one is dropped at the end
        // of its block, and one is cancelled by hand while its handle lives on.
        auto keep = kind.add(sched(), kept, nullptr);
        { auto gone = kind.add(sched(), dropped, nullptr); }
        auto early = kind.add(sched(), released, nullptr);
        EXPECT_TRUE(early.active());
        early.cancel();
        EXPECT_FALSE(early.active());
        // Four times the 0.05 s wait of the two timer kinds, so a registration that was still
        // alive would have been called.
        clock.advance(0.2);
        EXPECT_GE(kept, 1);
        EXPECT_EQ(dropped, 0);
        EXPECT_EQ(released, 0);
        // A one-shot delay leaves the scheduler once it has fired, while an update or a repeating
        // timer stays. The dropped and cancelled ones must not be counted either.
        EXPECT_EQ(sched().size(), std::string(kind.name) == "once" ? 0u : 1u);
    }
}

// An earlier callback of the frame destroys the owner of a later one: the
// later one is not called in that frame or after, whatever its kind.
TEST_F(SchedulerTest, AnOwnerDestroyedDuringAFrameIsNeverCalled) {
    plat::ManualClock clock;
    for (const Kind& victim : kinds()) {
        SCOPED_TRACE(victim.name);
        // Destroying the owner destroys its subscription, and that alone has to end the callback.
        struct Owner {
            plat::Subscription sub;
        };
        int calls = 0;
        auto owner = std::make_unique<Owner>();
        // Registered before the killer, so the killer runs first by its priority and not by its
        // place in the order of registration.
        owner->sub = victim.add(sched(), calls, nullptr);
        // Runs first: updates run before timers, and priority -1 before 0.
        auto killer = sched().scheduleUpdate([&](double) { owner.reset(); }, -1);
        clock.advance(0.2);
        EXPECT_EQ(owner, nullptr);
        EXPECT_EQ(calls, 0);
    }
    // A timer that destroys the owner of a timer due in the same frame.
    int calls = 0;
    auto later = std::make_unique<plat::Subscription>();
    *later = sched().performWithDelay([&] { ++calls; }, 0.1);
    // Due at 0.09 s, just ahead of the 0.1 s delay. The single 0.5 s frame makes both due
    // together, so the second must be dropped after the frame has already begun firing timers.
    auto first = sched().performWithDelay([&] { later.reset(); }, 0.09);
    plat::FrameLoop::shared().step(0.5);
    EXPECT_EQ(calls, 0);
}

TEST_F(SchedulerTest, DueTimersFireEarliestFirstAndEveryFrameTimersOncePerFrame) {
    std::string order;
    int everyFrame = 0;
    plat::Subscriptions subs;
    subs += sched().performWithDelay([&] { order += "late"; }, 0.3);
    subs += sched().performWithDelay([&] { order += "early"; }, 0.1);
    subs += sched().performWithDelay([&] { order += "tie"; }, 0.1);
    // With an interval of 0 there is nothing to catch up on by dividing the frame's length, so it
    // fires once per frame: two steps, two calls.
    subs += sched().schedule([&](double) { ++everyFrame; }, 0);
    // All three delays are due in this one frame. They run by due time, and the two at 0.1 s run
    // in order of registration.
    plat::FrameLoop::shared().step(0.5);
    EXPECT_EQ(order, "earlytielate");
    plat::FrameLoop::shared().step(0.5);
    EXPECT_EQ(everyFrame, 2);
}

// Pausing and resuming over and over leaves stale places in the heap; the
// timers still fire exactly once per interval, with the paused time left out.
TEST_F(SchedulerTest, ManyPausesAndResumesKeepTimersExact) {
    plat::ManualClock clock;
    std::vector<int> owners(50);
    std::vector<int> fired(owners.size());
    plat::Subscriptions subs;
    for (size_t i = 0; i < owners.size(); ++i)
        subs += sched().schedule([&fired, i](double) { ++fired[i]; }, 1.0, &owners[i]);
    // 200 rounds over 50 owners make 10,000 pause and resume pairs. The clock stands still
    // meanwhile, so no due time may shift.
    for (int round = 0; round < 200; ++round)
        for (auto& o : owners) {
            sched().pauseAllFor(&o);
            sched().resumeAllFor(&o);
        }
    // Fires at 1 s and 2 s and leaves the third interval half done. The 10 s pause must not count,
    // and the last 0.5 s completes that interval, for 3 calls in all.
    clock.advance(2.5);
    for (auto& o : owners) sched().pauseAllFor(&o);
    clock.advance(10);
    for (auto& o : owners) sched().resumeAllFor(&o);
    clock.advance(0.5);
    for (size_t i = 0; i < fired.size(); ++i) EXPECT_EQ(fired[i], 3) << i;
}

// Owners registered and cancelled in a scattered order: each owner's
// entries stay its own to pause and cancel.
TEST_F(SchedulerTest, OwnersComeAndGoInAnyOrder) {
    plat::ManualClock clock;
    constexpr int kOwners = 300;
    std::vector<int> owners(kOwners), fired(kOwners);
    plat::Subscriptions subs;
    for (int i = 0; i < kOwners; ++i) subs += sched().schedule([&fired, i](double) { ++fired[i]; }, 0.1, &owners[i]);
    auto cancelled = [](int i) { return i % 3 == 0; };
    auto paused = [](int i) { return i % 3 == 1; };
    for (int step = 0; step < kOwners; ++step) {
        // 7919 shares no factor with 300, so the steps reach 300 different indices: 0, 119, 238,
        // 57 and so on.
        const int i = (step * 7919) % kOwners;  // every owner once, scattered
        if (cancelled(i)) sched().unscheduleAllFor(&owners[i]);
        if (paused(i)) sched().pauseAllFor(&owners[i]);
    }
    // A third of the owners were cancelled, which leaves 200. Paused timers still count towards
    // size().
    EXPECT_EQ(sched().size(), static_cast<size_t>(kOwners - kOwners / 3));
    clock.advance(0.25);
    // The untouched timers fire at 0.1 s and 0.2 s within the 0.25 s, hence 2.
    for (int i = 0; i < kOwners; ++i) EXPECT_EQ(fired[i], cancelled(i) || paused(i) ? 0 : 2) << i;
}

// Callbacks run where they are stored: registering many others does not
// move one that is running or that runs later.
TEST_F(SchedulerTest, CallbacksRunInPlace) {
    struct Probe {
        int value = 7;
    };
    std::vector<const Probe*> seen;
    plat::Subscriptions added;
    // The probe is captured by value and so lives inside the stored callback. Its address changes
    // if the callback is moved or copied elsewhere.
    auto update = sched().scheduleUpdate([&, probe = Probe{}](double) {
        seen.push_back(&probe);
        // Enough registrations to make the scheduler's storage grow while this callback is
        // running. Their intervals start at 1 s, so none is due in the two short frames.
        for (int i = 0; i < 500; ++i) added += sched().schedule([](double) {}, 1.0 + i);
        seen.push_back(&probe);
        EXPECT_EQ(probe.value, 7);
    });
    plat::FrameLoop::shared().step(0.016);
    plat::FrameLoop::shared().step(0.016);
    // Two notes per call, before and after the registrations, over two frames.
    ASSERT_EQ(seen.size(), 4u);
    for (auto* p : seen) EXPECT_EQ(p, seen[0]);
}

// A reset drops everything; subscriptions made before it reach nothing,
// not even a registration made after it.
TEST_F(SchedulerTest, ResetLeavesEarlierSubscriptionsInert) {
    int before = 0, after = 0;
    auto old = sched().scheduleUpdate([&](double) { ++before; });
    plat::FrameLoop::shared().reset();
    auto fresh = sched().scheduleUpdate([&](double) { ++after; });
    EXPECT_FALSE(old.active());
    // Cancelling a handle from before the reset must do nothing, even if the new update now sits
    // in the place the old one had.
    old.cancel();
    plat::FrameLoop::shared().step(0.016);
    EXPECT_EQ(before, 0);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(fresh.active());
}

// The frame observer hears of every frame after its work, and may let itself
// go while it is told.
TEST_F(SchedulerTest, TheFrameObserverHearsOfEachFrameAfterItsWork) {
    plat::ManualClock clock;
    std::vector<std::string> order;
    auto update = sched().scheduleUpdate([&](double) { order.push_back("update"); });
    int told = 0;
    plat::FrameLoop::shared().setFrameObserver([&](const plat::FrameLoop::FrameWork& work) {
        EXPECT_GE(work.wall, 0.0);
        EXPECT_GE(work.cpu, 0.0);
        order.push_back("observer");
        // Replaces the observer from inside its own call. It has been told of two frames by then,
        // so frames three and four leave just "update" in the list.
        if (++told == 2) plat::FrameLoop::shared().setFrameObserver({});
    });
    clock.stepFrames(4);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(order, (std::vector<std::string>{"update", "observer", "update", "observer", "update", "update"}));
}

// A frame's processor time is the game thread's own work, never more than
// the wall clock saw.
TEST_F(SchedulerTest, TheFrameObserverIsToldTheFramesProcessorTime) {
    plat::ManualClock clock;
    // Processor time used by the calling thread, in seconds. Time spent waiting or descheduled
    // does not count, unlike on a wall clock.
    auto threadCpu = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
    };
    auto busy = sched().scheduleUpdate([&](double) {
        const double start = threadCpu();
        // volatile keeps the compiler from dropping the writes in the spin loop.
        volatile unsigned spin = 0;
        while (threadCpu() - start < 0.003) spin = spin + 1;
    });
    plat::FrameLoop::FrameWork told;
    plat::FrameLoop::shared().setFrameObserver([&](const plat::FrameLoop::FrameWork& work) { told = work; });
    clock.stepFrames(1);
    // The observer refers to the local told, so it must be removed before the test returns.
    plat::FrameLoop::shared().setFrameObserver({});
    EXPECT_GE(told.cpu, 0.003);
    // Allows 0.1 ms of difference between the two clocks.
    EXPECT_GE(told.wall + 1e-4, told.cpu);
}

}  // namespace
