#pragma once
// The one frame loop of the program. The program drives it from the system
// clock; tests drive it with a ManualClock, frame by frame at a fixed rate.
#include <cstdint>
#include <functional>

#include "platform/core/Scheduler.h"

namespace plat {

class FrameLoop {
public:
    static FrameLoop& shared();

    Scheduler& scheduler() { return scheduler_; }
    // Runs one frame of dt seconds.
    void step(double dt);
    uint64_t frameCount() const { return frames_; }
    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }

    // Wall-clock seconds since the epoch: the system clock, or the manual
    // clock's time while one drives the loop.
    double wallTime() const;

    // Runs frames at the frame rate on the system clock for `seconds`
    // (or until `keepGoing` says no).
    void runRealTime(double seconds, const std::function<bool()>& keepGoing = {});

    // How long a frame's work took: on the wall clock, and in the game
    // thread's own processor time, which a loaded machine does not stretch.
    struct FrameWork {
        double wall = 0;
        double cpu = 0;
    };
    // Told after each frame how long the frame's work took, for the
    // start-up's frame-time log. Empty: nobody is told.
    using FrameObserver = std::function<void(const FrameWork& work)>;
    void setFrameObserver(FrameObserver observer) { observer_ = std::move(observer); }

    // Drops every registration and resets time: a fresh loop for each test.
    void reset();

private:
    friend class ManualClock;
    Scheduler scheduler_;
    uint64_t frames_ = 0;
    double frameInterval_ = 1.0 / 60.0;
    bool manual_ = false;
    // The manual wall time is the start plus the seconds since: summing
    // frame times onto an epoch value would lose their fractions.
    double manualWallStart_ = 0;
    double manualWallElapsed_ = 0;
    FrameObserver observer_;
};

inline Scheduler& sharedScheduler() { return FrameLoop::shared().scheduler(); }

// Manual time for tests: advance(seconds) steps whole frames of the frame
// interval; leftover fractions carry over to the next advance.
class ManualClock {
public:
    explicit ManualClock(FrameLoop& loop = FrameLoop::shared(), double startWallTime = 1800000000.0);
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void advance(double seconds);
    void stepFrames(int frames);
    // The wall clock moves on while no frame runs: the application was in the
    // background, or the device clock was set forward.
    void passWithoutFrames(double seconds);
    // Seconds advanced since this clock was made.
    double now() const { return now_; }

private:
    FrameLoop& loop_;
    double now_ = 0;
    double pending_ = 0;
};

}  // namespace plat
