#include "app/scenes/StartUpTimes.h"

#include <chrono>
#include <memory>

#include <fmt/format.h>

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"

namespace varo::startUpTimes {

namespace {
// Taken while the program's statics are made, before main runs.
const auto kLaunch = std::chrono::steady_clock::now();

// One frame at sixty frames a second.
constexpr double kFrameBudget = 1.0 / 60.0;
}  // namespace

double sinceLaunch() { return std::chrono::duration<double>(std::chrono::steady_clock::now() - kLaunch).count(); }

bool Frames::frameDone(double work, double at, bool reached) {
    if (drawnAt_ > 0) return true;
    ++frames_;
    if (frames_ == 1) firstFrameEnd_ = at;
    work_ += work;
    if (work > longest_) {
        longest_ = work;
        longestFrame_ = frames_;
    }
    if (work > kFrameBudget) ++overBudget_;
    // The director shows a scene from the frame after the one that entered it.
    if (enteredIn_ > 0) {
        drawnAt_ = at;
        return true;
    }
    if (reached) enteredIn_ = frames_;
    return false;
}

std::string Frames::line() const {
    return fmt::format(
        "start-up: main scene drawn {:.2f} s after launch (frame {}); the frames' work {:.2f} s, the longest frame "
        "{:.1f} ms (frame {}), {} frames over {:.1f} ms; the first frame ended {:.2f} s after launch",
        drawnAt_, frames_, work_, longest_ * 1000, longestFrame_, overBudget_, kFrameBudget * 1000, firstFrameEnd_);
}

void watch(std::function<bool()> reached) {
    auto frames = std::make_shared<Frames>();
    plat::FrameLoop::shared().setFrameObserver([frames, reached = std::move(reached)](double work) {
        if (!frames->frameDone(work, sinceLaunch(), reached())) return;
        plat::logInfo(frames->line());
        plat::FrameLoop::shared().setFrameObserver({});
    });
}

}  // namespace varo::startUpTimes
