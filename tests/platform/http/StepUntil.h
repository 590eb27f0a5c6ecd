#pragma once
// Steps frames of the manual clock until a condition holds, waiting for the
// HTTP client's results between frames; bounded by a real-time limit.
#include <chrono>
#include <functional>

#include "platform/core/FrameLoop.h"
#include "platform/http/HttpClient.h"

namespace testutil {

inline bool stepUntil(plat::ManualClock& clock, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        plat::HttpClient::shared().waitForFinished(std::chrono::milliseconds(20));
        clock.stepFrames(1);
    }
    return true;
}

}  // namespace testutil
