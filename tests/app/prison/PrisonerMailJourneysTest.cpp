// A prisoner's page as the demo account's player, his castle at level 10,
// reaches it over loopback:
// the prison's ring, its list of prisoners, the first prisoner's page and its
// mail button, which shows what killing a hero gives; and back to the city.
#include <gtest/gtest.h>

#include "app/support/MainSceneJourney.h"
#include "app/support/ScenarioVariants.h"
#include "app/support/StartOfPlayFixture.h"

namespace {

constexpr int64_t kPrisonSlot = 1005;
constexpr int64_t kCastle = 20000;
constexpr int64_t kPrisonCastleLevel = 10;

class PrisonerMailJourneys : public testutil::MainSceneJourney {
protected:
    // The prison opens from a castle of level 10 (its level 1 needs it), and
    // the demo's castle is lower: a later day's account, the castle raised
    // wherever the server tells it.
    static void raiseTheCastle(plat::Record& node) {
        testutil::forEveryObject(node, [](plat::Record& o) {
            const auto id = o.find("buildingID");
            const auto block = o.find("mapBlock");
            // Answers built from the request carry names, not numbers.
            if (id != o.end() && block != o.end() && id->is_object() && block->is_object() &&
                plat::field<int64_t>(*id, "ObjectID", 0) == kCastle && block->contains("lv") &&
                plat::field<int64_t>(*block, "lv", 0) < kPrisonCastleLevel)
                (*block)["lv"] = kPrisonCastleLevel;
        });
    }
    void SetUp() override {
        plat::Record scenario = startofplay::demoAccount();
        raiseTheCastle(scenario);
        enterMainScene(true, scenario);
        closeTips();
    }
};

TEST_F(PrisonerMailJourneys, APrisonersMailButtonShowsTheKillsBoon) {
    walk({
        {"the prison", cityBuilding(kPrisonSlot), "", {}, "", {}, ""},
        {"the ring's way in", ringButton("icon_pop_into.png"), "PrisonViewController", {}, "", {}, ""},
        {"the first prisoner", widgetIn("PrisonCellLayer", "btn_detail"), "PrisonerInfoController", {}, "", {}, ""},
        {"its mail button", widget("btn_mail"), "PrisonerInfoController", {}, "KillHeroBuffWindow", {}, ""},
        {"the boon closed", backKey(), "PrisonerInfoController", {}, "", [this] { return windows().empty(); }, ""},
        {"back to the prison", backKey(), "PrisonViewController", {}, "", {}, ""},
        {"back to the city", backKey(), "", {}, "", {}, ""},
    });
}

}  // namespace
