// A troop's own windows as a player opens them from the barracks' training,
// over loopback to the demo account (Vehicles T1 chosen first, with no
// blueprints for its next level): the barracks' ring, its training, the
// troop's information with its bonuses, its upgrade with the recipes it
// needs, its blueprints' ways to get them down to the zones that drop
// them, and back on the city.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/support/MainSceneJourney.h"

namespace troopwindows {

constexpr int64_t kBarracksSlot = 1003;

class TroopWindowsJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
};

TEST_F(TroopWindowsJourneys, ATroopsInformationAndUpgrade) {
    walk({
        {"the barracks", cityBuilding(kBarracksSlot), "", {}, "", {}, ""},
        {"its training", ringButton("icon_pop_click_train.png"), "ArmyProductController", {"Vehicles T1"}, "", {}, ""},
        {"the troop's information",
         widget("btn_army_info"),
         "ArmyProductController",
         {"Vehicles T1", "Air attack: 6", "Power: 10", "Occupies 10 troop space", "Troop Bonuses", "Count:0/500"},
         "TroopInfoWin",
         {},
         ""},
        {"close it", backKey(), "ArmyProductController", {"Vehicles T1"}, "", {}, ""},
        {"the troop's level",
         widget("panel_pieces"),
         "ArmyProductController",
         {"Attribute Bonus", "Recipes needed", "Blueprints", "0/10", "Unlocks at level 2: Vehicle Armour"},
         "TroopUpgradeWin",
         {},
         ""},
        {"close it", backKey(), "ArmyProductController", {"Vehicles T1"}, "", {}, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

// The blueprints a troop's level needs drop in two campaign zones: the
// upgrade window's get button leads to the ways to get them, the campaign
// among them to the list of those zones, and a zone's go to its chapter.
TEST_F(TroopWindowsJourneys, TheBlueprintsGetButtonLeadsToTheZonesThatDropThem) {
    walk({
        {"the barracks", cityBuilding(kBarracksSlot), "", {}, "", {}, ""},
        {"its training", ringButton("icon_pop_click_train.png"), "ArmyProductController", {"Vehicles T1"}, "", {}, ""},
        {"the troop's level",
         widget("panel_pieces"),
         "ArmyProductController",
         {"Blueprints", "0/10", "Get"},
         "TroopUpgradeWin",
         {},
         ""},
        {"get blueprints",
         widget("btn_upgrade"),
         "ArmyProductController",
         {"Obtained", "Battle"},
         "ChoiceViewWindow",
         [this] { return windows() == std::vector<std::string>{"ChoiceViewWindow"}; },
         ""},
        {"the campaign",
         textShown("Battle"),
         "ArmyProductController",
         {"Obtained", "Go"},
         "ChoiceWithInfoAndButtonView",
         {},
         ""},
    });
    if (HasFatalFailure() || IsSkipped()) return;
    walk({
        {"the first zone's go", textShown("Go"), "BarrierController", {}, "", [this] { return windows().empty(); }, ""},
        {"back to the training", titleBar("btn_return"), "ArmyProductController", {"Vehicles T1"}, "", {}, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

}  // namespace troopwindows
