// A boost's items as a player finds them from the castle, over loopback to
// the demo account (no attack boost held): the castle's ring, its boosts,
// the troop attack row's items with their prices, the extra build queue's
// item, and back on the city.
#include <gtest/gtest.h>

#include "app/support/MainSceneJourney.h"

namespace boostitems {

constexpr int64_t kCastleSlot = 1001;

class BoostItemsJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
};

TEST_F(BoostItemsJourneys, TheTroopAttackAndBuildQueueItems) {
    walk({
        {"the castle", cityBuilding(kCastleSlot), "", {}, "", {}, ""},
        {"its boosts",
         ringButton("icon_pop_city_buff.png"),
         "MainBuildViewController",
         {"Troop Attack", "Extra Build Queue"},
         "",
         {},
         ""},
        {"troop attack",
         inRowShowing("buff_type_cell", "Troop Attack", "btn_to"),
         "BuffItemController",
         {"Troop Attack Boost +10% (1d)", "Owned: 0", "250", "Raises Troop Attack Boost by 20% for 1d", "400",
          "Raises the attack of all troops"},
         "",
         {},
         ""},
        {"back to the boosts", titleBar("btn_return"), "MainBuildViewController", {"Peace Shield"}, "", {}, ""},
        {"the extra build queue",
         inRowShowing("buff_type_cell", "Extra Build Queue", "btn_to"),
         "BuffItemController",
         {"Extra Build Queue", "Opens a second build queue", "800", "Build two buildings at once"},
         "",
         {},
         ""},
        {"back to the boosts", titleBar("btn_return"), "MainBuildViewController", {"Peace Shield"}, "", {}, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

}  // namespace boostitems
