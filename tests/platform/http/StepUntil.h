#pragma once
// Steps frames of the manual clock until a condition holds, waiting for the
// HTTP client's results between frames; bounded by a real-time limit.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "platform/core/FrameLoop.h"
#include "platform/http/HttpClient.h"

namespace testutil {

// A wait that runs out says how long it waited, the HTTP requests still out
// and what `found` says of the state it stopped in.
inline ::testing::AssertionResult stepUntil(plat::ManualClock& clock, const std::function<bool()>& done,
                                            std::chrono::milliseconds limit = std::chrono::seconds(10),
                                            const std::function<std::string()>& found = {}) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            auto failure = ::testing::AssertionFailure()
                           << "not there after " << limit.count() << " ms; " << plat::HttpClient::shared().pending()
                           << " HTTP requests still out";
            if (found) failure << "; " << found();
            return failure;
        }
        plat::HttpClient::shared().waitForFinished(std::chrono::milliseconds(20));
        clock.stepFrames(1);
    }
    return ::testing::AssertionSuccess();
}

}  // namespace testutil
