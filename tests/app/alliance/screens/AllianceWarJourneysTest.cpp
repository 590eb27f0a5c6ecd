// The alliance's rallies as a player joins one, over loopback to the demo
// account (a member of alliance 71 whose city has War Halls, its peace shield
// dropped): from the hub's
// battle row to the War Halls, a rally's detail and the march that joins it,
// and back to the main scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Mgr.h"
#include "app/alliance/screens/AllianceHubJourney.h"
#include "app/models/battle/ArmyMgr.h"
#include "app/views/alliance/PalaceOfWarScreens.h"

namespace {

class AllianceWarJourneys : public testutil::AllianceHubJourney {
protected:
    // Without the peace shield, which would keep the player's armies home.
    void SetUp() override {
        plat::Record scenario = startofplay::demoAccount();
        scenario["state"]["shieldRemoved"] = true;
        enterWithFeedback(scenario);
    }
};

TEST_F(AllianceWarJourneys, ARallyJoinedFromTheWarHallsMarchesAndTheWayBackLeavesNoMarchScreen) {
    const size_t armiesBefore = varo::mgr<varo::ArmyMgr>().GetArmyList().size();
    walk(rallyJoinedFromTheWarHalls());
    if (HasFatalFailure() || IsSkipped()) return;
    EXPECT_TRUE(settleUntil([&] { return varo::mgr<varo::ArmyMgr>().GetArmyList().size() > armiesBefore; }))
        << "the army list holds the march";
    for (const char* left : {"PalaceOfWarController", "AllianceViewController", ""}) {
        back();
        walk({{"back", {}, left, {}, "", {}, ""}});
    }
    EXPECT_EQ(std::count(screens().begin(), screens().end(), "MarchController"), 0);
    EXPECT_TRUE(screens().empty());
}

TEST_F(AllianceWarJourneys, ARallyDeclaredOnTheRebelsShowsInTheWarHallsWithItsCountdown) {
    auto fourRallies = [this] {
        auto* halls = top<varo::PalaceOfWarController>();
        return halls && halls->answered() && halls->cells().size() == 4;
    };
    // what, tap, screen on top, texts shown, window, until, missing
    walk({
        {"the world", widget("img_btn_bg"), "", {"World Guide"}, "WorldIntroducedWindow", {}, ""},
        {"the world guide, closed", backKey(), "", {}, "", [this] { return windows().empty(); }, ""},
        {"the rebels' tile", mapTile(102, 103), "", {"Rebels Lv.1"}, "MonsterInfoLayer", {}, ""},
        {"declare", widget("btn_declare"), "", {"5 min", "60 min"}, "AllianceDeclareWindow", {}, ""},
        {"ten minutes", widget("btn_check_2"), "", {}, "AllianceDeclareWindow", {}, ""},
        {"set up", widget("btn_ok"), "MarchController", {"March"}, "", {}, ""},
        {"march", widget("btn_march"), "", {}, "", [this] { return screens().empty(); }, ""},
        toTheHub(),
        {"the hub's row 1, the War Halls", hubRow(1), "PalaceOfWarController", {"00:09:5"}, "", fourRallies, ""},
    });
}

}  // namespace
