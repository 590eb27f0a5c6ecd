// The officer cemetery as a player opens it, over loopback to the demo
// account with a fuller city (a cemetery on a free slot; Officer Hawk dead,
// his revival counting down): the cemetery's ring, the dead officer's row,
// his details, and back on the city.
#include <gtest/gtest.h>

#include "app/support/FullerCity.h"
#include "app/support/MainSceneJourney.h"

namespace cemeteryjourneys {

class CemeteryJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene(true, testutil::withFullerCity(startofplay::demoAccount()));
        closeTips();
    }
};

TEST_F(CemeteryJourneys, ADeadOfficersDetails) {
    walk({
        {"the cemetery", cityBuilding(testutil::kCemeterySlot), "", {}, "", {}, ""},
        {"its way in",
         ringButton("icon_pop_into.png"),
         "CemeteryController",
         {"Officer Cemetery", "Officer Hawk Lv.15", "Post: Governor", "Revive Time", "Revive"},
         "",
         {},
         ""},
        {"the officer's details",
         widget("btn_check"),
         "DeadHeroInfoController",
         {"Cemetery", "Officer Hawk", "Governor", "Keeps 52% of EXP", "Revive level: 11", "Revive"},
         "",
         {},
         ""},
        {"back to the cemetery", titleBar("btn_return"), "CemeteryController", {"Officer Hawk"}, "", {}, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

}  // namespace cemeteryjourneys
