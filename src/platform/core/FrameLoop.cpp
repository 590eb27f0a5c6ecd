/*
 * Advances the scheduler one frame at a time and keeps the time that goes with it. Both
 * runRealTime, paced by the steady clock, and ManualClock, which counts out fixed frames, end in
 * step. While a ManualClock lives it switches the loop to manual wall time, so wallTime follows
 * the frames instead of the system clock.
 */
#include "platform/core/FrameLoop.h"

#include <time.h>

#include <chrono>
#include <thread>

namespace plat {

namespace {
// The calling thread's processor time in seconds.
double threadCpuSeconds() {
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0) return 0;
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
}  // namespace

FrameLoop& FrameLoop::shared() {
    // Never destroyed: objects destroyed at exit still cancel their timers.
    static FrameLoop* loop = new FrameLoop;
    return *loop;
}

void FrameLoop::step(double dt) {
    ++frames_;
    // Moved on before the scheduler runs, so callbacks of this frame read its end from wallTime().
    if (manual_) manualWallElapsed_ += dt;
    if (!observer_) {
        scheduler_.update(dt);
        return;
    }
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    const double cpuStart = threadCpuSeconds();
    scheduler_.update(dt);
    const FrameWork work{std::chrono::duration<double>(clock::now() - start).count(), threadCpuSeconds() - cpuStart};
    // A copy: the observer may let itself go while it is told.
    FrameObserver observer = observer_;
    if (observer) observer(work);
}

double FrameLoop::wallTime() const {
    if (manual_) return manualWallStart_ + manualWallElapsed_;
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void FrameLoop::runRealTime(double seconds, const std::function<bool()>& keepGoing) {
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    auto last = start;
    const auto frame = std::chrono::duration<double>(frameInterval_);
    while (true) {
        auto now = clock::now();
        if (std::chrono::duration<double>(now - start).count() >= seconds) break;
        if (keepGoing && !keepGoing()) break;
        step(std::chrono::duration<double>(now - last).count());
        last = now;
        // Counted from this frame's start, so the work uses up part of the wait; after a frame
        // longer than the interval the sleep returns at once and the next dt covers the delay.
        auto next = now + std::chrono::duration_cast<clock::duration>(frame);
        std::this_thread::sleep_until(next);
    }
}

void FrameLoop::reset() {
    scheduler_.clear();
    observer_ = nullptr;
    frames_ = 0;
}

ManualClock::ManualClock(FrameLoop& loop, double startWallTime) : loop_(loop) {
    loop_.manual_ = true;
    loop_.manualWallStart_ = startWallTime;
    loop_.manualWallElapsed_ = 0;
}

ManualClock::~ManualClock() { loop_.manual_ = false; }

void ManualClock::advance(double seconds) {
    const double frame = loop_.frameInterval();
    pending_ += seconds;
    // The tolerance lets a frame count when rounding leaves the sum a hair short. At 1/60 s,
    // advance(0.04) on a new clock runs two frames and keeps about 0.0067 s pending.
    while (pending_ + 1e-9 >= frame) {
        pending_ -= frame;
        now_ += frame;
        loop_.step(frame);
    }
}

void ManualClock::passWithoutFrames(double seconds) { loop_.manualWallElapsed_ += seconds; }

void ManualClock::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        now_ += loop_.frameInterval();
        loop_.step(loop_.frameInterval());
    }
}

}  // namespace plat
