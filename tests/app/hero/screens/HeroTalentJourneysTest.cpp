// A hero's talents as a player reads them, over loopback to the demo account
// (Officer Falcon, 10000, with its learned tactics): the hero altar's ring,
// the heroes, the talent screen with its boosts, the shard shop it leads to;
// the post choice with its help; and back on the city.
#include <gtest/gtest.h>

#include "app/constant/PropertyAdditionID.h"
#include "app/support/DemoOfficers.h"
#include "app/support/MainSceneJourney.h"

namespace herotalentjourneys {

constexpr int64_t kHeroAltarSlot = 1024;

class HeroTalentJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
};

TEST_F(HeroTalentJourneys, TheCommandersTalentsAndItsShardShop) {
    // The boosts list his tactics' figures and, after them, what his
    // learned skills add.
    const double skills = testutil::demoSkillBonus(10000, varo::PropertyAdditionID::TroopAttack);
    walk({
        {"the hero altar", cityBuilding(kHeroAltarSlot), "", {}, "", {}, ""},
        {"the ring's heroes",
         ringButton("avatar_10003.png"),
         "HeroController",
         {"Officer Falcon", "300/240000"},
         "",
         {},
         ""},
        {"talents",
         widget("btn_pro"),
         "HeroTalentDetailController",
         {"Talent", "Officer Falcon", "Infantry Attack Tactic", "Learned", "Infantry Attack", "12%", "Troop Attack",
          testutil::bonusPercent(skills)},
         "",
         {},
         ""},
        {"get fragments",
         widget("btn_get"),
         "HeroFlagMentShop",
         {"Officer Falcon Shard", "Owned: 0", "500"},
         "",
         {},
         ""},
        {"back to the talents", titleBar("btn_return"), "HeroTalentDetailController", {"Enhance Level"}, "", {}, ""},
        {"back to the heroes", titleBar("btn_return"), "HeroController", {"Officer Falcon"}, "", {}, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

TEST_F(HeroTalentJourneys, ThePostChoiceAndItsHelp) {
    walk({
        {"the hero altar", cityBuilding(kHeroAltarSlot), "", {}, "", {}, ""},
        {"the ring's heroes", ringButton("avatar_10003.png"), "HeroController", {"Officer Falcon"}, "", {}, ""},
        {"the post",
         widget("btn_position"),
         "HeroController",
         {"Choose a Post", "Governor", "Commander", "Marshal"},
         "PosSelectLayer",
         {},
         ""},
        {"its help", widget("btn_help"), "HeroController", {"Officer Details"}, "pos_help", {}, ""},
        {"close the help", backKey(), "HeroController", {"Choose a Post"}, "PosSelectLayer", {}, ""},
        {"close the posts", backKey(), "HeroController", {"Officer Falcon"}, "", {}, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

}  // namespace herotalentjourneys
