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

void Frames::Sums::add(double seconds, int frame) {
    total += seconds;
    if (seconds > longest) {
        longest = seconds;
        longestFrame = frame;
    }
    if (seconds > kFrameBudget) ++overBudget;
}

bool Frames::frameDone(const plat::FrameLoop::FrameWork& work, double at, bool reached) {
    if (drawnAt_ > 0) return true;
    ++frames_;
    if (frames_ == 1) firstFrameEnd_ = at;
    wall_.add(work.wall, frames_);
    cpu_.add(work.cpu, frames_);
    // The director shows a scene from the frame after the one that entered it.
    if (enteredIn_ > 0) {
        drawnAt_ = at;
        return true;
    }
    if (reached) enteredIn_ = frames_;
    return false;
}

std::string Frames::line() const {
    auto sums = [](const Sums& s) {
        return fmt::format("{:.2f} s, the longest frame {:.1f} ms (frame {}), {} frames over {:.1f} ms", s.total,
                           s.longest * 1000, s.longestFrame, s.overBudget, kFrameBudget * 1000);
    };
    return fmt::format(
        "start-up: main scene drawn {:.2f} s after launch (frame {}); the frames' work {}; in processor time {}; the "
        "first frame ended {:.2f} s after launch",
        drawnAt_, frames_, sums(wall_), sums(cpu_), firstFrameEnd_);
}

void watch(std::function<bool()> reached) {
    auto frames = std::make_shared<Frames>();
    plat::FrameLoop::shared().setFrameObserver(
        [frames, reached = std::move(reached)](const plat::FrameLoop::FrameWork& work) {
            if (!frames->frameDone(work, sinceLaunch(), reached())) return;
            plat::logInfo(frames->line());
            plat::FrameLoop::shared().setFrameObserver({});
        });
}

}  // namespace varo::startUpTimes
