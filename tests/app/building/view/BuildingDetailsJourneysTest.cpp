// The city's buildings' own buttons as a player taps them, over loopback to
// the demo account: each ring's details screen with its name and level, its
// more-info table and (for a field) the demolition question; the castle's
// boosts; a turret's repair and attributes; the barracks' enhancement and
// hospital; the prison, the bunker and the altar entered; back to the main
// scene after each.
#include <gtest/gtest.h>

#include "app/support/MainSceneJourney.h"
#include "app/views/city/ring/SlideSplitButton.h"
#include "platform/engine/Director.h"

namespace buildingdetails {

constexpr int64_t kCastleSlot = 1001;
constexpr int64_t kBarracksSlot = 1003;
constexpr int64_t kStorehouseSlot = 1006;
constexpr int64_t kTurretSlot = 1009;
constexpr int64_t kFarmSlot = 2001;
constexpr int64_t kBunkerSlot = 2007;

constexpr const char* kDetails = "icon_pop_click_detail.png";

class BuildingDetailsJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
    // The building's ring, then one of its buttons; coming back from a
    // screen the ring still stands open, so the building is tapped only
    // when it does not.
    std::vector<Step> ring(int64_t slot, const std::string& what, const std::string& icon, const std::string& screen,
                           std::vector<std::string> texts, const std::string& window = "") {
        // The ring's buttons grow in one after another.
        auto shown = [button = ringButton(icon)] { return button() != nullptr; };
        auto building = cityBuilding(slot);
        auto ringless = [building]() -> plat::Node* {
            return testutil::firstOf<varo::SlideSplitButton>(plat::Director::shared().getRunningScene()) ? nullptr : building();
        };
        std::vector<Step> steps;
        if (ringless()) steps.push_back({"the " + what, ringless, "", {}, "", shown, ""});
        steps.push_back({"its button " + icon, ringButton(icon), screen, std::move(texts), window, {}, ""});
        return steps;
    }
    void walkRing(int64_t slot, const std::string& what, const std::string& icon, const std::string& screen,
                  std::vector<std::string> texts) {
        auto steps = ring(slot, what, icon, screen, std::move(texts));
        steps.push_back({"back", backKey(), "", {}, "", {}, ""});
        walk(steps);
    }
};

TEST_F(BuildingDetailsJourneys, TheCastlesDetailsWithTheirTableAndItsBoosts) {
    auto steps = ring(kCastleSlot, "castle", kDetails, "CastleInfoController", {"Castle Lv.6", "Details", "More Info"});
    steps.push_back({"more info", widget("btn_info"), "CastleInfoController", {"Castle"}, "", {}, ""});
    steps.push_back({"close the table", backKey(), "CastleInfoController", {"Castle Lv.6"}, "", {}, ""});
    steps.push_back({"back", backKey(), "", {}, "", {}, ""});
    walk(steps);
    if (HasFatalFailure() || IsSkipped()) return;
    walkRing(kCastleSlot, "castle", "icon_pop_city_buff.png", "MainBuildViewController", {"Base Effect", "Peace Shield", "Troop Attack"});
}

TEST_F(BuildingDetailsJourneys, TheStorehousesDetailsShowItsLevel) {
    walkRing(kStorehouseSlot, "storehouse", kDetails, "StorehouseInfoController", {"Storehouse Lv.4", "Details"});
}

TEST_F(BuildingDetailsJourneys, AFarmsDetailsOfferItsDemolition) {
    auto steps = ring(kFarmSlot, "farm", kDetails, "FarmInfoController", {"Farm Lv.5"});
    steps.push_back({"demolish", widget("btn_demolish"), "FarmInfoController", {}, "DestroyOrDeconstructWindow", {}, ""});
    steps.push_back({"not now", backKey(), "FarmInfoController", {"Farm Lv.5"}, "", {}, ""});
    steps.push_back({"back", backKey(), "", {}, "", {}, ""});
    walk(steps);
}

// One button of a ring a journey: coming back from the turret's and the
// barracks' screens the city does not open the ring again at once.
TEST_F(BuildingDetailsJourneys, TheFirstTurretsDetails) {
    walkRing(kTurretSlot, "first turret", kDetails, "BatteryInfoController", {"Turret I", "Details", "Strong against: Ranged Titans"});
}

TEST_F(BuildingDetailsJourneys, TheFirstTurretsRepair) {
    walkRing(kTurretSlot, "first turret", "icon_pop_cure_army.png", "BatteryTreatController", {"Turret I Lv.2", "Repair Cost", "Repair Now", "52,000/21,000"});
}

TEST_F(BuildingDetailsJourneys, TheFirstTurretsAttributes) {
    walkRing(kTurretSlot, "first turret", "icon_pop_property_1.png", "BatteryCurrPropertyController", {"Current Attributes", "Air Attack", "1905", "800/5000", "6/min"});
}

TEST_F(BuildingDetailsJourneys, TheBarracksHospital) {
    walkRing(kBarracksSlot, "barracks", "icon_pop_cure_army.png", "ArmyTreatController", {"Hospital", "Wounded: 200/2k", "Heal Now", "Infantry T1"});
}

TEST_F(BuildingDetailsJourneys, TheBarracksEnhancement) {
    walkRing(kBarracksSlot, "barracks", "100004.png", "TroopIntensiveController", {"Enhance", "Enhancement cores needed", "Enhance x1"});
}

TEST_F(BuildingDetailsJourneys, TheBunkerEntered) {
    auto steps = ring(kBunkerSlot, "bunker", "icon_pop_into.png", "BunkerProtect", {"Bunker", "4 hours", "Capacity: 0/20000"});
    steps.push_back({"four hours for resources", widget("btn_time"), "BunkerResLayer", {"Protection Payment", "Protection cost", "0/5k"}, "", {}, ""});
    steps.push_back({"not now", backKey(), "BunkerProtect", {"4 hours"}, "", {}, ""});
    steps.push_back({"twelve hours for gold", widget("btn_hours"), "BunkerTroopLayer", {"Bunker Troops", "Troops Protected", "12:00:00", "Infantry T1"}, "", {}, ""});
    steps.push_back({"not now", backKey(), "BunkerProtect", {"4 hours"}, "", {}, ""});
    steps.push_back({"back", backKey(), "", {}, "", {}, ""});
    walk(steps);
}

}  // namespace buildingdetails
