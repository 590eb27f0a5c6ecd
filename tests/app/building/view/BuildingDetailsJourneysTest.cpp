// The city's buildings' own buttons as a player taps them, over loopback to
// the demo account: each ring's details screen with its name and level (the
// castle's with its more-info table, a field's with the demolition
// question); the castle's boosts; a turret's repair and attributes; the
// barracks' hospital and enhancement; the bunker's protection paid in
// resources or gold; the officer altar's details and its tech cards with
// their enhance, combine and convert screens; the titan's skills, refit and
// repair with their detail windows; back to the main scene after each.
#include <gtest/gtest.h>

#include "app/support/MainSceneJourney.h"
#include "app/views/city/ring/SlideSplitButton.h"
#include "platform/engine/Director.h"

namespace buildingdetails {

// The slots belong to the demo account's city, and each journey relies on the level, stock and
// wounds that account gives the building there. A change in the demo data therefore shows up as a
// missing text in one of the steps.
constexpr int64_t kCastleSlot = 1001;
constexpr int64_t kBarracksSlot = 1003;
constexpr int64_t kStorehouseSlot = 1006;
constexpr int64_t kTurretSlot = 1009;
constexpr int64_t kTitanSlot = 1011;
constexpr int64_t kExpAltarSlot = 1024;
constexpr int64_t kFarmSlot = 2001;
constexpr int64_t kBunkerSlot = 2007;

// Several rings share this picture, and the building decides which screen it opens:
// CastleInfoController for the castle, FarmInfoController for the farm. That is why every journey
// names its screen itself.
constexpr const char* kDetails = "icon_pop_click_detail.png";

// A journey is a list of Steps that walk() plays in order. The fields go by position: a label, the
// finder of what is tapped, the screen expected afterwards, the texts looked for on it, the window
// expected over it, a condition to wait for, and a last string left empty in all journeys here.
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
        // This is a finder and not a node: the building is looked up when the finder is called, so
        // the step holds no pointer into a scene that may have changed by then.
        auto building = cityBuilding(slot);
        // Gives null while a SlideSplitButton is in the running scene, and the building otherwise.
        // It serves twice below, once to decide whether the tap is needed and once as the target
        // of that tap.
        auto ringless = [building]() -> plat::Node* {
            return testutil::firstOf<varo::SlideSplitButton>(plat::Director::shared().getRunningScene()) ? nullptr
                                                                                                         : building();
        };
        std::vector<Step> steps;
        // This is decided while the list is being built, before walk() taps anything, so ring()
        // must be called in the state the journey starts from. A building that is not found gives
        // null as well; the tap is then left out and the journey goes straight for the ring's
        // button.
        if (ringless()) steps.push_back({"the " + what, ringless, "", {}, "", shown, ""});
        // The expected screen, texts and window belong to this tap. The tap on the building before
        // it names none and waits for the button to appear instead.
        steps.push_back({"its button " + icon, ringButton(icon), screen, std::move(texts), window, {}, ""});
        return steps;
    }
    // For journeys of one screen and one step back. It walks the list at once, so a journey that
    // goes deeper calls ring() itself and adds its steps before walking.
    void walkRing(int64_t slot, const std::string& what, const std::string& icon, const std::string& screen,
                  std::vector<std::string> texts) {
        auto steps = ring(slot, what, icon, screen, std::move(texts));
        steps.push_back({"back", backKey(), "", {}, "", {}, ""});
        walk(steps);
    }
};

// The table opens as a window over the details, so the controller stays CastleInfoController
// throughout. It takes two back keys to leave: the first closes the table and must show the
// castle's name again, the second leaves the details.
TEST_F(BuildingDetailsJourneys, TheCastlesDetailsWithTheirTable) {
    auto steps = ring(kCastleSlot, "castle", kDetails, "CastleInfoController", {"Castle Lv.6", "Details", "More Info"});
    steps.push_back({"more info",
                     widget("btn_info"),
                     "CastleInfoController",
                     {"Level", "Troop Limit", "Aedile+1", "1700000"},
                     "WindowBase",
                     {},
                     ""});
    steps.push_back({"close the table", backKey(), "CastleInfoController", {"Castle Lv.6"}, "", {}, ""});
    steps.push_back({"back", backKey(), "", {}, "", {}, ""});
    walk(steps);
}

