// A reinforcement as a player sends it, over loopback to the demo account:
// the world map, the president's city at (104, 97) once its own marches
// have left the tile, its reinforce button,
// the troops-only march screen filled and sent, and the march on the map.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Mgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/support/MainSceneJourney.h"

namespace {

class AllianceReinforceJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
};

TEST_F(AllianceReinforceJourneys, TheReinforceButtonOfAnAllysCitySendsTroopsThatMarchOnTheMap) {
    auto reinforcementDrawn = [] {
        const auto marches = varo::mgr<varo::WorldMapMgr>().GetArmyList();
        return std::any_of(marches.begin(), marches.end(), [](const auto& m) { return m.queueID == 102; });
    };
    // what, tap, screen on top, texts shown, window, until, missing
    walk({
        {"the world", widget("img_btn_bg"), "", {"World Guide"}, "WorldIntroducedWindow", {}, ""},
        {"the world guide, closed", backKey(), "", {}, "", [this] { return windows().empty(); }, ""},
    });
    if (HasFatalFailure() || IsSkipped()) return;
    // A few minutes on: the president's marches have left the city's tile.
    kit.advance(240);
    walk({
        {"the president's city", mapTile(104, 97), "", {"Brannoc"}, "OtherCityInfoLayer", {}, ""},
        {"reinforce", widget("btn_save"), "SupportController", {"March", "Infantry"}, "", {}, ""},
        {"every troop that fits", widget("btn_all_queue"), "SupportController", {}, "", {}, ""},
        {"march", widget("btn_march"), "", {}, "", reinforcementDrawn, ""},
    });
    if (HasFatalFailure() || IsSkipped()) return;
    EXPECT_TRUE(windows().empty()) << "the pop-up is gone";
    EXPECT_TRUE(screens().empty());
}

}  // namespace
