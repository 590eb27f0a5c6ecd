// A prisoner's page as the demo account's player, his castle at level 10,
// reaches it over loopback:
// the prison's ring, its list of prisoners, the first prisoner's page and its
// mail button, which shows what killing a hero gives; and back to the city.
#include <gtest/gtest.h>

#include "app/support/MainSceneJourney.h"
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
        if (node.is_object()) {
            const auto id = node.find("buildingID");
            const auto block = node.find("mapBlock");
            // Answers built from the request carry names, not numbers.
            auto number = [](const plat::Record& r, const char* key) {
                const auto v = r.find(key);
                return v != r.end() && v->is_number_integer() ? v->get<int64_t>() : int64_t(0);
            };
            if (id != node.end() && block != node.end() && id->is_object() && block->is_object() &&
                number(*id, "ObjectID") == kCastle && block->contains("lv") && number(*block, "lv") < kPrisonCastleLevel)
                (*block)["lv"] = kPrisonCastleLevel;
        }
        if (node.is_structured())
            for (auto& child : node) raiseTheCastle(child);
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