TEST_F(BuildingDetailsJourneys, TheCastlesBoosts) {
    walkRing(kCastleSlot, "castle", "icon_pop_city_buff.png", "MainBuildViewController",
             {"Base Effect", "Peace Shield", "Troop Attack"});
}

TEST_F(BuildingDetailsJourneys, TheStorehousesDetailsShowItsLevel) {
    walkRing(kStorehouseSlot, "storehouse", kDetails, "StorehouseInfoController", {"Storehouse Lv.4", "Details"});
}

// The question is opened and then left with the back key, so nothing is demolished and the farm
// must still show level 5 afterwards.
TEST_F(BuildingDetailsJourneys, AFarmsDetailsOfferItsDemolition) {
    auto steps = ring(kFarmSlot, "farm", kDetails, "FarmInfoController", {"Farm Lv.5"});
    // No texts are looked for here; the window's name alone tells that the question came up.
    steps.push_back(
        {"demolish", widget("btn_demolish"), "FarmInfoController", {}, "DestroyOrDeconstructWindow", {}, ""});
    steps.push_back({"not now", backKey(), "FarmInfoController", {"Farm Lv.5"}, "", {}, ""});
    steps.push_back({"back", backKey(), "", {}, "", {}, ""});
    walk(steps);
}

// One button of a ring a journey: coming back from the turret's and the
// barracks' screens the city does not open the ring again at once.
TEST_F(BuildingDetailsJourneys, TheFirstTurretsDetails) {
    walkRing(kTurretSlot, "first turret", kDetails, "BatteryInfoController",
             {"Turret I", "Details", "Hits Ranged and Titans hardest"});
}

TEST_F(BuildingDetailsJourneys, TheFirstTurretsRepair) {
    walkRing(kTurretSlot, "first turret", "icon_pop_cure_army.png", "BatteryTreatController",
             {"Turret I Lv.2", "Repair Cost", "Repair Now", "52,000/21,000"});
}

TEST_F(BuildingDetailsJourneys, TheFirstTurretsAttributes) {
    walkRing(kTurretSlot, "first turret", "icon_pop_property_1.png", "BatteryCurrPropertyController",
             {"Current Attributes", "Air Attack", "1905", "800/5000", "6/min"});
}

// The same picture as on the turret's ring, but the barracks open ArmyTreatController where the
// turret opens BatteryTreatController.
TEST_F(BuildingDetailsJourneys, TheBarracksHospital) {
    walkRing(kBarracksSlot, "barracks", "icon_pop_cure_army.png", "ArmyTreatController",
             {"Hospital", "Wounded: 200/2k", "Heal Now", "Infantry T1"});
}

// The button is found by its picture's name like the others, though this one is a bare number.
TEST_F(BuildingDetailsJourneys, TheBarracksEnhancement) {
    walkRing(kBarracksSlot, "barracks", "100004.png", "TroopIntensiveController",
             {"Enhance", "Enhancement cores needed", "Enhance x1"});
}

// Both ways of paying are opened and left again without paying. Each return must show
// BunkerProtect with its "4 hours" choice, so the second way starts from the same screen as the
// first.
TEST_F(BuildingDetailsJourneys, TheBunkerEntered) {
    auto steps =
        ring(kBunkerSlot, "bunker", "icon_pop_into.png", "BunkerProtect", {"Bunker", "4 hours", "Capacity: 0/20000"});
    steps.push_back({"four hours for resources",
                     widget("btn_time"),
                     "BunkerResLayer",
                     {"Protection Payment", "Protection cost", "0/5k"},
                     "",
                     {},
                     ""});
    steps.push_back({"not now", backKey(), "BunkerProtect", {"4 hours"}, "", {}, ""});
    // The other button leads to a different layer, BunkerTroopLayer, where the twelve hours stand
    // as 12:00:00.
    steps.push_back({"twelve hours for gold",
                     widget("btn_hours"),
                     "BunkerTroopLayer",
                     {"Bunker Troops", "Troops Protected", "12:00:00", "Infantry T1"},
                     "",
                     {},
                     ""});
    steps.push_back({"not now", backKey(), "BunkerProtect", {"4 hours"}, "", {}, ""});
    steps.push_back({"back", backKey(), "", {}, "", {}, ""});
    walk(steps);
}

