#pragma once
// The bunker and army screens' tests: the demo account's city loaded over a
// real loopback connection to the test server, the screens built headless
// on the screen test kit (manual clock, real touch dispatch), in English,
// recording what the managers show and which screens are asked for by name.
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

namespace bunkertest {

// A screen asked for by name, with its arguments.
struct Pushed {
    std::string name;
    plat::Record args;
    bool isRoot = false;
};

class BunkerFixture : public startofplay::StartOfPlayFixture, protected testutil::ShownToPlayer {
protected:
    BunkerFixture();
    ~BunkerFixture() override;

    // Connects to the scenario (the demo account by default) and loads its
    // city.
    void loadDemoCity(const plat::Record& scenario);
    void loadDemoCity();
    // Pushes a message and steps until it has been handled.
    void pushAndWait(const plat::Record& message);
    // Steps until the server got `count` requests of (cmd, action) and every
    // answer so far has been handled.
    bool waitForRequests(int cmd, int action, size_t count);

    // Builds a screen as the screen stack does (hooks, then the stage).
    template <class S>
    std::shared_ptr<S> open(std::shared_ptr<S> screen, int64_t oid = 21007, int64_t pid = 1) {
        return testutil::openAsTheStackDoes(kit, std::move(screen), oid, pid);
    }

    void setGold(int64_t gold);
    void setStock(int64_t resource, double amount);
    // The troop centre's idle troops of the demo city replaced.
    void setIdleTroops(const std::vector<std::pair<int64_t, int64_t>>& troops);
    // The bunker's state as the server sends it: the troops, and the time
    // left of timer 8600.
    void pushBunkerState(const std::vector<std::pair<int64_t, int64_t>>& troops, int64_t remaining);

    // With VARO_SCREEN_PICTURES set, the running scene as DIR/NAME.png, to
    // look at.
    void keepPicture(const std::string& name);

    std::vector<Pushed> pushed;
    plat::testkit::ScreenKit kit;

private:
    plat::Subscription connectionWork_;
};

plat::Record amounts(const std::vector<std::pair<int64_t, int64_t>>& list);

}  // namespace bunkertest
