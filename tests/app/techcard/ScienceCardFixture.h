#pragma once
// The tech-card tests: the start-of-play managers on the manual clock,
// recording what they show, and a connection to the demo account with its
// store house loaded where a test needs the server.
#include <cstdint>
#include <string>
#include <vector>

#include "app/command/items/itemcentercmd.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/StartOfPlayFixture.h"
#include "platform/core/Record.h"
#include "platform/core/Subscription.h"

namespace sciencecard {

// A store-house entry of a card.
varo::itemcentercmd::StoreEntry cardEntry(int64_t kind, int64_t instance, int64_t lv, int64_t exp = 0,
                                          int64_t count = 1);

class ScienceCardFixture : public startofplay::StartOfPlayFixture {
protected:
    ScienceCardFixture();
    ~ScienceCardFixture() override;

    // Connects to the demo account and waits until its store house is in.
    ::testing::AssertionResult connectAndLoad();
    // The view events of the cards heard so far, by name, in order.
    std::vector<std::string> heard;
    plat::Subscriptions hearing;
    testutil::ShownToPlayer shown;
};

}  // namespace sciencecard
