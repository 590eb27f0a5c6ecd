#pragma once
// The march screens' tests: the demo account's city over a real loopback
// connection to the test server, the screens built headless on the screen
// test kit (manual clock, real touch dispatch), in English, recording the
// screens asked for by name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ModuleMgr.h"
#include "app/support/OpenScreen.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/StartOfPlayFixture.h"
#include "platform/core/Record.h"
#include "platform/testkit/ScreenKit.h"

namespace marchtest {

struct Pushed {
    std::string name;
    plat::Record args;
    bool isRoot = false;
};

class MarchFixture : public startofplay::StartOfPlayFixture, protected testutil::ShownToPlayer {
protected:
    MarchFixture();
    ~MarchFixture() override;

    void loadDemoCity();
    void pushAndWait(const plat::Record& message);
    bool waitForRequests(int cmd, int action, size_t count);
    // The troop centre's idle troops of the demo city replaced.
    void setIdleTroops(const std::vector<std::pair<int64_t, int64_t>>& troops);
    // Moves the manual clock on by `seconds` in frames.
    void advance(double seconds);
    // With VARO_SCREEN_PICTURES set, the running scene as DIR/NAME.png, to
    // look at.
    void keepPicture(const std::string& name);

    template <class S>
    std::shared_ptr<S> open(std::shared_ptr<S> screen) {
        return testutil::openAsTheStackDoes(kit, std::move(screen), 0, 0);
    }

    std::vector<Pushed> pushed;
    plat::testkit::ScreenKit kit;

private:
    plat::Subscription connectionWork_;
};

}  // namespace marchtest
