// An officer's level gained as a player gains it, over loopback to the demo
// account with the commander one book short of level 13 (the answer to a
// book's use brings him back at level 13): the hero altar's ring, the
// heroes, the experience books, one used; the level-up window pops up over
// the screens, and its button leads to the officer's skills.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/scenes/MainLayer.h"
#include "app/support/MainSceneJourney.h"
#include "app/support/ScenarioVariants.h"
#include "app/views/main/startup/HeroLevelUpInfo.h"
#include "platform/testkit/ScreenKit.h"

namespace herolevelup {

constexpr int64_t kAltarSlot = 1024;

// The book's answer: the commander at 5300 experience points of level 12
// becomes level 13.
plat::Record bookGivesALevel() {
    plat::Record scenario = startofplay::demoAccount();
    testutil::forEveryObject(scenario, [](plat::Record& o) {
        if (o.contains("lv") && o.contains("exp") && o["lv"] == 12 && o["exp"] == 5300) o["lv"] = 13;
    });
    return scenario;
}

// The level-up window over the screens, once shown.
plat::Node* levelUp() {
    auto* main = varo::gMainLayer();
    auto* window = main ? testutil::firstOf<varo::HeroLevelUpInfo>(main) : nullptr;
    return window && window->isVisible() ? window : nullptr;
}

// The first node at or below `node` whose own text is `text`.
plat::Node* shownWithText(plat::Node& node, const std::string& text) {
    if (plat::testkit::ScreenKit::textOf(node) == text) return &node;
    for (const auto& child : node.getChildren())
        if (auto* found = shownWithText(*child, text)) return found;
    return nullptr;
}

class HeroLevelUpJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene(true, bookGivesALevel());
        closeTips();
    }
};

TEST_F(HeroLevelUpJourneys, ABookThatGivesALevelShowsTheLevelUpAndItsSkills) {
    walk({
        {"the hero altar", cityBuilding(kAltarSlot), "", {}, "", {}, ""},
        {"the ring's heroes", ringButton("avatar_10003.png"), "HeroController", {"Officer Falcon", "12"}, "", {}, ""},
        {"experience", widget("btn_exp_add"), "PropGetController", {"Owned: 5"}, "", {}, ""},
        {"a book of 5000", textShown("Use"), "PropGetController", {"5000 Officer EXP"}, "BagItemWindow", {}, ""},
        // The level-up window stands on the main layer over the screens.
        {"use one", widget("btn_use"), "PropGetController", {"Owned: 4"}, "", [] { return levelUp() != nullptr; }, ""},
    });
    if (HasFatalFailure() || IsSkipped()) return;
    const auto shown = testutil::textsShownIn(*levelUp());
    for (const char* text : {"Upgrade", "Officer Falcon", "Skills"})
        EXPECT_NE(std::find(shown.begin(), shown.end(), text), shown.end()) << text;
    walk({
        {"its skills button",
         [] {
             plat::Node* window = levelUp();
             return window ? shownWithText(*window, "Skills") : nullptr;
         },
         "HeroSkillController",
         {},
         "",
         [] { return levelUp() == nullptr; },
         ""},
        {"back to the heroes' books", titleBar("btn_return"), "PropGetController", {"Owned: 4"}, "", {}, ""},
        {"back to the heroes", titleBar("btn_return"), "HeroController", {"Officer Falcon", "13"}, "", {}, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

}  // namespace herolevelup
