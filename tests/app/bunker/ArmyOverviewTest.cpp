// The army overview over the demo city: the header's figures from the
// troop model and the city, and the rows of idle kinds in their runs.
#include <gtest/gtest.h>

#include "app/bunker/BunkerFixture.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/models/city/CityMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/util/I18n.h"
#include "app/views/troops/overview/ArmyDetailsControll.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace {

using plat::Record;
using varo::i18nText;
using varo::mgr;

class ArmyOverviewTest : public bunkertest::BunkerFixture {
protected:
    void SetUp() override { loadDemoCity(); }
    // The troop centre of the demo city: (state, [(troop id, count)]).
    void setTroops(const std::vector<std::pair<int64_t, std::vector<std::pair<int64_t, int64_t>>>>& groups) {
        Record data = Record::array();
        for (const auto& [state, troops] : groups) {
            Record list = Record::array();
            for (auto [id, count] : troops) list.push_back({{"troopID", id}, {"count", count}});
            data.push_back({{"state", state}, {"troopData", list}});
        }
        pushAndWait({{"cmd", "CMD_TROOP_MODULE"},
                     {"action", "STC_UPDATE_TROOP_CENTER"},
                     {"pbtype", "tutorial.CityDataPB"},
                     {"record", {{"cityID", {{"ObjectID", 30001}, {"PrivateID", 1}}}, {"troopData", data}}}});
    }
    std::string text(const varo::ArmyInfoCell& cell, const char* name) {
        auto* t = cell.widgets().get<plat::ui::Text>(name);
        return t ? t->getString() : std::string("<missing>");
    }
};

TEST_F(ArmyOverviewTest, TheHeaderSumsUpTheArmyAndTheRowsStandInTheirRuns) {
    setTroops({{1, {{80000, 1200}, {80002, 500}, {81000, 300}, {82000, 150}, {89000, 20}, {86000, 400}, {86001, 200}}},
               {2, {{80000, 120}, {81000, 30}}},
               {3, {{80001, 20}}},
               {5, {{80000, 100}}}});
    auto* city = mgr<varo::CityMgr>().GetCurrentCityItem();
    city->setBuilding(20001, 1, 0);  // no wall built
    auto screen = open(varo::ArmyDetailsControll::create());
    EXPECT_EQ(screen->title(), i18nText("Army_Details"));
    EXPECT_EQ(screen->text("lab_my_army"), i18nText("text_moreinfo_barrack_myarmy_subtitle"));
    // Idle only: not the wounded, healing or sheltered troops, not the traps.
    EXPECT_EQ(screen->text("lab_total"), i18nText("text_moreinfo_barrack_armycost_army", {{"count", "2170"}}));
    // The demo city's six commanders: six march slots (no map loaded here).
    EXPECT_EQ(screen->text("lab_march"), i18nText("Army_lab_march", {{"num", "0"}, {"maxsize", "6"}}));
    EXPECT_EQ(screen->text("lab_trap"), i18nText("barrack_lab_total_troops_max", {{"num", "6000"}, {"maxsize", "0"}}));
    EXPECT_EQ(
        screen->text("lab_cost"),
        i18nText("Army_lab_cost_oil", {{"num", std::to_string(varo::mgr<varo::BarracksMgr>().GetTroopUpKeep())}}));
    const std::string wounded = screen->text("lab_wounded");
    EXPECT_EQ(wounded.rfind(i18nText("Army_lab_wounded", {{"num", "170"}, {"maxsize", ""}}), 0), 0u) << wounded;

    // Infantry, armour and aircraft in descending id, then the traps; the
    // elite kind of no run and the kind without idle troops have no row.
    std::vector<int64_t> ids;
    for (auto* cell : screen->cells()) ids.push_back(cell->row().troopID);
    EXPECT_EQ(ids, (std::vector<int64_t>{80002, 80000, 81000, 82000, 86001, 86000}));
    EXPECT_EQ(screen->list()->getItems().size(), ids.size());
    const auto& first = *screen->cells()[1];
    EXPECT_EQ(text(first, "lab_army_name"), varo::DescriptionLT::GetName(80000));
    EXPECT_EQ(text(first, "lab_army_count"), "1200");
    // The upkeep of level 1 (1 an hour) though the kind stands at level 3.
    EXPECT_EQ(text(first, "lab_res_value"), "1200");
    keepPicture("ArmyDetailsControll_demo");
}

TEST_F(ArmyOverviewTest, TheTrapMaximumIsTheWallsCapacity) {
    setTroops({{1, {{86000, 10}}}});
    auto* city = mgr<varo::CityMgr>().GetCurrentCityItem();
    for (int64_t level : {1, 5}) {
        SCOPED_TRACE(level);
        city->setBuilding(20001, 1, level);
        auto screen = varo::ArmyDetailsControll::create();
        screen->loadView();
        const auto size = varo::BuildLT::GetMarchSize(20001, level).value_or(-1);
        EXPECT_EQ(screen->text("lab_trap"),
                  i18nText("barrack_lab_total_troops_max",
                           {{"num", "100"}, {"maxsize", std::to_string(static_cast<int64_t>(size))}}));
    }
}

TEST_F(ArmyOverviewTest, WithoutIdleTroopsTheListIsEmpty) {
    setTroops({{2, {{80000, 50}}}});
    auto screen = open(varo::ArmyDetailsControll::create());
    EXPECT_TRUE(screen->cells().empty());
    EXPECT_EQ(screen->text("lab_total"), i18nText("text_moreinfo_barrack_armycost_army", {{"count", "0"}}));
}

TEST_F(ArmyOverviewTest, CountsThatArriveAfterTheOpeningAreShown) {
    setTroops({{2, {{80000, 50}}}});
    auto screen = open(varo::ArmyDetailsControll::create());
    ASSERT_TRUE(screen->cells().empty());
    setTroops({{1, {{80000, 500}, {81000, 20}}}});
    EXPECT_EQ(screen->text("lab_total"), i18nText("text_moreinfo_barrack_armycost_army", {{"count", "520"}}));
    std::vector<int64_t> ids;
    for (auto* cell : screen->cells()) ids.push_back(cell->row().troopID);
    EXPECT_EQ(ids, (std::vector<int64_t>{80000, 81000}));
    EXPECT_EQ(screen->list()->getItems().size(), ids.size());
}

}  // namespace
