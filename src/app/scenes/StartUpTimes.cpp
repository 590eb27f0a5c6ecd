/*
 * Measures the work of the frames and writes two log lines, one when the main scene has been drawn
 * and one at the session's end. watch installs a frame observer that feeds each frame to Session
 * and, until the start-up line is out, to Frames too. The observer and a static slot share one
 * Watch; endSession takes it from the slot, removes the observer and logs the session's line.
 */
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
    // Strictly greater, so the earliest of equally long frames keeps its number: 10, 20 and 20 ms
    // give frame 2 as the longest, and two frames over the budget of about 16.7 ms.
    if (seconds > longest) {
        longest = seconds;
        longestFrame = frame;
    }
    if (seconds > kFrameBudget) ++overBudget;
}

bool Frames::frameDone(const plat::FrameLoop::FrameWork& work, double at, bool reached) {
    // Once the scene is drawn a further call changes no sum, so line() keeps describing the
    // start-up alone.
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
    // Set after the test above, so the entering frame is not taken for the drawing one: entered in
    // frame 55, drawn in frame 56. Frames count from 1, which leaves 0 free to mean "not entered
    // yet".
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

void Session::Longest::add(double s, int at, const dispatchedBodies::Body& b) {
    // Wall and processor time each keep their own longest frame and its body, so the two may name
    // different frames.
    if (s <= seconds) return;
    seconds = s;
    frame = at;
    body = b;
}

void Session::frameDone(const plat::FrameLoop::FrameWork& work, const dispatchedBodies::Body& body) {
    ++frames_;
    wall_.add(work.wall, frames_, body);
    cpu_.add(work.cpu, frames_, body);
    if (work.wall > kFrameBudget) ++overBudget_;
}

std::string Session::line() const {
    auto longest = [](const Longest& l) {
        return fmt::format("{:.1f} ms (frame {}), its largest body {}", l.seconds * 1000, l.frame, l.body.text());
    };
    return fmt::format("session: {} frames; the longest frame {}; in processor time {}; {} frames over {:.1f} ms",
                       frames_, longest(wall_), longest(cpu_), overBudget_, kFrameBudget * 1000);
}

namespace {
struct Watch {
    Frames startUp;
    bool startUpLogged = false;
    Session session;
};
std::shared_ptr<Watch>& watching() {
    static std::shared_ptr<Watch> w;
    return w;
}
}  // namespace

void watch(std::function<bool()> reached) {
    auto w = std::make_shared<Watch>();
    watching() = w;
    // Drops the largest body noted before the watch began, so that it is not charged to the first
    // watched frame.
    dispatchedBodies::takeLargest();
    plat::FrameLoop::shared().setFrameObserver(
        [w, reached = std::move(reached)](const plat::FrameLoop::FrameWork& work) {
            w->session.frameDone(work, dispatchedBodies::takeLargest());
            // The session has its frame before this return can skip the rest. Once the start-up
            // line is logged, the test stops at its first operand and reached() is not called
            // again.
            if (w->startUpLogged || !w->startUp.frameDone(work, sinceLaunch(), reached())) return;
            w->startUpLogged = true;
            plat::logInfo(w->startUp.line());
        });
}

void endSession() {
    std::shared_ptr<Watch> w = std::move(watching());
    // The move emptied the slot, so a second call, or one without a watch, ends here and logs
    // nothing.
    if (!w) return;
    plat::FrameLoop::shared().setFrameObserver({});
    plat::logInfo(w->session.line());
}

}  // namespace varo::startUpTimes
