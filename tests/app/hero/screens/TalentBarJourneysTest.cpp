// The main scene's talent bar as a player uses it, over loopback to the demo
// account (the commander's active talent in use, so cooling down): the
// talent button in the lower right column slides the bar in, the talent's
// button pops its detail up, and the pop-up's close and a tap on the dimming
// put everything away again.
#include <gtest/gtest.h>

#include "app/support/MainSceneJourney.h"
#include "app/widgets/UIButton.h"

namespace talentbar {

class TalentBarJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
};

TEST_F(TalentBarJourneys, ATalentsDetailFromTheBar) {
    auto popUpShown = [this] {
        plat::Node* popUp = seen("HeroTalentDetailView");
        return popUp != nullptr;
    };
    walk({
        {"the talent button",
         widgetIn("HeroTalentExpandButton", "btn_hero_talent"),
         "",
         {"Talent"},
         "",
         [this] { return seen("talent_dim") != nullptr; },
         ""},
        {"the talent",
         widget("HeroTalentButton"),
         "",
         {"Troop Attack Boost Tactic", "When used, raises Troop Attack Boost by 20% for 1h; recharges in 1d",
          "The skill is cooling down", "Use"},
         "",
         popUpShown,
         ""},
    });
    if (HasFatalFailure() || IsSkipped()) return;
    // Cooling down, its use takes no tap.
    auto* use = dynamic_cast<varo::UIButton*>(testutil::namedIn(seen("HeroTalentDetailView"), "btn_use"));
    ASSERT_NE(use, nullptr);
    EXPECT_FALSE(use->isButtonEnabled());
    walk({
        {"its close",
         widgetIn("HeroTalentDetailView", "btn_close"),
         "",
         {"Talent"},
         "",
         [&] { return !popUpShown(); },
         ""},
        {"the dimming", widget("talent_touch"), "", {}, "", [this] { return seen("talent_dim") == nullptr; }, ""},
    });
}

}  // namespace talentbar
