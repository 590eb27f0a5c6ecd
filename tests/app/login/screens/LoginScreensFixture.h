#pragma once
// The login screens in one process: the screen kit's director, the real
// registry with the self-registered managers and scenes, the desktop
// platform from a configuration record, and the local test server with the
// demo scenario, on the manual clock.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/login/model/LoginTestSupport.h"
#include "platform/bridge/DesktopPlatform.h"
#include "platform/bridge/PlatformBridge.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/testkit/ScreenKit.h"
#include "testserver/TestServer.h"
#include "testserver/http/HttpTestServer.h"

namespace loginscreens {

// Whether a tip with this text was shown.
inline bool showsTip(const logintest::RecordingTips& tips, const std::string& content) {
    for (auto& t : tips.tips)
        if (t.content == content) return true;
    return false;
}

class LoginScreensTest : public ::testing::Test {
protected:
    static constexpr const char* kProof = "desktop-demo-proof";
    static constexpr std::chrono::milliseconds kFrameWait{10};

    LoginScreensTest();
    ~LoginScreensTest() override;

    // The desktop platform with this account (the demo's proof unless given).
    void platform(const std::string& openid, bool guest, const std::string& proof = kProof);
    // The scenario's server list with these changes applied (before start()).
    void editServerList(const std::function<void(plat::Record& list)>& edit);
    // Starts the servers and enters the login scene.
    void start();
    bool stepUntil(const std::function<bool()>& done, double realSeconds = 10);
    std::string runningScene() const;
    std::string text(const std::string& name) const { return kit.text(name); }

    plat::testkit::ScreenKit kit;
    plat::LogCapture log;
    logintest::RecordingTips tips;
    plat::Record scenario;
    std::unique_ptr<plat::bridge::DesktopPlatform> desktop;
    std::unique_ptr<testserver::TestServer> server;
    std::unique_ptr<testserver::HttpTestServer> http;
};

}  // namespace loginscreens
