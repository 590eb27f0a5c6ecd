#pragma once
// A fresh registry, settings, frame loop and user centre (the HTTP test
// server on loopback) for each test of the web-service managers.
#include <gtest/gtest.h>

#include "platform/core/Record.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include <unistd.h>

#include "app/ModuleMgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/global.h"
#include "app/launcher/Launcher.h"
#include "app/models/gViewEvent.h"
#include "app/models/httpnet/HttpCmd.h"
#include "app/models/httpnet/ServerMgr.h"
#include "platform/bridge/PlatformBridge.h"
#include "platform/bridge/RC4Encrypt.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Paths.h"
#include "platform/http/HttpClient.h"
#include "platform/http/StepUntil.h"
#include "platform/store/Settings.h"
#include "testserver/http/HttpTestServer.h"

namespace testutil {

class HttpNetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        plat::FrameLoop::shared().reset();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        plat::setWritablePath(dir_.string());
        plat::Settings::shared().load((dir_ / "settings.json").string());
        varo::resetGlobal();
        freshRegistry();
        plat::bridge::setAlertPresenter([this](const plat::bridge::AlertParam& a) { alerts_.push_back(a); });
        plat::bridge::setExitHandler([this] { ++exits_; });
        plat::Settings::shared().setFloat(varo::HttpCmd::kTimeoutKey, 0.2);
        // Any key the test server shares reads the proofs.
        plat::Settings::shared().setString(plat::RC4Encrypt::kKeySetting, "httpnet-test-key");
    }

    void TearDown() override {
        plat::HttpClient::shared().cancelAll();
        if (server_) server_->stop();
        plat::bridge::setAlertPresenter({});
        plat::bridge::setExitHandler([] {});
        std::filesystem::remove_all(dir_);
    }

    // A new registry with the view bus and the web-service managers; the
    // list announcements are counted.
    void freshRegistry() {
        varo::resetModuleMgrForTests();
        varo::gModuleMgr().registerManager(
            "gViewEvent", [](const plat::Record& p) { return std::make_shared<varo::ViewEventBus>(p); });
        listening_ += varo::mgr<varo::ServerMgr>().addEventListener<varo::ServerMgr::ServerListSuccess>(
            [this] { ++listEvents_; });
    }

    // Starts the user centre with these routes and points the settings at it.
    // (Vectors, not JSON parameters: a braced single JSON value would be
    // copied rather than wrapped in an array.)
    testserver::HttpTestServer& serve(const std::vector<nlohmann::json>& routes) {
        if (server_) server_->stop();
        nlohmann::json scenario = nlohmann::json::object();
        scenario["routes"] = routes;
        server_ = std::make_unique<testserver::HttpTestServer>(scenario);
        server_->start();
        plat::Settings::shared().setString(varo::Launcher::kUserCenterIPKey, server_->hostAndPort());
        return *server_;
    }

    // The server-list route answering with these replies.
    static nlohmann::json listRoute(const std::vector<nlohmann::json>& replies) {
        nlohmann::json route = {{"method", "POST"}, {"path", "/ServerList"}, {"match", {{"action", "0x01"}}}};
        route["replies"] = replies;
        return route;
    }
    static nlohmann::json reportRoute() {
        nlohmann::json route = {{"method", "POST"}, {"path", "/ServerList"}, {"match", {{"action", "0x03"}}}};
        nlohmann::json reply = {{"json", {{"ret", 0}}}};
        route["replies"] = std::vector<nlohmann::json>{reply};
        return route;
    }

    ::testing::AssertionResult stepUntilRequests(size_t count) {
        return stepUntil(clock_, [&] { return server_->received().size() >= count; });
    }
    ::testing::AssertionResult stepUntilIdle() {
        return stepUntil(clock_, [] { return plat::HttpClient::shared().pending() == 0; });
    }
    // Steps until `done`; while the list manager waits to ask again and
    // nothing is on the wire, time goes by in larger steps.
    ::testing::AssertionResult stepThroughRetries(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return ::testing::AssertionFailure()
                       << "not there after 20 s; " << plat::HttpClient::shared().pending() << " HTTP requests out, "
                       << (serverMgr().retryPending() ? "a retry due" : "no retry due") << ", the server got "
                       << (server_ ? server_->received().size() : 0) << " requests";
            const bool waiting = serverMgr().retryPending();
            if (waiting && plat::HttpClient::shared().pending() == 0) {
                clock_.advance(0.25);
                continue;
            }
            plat::HttpClient::shared().waitForFinished(std::chrono::milliseconds(20));
            clock_.stepFrames(1);
        }
        return ::testing::AssertionSuccess();
    }
    // Until the list manager has nothing in flight and nothing to ask again.
    ::testing::AssertionResult stepUntilSettled() {
        return stepThroughRetries(
            [&] { return plat::HttpClient::shared().pending() == 0 && !serverMgr().retryPending(); });
    }

    varo::ServerMgr& serverMgr() { return varo::mgr<varo::ServerMgr>(); }
    std::string cacheText() const { return plat::Settings::shared().getString(varo::ServerMgr::kCacheKey, ""); }

    // One folder per process: test runs of several build trees go on at once.
    std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() / ("varo_httpnet_test-" + std::to_string(::getpid()));
    plat::ManualClock clock_;
    std::unique_ptr<testserver::HttpTestServer> server_;
    plat::Subscriptions listening_;
    int listEvents_ = 0;
    std::vector<plat::bridge::AlertParam> alerts_;
    int exits_ = 0;
};

}  // namespace testutil
