#pragma once
// Frames stepped against a live loopback server.
#include <chrono>
#include <functional>

namespace testsupport {

// Steps frames until `done` holds or `realSeconds` of wall time have gone
// by (false then). Before each frame the network has up to `frameWait` to
// answer, so that the manual clock's time-outs do not outrun loopback; while
// the connection waits to reconnect, nothing is to come and no wait is spent.
bool stepWithNetworkUntil(const std::function<bool()>& done, double realSeconds, std::chrono::milliseconds frameWait,
                          const std::function<void()>& stepFrame);

}  // namespace testsupport
