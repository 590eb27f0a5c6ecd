#pragma once
// The world map and army tests: the start-of-play managers in a fresh
// registry on the manual clock, player 5001 of kingdom 2 in city 1 at
// (100, 100), a real connection to the test server once a test connects,
// and a record of the map's view events and of what the player was shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/StartOfPlayFixture.h"
#include "platform/core/Record.h"
#include "platform/core/Subscription.h"

namespace maptest {

constexpr int64_t kPlayer = 5001;
constexpr int64_t kKingdom = 2;
inline const varo::ObjectIdPair kCity{30001, 1};

// The descriptor files and no rules: every message comes as a push.
plat::Record pushOnlyScenario();

// Block rows in the wire form.
plat::Record block(int64_t cate, int64_t x, int64_t y, plat::Record extra = plat::Record::object());
plat::Record march(int64_t queueID, int64_t armyID, int64_t playerID, int64_t cate, int64_t timeID, int64_t remaining,
                   plat::Record extra = plat::Record::object());

class MapFixture : public startofplay::StartOfPlayFixture {
protected:
    MapFixture();
    ~MapFixture() override;

    // Connects to the push-only scenario.
    void connect() { connectTo(pushOnlyScenario()); }
    // Pushes a map message of the blocks and waits until it is stored.
    void pushBlocks(const std::vector<plat::Record>& blocks, const char* action = "STC_UPDATE_MAPDATA");
    // Pushes a message of the scenario form and waits until `done`.
    void pushAndWait(const plat::Record& message, const std::function<bool()>& done);
    // Moves the clock to the middle of a wall-clock second, so that a
    // countdown started within the next few frames counts whole seconds
    // from there.
    void alignToMidSecond();
    // The current city's idle troops (troop id, count).
    void setIdleTroops(const std::vector<std::pair<int64_t, int64_t>>& troops);
    // The player (and its city) in the other-player cache.
    void cachePlayer(int64_t playerID, int64_t aid, int64_t warFree = 0);

    std::vector<std::string> heard;  // names of the map's view events, in order
    size_t mapDataEvents = 0;
    testutil::RecordingFeedback feedback;
    testutil::RecordingTips tips;
    plat::Subscriptions subs;
};

}  // namespace maptest
