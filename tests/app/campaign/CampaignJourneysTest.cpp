// The campaign as a player plays it, over loopback to the demo account (its
// second chapter with a zone to play): the bottom bar's campaign button, the
// chapter list, the chapter's zones, the march screen, the battle's replay
// and its result, and back on the zones.
#include <gtest/gtest.h>

#include "app/support/MainSceneJourney.h"
#include "app/views/campaign/BattleResultPanels.h"
#include "platform/engine/Director.h"

namespace {

class CampaignJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
    static varo::BattleResultBase* resultPanel() {
        return testutil::firstOf<varo::BattleResultBase>(plat::Director::shared().getRunningScene());
    }
};

TEST_F(CampaignJourneys, AZoneFromTheChapterListToItsResultAndBackOnTheZones) {
    // A zone's pin: the button of the cell that shows its name.
    auto zonePin = [this](const std::string& zone) {
        return [find = widgetShowing("BarrierCell", zone)]() -> plat::Node* {
            plat::Node* cell = find();
            return cell ? testutil::namedIn(cell, "btn_barrier") : nullptr;
        };
    };
    auto resultShown = [] { return resultPanel() != nullptr; };
    auto resultGone = [] { return resultPanel() == nullptr; };
    auto resultClose = [] { return resultPanel() ? testutil::namedIn(resultPanel(), "btn_close") : nullptr; };
    // what, tap, screen on top, texts shown, window, until, missing
    walk({
        {"the bottom bar's campaign button",
         widgetIn("btn_panel_1", "btn_bg"),
         "PVEMainController",
         {"Campaign", "Stamina", "Chapter 2"},
         "",
         {},
         ""},
        {"chapter 2", widgetShowing("PVEChapterCell", "Chapter 2"), "BarrierController", {}, "", {}, ""},
        {"the zone to play, 2-5", zonePin("Campaign 2-5"), "MarchController", {}, "", {}, ""},
        // The battle plays over the zones: the march screen went as it sent.
        {"march",
         widget("btn_march"),
         "BarrierController",
         {"Loot", "Close", "Battle Report"},
         "BattleResultWin",
         resultShown,
         ""},
        {"close the result", resultClose, "BarrierController", {"Campaign 2-5"}, "", resultGone, ""},
    });
}

}  // namespace
