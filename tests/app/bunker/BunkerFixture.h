#pragma once
// The bunker and army screens' tests: the demo account's city loaded over a
// real loopback connection to the test server, the screens built headless
// on the screen test kit (manual clock, real touch dispatch), in English,
// recording what the managers show and which screens are asked for by name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/support/NamedScreens.h"
#include "app/support/OpenScreen.h"
#include "app/support/ScreenFixture.h"
#include "platform/core/Record.h"

namespace bunkertest {

using testutil::Pushed;

class BunkerFixture : public testutil::ScreenFixture {
protected:
    // Connects to the scenario (the demo account by default) and loads its
    // city, with the troop centre's idle troops below.
    void loadDemoCity(const plat::Record& scenario);
    void loadDemoCity();
    void makeManagers() override;

    // Builds a screen as the screen stack does (hooks, then the stage).
    template <class S>
    std::shared_ptr<S> open(std::shared_ptr<S> screen, int64_t oid = 21007, int64_t pid = 1) {
        return testutil::openAsTheStackDoes(kit, std::move(screen), oid, pid);
    }

    void setGold(int64_t gold);
    void setStock(int64_t resource, double amount);
    // The bunker's state as the server sends it: the troops, and the time
    // left of timer 8600.
    void pushBunkerState(const std::vector<std::pair<int64_t, int64_t>>& troops, int64_t remaining);

private:
    testutil::NamedScreens named_;

protected:
    std::vector<Pushed>& pushed = named_.pushed;
};

plat::Record amounts(const std::vector<std::pair<int64_t, int64_t>>& list);

}  // namespace bunkertest
