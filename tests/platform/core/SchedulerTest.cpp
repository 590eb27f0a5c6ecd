#include <gtest/gtest.h>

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
    sched().performWithDelay([&] { calls.emplace_back("delay0.1", clock.now()); }, 0.1);
    sched().performWithDelay([&] { calls.emplace_back("delay0.5", clock.now()); }, 0.5);
    sched().schedule([&](double) { calls.emplace_back("every0.2", clock.now()); }, 0.2);
    int frames = 0;
    sched().scheduleUpdate([&](double dt) {
        ++frames;
        EXPECT_NEAR(dt, 1.0 / 60.0, 1e-12);
    });

    clock.advance(0.6);

    EXPECT_EQ(frames, 36);
    std::vector<std::pair<std::string, double>> expected = {
        {"delay0.1", 0.1}, {"every0.2", 0.2}, {"every0.2", 0.4}, {"delay0.5", 0.5}, {"every0.2", 0.6}};
    ASSERT_EQ(calls.size(), expected.size());
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].first, expected[i].first) << i;
        EXPECT_NEAR(calls[i].second, expected[i].second, 1e-9) << i;
    }
}

TEST_F(SchedulerTest, TimerCancelledInsideItsOwnCallbackNeverFiresAgain) {
    plat::ManualClock clock;
    int fired = 0;
    plat::TimerHandle h;
    h = sched().schedule(
        [&](double) {
            ++fired;
            sched().unschedule(h);
        },
        0.1);
    clock.advance(0.05);
    // A long frame would otherwise fire it once per interval that passed.
    plat::FrameLoop::shared().step(1.0);
    clock.advance(2.0);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(sched().isScheduled(h));
}

TEST_F(SchedulerTest, LongFrameCatchesUpOncePerInterval) {
    int fired = 0;
    double total = 0;
    sched().schedule(
        [&](double since) {
            ++fired;
            total += since;
        },
        1.0);
    plat::FrameLoop::shared().step(3.5);
    EXPECT_EQ(fired, 3);
    EXPECT_DOUBLE_EQ(total, 3.0);
}

TEST_F(SchedulerTest, RegistrationDuringAFrameWaitsForTheNextFrame) {
    plat::ManualClock clock;
    int inner = 0;
    sched().performWithDelay([&] { sched().scheduleUpdate([&](double) { ++inner; }); }, 0);
    clock.stepFrames(1);
    EXPECT_EQ(inner, 0);
    clock.stepFrames(2);
    EXPECT_EQ(inner, 2);
}

TEST_F(SchedulerTest, OwnerCancelAndPause) {
    plat::ManualClock clock;
    int a = 0, b = 0;
    int ownerA = 0, ownerB = 0;
    sched().scheduleUpdate([&](double) { ++a; }, 0, &ownerA);
    sched().schedule([&](double) { ++b; }, 0.1, &ownerB);
    sched().pauseAllFor(&ownerB);
    clock.advance(0.5);
    EXPECT_EQ(b, 0);
    sched().resumeAllFor(&ownerB);
    sched().unscheduleAllFor(&ownerA);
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
    sched().schedule([&](double) { ticks.push_back(clock.now()); }, 0.5, &owner);
    sched().performWithDelay([&] { delayAt = clock.now(); }, 0.8, &owner);
    clock.advance(0.25);
    sched().pauseAllFor(&owner);
    clock.advance(2.0);
    EXPECT_TRUE(ticks.empty());
    sched().resumeAllFor(&owner);
    clock.advance(1.0);
    // Due 0.25 s and 0.55 s after the resume at 2.25 s.
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_NEAR(ticks[0], 2.5, 1e-9);
    EXPECT_NEAR(ticks[1], 3.0, 1e-9);
    EXPECT_NEAR(delayAt, 2.8, 1e-9);
}

TEST_F(SchedulerTest, UpdatesRunByPriority) {
    std::string order;
    sched().scheduleUpdate([&](double) { order += "b"; }, 5);
    sched().scheduleUpdate([&](double) { order += "a"; }, -5);
    sched().scheduleUpdate([&](double) { order += "c"; }, 5);
    plat::FrameLoop::shared().step(0.016);
    EXPECT_EQ(order, "abc");
}

TEST_F(SchedulerTest, ErrorInACallbackIsLoggedAndTheLoopGoesOn) {
    plat::LogCapture log;
    int after = 0;
    sched().performWithDelay([] { throw std::runtime_error("boom"); }, 0);
    sched().scheduleUpdate([&](double) { ++after; });
    plat::FrameLoop::shared().step(0.016);
    EXPECT_TRUE(log.contains("error: boom"));
    EXPECT_EQ(after, 1);
}

}  // namespace
