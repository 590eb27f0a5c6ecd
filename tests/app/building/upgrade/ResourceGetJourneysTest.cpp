// More of a resource as a player gets it for an upgrade, over loopback to
// the demo account (the castle's next level needs 122,500 food; the store
// house holds one 1000-food item): the castle's ring, its upgrade, the
// food's get button, the resource items with their tabs, one used, and back.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/support/MainSceneJourney.h"

namespace resourceget {

constexpr int64_t kCastleSlot = 1001;

class ResourceGetJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
};

TEST_F(ResourceGetJourneys, FoodForTheCastlesUpgrade) {
    auto usedUp = [this] {
        const auto texts = textsShown();
        return std::find(texts.begin(), texts.end(), "1000 Food") == texts.end();
    };
    walk({
        {"the castle", cityBuilding(kCastleSlot), "", {}, "", {}, ""},
        {"its upgrade",
         ringButton("icon_pop_click_upgrade.png"),
         "BuildingUpgradeController",
         {"Castle Lv.6", "Requirements", "52,000/122,500"},
         "",
         {},
         ""},
        {"more food",
         widget("btn_getresource"),
         "ResourceGetController",
         {"Resources", "1000 Food", "Adds 1000 Food to your Base", "Owned: 1", "50000 Food", "400"},
         "",
         {},
         ""},
        // The only one used, its row leaves the list.
        {"use the 1000 food", textShown("Use"), "ResourceGetController", {"10000 Food", "Owned: 2"}, "", usedUp, ""},
        {"back to the upgrade", titleBar("btn_return"), "BuildingUpgradeController", {"Castle Lv.6"}, "", {}, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

}  // namespace resourceget
