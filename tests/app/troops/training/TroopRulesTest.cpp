// The training and healing rules as tables of cases over the troop model,
// with the troop and building tables as shipped: times with their bonuses
// and rounding, costs with and without the cost reduction, the instant gold,
// batch sizes, hospital lists, what the stock can heal, counters, and the
// neutral answers with no current city.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/constant/StateDefine.h"
#include "app/logic/HospitalLogic.h"
#include "app/models/general/GeneralLogicRules.h"
#include "app/models/troops/BarracksLogic.h"
#include "app/troops/training/TroopFixture.h"

namespace {

using namespace varo;
using namespace varo::StateDefine::TroopState;
using AmountMap = std::map<int64_t, double>;
// Item ids that key the stock, cost and gold maps below; gold stands apart as the price paid for
// skipping a wait or covering a shortage.
constexpr int64_t kFoodItem = 357, kWoodItem = 358, kStoneItem = 359, kOreItem = 360, kSilverItem = 341,
                  kGoldItem = 342;

// Each test first sets the model, the city and its stock through enterCity and the troops through
// UpdateData, and then asks the logic functions. They read that model rather than take it as
// arguments, so the setup has to come before the call.
class TroopRulesTest : public troops::TroopFixture {
protected:
    // GoogleTest constructs a new fixture for each test, so the troop model is refreshed before
    // each body runs.
    TroopRulesTest() { barracks().Refresh(); }
    // Far more than a batch here can use: 100 units at 150 each need 15000 of a resource. Gold is
    // left out because these tests compute it as a price.
    const std::vector<std::pair<int64_t, double>> plenty = {
        {kFoodItem, 1e9}, {kWoodItem, 1e9}, {kStoneItem, 1e9}, {kOreItem, 1e9}, {kSilverItem, 1e9}};
};

// ---- training ----

struct TrainTimeCase {
    int64_t troop;
    double count;
    double speedBonus;
    double seconds;
};

// The seconds are count times unit time, divided by one plus the bonus, and rounded up last: 100 /
// 1.3 = 76.9 gives 77. A count of 0 stays at 0 and is not raised to a second.
TEST_F(TroopRulesTest, TrainingTimeIsRoundedUpAfterTheSpeedBonus) {
    enterCity({}, plenty);
    const TrainTimeCase cases[] = {
        {80000, 100, 0.25, 80},                       // one second each
        {80000, 100, 0.3, 77},                        // 76.9
        {80000, 100, 0, 100},   {81000, 7, 0.5, 10},  // two seconds each: 14 / 1.5 = 9.3
        {82000, 3, 0, 12},                            // four seconds each
        {80000, 0, 0.25, 0},
    };
    for (const auto& c : cases) {
        auto check = BarracksLogic::IsCanProductTroop(c.troop, c.count, c.speedBonus, 0.0);
        // The result can be empty, so the test stops here before the lines below dereference it.
        ASSERT_TRUE(check) << c.troop;
        EXPECT_DOUBLE_EQ(check->RecruitTime, c.seconds) << c.troop << " x" << c.count << " at " << c.speedBonus;
        EXPECT_DOUBLE_EQ(check->speedBonus, c.speedBonus);
    }
}

// The instant price has two parts, gold for the training time and, when the stock is short, gold
// for the missing resources. With nothing asked, an empty stock is no shortage, because zero is
// needed of each.
TEST_F(TroopRulesTest, TrainingStateAndInstantGoldWithAndWithoutTheResources) {
    struct Case {
        const char* name;
        std::vector<std::pair<int64_t, double>> stock;
        double count;
        int64_t state;
        bool addsShortfallGold;
    } cases[] = {
        {"enough", plenty, 100, StateDefine::OperateState::NotCond, false},
        {"short_of_food",
         {{kFoodItem, 100}, {kWoodItem, 1e9}, {kOreItem, 1e9}},
         100,
         StateDefine::OperateState::ResourceLack,
         true},
        {"nothing_asked", {}, 0, StateDefine::OperateState::NotCond, false},
    };
    for (const auto& c : cases) {
        enterCity({}, c.stock);
        auto check = BarracksLogic::IsCanProductTroop(80000, c.count, 0.0, 0.0);
        ASSERT_TRUE(check) << c.name;
        EXPECT_EQ(check->state, c.state) << c.name;
        // The expected price is built from the same helpers the game uses, so this checks how the
        // parts are put together and not the gold rates themselves.
        const double timeGold = GeneralLogic::GetMinGlod(check->RecruitTime);
        // One unit costs 150 each of food, wood and ore. In the short case 15000 food is needed
        // against 100 held, so 14900 is what the gold has to replace.
        const auto cond = GeneralLogic::CheckCond(
            AmountMap{{kFoodItem, 150 * c.count}, {kWoodItem, 150 * c.count}, {kOreItem, 150 * c.count}});
        EXPECT_DOUBLE_EQ(check->InstantCraft.at(kGoldItem), timeGold + (c.addsShortfallGold ? cond.gold : 0)) << c.name;
        if (c.addsShortfallGold) {
            // Without this, a shortfall priced at 0 would let the sum above pass while proving
            // nothing.
            EXPECT_GT(cond.gold, 0) << c.name;
        }
        EXPECT_EQ(check->ResourceCond.at(kFoodItem).needed, 150 * c.count) << c.name;
        if (c.count == 0) {
            EXPECT_DOUBLE_EQ(check->InstantCraft.at(kGoldItem), 0);
        }
    }
    // An unknown troop id gives an empty result, not a check with zero costs.
    EXPECT_FALSE(BarracksLogic::IsCanProductTroop(12345, 1));
}

// Training takes 100 * 150 * 0.9 = 13500 of each resource, while healing stays at 100 * 60 = 6000
// with the same 0.1 passed in. Silver is part of the healing cost only.
TEST_F(TroopRulesTest, TrainingCostTakesTheReductionAndHealingCostNever) {
    const TroopItem* infantry = barracks().GetTroopItem(80000);
    ASSERT_NE(infantry, nullptr);
    const auto cond = infantry->GetTroopCond(100, 0.1);
    EXPECT_EQ(cond.recruit, (AmountMap{{kFoodItem, 13500}, {kWoodItem, 13500}, {kOreItem, 13500}}));
    EXPECT_EQ(cond.cure, (AmountMap{{kSilverItem, 6000}, {kFoodItem, 6000}, {kWoodItem, 6000}, {kOreItem, 6000}}));
    EXPECT_DOUBLE_EQ(cond.time, 100);
    EXPECT_DOUBLE_EQ(cond.reduction, 0.1);
    // With no current city no hero lowers the cost.
    EXPECT_DOUBLE_EQ(infantry->GetTroopCond(1).reduction, 0);
}

// Barracks add their sizes: level 3 gives 400, so levels 5 and 3 together give 1200. The wall
// divides its free population by that of one trap and rounds down: 800 / 12 = 66.7 gives 66.
TEST_F(TroopRulesTest, BatchSizes) {
    struct Case {
        const char* name;
        // Building type, a number telling buildings of one type apart, and level.
        std::vector<std::tuple<int64_t, int64_t, int64_t>> buildings;
        int64_t troop;
        int64_t buildType;
        int64_t idleTraps;  // units of 86000 (population 10)
        // A value of -1 means that the expected size is read from the building table.
        int64_t batch;
    } cases[] = {
        {"two_barracks_add_up", {{20002, 1, 5}, {20002, 2, 3}}, 80000, 20002, 300, 1200},
        {"a_level_0_barracks_counts_nothing", {{20002, 1, 3}}, 80000, 20002, 0, 400},
        {"no_barracks", {}, 80000, 20002, 0, 0},
        {"armoured_base", {{20017, 1, 1}}, 81000, 20017, 0, -1},
        // 4000 - 3000 idle - 200 in training, over 10 and over 12.
        {"wall_takes_what_still_fits", {{20001, 1, 1}}, 86000, 20001, 300, 80},
        {"wall_of_a_heavier_trap", {{20001, 1, 1}}, 86500, 20001, 300, 66},
        {"a_full_wall_is_0_never_negative", {{20001, 1, 1}}, 86000, 20001, 450, 0},
    };
    connectTo(startofplay::demoAccount());
    // Twenty traps in training hold 200 population. The queue is pushed once and stays for all the
    // cases, so each wall case has to subtract it.
    pushAndHandle(
        troops::productList(plat::Record::array({troops::productQueue(9201, 4, 600, troops::amounts({{86000, 20}}))})));
    for (const auto& c : cases) {
        enterCity(c.buildings);
        // This sets the idle count and does not add to it; otherwise the 300 of an earlier case
        // would still fill the wall in a later one.
        barracks().UpdateData({{Troop_Idle, {{86000, c.idleTraps, 0}}}});
        const int64_t expected =
            c.batch >= 0 ? c.batch : static_cast<int64_t>(BuildLT::GetMarchSize(20017, 1).value_or(0));
        EXPECT_EQ(BarracksLogic::GetCanProductMaxSize(c.troop, c.buildType), expected) << c.name;
    }
    leaveCity();
    // Without a current city there is no building to train in, and the answer is 0.
    EXPECT_EQ(BarracksLogic::GetCanProductMaxSize(80000), 0);
}

// The bonuses of all three barracks end up under one property key with their sum. A city without
// barracks and no city at all both give an empty map, with no zero entry.
TEST_F(TroopRulesTest, BarracksBonusesAddUpPerProperty) {
    enterCity({{20002, 1, 5}, {20002, 2, 6}, {20002, 3, 1}});
    EXPECT_EQ(BarracksLogic::GetBarrackPercentageList(), (AmountMap{{402, 0.02}}));
    enterCity();
    EXPECT_TRUE(BarracksLogic::GetBarrackPercentageList().empty());
    leaveCity();
    EXPECT_TRUE(BarracksLogic::GetBarrackPercentageList().empty());
}

// A rate above 1 makes a kind advantaged and one below 1 disadvantaged; a rate of exactly 1 puts
// it in neither list. An unknown id gives empty lists, zero upkeep and no category.
TEST_F(TroopRulesTest, CountersAndTrainingBuildings) {
    // 80000: {270: 1, 271: 0.9, 272: 1.2, 274: 1, 276: 1, 277: 1}.
    const auto info = BarracksLogic::GetTroopInhibitInfo(80000);
    EXPECT_EQ(info.Advantaged, std::vector<int64_t>{272});
    EXPECT_EQ(info.Disadvantaged, std::vector<int64_t>{271});
    EXPECT_DOUBLE_EQ(info.UpKeep, 1);
    EXPECT_EQ(info.Cate, 270);
    const auto none = BarracksLogic::GetTroopInhibitInfo(12345);
    EXPECT_TRUE(none.Advantaged.empty());
    EXPECT_TRUE(none.Disadvantaged.empty());
    EXPECT_DOUBLE_EQ(none.UpKeep, 0);
    EXPECT_EQ(none.Cate, std::nullopt);

    // Barrack, Armor and Plane are given to ids found in their lists. Whatever is in none of them,
    // even an unknown id, falls through to Defense.
    const std::pair<int64_t, const char*> keys[] = {
        {80000, "Barrack"}, {80004, "Barrack"}, {81003, "Armor"},
        {82004, "Plane"},   {80005, "Defense"},  // an army troop no list holds
        {86000, "Defense"}, {12345, "Defense"},
    };
    for (auto [id, key] : keys) {
        EXPECT_EQ(BarracksLogic::GetTrapTroopList(id), key) << id;
        // The item must agree with the lookup by id. An id without an item is checked through the
        // lookup alone.
        if (const TroopItem* item = barracks().GetTroopItem(id)) {
            EXPECT_EQ(item->troopKey(), key) << id;
        }
    }
}

TEST_F(TroopRulesTest, UpkeepPerKindIsRoundedUpPerKind) {
    // Besides the two kinds expected below, this sets 50 traps and 4 troops in the bunker; neither
    // may turn up among the rows.
    barracks().UpdateData(
        {{Troop_Idle, {{80000, 7, 0}, {81000, 3, 0}, {86000, 50, 0}}}, {Troop_Bunker, {{80001, 4, 0}}}});
    const auto rows = BarracksLogic::GetTroopTotalCountAndUpkeep();
    std::vector<BarracksLogic::TroopUpkeep> shown;
    // Rows without units are dropped first, so the comparison does not depend on whether the
    // function lists them. What remains is 7 * 1 = 7 and 3 * 2 = 6.
    for (const auto& r : rows)
        if (r.count > 0) shown.push_back(r);
    EXPECT_EQ(shown, (std::vector<BarracksLogic::TroopUpkeep>{{80000, 7, 7}, {81000, 3, 6}}));
}

// ---- healing ----

TEST_F(TroopRulesTest, HealingTimeIsAThirdOfTrainingRoundedPerKindThenAfterTheBonus) {
    // Each kind is rounded up before the sum: 10 / 3 gives 4 and 20 / 3 gives 7, together 11,
    // where 30 units taken as one would give 10.
    enterCity({}, plenty);
    struct Case {
        const char* name;
        TroopAmounts list;
        double bonus;
        double seconds;
    } cases[] = {
        {"a_third_rounded_up", {{80000, 100}}, 0, 34},
        {"then_the_bonus", {{80000, 100}}, 0.5, 23},  // 34 / 1.5 = 22.7
        {"each_kind_rounded_alone", {{80000, 10}, {80001, 20}}, 0, 11},
        {"two_seconds_a_unit", {{81000, 10}}, 0, 7},
        {"nothing", {}, 0, 0},
    };
    for (const auto& c : cases) {
        const auto info = HospitalLogic::GetTroopCureInfo(c.list, c.bonus);
        EXPECT_DOUBLE_EQ(info.RecruitTime, c.seconds) << c.name;
        // The gold follows the final time, after the bonus and the rounding.
        EXPECT_DOUBLE_EQ(info.InstantCraft.at(kGoldItem), GeneralLogic::GetMinGlod(c.seconds)) << c.name;
        EXPECT_DOUBLE_EQ(info.speedBonus, c.bonus);
    }
}

// Ten units cost 10 * 60 = 600 of each resource although a reduction of 0.5 is passed. The 500
// food missing is priced in ReplaceGold, and InstantCraft holds the gold for the time alone.
TEST_F(TroopRulesTest, HealingCostIgnoresTheReductionAndKeepsTheReplacementGoldApart) {
    enterCity({}, {{kFoodItem, 100}, {kWoodItem, 1e9}, {kOreItem, 1e9}, {kSilverItem, 1e9}});
    const auto info = HospitalLogic::GetTroopCureInfo({{80000, 10}}, 0.0, {{80000, 0.5}});
    EXPECT_EQ(info.ResourceCond, (AmountMap{{kSilverItem, 600}, {kFoodItem, 600}, {kWoodItem, 600}, {kOreItem, 600}}));
    EXPECT_DOUBLE_EQ(info.ReplaceGold, GeneralLogic::CheckCond(info.ResourceCond).gold);
    EXPECT_GT(info.ReplaceGold, 0);
    EXPECT_DOUBLE_EQ(info.InstantCraft.at(kGoldItem), GeneralLogic::GetMinGlod(info.RecruitTime));
    // The cache carries each kind's reduction to the next call.
    EXPECT_EQ(info.troopAdditions, (std::map<int64_t, double>{{80000, 0.5}}));
    // A kind given without a reduction is still listed, with 0.
    EXPECT_EQ(HospitalLogic::GetTroopCureInfo({{80001, 1}}).troopAdditions, (std::map<int64_t, double>{{80001, 0}}));
}

TEST_F(TroopRulesTest, WhatTheStockCanHealSharesOneReservation) {
    // Unit cost 60 each of food, wood, ore and silver.
    enterCity({}, {{kFoodItem, 1000}, {kWoodItem, 500}, {kOreItem, 1e6}, {kSilverItem, 1e6}});
    struct Case {
        const char* name;
        int64_t wounded80000;
        int64_t first;   // units of 80000
        int64_t second;  // then of 80001 (50 wounded)
    } cases[] = {
        {"the_scarcest_resource_decides", 100, 8, 0},  // 500 / 60 = 8.3; 20 wood left
        {"at_most_the_wounded", 5, 5, 3},              // then 700 food, 200 wood
        {"none_wounded", 0, 0, 8},
    };
    for (const auto& c : cases) {
        barracks().UpdateData({{Troop_Injured, {{80000, c.wounded80000, 0}, {80001, 50, 0}}}});
        // A new map for each case: the first call writes what it takes into it, and the second
        // call counts that as already spent.
        AmountMap reserved;
        EXPECT_EQ(HospitalLogic::GetCanCureMaxSize(reserved, 80000), c.first) << c.name;
        const double each = 60.0 * c.first;
        // Map equality compares keys too, so with none wounded the four resources must still be
        // present, each at 0.
        EXPECT_EQ(reserved, (AmountMap{{kSilverItem, each}, {kFoodItem, each}, {kWoodItem, each}, {kOreItem, each}}))
            << c.name;
        // In the second case 300 of each is reserved, which leaves 200 wood, and 200 / 60 = 3.3
        // allows 3.
        EXPECT_EQ(HospitalLogic::GetCanCureMaxSize(reserved, 80001), c.second) << c.name;
    }
    EXPECT_DOUBLE_EQ(HospitalLogic::GetArrayMinValue({}), 0);
    // The smallest first member of the pairs wins; the 0.5 is a second member and does not count.
    // An empty map gives 0 rather than an infinite limit.
    EXPECT_DOUBLE_EQ(HospitalLogic::GetArrayMinValue({{1, {4, 0.5}}, {2, {3, 9}}}), 3);
}

// Injured and healing units of a kind are merged into one row, the rows come in ascending id
// order, and the trap 86000 is left out.
TEST_F(TroopRulesTest, TheHospitalListsWoundedAndHealingArmyKindsOnce) {
    enterCity({{20003, 1, 2}, {20003, 2, 3}});
    barracks().UpdateData(
        {{Troop_Injured, {{80001, 5, 0}, {86000, 9, 0}, {81000, 4, 0}}}, {Troop_Cure, {{80001, 2, 0}, {80000, 3, 0}}}});
    using HospitalLogic::HospitalEntry;
    struct Case {
        const char* name;
        // No value asks for every kind. A kind asked for without wounded, such as 80002, gets no
        // row, and a true flag overrides the ids.
        std::optional<std::vector<int64_t>> ids;
        bool flag;
        std::vector<HospitalEntry> entries;
    } cases[] = {
        {"every_kind", std::nullopt, false, {{80000, 0, 3}, {80001, 5, 2}, {81000, 4, 0}}},
        {"the_kinds_asked", std::vector<int64_t>{81000, 80001, 80002}, false, {{80001, 5, 2}, {81000, 4, 0}}},
        {"the_flag_lists_all", std::vector<int64_t>{81000}, true, {{80000, 0, 3}, {80001, 5, 2}, {81000, 4, 0}}},
    };
    for (const auto& c : cases) {
        const auto info = HospitalLogic::GetHospitalInfo(c.ids, c.flag);
        EXPECT_EQ(info.entries, c.entries) << c.name;
        int64_t injured = 0, curing = 0;
        // The totals follow the filter: all kinds give 5 healing, but the kinds asked for in the
        // second case give 2.
        for (const auto& e : c.entries) injured += e.injured, curing += e.curing;
        EXPECT_EQ(info.InjuredCount, injured) << c.name;
        EXPECT_EQ(info.CureCount, curing) << c.name;
        // The hospitals' capacities as the building table gives them.
        EXPECT_DOUBLE_EQ(info.MarchSize,
                         BuildLT::GetMarchSize(20003, 2).value_or(0) + BuildLT::GetMarchSize(20003, 3).value_or(0))
            << c.name;
    }
    // With no current city: the lists, and no capacity.
    leaveCity();
    const auto info = HospitalLogic::GetHospitalInfo();
    // The wounded belong to the troop model and not to the city, so the three rows outlast leaving
    // it.
    EXPECT_EQ(info.entries.size(), 3u);
    EXPECT_DOUBLE_EQ(info.MarchSize, 0);
}

}  // namespace
