#pragma once
// The login screens in one process (testutil::LoginSceneFixture), with the
// demo's login rules for a zone under repair and an account of three roles.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/login/model/LoginTestSupport.h"
#include "app/support/LoginSceneFixture.h"
#include "platform/bridge/PlatformBridge.h"
#include "platform/core/Record.h"

namespace loginscreens {

// Whether a tip with this text was shown.
inline bool showsTip(const logintest::RecordingTips& tips, const std::string& content) {
    for (auto& t : tips.tips)
        if (t.content == content) return true;
    return false;
}

class LoginScreensTest : public testutil::LoginSceneFixture {
protected:
    LoginScreensTest();

    // The scenario's server list with these changes applied (before start()).
    void editServerList(const std::function<void(plat::Record& list)>& edit);
    std::string text(const std::string& name) const { return kit.text(name); }
    // The connection dies while the app is away: no frame runs meanwhile, so
    // nothing notices it but the socket. False when the socket never tells.
    bool connectionLostWhileAway();
};

}  // namespace loginscreens
