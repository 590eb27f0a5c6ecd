#pragma once
// The hero and research tests: the start-of-play managers on the manual
// clock, recording what the managers show, and a connection to the test
// server with the store house loaded where a test needs the demo account.
#include "app/support/ShownToPlayer.h"
#include "app/support/StartOfPlayFixture.h"
#include "platform/core/Record.h"

namespace heroes {

class HeroesFixture : public startofplay::StartOfPlayFixture {
protected:
    // Connects to `scenario` and waits until its store house is in.
    ::testing::AssertionResult connectAndLoad(const plat::Record& scenario);

    testutil::ShownToPlayer shown;
};

}  // namespace heroes
