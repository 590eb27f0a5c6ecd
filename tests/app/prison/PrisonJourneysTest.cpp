// The prison and the temple as a player opens them, over loopback to the
// demo account with a fuller city (the castle and the prison at the levels
// their rings need): the prison's ring, its prisoners, its level table,
// one prisoner's details and her release; the temple with its bonuses and
// its upgrade's requirements; back on the city after each.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/support/FullerCity.h"
#include "app/support/MainSceneJourney.h"

namespace prisonjourneys {

constexpr int64_t kPrisonSlot = 1005;
constexpr int64_t kTempleSlot = 1013;

class PrisonJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene(true, testutil::withFullerCity(startofplay::demoAccount()));
        closeTips();
    }
};

TEST_F(PrisonJourneys, ThePrisonersAndOneReleasedFromHerDetails) {
    auto released = [this] {
        const auto texts = textsShown();
        return std::find(texts.begin(), texts.end(), "Sabina") == texts.end();
    };
    walk({
        {"the prison", cityBuilding(kPrisonSlot), "", {}, "", {}, ""},
        {"its way in",
         ringButton("icon_pop_into.png"),
         "PrisonViewController",
         {"Prison", "Execution Bonus", "Sabina", "Owner: Brannoc", "Officer Hawk", "Owner: Isolde", "Release"},
         "",
         {},
         ""},
        {"the prison's level table",
         widget("btn_more"),
         "PrisonViewController",
         {"Level", "Execution Bonus", "Prisoners", "24/h", "Executed Officers"},
         "WindowBase",
         {},
         ""},
        {"close it", backKey(), "PrisonViewController", {"Sabina"}, "", {}, ""},
        {"Sabina's details",
         inRowShowing("PrisonCellLayer", "Sabina", "btn_detail"),
         "PrisonerInfoController",
         {"Sabina", "Release Time", "Kill Time", "Execute", "Ransom"},
         "",
         {},
         ""},
        {"release her",
         textShown("Release"),
         "PrisonerInfoController",
         {"Release this prisoner?"},
         "SimpleWindow",
         {},
         ""},
        // The server's answer takes her out of the prison's list.
        {"yes", textShown("OK"), "PrisonViewController", {"Prison"}, "", released, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

TEST_F(PrisonJourneys, TheTempleAndItsUpgrade) {
    walk({
        {"the temple",
         cityBuilding(kTempleSlot),
         "BuildingHieronController",
         {"Temple", "The temple gives bonuses to its owner", "March Speed", "3%", "Occupied", "Execute"},
         "",
         {},
         ""},
        {"its upgrade",
         textShown("Upgrade"),
         "BuildingUpgradeViewController",
         {"Upgrade", "Requirements", "The build queue is full", "Requires Prison Lv.15", "Temple Permit: 0/12",
          "Officer EXP:+100"},
         "",
         {},
         ""},
        {"back to the temple", titleBar("btn_return"), "BuildingHieronController", {"Occupied"}, "", {}, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

}  // namespace prisonjourneys
