// Research as a player runs it, over loopback to the demo account (Army
// Research 2 running for 90 more minutes; two 2h speed-ups held): the
// institute's ring, its screen with the running research, the speed-up
// items and a 2h one used, which ends the research; then the defense tree,
// Fortification Research: Troop and Trap Defense and its research started with gold for the resources short, running
// on the institute's screen.
#include <gtest/gtest.h>

#include "app/support/MainSceneJourney.h"

namespace {

constexpr int64_t kInstituteSlot = 1007;

class ResearchJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
    // The technology of that name on the tree, as a player taps its picture.
    std::function<plat::Node*()> technology(const std::string& name) const {
        return [find = widgetShowing("TechCell", name)]() -> plat::Node* {
            plat::Node* cell = find();
            return cell ? testutil::namedIn(cell, "img_bg") : nullptr;
        };
    }
};

TEST_F(ResearchJourneys, TheRunningResearchSpedUpToItsEndThenANewOneStarted) {
    // what, tap, screen on top, texts shown, window, until, missing
    walk({
        {"the institute", cityBuilding(kInstituteSlot), "", {}, "", {}, ""},
        {"the ring's research",
         ringButton("icon_pop_research.png"),
         "TechController",
         {"Research Institute", "Researching Advanced Training Speed", "Speed Up", "Cancel"},
         "",
         {},
         ""},
        {"speed up",
         textShown("Speed Up"),
         "UseItemsController",
         {"Speed Up Research", "2h Speed-up", "Owned: 2"},
         "",
         {},
         ""},
        {"the 2h speed-up", textShown("Use"), "UseItemsController", {"2h Speed-up"}, "BagItemWindow", {}, ""},
        // The research ends: its speed-up screen goes, and so does the
        // running research on the institute's screen.
        {"use one", widget("btn_use"), "TechController", {"Defense", "Economy", "Troops"}, "", {}, ""},
        {"the defense tree",
         textShown("Defense"),
         "TechCommonViewController",
         {"Wall & Traps", "Fortification Research: Troop and Trap Defense", "(0/10)"},
         "",
         {},
         ""},
        {"Fortification Research: Troop and Trap Defense",
         technology("Fortification Research: Troop and Trap Defense"),
         "TechnologyUpgradeViewController",
         {"Fortification Research: Troop and Trap Defense", "Time: 00:01:58", "Research Now"},
         "",
         {},
         ""},
        // Gold stands in for what is short; the research takes its time.
        {"research now",
         textShown("Research Now"),
         "TechCommonViewController",
         {"Fortification Research: Troop and Trap Defense"},
         "",
         {},
         ""},
        {"back",
         titleBar("btn_return"),
         "TechController",
         {"Researching Fortification Research: Troop and Trap Defense", "00:01:5"},
         "",
         {},
         ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

}  // namespace
