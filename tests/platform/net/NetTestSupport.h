#pragma once
// Waiting on the network thread without fixed sleeps: wake on the centre's
// events, step the manual clock frame by frame, give up after a real-time
// bound.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "platform/core/FrameLoop.h"
#include "platform/net/LNetCenter.h"

namespace nettest {

inline constexpr std::chrono::milliseconds kBound{5000};

// What a wait that ran out tells: its bound, and what `found` says of the
// state it stopped in (the fixture's connection, its server's books).
inline ::testing::AssertionResult ranOut(std::chrono::milliseconds bound, const std::function<std::string()>& found) {
    auto failure = ::testing::AssertionFailure() << "not there after " << bound.count() << " ms";
    if (found) failure << "; " << found();
    return failure;
}

// Waits (no frames) until the condition holds.
inline ::testing::AssertionResult waitUntil(plat::LNetCenter& center, const std::function<bool()>& done,
                                            std::chrono::milliseconds bound = kBound,
                                            const std::function<std::string()>& found = {}) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return ranOut(bound, found);
        center.waitForEvents(std::chrono::milliseconds(20));
    }
    return ::testing::AssertionSuccess();
}

// Steps one frame at a time until the condition holds.
inline ::testing::AssertionResult stepUntil(plat::ManualClock& clock, plat::LNetCenter& center,
                                            const std::function<bool()>& done, std::chrono::milliseconds bound = kBound,
                                            const std::function<std::string()>& found = {}) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return ranOut(bound, found);
        center.waitForEvents(std::chrono::milliseconds(20));
        clock.stepFrames(1);
    }
    return ::testing::AssertionSuccess();
}

}  // namespace nettest
