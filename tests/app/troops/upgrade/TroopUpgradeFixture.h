#pragma once
// The troop upgrade and intensify screens' tests: the demo account loaded
// over a real loopback connection to the test server (its troop kinds, the
// pieces and cores in the bag), the screens built headless on the screen
// test kit, in English, recording the tips and windows shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/support/ScreenFixture.h"
#include "platform/core/Record.h"
#include "platform/testkit/ScreenKit.h"

namespace varo {
class UIPushButton;
}

namespace troopupgradetest {

class TroopUpgradeFixture : public testutil::ScreenFixture {
protected:
    // Connects to the demo account and loads its store house.
    void loadDemoAccount();
    // The kind's level, unlock and intensify state as the server pushes it
    // (a store-house update), handled before this returns.
    void pushTroop(int64_t troopID, int64_t level, int64_t intensiveLv = 0, int64_t intensiveExp = 0);
    // Sets what the bag holds of an item (pieces, cores, gold) before a
    // screen is built (no event is raised).
    void setOwned(int64_t objectID, int64_t count);
    // The server's update of a held item by `delta`, handled before this
    // returns (with the bag's events).
    void pushGoods(int64_t objectID, int64_t delta);
    static std::string labelOf(const varo::UIPushButton* button);
};

}  // namespace troopupgradetest