TEST_F(BuildingDetailsJourneys, TheOfficerAltarsDetails) {
    walkRing(kExpAltarSlot, "officer altar", kDetails, "HeroExpAltarInfoController",
             {"Officer EXP Altar Lv.1", "Add EXP", "Use items for EXP", "Get EXP from the Altar"});
}

// The card list and each of its three ways on, and back to the list.
TEST_F(BuildingDetailsJourneys, TheOfficerAltarsTechCardsAndTheirEnhanceCombineAndConvert) {
    auto steps = ring(kExpAltarSlot, "officer altar", "img_taitanTech.png", "ScienceCardMainController",
                      {"Titan Tech Cards", "Purple Wood Production", "Count: 40/300", "Draw Cards"});
    // The button's text is both the step's label and what is tapped, so an entry must carry the
    // wording shown on the screen.
    const struct {
        const char* button;
        const char* screen;
        std::vector<std::string> texts;
    } ways[] = {{"Enhance", "ScienceIntensifyController", {"Choose a tech card to enhance", "Confirm Enhancement"}},
                {"Combine", "ScienceFuseController", {"Fuse Tech Cards", "Success Rate", "Star Up"}},
                {"Convert", "ScienceConvertController", {"Original Card", "Result Card"}}};
    // Each way adds a step out and a step back, because the next button is on the card list. With
    // no ring open at the start, that makes two steps for the ring, six for the three ways and one
    // to leave, nine in all.
    for (const auto& [button, screen, texts] : ways) {
        steps.push_back({button, textShown(button), screen, texts, "", {}, ""});
        steps.push_back({"back to the cards", backKey(), "ScienceCardMainController", {"My Tech Cards"}, "", {}, ""});
    }
    steps.push_back({"back", backKey(), "", {}, "", {}, ""});
    walk(steps);
}

// The skill's details are a window over TitanSkillController. Closing it must bring back the skill
// points, still 2, as nothing is upgraded on the way.
TEST_F(BuildingDetailsJourneys, TheTitansSkillsAndASkillsDetails) {
    auto steps = ring(kTitanSlot, "titan", "icon_titan_circle_skill.png", "TitanSkillController",
                      {"Vanguard Titan", "3000/10000", "Titan Skill: Titan Attack", "Skill points: 2"});
    steps.push_back({"skill details",
                     textShown("Skill Details"),
                     "TitanSkillController",
                     {"Titan Attack +20% at Lv.20", "Next Level", "2%"},
                     "TaiTanSkillUpgradeWindow",
                     {},
                     ""});
    steps.push_back({"close it", backKey(), "TitanSkillController", {"Skill points: 2"}, "", {}, ""});
    steps.push_back({"back", backKey(), "", {}, "", {}, ""});
    walk(steps);
}

// After the window is closed the button's own text, "Refit Details", is looked for, which shows
// that the screen beneath is back.
TEST_F(BuildingDetailsJourneys, TheTitansRefitAndItsDetails) {
    auto steps = ring(kTitanSlot, "titan", "icon_titan_circle_reform.png", "TitanReformController",
                      {"Vanguard Titan", "Ground Bonus", "Max HP", "Refit Parts I", "15/10"});
    steps.push_back({"refit details",
                     textShown("Refit Details"),
                     "TitanReformController",
                     {"HP Bonus", "Get"},
                     "TaiTanReformDetailWindow",
                     {},
                     ""});
    steps.push_back({"close it", backKey(), "TitanReformController", {"Refit Details"}, "", {}, ""});
    steps.push_back({"back", backKey(), "", {}, "", {}, ""});
    walk(steps);
}

// The repair screen is read and left without repairing, so the titan keeps its 2000 of 5000 hit
// points.
TEST_F(BuildingDetailsJourneys, TheTitansRepair) {
    walkRing(kTitanSlot, "titan", "icon_titan_circle_repair.png", "TitanRepairController",
             {"Vanguard Titan", "HP", "2000/5000", "36k/2.5k"});
}

}  // namespace buildingdetails
