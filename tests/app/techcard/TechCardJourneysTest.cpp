// The tech cards and the smithy's two-tab screen as a player reaches them,
// over loopback to the demo account (two cards in the cabinet's slots 1 and
// 2): the hero altar's ring, the cabinet, its technology tab and the first
// slot's card shown with its unequip button, closed with the back key; the
// smithy's forge entry, its two tabs, and back on the city each time.
#include <gtest/gtest.h>

#include "app/support/MainSceneJourney.h"

namespace {

constexpr int64_t kAltarSlot = 1024;
constexpr int64_t kSmithySlot = 1008;

class TechCardJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
};

TEST_F(TechCardJourneys, TheCabinetsCardAndTheSmithysTwoTabsAndBack) {
    // what, tap, screen on top, texts shown, window, until, missing
    walk({
        {"the hero altar", cityBuilding(kAltarSlot), "", {}, "", {}, ""},
        {"the ring's cabinet",
         ringButton("img_cabinet.png"),
         "CabinetViewController",
         {"Cabinet", "Posts", "Technology"},
         "",
         {},
         ""},
        {"technology",
         textShown("Technology"),
         "CabinetViewController",
         {"White Food Pro", "Green Food Pro", "Military", "Defense"},
         "",
         {},
         ""},
        {"the first slot's card",
         widgetIn("slot_1", "img_icon"),
         "CabinetViewController",
         {"White Food Production", "Lv.1", "Unequip"},
         "ScienceCardDisplay",
         {},
         ""},
        {"the back key", backKey(), "CabinetViewController", {"Technology"}, "", {}, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
        {"the smithy", cityBuilding(kSmithySlot), "", {}, "", {}, ""},
        {"the ring's forge",
         ringButton("icon_pop_forge_equip.png"),
         "TabBarTwoBtnController",
         {"Equip", "Forge", "Equipment List"},
         "",
         {},
         ""},
        {"the equipment list", textShown("Equipment List"), "TabBarTwoBtnController", {"Equipment List"}, "", {}, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

}  // namespace
