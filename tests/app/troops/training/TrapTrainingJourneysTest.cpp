// The wall's trap training as a player opens it, over loopback to the demo
// account (the wall stands on the ground's lower edge, 50 Trap T1 building):
// the wall, its ring's training button over the task strip and the bottom
// bar, the training with the running build's countdown, and back on the
// city.
#include <gtest/gtest.h>

#include "app/support/MainSceneJourney.h"

namespace traptraining {

constexpr int64_t kWallSlot = 1002;

class TrapTrainingJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
};

TEST_F(TrapTrainingJourneys, TheWallsTrainingFromItsRing) {
    walk({
        {"the wall", cityBuilding(kWallSlot), "", {}, "", {}, ""},
        {"its training",
         ringButton("icon_pop_click_train.png"),
         "DefenceProductController",
         {"Training", "Trap T1 Lv.2", "Owned: 400", "Trap Mastery", "Train Now", "Speed Up"},
         "",
         {},
         ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

}  // namespace traptraining
