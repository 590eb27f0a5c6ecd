#pragma once
// Frames stepped against a live loopback server.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace plat {
class LNetCenter;
}  // namespace plat
namespace testserver {
class TestServer;
}  // namespace testserver

namespace testsupport {

// What the client shows, for a wait that ran out: the connection's state,
// the running scene and the texts it shows.
std::string whatTheClientShows();

// Steps frames until `done` holds or `realSeconds` of wall time have gone
// by; a wait that runs out fails saying what `found` found (by default what
// the client shows). Before each frame the network has up to `frameWait` to
// answer, so that the manual clock's time-outs do not outrun loopback; while
// the connection waits to reconnect, nothing is to come and no wait is spent.
::testing::AssertionResult stepWithNetworkUntil(const std::function<bool()>& done, double realSeconds,
                                                std::chrono::milliseconds frameWait,
                                                const std::function<void()>& stepFrame,
                                                const std::function<std::string()>& found = whatTheClientShows);

// The server's messages that have reached the client's queue, counted on the
// network thread (the connection's receive hook, wrapped): a test that steps
// the clock waits first for every message the server sent, however slow a
// loaded machine is, so that what happens at a step does not depend on when
// a reply came. Made after the connection, before it connects.
class Arrivals {
public:
    explicit Arrivals(plat::LNetCenter& center);
    // Waits until every message `server` has sent has arrived, at most
    // `bound`; what a wait that ran out found missing (a message to a closed
    // connection) is not waited for again.
    void waitForAll(const testserver::TestServer& server, std::chrono::milliseconds bound);

private:
    plat::LNetCenter& center_;
    std::atomic<uint64_t> arrived_{0};
    uint64_t lost_ = 0;
};

}  // namespace testsupport
