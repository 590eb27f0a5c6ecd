// Training as a player does it, over loopback to the demo account (the
// barracks busy with a training of an hour, resources short of a batch):
// the barracks' ring, its training screen, 300 Vehicles T1 trained at once
// with gold for what is short, back on the city, and a squad on the ground
// opening the army overview with the new total.
#include <gtest/gtest.h>

#include "app/scenes/MainLayer.h"
#include "app/support/MainSceneJourney.h"
#include "app/views/city/squads/CityArmyCell.h"

namespace {

constexpr int64_t kBarracksSlot = 1003;

class TroopsJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
};

TEST_F(TroopsJourneys, TroopsTrainedAtOnceShowInTheArmyOverview) {
    auto squad = [this]() -> plat::Node* { return testutil::firstOf<varo::CityArmyCell>(&mainLayer()); };
    // what, tap, screen on top, texts shown, window, until, missing
    walk({
        {"the barracks", cityBuilding(kBarracksSlot), "", {}, "", {}, ""},
        {"the ring's training",
         ringButton("icon_pop_click_train.png"),
         "ArmyProductController",
         {"Training", "Vehicles T1 Lv.1", "Owned: 500", "Speed Up", "Train Now"},
         "",
         {},
         ""},
        {"train now", widget("btn_pro_instant"), "ArmyProductController", {"Owned: 800"}, "", {}, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
        {"a squad on the ground",
         inCity(squad),
         "ArmyDetailsControll",
         {"Army Details", "Troops: 3370", "Vehicles T1", "800"},
         "",
         {},
         ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

}  // namespace
