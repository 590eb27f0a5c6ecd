#pragma once
// The equipment tests: the start-of-play managers on the manual clock, a
// connection to the test server (the demo account unless a test says
// otherwise), the demo city as the current one, and what the queue and
// craft listeners heard.
#include <cstdint>
#include <string>
#include <vector>

#include "app/command/items/itemcentercmd.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/StartOfPlayFixture.h"
#include "platform/core/Record.h"
#include "platform/core/Subscription.h"

namespace equip {

class EquipFixture : public startofplay::StartOfPlayFixture {
protected:
    EquipFixture();

    // Connects to `scenario` and waits until its store house is in.
    ::testing::AssertionResult connectAndLoad(const plat::Record& scenario);
    // Makes the demo city (30001_1) the current one.
    void enterCity();
    // Pushes a craft list and waits until the manager has taken it.
    ::testing::AssertionResult pushCraftList(const plat::Record& entries);

    // A craft-list entry of design `reel` in the demo city.
    static plat::Record craft(int64_t timeID, int64_t reel, int64_t remaining);
    // A store-house row of a piece.
    static varo::itemcentercmd::StoreEntry piece(int64_t objectID, int64_t privateID, int64_t count = 1,
                                                 std::vector<varo::itemcentercmd::GemSlot> gems = {},
                                                 std::vector<varo::ObjectIdPair> worn = {});

    std::vector<std::string> queueEvents;  // of the craft queue: "ADD 7501" and the like
    std::vector<int64_t> crafted;          // the designs of each craft success
    testutil::ShownToPlayer shown;
    plat::Subscriptions subs;
};

}  // namespace equip
