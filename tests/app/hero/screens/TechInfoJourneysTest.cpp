// A technology researched to its last level as a player finds it, over
// loopback to the demo account with technology 50002 at its level 10 of 10:
// the institute's ring, its research, the tree that holds it, and its
// picture, which opens its information (no further level to research) in
// place of the level screen, and its level table from there; closed, and
// back on the city.
#include <gtest/gtest.h>

#include "app/support/MainSceneJourney.h"
#include "app/support/ScenarioVariants.h"

namespace techinfo {

constexpr int64_t kInstituteSlot = 1007;
constexpr int64_t kFullTechnology = 50002;
constexpr int64_t kLastLevel = 10;

plat::Record technologyAtItsLastLevel() {
    plat::Record scenario = startofplay::demoAccount();
    testutil::forEveryObject(scenario, [](plat::Record& o) {
        if (o.contains("objectid") && o.contains("technologyData") && o["objectid"].is_object() &&
            o["objectid"]["ObjectID"] == kFullTechnology)
            o["technologyData"]["lv"] = kLastLevel;
    });
    return scenario;
}

class TechInfoJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene(true, technologyAtItsLastLevel());
        closeTips();
    }
    // The technology of that name on the tree, as a player taps its picture.
    std::function<plat::Node*()> technology(const std::string& name) const {
        return [find = widgetShowing("TechCell", name)]() -> plat::Node* {
            plat::Node* cell = find();
            return cell ? testutil::namedIn(cell, "img_bg") : nullptr;
        };
    }
};

TEST_F(TechInfoJourneys, ATechnologyAtItsLastLevelShowsItsInformation) {
    walk({
        {"the institute", cityBuilding(kInstituteSlot), "", {}, "", {}, ""},
        {"the ring's research", ringButton("icon_pop_research.png"), "TechController", {"Troops"}, "", {}, ""},
        {"the troops tree",
         textShown("Troops"),
         "TechCommonViewController",
         {"Combat", "Infantry Attack", "(10/10)"},
         "",
         {},
         ""},
        {"Infantry Attack",
         technology("Infantry Attack"),
         "TechCommonViewController",
         {"Infantry Attack", "10/10", "Max level", "More Info"},
         "TechInfoLayer",
         {},
         ""},
        // Its level table takes its place.
        {"its more information",
         textShown("More Info"),
         "TechCommonViewController",
         {"Infantry Attack Bonus", "Infantry Attack: 10%"},
         "WindowBase",
         {},
         ""},
        {"closed", backKey(), "TechCommonViewController", {"(10/10)"}, "", {}, ""},
        {"back", titleBar("btn_return"), "TechController", {"Troops"}, "", {}, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

}  // namespace techinfo
