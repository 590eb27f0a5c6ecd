// An elite troop's information as a player opens it from the barracks'
// training, over loopback to the demo account: the barracks' ring, its
// training, the Ranged T1 troop picked, its information, whose elite button
// opens the elite troop's own window in its place, and back on the city.
#include <gtest/gtest.h>

#include "app/support/MainSceneJourney.h"

namespace elitetroop {

constexpr int64_t kBarracksSlot = 1003;

class EliteTroopJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
};

TEST_F(EliteTroopJourneys, TheElitesWindowFromATroopsInformation) {
    walk({
        {"the barracks", cityBuilding(kBarracksSlot), "", {}, "", {}, ""},
        {"its training", ringButton("icon_pop_click_train.png"), "ArmyProductController", {"Vehicles T1"}, "", {}, ""},
        {"Ranged T1",
         widget("army_cell_80004"),
         "ArmyProductController",
         {"Ranged T1 Lv.1", "Go to Unlock"},
         "",
         {},
         ""},
        {"its information",
         widget("btn_army_info"),
         "ArmyProductController",
         {"Ranged T1", "Air attack: 10", "Troop Bonuses"},
         "TroopInfoWin",
         {},
         ""},
        // The information goes first; the elite's window stands alone.
        {"the elite button",
         widget("btn_elite"),
         "ArmyProductController",
         {"Ranged T1", "Special Ability", "Unlocks at level 2: Ranged Volley"},
         "EliteTroopInfoLayer",
         [this] { return windows() == std::vector<std::string>{"EliteTroopInfoLayer"}; },
         ""},
        {"closed",
         backKey(),
         "ArmyProductController",
         {"Ranged T1 Lv.1"},
         "",
         [this] { return windows().empty(); },
         ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

}  // namespace elitetroop
