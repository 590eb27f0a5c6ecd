#pragma once
// The healing and altar screens' tests: the demo account's city and troops
// loaded over a real loopback connection to the test server, the screens
// built headless on the screen test kit (manual clock), in English,
// recording what the managers show.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/support/OpenScreen.h"
#include "app/support/ScreenFixture.h"
#include "platform/core/Record.h"
#include "platform/testkit/ScreenKit.h"

namespace hospitaltest {

class HospitalFixture : public testutil::ScreenFixture {
protected:
    // Connects to the scenario and loads its city, its troops and their
    // running trainings and healings.
    void loadDemo(const plat::Record& scenario);
    // Sets the current city's count of each resource (before a screen
    // opens: nothing is announced).
    void setStock(const std::vector<std::pair<int64_t, double>>& stock);
    // No healing runs any more (an empty healing list pushed).
    void endHealings();

    // Builds a screen as the screen stack does (hooks, then the stage).
    template <class S>
    std::shared_ptr<S> open(std::shared_ptr<S> screen, int64_t oid = 0, int64_t pid = 0) {
        return testutil::openAsTheStackDoes(kit, std::move(screen), oid, pid);
    }
};

// The troop centre of the demo city with the (state, [(troop, count)])
// groups given.
plat::Record troopCentre(const std::vector<std::pair<int64_t, std::vector<std::pair<int64_t, int64_t>>>>& groups);

}  // namespace hospitaltest
