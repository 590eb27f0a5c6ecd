// The bunker's resource payment as a player fills it, over loopback to the
// demo account (no food item used yet): the bunker's ring, the four-hour
// protection paid in resources, the resource tabs under its sliders, the
// food tab's items, and back to the city through each screen.
#include <gtest/gtest.h>

#include "app/support/MainSceneJourney.h"

namespace bunkerresources {

constexpr int64_t kBunkerSlot = 2007;

class BunkerResourcesJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
};

TEST_F(BunkerResourcesJourneys, TheFoodTabUnderThePaymentsSliders) {
    walk({
        {"the bunker", cityBuilding(kBunkerSlot), "", {}, "", {}, ""},
        {"its way in", ringButton("icon_pop_into.png"), "BunkerProtect", {"Bunker", "4 hours"}, "", {}, ""},
        {"four hours for resources",
         widget("btn_time"),
         "BunkerResLayer",
         {"Protection Payment", "The Bunker protects your troops and resources", "Protection cost", "0/5k", "52k"},
         "",
         {},
         ""},
        {"the food tab",
         widgetIn("ResourceGetTab", "btn_food"),
         "ResourceGetController",
         {"Resources", "1000 Food", "Owned: 1", "10000 Food", "Owned: 2"},
         "",
         {},
         ""},
        {"back to the payment", titleBar("btn_return"), "BunkerResLayer", {"Protection cost"}, "", {}, ""},
        {"back to the bunker", backKey(), "BunkerProtect", {"4 hours"}, "", {}, ""},
        {"back", backKey(), "", {}, "", {}, ""},
    });
}

}  // namespace bunkerresources
