#pragma once
// The client's whole session stack in one process, against the local test
// server (game port and HTTP side) over loopback, on the manual clock.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/login/model/LoginTestSupport.h"
#include "app/models/TipWindow.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "testserver/TestServer.h"
#include "testserver/http/HttpTestServer.h"

namespace session {

// Tips with the z-order they were opened at.
class TipRecorder : public varo::TipWindow {
public:
    struct Shown {
        varo::SimpleTipParam param;
        int zOrder;
    };
    void showSimpleTip(const varo::SimpleTipParam& p, int zOrder) override { tips.push_back({p, zOrder}); }
    void showSureTip(const varo::SureTipParam&, int) override {}
    void closeLastTip() override {}
    bool hasScreenStack() const override { return false; }
    bool isLayerOpen(const std::string&) const override { return false; }
    void pushLayer(const std::string&) override {}
    std::vector<Shown> tips;
};

// Log lines with the manual-clock time they were written at.
class StampedLog : public plat::LogSink {
public:
    explicit StampedLog(const plat::ManualClock& clock) : clock_(clock) {}
    // The network and HTTP threads log too.
    void write(plat::LogLevel, std::string_view line) override {
        std::lock_guard lock(mutex_);
        lines.emplace_back(clock_.now(), std::string(line));
    }
    // The time of the first line containing `fragment` at or after `from`.
    std::optional<double> firstAt(const std::string& fragment, double from = 0) const;
    size_t count(const std::string& fragment) const;
    void clear();
    std::vector<std::pair<double, std::string>> lines;

private:
    const plat::ManualClock& clock_;
    mutable std::mutex mutex_;
};

class SessionFixture : public ::testing::Test {
protected:
    SessionFixture();
    ~SessionFixture() override;

    // The client ends and starts anew in the same process, as a new run on
    // the same writable folder: a fresh registry, scenes and global state;
    // the servers go on. `listening` is emptied.
    void restartClient();
    // Steps frames until `done` holds, bounded by real time: generously, as
    // a session's waits span restarts, retries and HTTP round trips, each
    // frame slow under the sanitizers on a loaded machine; a wait that holds
    // returns at once.
    ::testing::AssertionResult stepUntil(const std::function<bool()>& done, double realSeconds = 30);
    // Fetches the server list and starts the game on the default server.
    void startOnDefaultServer(const std::string& account = "demo");
    // Steps until the data-ready event has fired.
    ::testing::AssertionResult waitForDataReady();
    std::vector<testserver::ReceivedCommand> receivedFor(int cmd, int action) const;
    // The demo account's scenario, as the game server of these tests serves it.
    static plat::Record demoScenario();
    // The game server answers from `scenario` from now on, on the same port.
    void useScenario(const plat::Record& scenario);
    // The commands the server heard after the last gateway check.
    std::vector<std::pair<int, int>> sinceLastGatewayCheck() const;

    void startClient();

    logintest::FreshSettings settings;
    plat::ManualClock clock;
    plat::LogCapture log;
    std::shared_ptr<StampedLog> stamped;
    logintest::FakeLoginViews views;
    TipRecorder tips;
    // The longest a frame waits for the network before it goes by.
    std::chrono::milliseconds frameWait{10};
    std::unique_ptr<testserver::TestServer> server;
    std::unique_ptr<testserver::HttpTestServer> http;
    int gameStarts = 0;
    int64_t startedPlayer = 0;
    plat::Subscriptions listening;
    int dataReady = 0;
};

}  // namespace session
