// A march on a monster as a player sends it, over loopback to the demo
// account (the rebels of level 1 at (102, 103), near the city at (100,
// 100)): the bottom bar's world button and the world guide of a first visit
// closed, the monster's tile and its pop-up, the march screen with the idle
// troops and the commander, the march sent, its battle replayed, back on
// the map, and the march in the army list.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/support/MainSceneJourney.h"

namespace {

class MarchJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
    // The battle's replay came over the map and went.
    std::function<bool()> replayed() {
        return [this, seen = std::make_shared<bool>(false)] {
            const auto shown = windows();
            const bool on = std::find(shown.begin(), shown.end(), "BattleLayer") != shown.end();
            *seen = *seen || on;
            return *seen && shown.empty();
        };
    }
};

TEST_F(MarchJourneys, AMonstersTileToTheMarchItsReplayAndBackOnTheMap) {
    // what, tap, screen on top, texts shown, window, until, missing
    walk({
        {"the world", widget("img_btn_bg"), "", {"World Guide", "Monsters"}, "WorldIntroducedWindow", {}, ""},
        {"the world guide, closed", backKey(), "", {}, "", [this] { return windows().empty(); }, ""},
        {"the monster's tile", mapTile(102, 103), "", {"Rebels Lv.1", "Attack"}, "MonsterInfoLayer", {}, ""},
        {"attack", widget("btn_attack"), "MarchController", {"March", "Officer Falcon", "Post: Commander"}, "", {}, ""},
        {"march", widget("btn_march"), "", {}, "", replayed(), ""},
        // The map again, where it was.
        {"the map after the replay", {}, "", {"K:2 X:10"}, "", [this] { return windows().empty(); }, ""},
        {"the army list",
         widget("btn_army_list"),
         "ArmyListController",
         {"Troops: 4200", "Heading to K: 2 X: 102 Y: 103"},
         "",
         {},
         ""},
        {"the march home",
         {},
         "ArmyListController",
         {"Back to Base"},
         "",
         {},
         "the demo answers the expedition with its battle at once and keeps the march going out; its way home "
         "after the battle needs an answer of the test server that comes when the march arrives"},
    });
}

}  // namespace
