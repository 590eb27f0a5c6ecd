// The demo's stranger near the player's city (5004, of another alliance):
// a lookup by id answers the record the tile pop-ups name, not the
// catch-all's error for an unknown player.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/worldmap/MapFixture.h"

namespace maptest {
namespace {

class DemoStrangerTest : public MapFixture {
protected:
    DemoStrangerTest() { connectTo(startofplay::demoAccount()); }
};

TEST_F(DemoStrangerTest, TheStrangersLookupAnswersHisNameAllianceAndCity) {
    auto& others = varo::mgr<varo::OtherMgr>();
    others.GetPlayerData(5004);  // asks the server
    const varo::ObjectIdPair redKeep{30001, 1};
    ASSERT_TRUE(stepUntil([&] {
        return others.GetPlayerDataNotRequest(5004) != nullptr && others.GetCityData(5004, redKeep) != nullptr;
    }));
    const auto aldric = others.GetPlayerDataNotRequest(5004);
    EXPECT_EQ(aldric->playerName, "Aldric");
    EXPECT_EQ(aldric->aid, 72);
    const auto city = others.GetCityData(5004, redKeep);
    EXPECT_EQ(city->cityName, "Red Keep");
    EXPECT_EQ(city->point, (varo::MapPoint{2, 108, 104}));
}

}  // namespace
}  // namespace maptest
