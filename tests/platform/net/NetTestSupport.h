#pragma once
// Waiting on the network thread without fixed sleeps: wake on the centre's
// events, step the manual clock frame by frame, give up after a real-time
// bound.
#include <chrono>
#include <functional>

#include "platform/core/FrameLoop.h"
#include "platform/net/LNetCenter.h"

namespace nettest {

inline constexpr std::chrono::milliseconds kBound{5000};

// Waits (no frames) until the condition holds.
inline bool waitUntil(plat::LNetCenter& center, const std::function<bool()>& done,
                      std::chrono::milliseconds bound = kBound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        center.waitForEvents(std::chrono::milliseconds(20));
    }
    return true;
}

// Steps one frame at a time until the condition holds.
inline bool stepUntil(plat::ManualClock& clock, plat::LNetCenter& center, const std::function<bool()>& done,
                      std::chrono::milliseconds bound = kBound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        center.waitForEvents(std::chrono::milliseconds(20));
        clock.stepFrames(1);
    }
    return true;
}

}  // namespace nettest
