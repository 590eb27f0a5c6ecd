// The slot machine's prize table as a player finds it, over loopback to the
// demo account: the goblin shop in the city, its hub's slot machine, the
// prizes of its wheels, and back to the city.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/models/activity/RouletteMgr.h"
#include "app/support/MainSceneJourney.h"

namespace {

constexpr int64_t kSlotMachineGoblinShopAt = 2012;  // the demo city's goblin shop

class SlotMachinePrizesJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
};

TEST_F(SlotMachinePrizesJourneys, TheGoblinShopsSlotMachineShowsItsPrizes) {
    walk({
        {"the goblin shop",
         cityBuilding(kSlotMachineGoblinShopAt),
         "GoblinShopController",
         {},
         "",
         [] { return varo::mgr<varo::RouletteMgr>().isWheelDataBack(); },
         ""},
        {"its slot machine",
         widget("GoblinShopItem_37778"),
         "SlotMachineController",
         {"Slot Machine", "Enter", "Spin the wheel to win prizes"},
         "",
         {},
         ""},
        {"the prizes",
         widget("btn_reward_list"),
         "SlotMachineController",
         {"Rewards", "40", "30", "20"},
         "SlotMachineRewardLayer",
         {},
         ""},
        {"close them", backKey(), "SlotMachineController", {"Slot Machine"}, "", {}, ""},
        {"back to the goblin shop", titleBar("btn_return"), "GoblinShopController", {}, "", {}, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

}  // namespace
