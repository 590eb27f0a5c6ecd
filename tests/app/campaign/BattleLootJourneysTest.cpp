// A won zone's loot as a player looks it over, over loopback to the demo
// account (zone 2-5 to play): the campaign, chapter 2, the zone's march, the
// replay and the won result; a loot row's icon opens the object's detail
// over the result, which closes, and the result closes on the zones.
#include <gtest/gtest.h>

#include "app/campaign/CampaignRoads.h"
#include "app/kit/award/RechargeCellCenterLayer.h"
#include "app/support/MainSceneJourney.h"
#include "app/views/campaign/BattleResultPanels.h"
#include "platform/engine/Director.h"

namespace battleloot {

class BattleLootJourneys : public testutil::CampaignRoads<testutil::MainSceneJourney> {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
    // The won result, once its panel has popped in and stands still.
    static varo::BattleResultWin* standingResult() {
        auto* result = testutil::firstOf<varo::BattleResultWin>(plat::Director::shared().getRunningScene());
        plat::Node* panel = result ? result->panel() : nullptr;
        return panel && panel->getNumberOfRunningActions() == 0 && panel->getScale() > 0 ? result : nullptr;
    }
};

TEST_F(BattleLootJourneys, ALootRowsIconShowsItsObjectsDetail) {
    auto lootIcon = []() -> plat::Node* {
        auto* result = standingResult();
        auto* row = result ? testutil::firstOf<varo::RechargeCellCenterLayer>(result) : nullptr;
        return row ? row->itemIcon() : nullptr;
    };
    walk(toTheChapter("Chapter 2"));
    if (HasFatalFailure()) return;
    walk({
        {"zone 2-5", zonePin("Campaign 2-5"), "MarchController", {}, "", {}, ""},
        {"march",
         widget("btn_march"),
         "BarrierController",
         {"Loot"},
         "BattleResultWin",
         [] { return standingResult() != nullptr; },
         ""},
        {"a loot row's icon",
         lootIcon,
         "BarrierController",
         {"Info", "Owned: 52000"},
         "ExchangeDetailWindow",
         [this] { return windows().back() == "ExchangeDetailWindow"; },
         ""},
        {"the detail closed",
         backKey(),
         "BarrierController",
         {"Loot"},
         "BattleResultWin",
         [this] { return windows().back() == "BattleResultWin"; },
         ""},
        {"close the result",
         [] { return standingResult() ? testutil::namedIn(standingResult(), "btn_close") : nullptr; },
         "BarrierController",
         {"Campaign 2-5"},
         "",
         [] {
             return testutil::firstOf<varo::BattleResultBase>(plat::Director::shared().getRunningScene()) == nullptr;
         },
         ""},
    });
}

}  // namespace battleloot
