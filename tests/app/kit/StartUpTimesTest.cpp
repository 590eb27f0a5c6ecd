// The start-up's frame-time line: the longest frame, the frames over a
// sixtieth of a second, and the main scene counted as drawn on the frame
// after the one that entered it.
#include "app/scenes/StartUpTimes.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace {

using varo::startUpTimes::Frames;

TEST(StartUpTimes, TheLineNamesTheLongestFrameAndTheFrameThatDrewTheMainScene) {
    // The wall clock and the processor time each have their longest frame:
    // on a loaded machine the wall clock also counts others' time.
    struct FrameCase {
        plat::FrameLoop::FrameWork work;
        double at;
        bool reached;
    } frames[] = {{{0.001, 0.001}, 0.02, false},
                  {{0.030, 0.010}, 0.30, false},
                  {{0.004, 0.004}, 0.32, false},
                  {{0.017, 0.014}, 0.95, true},
                  {{0.012, 0.011}, 0.97, true}};
    Frames f;
    for (size_t i = 0; i + 1 < std::size(frames); ++i)
        EXPECT_FALSE(f.frameDone(frames[i].work, frames[i].at, frames[i].reached)) << i;
    EXPECT_TRUE(f.frameDone(frames[4].work, frames[4].at, frames[4].reached));
    EXPECT_EQ(f.line(),
              "start-up: main scene drawn 0.97 s after launch (frame 5); the frames' work 0.06 s, the longest frame "
              "30.0 ms (frame 2), 2 frames over 16.7 ms; in processor time 0.04 s, the longest frame 14.0 ms (frame "
              "4), 0 frames over 16.7 ms; the first frame ended 0.02 s after launch");
    // Later frames change nothing.
    EXPECT_TRUE(f.frameDone({0.5, 0.5}, 2.0, true));
    EXPECT_NE(f.line().find("frame 5"), std::string::npos);
}

TEST(StartUpTimes, TheWatchLogsOnceAndLetsTheFrameLoopGo) {
    plat::FrameLoop::shared().reset();
    plat::ManualClock clock;
    plat::LogCapture log;
    bool reached = false;
    varo::startUpTimes::watch([&] { return reached; });
    clock.stepFrames(3);
    EXPECT_EQ(log.count("start-up: main scene drawn"), 0u);
    reached = true;
    clock.stepFrames(1);
    EXPECT_EQ(log.count("start-up: main scene drawn"), 0u) << "entered, not drawn yet";
    clock.stepFrames(1);
    EXPECT_EQ(log.count("start-up: main scene drawn"), 1u);
    EXPECT_TRUE(log.contains("(frame 5)"));
    clock.stepFrames(5);
    EXPECT_EQ(log.count("start-up: main scene drawn"), 1u);
}

}  // namespace

namespace {

// The session's longest frame names the largest body handed out in it, on
// each clock, and the watch keeps the session's frames after the start-up.
TEST(StartUpTimes, TheSessionsLongestFrameNamesItsLargestBody) {
    using Body = varo::dispatchedBodies::Body;
    varo::startUpTimes::Session s;
    s.frameDone({0.004, 0.003}, Body{});
    s.frameDone({0.153, 0.120}, Body{0x30, 0x2, 1 << 20});
    s.frameDone({0.010, 0.140}, Body{0x7, 0x1, 300});
    EXPECT_EQ(s.line(),
              "session: 3 frames; the longest frame 153.0 ms (frame 2), its largest body cmd=30 action=2 (1048576 B); "
              "in processor time 140.0 ms (frame 3), its largest body cmd=7 action=1 (300 B); 1 frames over 16.7 ms");

    plat::FrameLoop::shared().reset();
    plat::ManualClock clock;
    plat::LogCapture log;
    varo::startUpTimes::watch([] { return true; });
    clock.stepFrames(4);
    varo::dispatchedBodies::note(0x30, 0x2, 5000);
    varo::dispatchedBodies::note(0x31, 0x1, 700);  // the smaller of the frame's two
    clock.stepFrames(1);
    varo::startUpTimes::endSession();
    EXPECT_EQ(log.count("session: 5 frames"), 1u);
    varo::startUpTimes::endSession();  // once
    EXPECT_EQ(log.count("session: "), 1u);
    plat::FrameLoop::shared().reset();
}

}  // namespace
