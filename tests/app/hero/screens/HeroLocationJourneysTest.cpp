// Where a marching hero is, as the demo account's player asks it over
// loopback: a look at the world map and back, the hero altar's ring, the
// heroes, the marching hero's page and his name plate, which shows where his
// army is (out gathering) and its troops' table; closed, and back to the
// city.
#include <gtest/gtest.h>

#include "app/scenes/MainLayer.h"
#include "app/support/MainSceneJourney.h"
#include "app/views/hero/HeroController.h"

namespace {

constexpr int64_t kHeroAltar = 1024;
// The hero at the head of army 1, whose march is on the map: away with it.
constexpr int64_t kMarchingHero = 10008;

class HeroLocationJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
    // The hero's avatar in the screen's strip of heroes.
    std::function<plat::Node*()> heroAvatar(int64_t hero) const {
        return [this, hero]() -> plat::Node* {
            std::function<plat::Node*(plat::Node*)> find = [&](plat::Node* node) -> plat::Node* {
                if (auto* cell = dynamic_cast<varo::HeroHeadCell*>(node); cell && cell->hero().ObjectID == hero)
                    return testutil::touchPointOf(*cell) ? cell : nullptr;
                for (const auto& child : node->getChildren())
                    if (auto* found = find(child.get())) return found;
                return nullptr;
            };
            return front() ? find(front()) : nullptr;
        };
    }
};

TEST_F(HeroLocationJourneys, AMarchingHerosNamePlateShowsWhereHisArmyIs) {
    walk({
        // The marches on the map come in with its first look.
        {"the world", widget("img_btn_bg"), "", {"World Guide"}, "WorldIntroducedWindow", {}, ""},
        {"the world guide, closed", backKey(), "", {}, "", [this] { return windows().empty(); }, ""},
        {"the city button", widget("img_btn_bg"), "", {}, "CloudLayer", {}, ""},
        {"the city", {}, "", {}, "", [this] { return !mainLayer().isWorldViewType() && windows().empty(); }, ""},
        {"the hero altar", cityBuilding(kHeroAltar), "", {}, "", {}, ""},
        {"the ring's heroes", ringButton("avatar_10003.png"), "HeroController", {}, "", {}, ""},
        {"the marching hero",
         heroAvatar(kMarchingHero),
         "HeroController",
         {"Officer Fox", "Gather Resources"},
         "",
         {},
         ""},
        {"his name plate",
         widget("img_name"),
         "HeroController",
         {"Troops", "Survivors", "Infantry T1", "800"},
         "HeroLocationWindow",
         {},
         ""},
        {"closed", widget("btn_close"), "HeroController", {}, "", [this] { return windows().empty(); }, ""},
        {"back to the city", backKey(), "", {}, "", {}, ""},
    });
}

}  // namespace
