// The chest screen's two windows as a player opens them, over loopback to
// the demo account (one grade-1 chest waiting in a temporary slot): the
// bottom bar's chests, the rules with the drop and unlock tables, the
// temporary slots, and back on the city.
#include <gtest/gtest.h>

#include "app/support/MainSceneJourney.h"

namespace chestwindows {

class ChestWindowsJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
};

TEST_F(ChestWindowsJourneys, TheRulesAndTheTemporarySlots) {
    walk({
        {"chests",
         widget("btn_panel_5"),
         "TreasureBoxController",
         {"Chests", "Chest Rules", "Temporary Slots"},
         "",
         {},
         ""},
        {"the rules",
         widget("btn_rules"),
         "TreasureBoxController",
         {"Chest Rules", "Chest Drops", "Purple Chest", "4 h", "Grade 10", "Lv. 28-35"},
         "TreasureBoxDetailedView",
         {},
         ""},
        {"close them", backKey(), "TreasureBoxController", {"Free Chest"}, "", {}, ""},
        {"the temporary slots",
         widget("btn_interim"),
         "TreasureBoxController",
         {"Temporary Slots", "Grade 1", "Discard", "A chest is lost when its time runs out."},
         "TreasureBoxInterimView",
         {},
         ""},
        {"close them", backKey(), "TreasureBoxController", {"Free Chest"}, "", {}, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

}  // namespace chestwindows
