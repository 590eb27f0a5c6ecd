// A production boost as a player looks for it from the castle, over loopback
// to the demo account (no production boost item held, in a legion): the
// castle's ring, its boosts, the food production row's own screen with what
// the boost gives and its pointer to the legion's shop, the legion's hall
// from it, and back from the hall to the city.
#include <gtest/gtest.h>

#include "app/support/MainSceneJourney.h"
#include "platform/ui/ScrollView.h"

namespace productionboost {

constexpr int64_t kCastleSlot = 1001;

class ProductionBoostJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
};

TEST_F(ProductionBoostJourneys, TheFoodProductionRowPointsToTheLegion) {
    walk({
        {"the castle", cityBuilding(kCastleSlot), "", {}, "", {}, ""},
        {"its boosts",
         ringButton("icon_pop_city_buff.png"),
         "MainBuildViewController",
         {"Food Production"},
         "",
         {},
         ""},
    });
    if (HasFatalFailure()) return;
    // The production rows stand further down the list: the player drags it
    // up until the food production's button shows.
    auto food = inRowShowing("buff_type_cell", "Food Production", "btn_to");
    ASSERT_TRUE(settleUntil([&] { return food() != nullptr; }));
    plat::Node* list = food()->getParent();
    while (list && !dynamic_cast<plat::ui::ScrollView*>(list)) list = list->getParent();
    // Inside the list's view, clear of its foot.
    auto inView = [&] {
        const plat::Vec2 at = food()->convertToWorldSpace({0, 0});
        const plat::Vec2 foot = list->convertToWorldSpace({0, 0});
        const plat::Vec2 head = list->convertToWorldSpace({0, list->getContentSize().height});
        return at.y > foot.y + 60 && at.y < head.y - 60;
    };
    ASSERT_NE(list, nullptr);
    for (int drags = 0; drags < 8 && !inView(); ++drags) {
        dragOver(list, {0, 300});
        if (HasFatalFailure()) return;
    }
    walk({
        {"food production",
         food,
         "BuffResourcesController",
         {"Food Production", "Food Production +5% to 10%", "Boosts Food Production for a while", "Legion Shop"},
         "",
         {},
         ""},
        {"the legion's shop", textShown("Legion Shop"), "AllianceViewController", {}, "", {}, ""},
        // The legion's hall goes back to the city.
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

}  // namespace productionboost
