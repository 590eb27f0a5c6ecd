// The ground turret's unlock as a player buys it, over loopback to the demo
// account (the turret still locked; 1,280 gold held): the grey turret on the
// city opens its unlock window instead of a ring, the unlock paid, the
// server's answer takes the window away, and a moment later the unlocked
// turret opens its ring and its details.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/constant/Build_Cate.h"
#include "app/constant/globalcmd.h"
#include "app/support/MainSceneJourney.h"
#include "app/views/city/ring/SlideSplitButton.h"
#include "platform/engine/Director.h"

namespace turretunlock {

namespace gc = varo::globalcmd;

constexpr int64_t kGroundTurretSlot = 1010;

class TurretUnlockJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
};

TEST_F(TurretUnlockJourneys, TheLockedTurretUnlocked) {
    auto closed = [this] {
        const auto shown = windows();
        return std::find(shown.begin(), shown.end(), "UnlockBuildingViewController") == shown.end();
    };
    walk({
        {"the locked turret",
         cityBuilding(kGroundTurretSlot),
         "",
         {"Ground Turret", "HP: 2000", "Turret Details", "mends itself by 6 HP each minute", "Locked", "1000"},
         "UnlockBuildingViewController",
         {},
         ""},
        {"unlock it", widget("btn_unlock"), "", {}, "", closed, ""},
    });
    if (HasFatalFailure()) return;
    // A slot takes one tap a second or so: the player looks a moment first.
    settle(2.5);
    walk({
        {"the unlocked turret's ring",
         cityBuilding(kGroundTurretSlot),
         "",
         {},
         "",
         [] {
             return testutil::firstOf<varo::SlideSplitButton>(plat::Director::shared().getRunningScene()) != nullptr;
         },
         ""},
        {"its details",
         ringButton("icon_pop_click_detail.png"),
         "BatteryInfoController",
         {"Details", "hardest"},
         "",
         {},
         ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
    std::vector<int64_t> unlocked;
    for (const auto& body : sentBodies(gc::CMD_CITY_MODULE, gc::CTS_UNLOCK_BATTERY, "tutorial.BuildingDataPB"))
        unlocked.push_back(body["buildingID"].value("ObjectID", int64_t(0)));
    EXPECT_EQ(unlocked, (std::vector<int64_t>{varo::Build_Cate::Build_Battery_2}));
}

}  // namespace turretunlock
