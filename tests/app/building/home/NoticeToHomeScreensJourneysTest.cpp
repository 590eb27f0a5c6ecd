// The home screens no ring opens, as a player reaches them: a game notice
// whose "Go" names the building. Over loopback to the demo account with a
// fuller city (a villa and a mine on free slots) and a watchtower on another,
// the first notice pointing at one building: the events button, the
// notices' row at the list's foot, the notice's "Go", the building's screen
// with its figures, its more-information table where it has one, and back
// on the city.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/support/DemoOfficers.h"
#include "app/support/FullerCity.h"
#include "app/support/MainSceneJourney.h"
#include "app/support/ScenarioVariants.h"

namespace noticehomes {

namespace BC = varo::Build_Cate;
namespace PA = varo::PropertyAdditionID;

// A free slot inside the walls the fuller city leaves free.
constexpr int64_t kWatchtowerSlot = 1013;

// One building a notice leads to: its tag in the notices' target table, the
// screen it opens and what that screen shows once its building is in.
struct Home {
    const char* what;
    int64_t tag;
    std::string screen;
    std::vector<std::string> texts;
    // What the player uses there, by its title (none on a screen without a
    // button), and the window or screen it brings, showing those texts.
    std::string use;
    std::string window;
    std::string usedScreen;
    std::vector<std::string> usedTexts;
};

// The demo account with the fuller city, a watchtower, and its first notice
// leading to the tag's building.
plat::Record noticeLeadingTo(int64_t tag, const std::string& title) {
    plat::Record scenario = testutil::withFullerCity(startofplay::demoAccount());
    testutil::forEveryObject(scenario, [&](plat::Record& o) {
        if (o.contains("GMNoticeData") && o["GMNoticeData"].is_array() && !o["GMNoticeData"].empty()) {
            o["GMNoticeData"][0]["tag"] = tag;
            o["GMNoticeData"][0]["title"] = title;
        }
        if (!o.contains("BuildingList") || !o["BuildingList"].is_array()) return;
        auto& list = o["BuildingList"];
        bool grown = false;
        for (const auto& b : list)
            if (b["buildingID"]["ObjectID"] == BC::Build_Villa) grown = true;
        if (grown)
            list.push_back({{"buildingID", {{"ObjectID", BC::Build_Watchtower}, {"PrivateID", 1}}},
                            {"mapBlock", {{"lv", 4}, {"blockState", 0}, {"posInfo", {{"x", kWatchtowerSlot}}}}}});
    });
    return scenario;
}

class NoticeToHomeScreensJourneys : public testutil::MainSceneJourney {
protected:
    void walkTo(const Home& home) {
        const std::string title = std::string("To the ") + home.what;
        enterMainScene(true, noticeLeadingTo(home.tag, title));
        closeTips();
        // what, tap, screen on top, texts shown, window, until, missing
        walk({
            {"the notices come in",
             {},
             "",
             {},
             "",
             [] { return !varo::mgr<varo::ActivityMgr>().getGameNotice().empty(); },
             ""},
            {"the events button",
             widgetIn("ActivitySetButton", "actionButton"),
             "ActivitySetController",
             {},
             "",
             {},
             ""},
        });
        if (HasFatalFailure() || IsSkipped()) return;
        // The notices' row lies at the list's foot: the player drags it up.
        ASSERT_TRUE(kit.drag("list_activity_set", {0, 1200}));
        walk({
            {"the notices' row",
             widgetShowing("ActivitySetCell", "Notice"),
             "ActivitySetController",
             {title, "Go"},
             "GameNoticePopView",
             {},
             ""},
            {"its go", widget("btn_title_goto"), home.screen, home.texts, "", {}, ""},
        });
        if (HasFatalFailure() || IsSkipped()) return;
        if (!home.use.empty()) {
            walk({
                {"its " + home.use,
                 textShown(home.use),
                 home.usedScreen.empty() ? home.screen : home.usedScreen,
                 home.usedTexts,
                 home.window,
                 {},
                 ""},
                {"back on it", backKey(), home.screen, home.texts, "", {}, ""},
            });
        }
        walk({{"back", titleBar("btn_return"), "", {}, "", {}, ""}});
    }
};

// The buildings' hourly output before their bonuses (the building table's
// rows): the farm at level 5 and the city's farms together, the logging
// field at 4, the quarry at 2, the villa at 5.
constexpr double kFarmLevel5 = 3625;
constexpr double kCityFarms = 9060;
constexpr double kLoggingFieldLevel4 = 2145;
constexpr double kQuarryLevel2 = 825;
constexpr double kVillaLevel5 = 645;

// The level table of a building's information: its level and figure
// columns, the first rows.
const std::vector<std::string> kLevelTable = {"Level", "1", "2"};

// The farm's panel has a help in place of the level table.
TEST_F(NoticeToHomeScreensJourneys, TheFarm) {
    const double food = testutil::kDemoFoodBonusBesidesSkills + testutil::demoAedileSkillBonus(PA::FoodProduction);
    walkTo({"farm",
            17,
            "FarmViewController",
            {"Farm", "5/30", "Hourly Income", testutil::raisedOutput(kFarmLevel5, food), "Total Hourly Upkeep", "6390",
             "Total Hourly Income", testutil::raisedOutput(kCityFarms, food)},
            "More Info",
            "WindowWithALabel",
            "",
            {"Farms produce food"}});
}

TEST_F(NoticeToHomeScreensJourneys, TheLoggingField) {
    const double wood = testutil::kDemoWoodBonusBesidesSkills + testutil::demoAedileSkillBonus(PA::WoodProduction);
    walkTo({"logging field",
            18,
            "WoodHomeViewController",
            {"Logging Field", "4/30", "Hourly Output", testutil::raisedOutput(kLoggingFieldLevel4, wood),
             "Wood Capacity", "240000", "Total Wood per Hour"},
            "More Info",
            "WindowBase",
            "",
            kLevelTable});
}

TEST_F(NoticeToHomeScreensJourneys, TheQuarry) {
    const double stone = testutil::kDemoStoneBonusBesidesSkills + testutil::demoAedileSkillBonus(PA::StoneProduction);
    walkTo({"quarry",
            19,
            "StoneHomeViewController",
            {"Quarry", "2/30", "Hourly Output", testutil::raisedOutput(kQuarryLevel2, stone), "Stone Capacity",
             "212000", "Total Stone per Hour"},
            "More Info",
            "WindowBase",
            "",
            kLevelTable});
}

TEST_F(NoticeToHomeScreensJourneys, TheOreMine) {
    walkTo({"ore mine",
            20,
            "MineHomeViewController",
            {"Ore Mine", "5/30", "Hourly Output", "3074", "Ore Capacity", "260000", "Total Hourly Output"},
            "More Info",
            "WindowBase",
            "",
            kLevelTable});
}

TEST_F(NoticeToHomeScreensJourneys, TheStorehouse) {
    walkTo({"storehouse",
            9,
            "StoreHouseViewController",
            {"Storehouse", "4/30", "Protected resources", "Food", "Wood", "Stone", "Ore", "106k"},
            "More Info",
            "WindowBase",
            "",
            kLevelTable});
}

// Its screen is titled with its name like every other home screen.
TEST_F(NoticeToHomeScreensJourneys, TheWatchtower) {
    walkTo({"watchtower",
            11,
            "LookoutTowerController",
            {"Watchtower", "4/30", "More Info"},
            "More Info",
            "WindowBase",
            "",
            {"Level", "Watchtower Ability", "Warns you that troops are being sent to your Base"}});
}

// The villa's screen has no head and no button: its figures only.
TEST_F(NoticeToHomeScreensJourneys, TheVilla) {
    const double silver =
        testutil::kDemoSilverBonusBesidesSkills + testutil::demoAedileSkillBonus(PA::SliverProduction);
    walkTo({"villa",
            22,
            "SilverHomeViewController",
            {"Villa", "Hourly Output", testutil::raisedOutput(kVillaLevel5, silver), "Total Silver per Hour"},
            "",
            "",
            "",
            {}});
}

// The smithy's upgrade runs (its countdown under the head); its menu leads
// to the gems' combination.
TEST_F(NoticeToHomeScreensJourneys, TheSmithy) {
    walkTo({"smithy",
            8,
            "ForgeController",
            {"Smithy", "1/30", "Forge", "Combine Gems", "Combine Materials", "Equipment List", "Gem List"},
            "Combine Gems",
            "",
            "ObjCombineController",
            {}});
}

// Its menu's gem list shows the gems held, by kind in its tabs (the
// resource gems first).
TEST_F(NoticeToHomeScreensJourneys, TheSmithysGemList) {
    walkTo({"smithy",
            8,
            "ForgeController",
            {"Smithy", "1/30", "Forge", "Combine Gems", "Combine Materials", "Equipment List", "Gem List"},
            "Gem List",
            "",
            "ObjTabListController",
            {"Resource", "Attack", "Troop Load Gem Lv.1"}});
}

}  // namespace noticehomes
