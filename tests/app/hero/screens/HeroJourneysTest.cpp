// A hero's experience as a player raises it, over loopback to the demo
// account (Officer Falcon, 10000, at level 12 with 300 of the 240000
// experience points its next level needs; five books of 5000): the hero
// altar's ring, the heroes, the experience books, one book's window and one used, and back on
// the hero with the experience it gave.
#include <gtest/gtest.h>

#include "app/support/MainSceneJourney.h"

namespace {

constexpr int64_t kAltarSlot = 1024;

class HeroJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
};

TEST_F(HeroJourneys, AnExperienceBookUsedOnTheCommander) {
    // what, tap, screen on top, texts shown, window, until, missing
    walk({
        {"the hero altar", cityBuilding(kAltarSlot), "", {}, "", {}, ""},
        {"the ring's heroes",
         ringButton("avatar_10003.png"),
         "HeroController",
         {"Officers", "Officer Falcon", "12", "300/240000"},
         "",
         {},
         ""},
        {"experience",
         widget("btn_exp_add"),
         "PropGetController",
         {"Officer EXP Books", "5000 Officer EXP", "Owned: 5"},
         "",
         {},
         ""},
        {"a book of 5000", textShown("Use"), "PropGetController", {"5000 Officer EXP", "1"}, "BagItemWindow", {}, ""},
        {"use one", widget("btn_use"), "PropGetController", {"Owned: 4"}, "", {}, ""},
        {"back", titleBar("btn_return"), "HeroController", {"Officer Falcon", "12", "5300/240000"}, "", {}, ""},
        // Its next level needs more than the books the player holds give.
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

}  // namespace
