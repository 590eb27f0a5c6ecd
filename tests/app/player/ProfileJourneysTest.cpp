// The player's profile and what it leads to, over loopback to the demo
// account: the avatar, the attributes with their boosts, the medal wall,
// and back on the city.
#include <gtest/gtest.h>

#include "app/constant/PropertyAdditionID.h"
#include "app/support/DemoOfficers.h"
#include "app/support/MainSceneJourney.h"

namespace profilejourneys {

class ProfileJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
};

TEST_F(ProfileJourneys, TheAttributesAndTheMedalWall) {
    // The farm's screen raises its output by the same figure.
    const double food = testutil::kDemoFoodBonusBesidesSkills +
                        testutil::demoAedileSkillBonus(varo::PropertyAdditionID::FoodProduction);
    walk({
        // The profile's medal row counts the monsters killed, as the player
        // information screen names that figure.
        {"the avatar",
         widget("btn_avatar"),
         "PlayerMainMessageController",
         {"Profile", "ID.5001", "Monsters Killed", "Attributes"},
         "",
         {},
         ""},
        {"attributes",
         widget("btn_title_property"),
         "GainViewController",
         {"Statistics", "Economy Bonuses", "Officer EXP Bonus", "Food Production", testutil::bonusPercent(food)},
         "",
         {},
         ""},
        {"back to the profile", titleBar("btn_return"), "PlayerMainMessageController", {"Medals"}, "", {}, ""},
        {"medals",
         widget("wall_medal"),
         "WallController",
         {"Medals", "Achievements", "Own Lv.8 Quarry ×3", "2/3", "1020/1600"},
         "",
         {},
         ""},
        {"back to the profile", titleBar("btn_return"), "PlayerMainMessageController", {"Medals"}, "", {}, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

}  // namespace profilejourneys
