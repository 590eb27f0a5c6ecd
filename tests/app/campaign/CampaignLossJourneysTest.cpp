// A lost campaign battle as the demo account's player meets it over
// loopback: chapter 1's fifteenth zone played again is lost (the server wins
// only the zone to play), the loss's panel with its advice, and its advice
// to train troops taken, which leads to the barracks; back to the city.
#include <gtest/gtest.h>

#include "app/campaign/CampaignRoads.h"
#include "app/support/MainSceneJourney.h"
#include "app/util/I18n.h"
#include "app/views/campaign/BattleResultPanels.h"
#include "platform/engine/Director.h"

namespace {

class CampaignLossJourneys : public testutil::CampaignRoads<testutil::MainSceneJourney> {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
    // The loss's panel has popped in and stands still.
    static bool lossShown() {
        auto* lose = testutil::firstOf<varo::BattleResultLose>(plat::Director::shared().getRunningScene());
        plat::Node* panel = lose ? lose->panel() : nullptr;
        return panel && panel->getNumberOfRunningActions() == 0 && panel->getScale() > 0;
    }
};

TEST_F(CampaignLossJourneys, ALostZonesAdviceLeadsToTheBarracks) {
    const std::string train = varo::i18nText("pve_lose_recommend_1");
    walk(toTheChapter("Chapter 1"));
    if (HasFatalFailure()) return;
    walk({
        {"its fifteenth zone again", zonePin("Campaign 1-15"), "MarchController", {}, "", {}, ""},
        {"march: the battle is lost",
         widget("btn_march"),
         "BarrierController",
         {train},
         "BattleResultLose",
         lossShown,
         ""},
        {"the advice to train troops",
         widgetShowing("FailedCell", train),
         "ArmyProductController",
         {},
         "",
         [] { return !testutil::firstOf<varo::BattleResultLose>(plat::Director::shared().getRunningScene()); },
         ""},
    });
    if (HasFatalFailure() || IsSkipped()) return;
    for (int i = 0; i < 4 && !topScreen().empty(); ++i) back();
    EXPECT_EQ(topScreen(), "") << "back on the city";
}

}  // namespace
