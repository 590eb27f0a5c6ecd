// The armoured base's and the airport's training and healing as a player
// opens them, over loopback to the demo account with a fuller city (both on
// free slots; 30 of the armoured base's troops wounded): each building's
// ring, its training with its first troop, its hospital, and back on the
// city after each.
#include <gtest/gtest.h>

#include "app/support/FullerCity.h"
#include "app/support/MainSceneJourney.h"

namespace troopbuildings {

class TroopBuildingsJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene(true, testutil::withFullerCity(startofplay::demoAccount()));
        closeTips();
    }
    void walkRing(int64_t slot, const std::string& what, const std::string& icon, const std::string& screen,
                  std::vector<std::string> texts) {
        walk({
            {"the " + what, cityBuilding(slot), "", {}, "", {}, ""},
            {"its button " + icon, ringButton(icon), screen, std::move(texts), "", {}, ""},
            {"back", titleBar("btn_return"), "", {}, "", {}, ""},
        });
    }
};

TEST_F(TroopBuildingsJourneys, TheArmouredBasesTraining) {
    walkRing(testutil::kArmouredBaseSlot, "armoured base", "icon_pop_click_train.png", "ArmorProductController",
             {"Training", "Ranged T2 Lv.1", "Air attack: 20", "Train Now"});
}

TEST_F(TroopBuildingsJourneys, TheArmouredBasesHospital) {
    walkRing(testutil::kArmouredBaseSlot, "armoured base", "icon_pop_cure_army.png", "ArmorTreatController",
             {"Hospital", "Wounded: 30/840", "Infantry T2", "20/30", "Heal Now"});
}

TEST_F(TroopBuildingsJourneys, TheAirportsTraining) {
    walkRing(testutil::kAirportSlot, "airport", "icon_pop_click_train.png", "PlaneProductController",
             {"Training", "Infantry T3 Lv.1", "Owned: 150", "Train Now"});
}

TEST_F(TroopBuildingsJourneys, TheAirportsHospital) {
    walkRing(testutil::kAirportSlot, "airport", "icon_pop_cure_army.png", "PlaneTreatController",
             {"Hospital", "Wounded: 25/500", "Infantry T3", "10/25", "Heal Now"});
}

}  // namespace troopbuildings
