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
