#pragma once
// The client started as a player starts it: the real registry with the
// self-registered managers and scenes, the desktop platform with an account,
// the local test server and HTTP server with the demo scenario, and the login
// scene entered on the screen kit's manual clock. The login screens' tests
// and the journeys that log in through them share it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "app/support/ShownToPlayer.h"
#include "platform/bridge/DesktopPlatform.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/testkit/ScreenKit.h"
#include "testserver/TestServer.h"
#include "testserver/http/HttpTestServer.h"
#include "testserver/http/UpdateServer.h"

namespace testutil {

class LoginSceneFixture : public ::testing::Test {
protected:
    static constexpr const char* kProof = "desktop-demo-proof";
    static constexpr std::chrono::milliseconds kFrameWait{10};

    // The demo scenario read (edit it before start()), the game's state reset.
    LoginSceneFixture();
    ~LoginSceneFixture() override;

    // The desktop platform with this account (the demo's proof unless given).
    void platform(const std::string& openid, bool guest, const std::string& proof = kProof);
    // Starts the servers and enters the login scene; with the screen host,
    // screens opened by name go on the game's stack.
    void start(bool withScreenHost = false);
    // As the program starts: the servers with the update side, then the
    // update scene, which hands over to the login scene once the client's
    // files are current.
    void startAtTheLauncher(bool withScreenHost = false);
    // Frames on the manual clock, the network answering, until `done`.
    ::testing::AssertionResult stepUntil(const std::function<bool()>& done, double realSeconds = 10);
    static std::string runningScene();

    plat::testkit::ScreenKit kit;
    plat::LogCapture log;
    RecordingTips tips;
    plat::Record scenario;
    std::unique_ptr<plat::bridge::DesktopPlatform> desktop;
    std::unique_ptr<testserver::TestServer> server;
    std::unique_ptr<testserver::HttpTestServer> http;
    std::unique_ptr<testserver::UpdateServer> update;

private:
    // The registry, the scene builders, the tips and the platform module.
    void installGame(bool withScreenHost);
};

}  // namespace testutil
