// A march on a monster as a player sends it, over loopback to the demo
// account (the rebels of level 1 at (102, 103), near the city at (100,
// 100)): the bottom bar's world button and the world guide of a first visit
// closed, the monster's tile and its pop-up, the march screen with the idle
// troops and the commander, the march sent, its battle replayed, back on
// the map, the march in the army list, and its way home once it arrived.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/support/MainSceneJourney.h"
#include "app/views/march/ArmyListCell.h"
#include "app/views/march/ArmyListController.h"
#include "testserver/TestServer.h"

namespace {

class MarchJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
        // The marches count from here on the server's clock.
        server->setWorldClock(0);
    }
    // The march's line on the army list; none when it is not there.
    const varo::ArmyListCell* lineOf(int64_t queueID) {
        auto* list = top<varo::ArmyListController>();
        if (!list) return nullptr;
        for (const auto* row : list->rows())
            if (row->data().queueID == queueID) return row;
        return nullptr;
    }
    static constexpr int64_t kOut = 101, kHome = 103;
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
    });
    if (HasFatalFailure() || IsSkipped()) return;
    // The march arrives (ten minutes on the server's clock): the fight was
    // shown, it turns home.
    server->setWorldClock(600);
    walk({
        {"the march home",
         {},
         "ArmyListController",
         {"Back to Base", "Heading to K: 2 X: 100 Y: 100"},
         "",
         [this] { return lineOf(kOut) == nullptr && lineOf(kHome) != nullptr; },
         ""},
    });
    if (HasFatalFailure() || IsSkipped()) return;
    server->setWorldClock(631);
    walk({
        {"home", {}, "ArmyListController", {}, "", [this] { return lineOf(kHome) == nullptr; }, ""},
        {"back to the map", backKey(), "", {}, "", {}, ""},
    });
}

}  // namespace
