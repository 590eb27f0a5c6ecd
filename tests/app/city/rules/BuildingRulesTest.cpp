// The building rules over the shipped building tables and a city of the
// test's making: the upgrade check's verdicts in their order, its queue
// rule with demolitions, its times after the post bonuses and its gold, the
// only-one rule and the create list, production and storage, the area
// unlock, and the neutral answers without a current city.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "app/city/rules/CityRulesFixture.h"
#include "app/config/ltable/BuildLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/StateDefine.h"
#include "app/models/city/BuildingLogic.h"
#include "app/models/general/GeneralLogicRules.h"

namespace cityrules {
namespace {

namespace BL = varo::BuildingLogic;
namespace BC = varo::Build_Cate;
namespace OS = varo::StateDefine::OperateState;
namespace BS = varo::StateDefine::BlockState;
namespace gl = varo::GeneralLogic;
using Pairs = BL::CheckPairs;

class BuildingRulesTest : public CityRulesFixture {};

// The prison's first level asks for castle level 10, one drawing 102018 and
// 375 food, 600 wood, 600 stone, 225 ore, for 150 seconds of work.
TEST_F(BuildingRulesTest, TheUpgradeCheckGivesTheFirstVerdictThatHoldsAndFillsTheRecordWhateverItSays) {
    // One city, one question and the expected answer. An empty instance asks about a new building,
    // whose target is level 1; a number asks about the one standing under that id. The fields from
    // seconds on have defaults that fit a new prison, so most rows leave them out.
    struct Case {
        const char* what;
        std::function<void(BuildingRulesTest&)> setup;
        int64_t type;
        std::optional<int64_t> instance;
        int64_t state;
        std::vector<std::string> endTimes;
        double seconds = 150;    // the target level's time
        double missingFood = 0;  // priced into the gold beside the time
        int64_t real = -1;       // after the post bonuses; -1: the time itself
    };
    // Returns a setup function and does not act at once, so a row can name it directly or call it
    // inside a longer setup as castleAt(10)(t).
    auto castleAt = [](int64_t level) {
        return [level](BuildingRulesTest& t) { t.stand(BC::Build_Castle, 1, level); };
    };
    // Fills both places of the queue with buildings other than the prison, so the verdict cannot
    // come from the prison's own timer.
    auto twoBuilds = [](BuildingRulesTest& t) {
        t.stand(BC::Build_Farm, 11, 3, BS::Normal_State, 100, "2026-12-31 10:00:00");
        t.stand(BC::Build_Quarry, 12, 2, BS::Normal_State, 200, "2026-12-31 11:00:00");
    };
    // The times are expected in the order in which the two buildings were set up, with a
    // demolition listed like a build.
    const std::vector<std::string> both{"2026-12-31 10:00:00", "2026-12-31 11:00:00"};
    // The rows combine several obstacles to fix which one is reported: a missing prerequisite
    // comes before short resources, and those before the full queue. The rows for a busy or locked
    // prison meet every other condition. Their 300 s are the time of the second level, since the
    // prison stands at level 1.
    const Case cases[] = {
        {"everything met, nothing running", castleAt(10), BC::Build_Prison, std::nullopt, OS::NotCond, {}},
        {"one build running: the second is the screens' call",
         [&](BuildingRulesTest& t) {
             castleAt(10)(t);
             t.stand(BC::Build_Farm, 11, 3, BS::Normal_State, 100, "2026-12-31 10:00:00");
         },
         BC::Build_Prison,
         std::nullopt,
         OS::NotCond,
         {"2026-12-31 10:00:00"}},
        {"two builds running",
         [&](BuildingRulesTest& t) {
             castleAt(10)(t);
             twoBuilds(t);
         },
         BC::Build_Prison, std::nullopt, OS::QueueFull, both},
        {"one build and one demolition",
         [&](BuildingRulesTest& t) {
             castleAt(10)(t);
             t.stand(BC::Build_Farm, 11, 3, BS::Normal_State, 100, "2026-12-31 10:00:00");
             t.stand(BC::Build_Quarry, 12, 2, BS::Demolishing, 200, "2026-12-31 11:00:00");
         },
         BC::Build_Prison, std::nullopt, OS::QueueFull, both},
        {"short of food hides the full queue",
         [&](BuildingRulesTest& t) {
             castleAt(10)(t);
             twoBuilds(t);
             t.setResource(357, 75);
         },
         BC::Build_Prison, std::nullopt, OS::ResourceLack, both, 150, 300},
        {"a missing castle level hides short food and the full queue",
         [&](BuildingRulesTest& t) {
             castleAt(9)(t);
             twoBuilds(t);
             t.setResource(357, 75);
         },
         BC::Build_Prison, std::nullopt, OS::PrepositionLack, both, 150, 300},
        {"a missing drawing",
         [&](BuildingRulesTest& t) {
             castleAt(10)(t);
             t.hold(102018, 0);
         },
         BC::Build_Prison,
         std::nullopt,
         OS::PrepositionLack,
         {}},
        {"the prison itself is being upgraded",
         [&](BuildingRulesTest& t) {
             castleAt(10)(t);
             t.stand(BC::Build_Prison, 3, 1, BS::Normal_State, 30, "2026-12-31 09:30:00");
         },
         BC::Build_Prison,
         3,
         BL::Verdict::Busy,
         {"2026-12-31 09:30:00"},
         300},
        {"the prison is still being built",
         [&](BuildingRulesTest& t) {
             castleAt(10)(t);
             t.stand(BC::Build_Prison, 3, 1, BS::UnderConstruction);
         },
         BC::Build_Prison,
         3,
         BL::Verdict::Busy,
         {},
         300},
        {"a locked prison",
         [&](BuildingRulesTest& t) {
             castleAt(10)(t);
             t.stand(BC::Build_Prison, 3, 1, BS::BuildingLock);
         },
         BC::Build_Prison,
         3,
         BL::Verdict::Locked,
         {},
         300},
        {"a prison that is not in the city", castleAt(10), BC::Build_Prison, 3, BL::Verdict::NoBuilding, {}},
        {"no current city",
         [](BuildingRulesTest& t) { t.noCity(); },
         BC::Build_Prison,
         std::nullopt,
         BL::Verdict::NoBuilding,
         {}},
        {"0.10 and 0.05 of the posts: 150 s take 131 s (130.43 rounded up)",
         [&](BuildingRulesTest& t) {
             castleAt(10)(t);
             t.appointWithConstructionBonus();
         },
         BC::Build_Prison,
         std::nullopt,
         OS::NotCond,
         {},
         150,
         0,
         131},
        {"the same bonus: 115 s take exactly 100 s",
         [&](BuildingRulesTest& t) {
             castleAt(10)(t);
             t.hold(102019, 1);
             t.appointWithConstructionBonus();
         },
         BC::Build_WarHalls,
         std::nullopt,
         OS::NotCond,
         {},
         115,
         0,
         100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from a fresh city, otherwise the timers and posts of the row before
        // would count as well.
        resetCity();
        setResource(357, 1e6);
        setResource(358, 1e6);
        setResource(359, 1e6);
        setResource(360, 1e6);
        // With a million of each resource and one drawing, a row fails just by what its setup
        // changes. The setup must run after these lines, since it lowers the food to 75 or takes
        // the drawing away.
        hold(102018, 1);
        c.setup(*this);
        const auto check = BL::IsCanUpgradeBuilding(c.type, c.instance);
        EXPECT_EQ(check.state, c.state);
        EXPECT_EQ(check.record.EndTime, c.endTimes);
        if (!varo::BuildingLogic::city::current()) continue;  // no stock to check against
        // The record is filled even when the verdict is a refusal, so the time, the costs and the
        // gold are checked for every row that has a city.
        EXPECT_EQ(check.record.OriginalTime, c.seconds);
        // The real time is 150 / 1.15 = 130.43, rounded up to 131, in the row with the posts. Rows
        // without a bonus keep -1 and expect the plain time.
        EXPECT_EQ(check.record.RealTime, c.real >= 0 ? c.real : static_cast<int64_t>(c.seconds));
        EXPECT_EQ(check.record.ResourceCond.size(), 4u) << "every consumed condition, met or not";
        // The gold has two parts: the price of the time after the bonus, and the price of what is
        // missing. With 75 of 375 food in stock, 300 are priced; where nothing is missing the
        // second part is worked out for an amount of 0.
        EXPECT_EQ(check.record.InstantCraft.at(342),
                  gl::GetMinGlod(check.record.RealTime) + gl::ExchangeCoin(gl::AmountMap{{357, c.missingFood}}).gold);
        if (c.missingFood > 0) {
            // The line holds the stock first and the need second.
            EXPECT_EQ(check.record.ResourceCond.at(357), (gl::StockLine{75, 375}));
        }
    }
}

TEST_F(BuildingRulesTest, PrerequisitesAreAllCheckedAndTechnologiesNeitherBlockNorShow) {
    stand(BC::Build_Castle, 1, 9);
    hold(102018, 0);
    // Four kinds of condition at once: a castle at 9 of 10, a drawing at 0 of 1, a technology, and
    // a building needed at level 0. The first failure must not end the listing. The technology is
    // left out of the pairs, and the last one stays in although it is met.
    const auto check = BL::checkBuildingCond({{20000, 10}, {102018, 1}, {50001, 3}, {20005, 0}});
    EXPECT_EQ(check.state, OS::PrepositionLack);
    EXPECT_EQ(check.pairs, (Pairs{{20000, {9, 10}}, {102018, {0, 1}}, {20005, {0, 0}}}));
    // A technology alone leaves nothing to fail, so the answer is that all is met.
    EXPECT_EQ(BL::checkBuildingCond({{50001, 3}}).state, OS::NotCond);

    const auto prison = BL::IsCanUpgradeBuilding(BC::Build_Prison);
    EXPECT_EQ(prison.record.Preposition, (Pairs{{20000, {9, 10}}, {102018, {0, 1}}}));
}

TEST_F(BuildingRulesTest, TheTopLevelAnswersMaxLevelWithoutReadingPastTheTable) {
    // The level comes from the table itself, so the test stays right when levels are added.
    stand(BC::Build_Castle, 1, varo::BuildLT::GetBuildingMaxLevel(BC::Build_Castle));
    const auto check = BL::IsCanUpgradeBuilding(BC::Build_Castle, 1);
    EXPECT_EQ(check.state, BL::Verdict::MaxLevel);
    // There is no next level to read costs or times from, so the record stays at its empty values.
    EXPECT_TRUE(check.record.ResourceCond.empty());
    EXPECT_EQ(check.record.RealTime, 0);
    // An id without a table has no next level either and gets the same answer, not an access to a
    // row that does not exist.
    EXPECT_EQ(BL::IsCanUpgradeBuilding(BC::Build_GoblinShop + 100).state, BL::Verdict::MaxLevel) << "no table";
}

// Of the two bonuses set up here, the demolition time uses just the 0.10; with both, 100 s would
// become 87.
TEST_F(BuildingRulesTest, TheDemolishTimeCountsTheVindicatorsBonusOnly) {
    appointWithConstructionBonus();       // 0.10 of the Vindicator, 0.05 of the Aediles
    EXPECT_EQ(BL::GetRealTime(100), 91);  // 100 / 1.10 = 90.9
    // 110 / 1.10 is exactly 100. The value guards the rounding up, which floating-point noise
    // could otherwise push to 101.
    EXPECT_EQ(BL::GetRealTime(110), 100);
    EXPECT_EQ(BL::GetRealTime(0), 0);
    noCity();
    EXPECT_EQ(BL::GetRealTime(100), 100);
}

TEST_F(BuildingRulesTest, TheRewardIsThePowerGainedAndTheLevelsReward) {
    stand(BC::Build_Castle, 1, 2);
    // The power under 345 is the difference between the levels 2 and 3, while the other two
    // amounts are what the new level gives. For a new building the level before is 0, so nothing
    // is subtracted.
    EXPECT_EQ(BL::IsCanUpgradeBuilding(BC::Build_Castle, 1).record.Reward,
              (BL::AmountMap{{345, 50}, {350, 10000}, {24000, 1}}));
    EXPECT_EQ(BL::GetBuildingUpgradeReward(BC::Build_Prison, 0).at(345), 20) << "a new building: the whole power";
}

TEST_F(BuildingRulesTest, TheOnlyOneRuleCountsABuildingUnderConstructionAndTheCreateListsKeepTheirSides) {
    stand(BC::Build_Castle, 1, 10);
    // Level 0 matters: a rule that looked at the level and not at the presence of the building
    // would allow a second prison while the first is being built.
    stand(BC::Build_Prison, 4, 0, BS::UnderConstruction);  // one at most: present at level 0
    stand(BC::Build_Barrack, 5, 1);                        // any number
    EXPECT_FALSE(BL::checkOnlyOne(BC::Build_Prison));
    EXPECT_TRUE(BL::checkOnlyOne(BC::Build_Barrack));
    EXPECT_TRUE(BL::checkOnlyOne(BC::Build_Embassy));

    // Reduces the entries to their ids for counting; the flags are checked separately further
    // down.
    auto ids = [](const std::vector<BL::CreateEntry>& list) {
        std::vector<int64_t> out;
        for (const auto& e : list) out.push_back(e.BuildID);
        return out;
    };
    const auto inner = BL::GetCreateBuildingList(true);
    const auto outer = BL::GetCreateBuildingList(false);
    const auto innerIds = ids(inner), outerIds = ids(outer);
    auto count = [](const std::vector<int64_t>& list, int64_t id) { return std::count(list.begin(), list.end(), id); };
    // The prison is missing because one already stands, and the farm because it belongs to the
    // outer list, where it is expected once.
    for (int64_t never : {BC::Build_Bunker, BC::Build_Battery_1, BC::Build_Battery_2, BC::Build_Prison,
                          BC::Build_Castle, BC::Build_Farm})
        EXPECT_EQ(count(innerIds, never), 0) << never;
    EXPECT_EQ(count(outerIds, BC::Build_Bunker), 0);
    EXPECT_EQ(count(outerIds, BC::Build_Farm), 1);
    EXPECT_EQ(count(innerIds, BC::Build_Barrack), 1);
    // Those that may be built now first, each group in the build list's order.
    auto firstNo = std::find_if(inner.begin(), inner.end(), [](const auto& e) { return !e.isCanCreate; });
    // Everything from the first refused entry on must be refused too, which proves the grouping.
    // The two lines after it make sure that both groups have members, since the check would also
    // pass with one of them empty.
    EXPECT_TRUE(std::all_of(firstNo, inner.end(), [](const auto& e) { return !e.isCanCreate; }));
    EXPECT_NE(firstNo, inner.begin());
    EXPECT_NE(firstNo, inner.end()) << "the hero cemetery needs castle 15";
    for (const auto& e : inner) EXPECT_EQ(e.isCanCreate, BL::IsCanCreateBuilding(e.BuildID)) << e.BuildID;

    noCity();
    // Without a city the list is empty, not a full list of entries marked as refused.
    EXPECT_TRUE(BL::GetCreateBuildingList(true).empty());
    EXPECT_FALSE(BL::IsCanCreateBuilding(BC::Build_Barrack));
}

TEST_F(BuildingRulesTest, ProductionAndStorageFollowTheProducingBuildingsAndTheAedilesBonus) {
    appointWithConstructionBonus(0.5);  // the Aediles' hero adds 0.5 to every production
    stand(BC::Build_Farm, 1, 1);        // 400 an hour, holds 5000
    stand(BC::Build_Farm, 2, 3);        // 1810 an hour, holds 30000
    stand(BC::Build_Farm, 3, 0, BS::UnderConstruction);
    setResource(357, 235000);

    // The capacity is a base of 200000 plus 5000 and 30000 from the two finished farms. The output
    // is (400 + 1810) * 1.5 = 3315; the farm under construction adds to neither.
    const auto food = BL::GetResourceInfo(357);
    EXPECT_EQ(food.TotalCapacity, 235000);
    EXPECT_EQ(food.TotalOutPut, std::floor((400 + 1810) * 1.5));
    EXPECT_EQ(food.TotalOwn, 235000);
    EXPECT_TRUE(BL::CheckResourceCapacity(357)) << "stock equal to the capacity is full";
    // The check does more than answer: it also shows the player one message when the store is
    // full.
    EXPECT_EQ(tipTexts().size(), 1u);

    const auto farm = BL::GetFarmInfo(BC::Build_Farm, 2);
    EXPECT_EQ(farm.OutPut, std::floor(1810 * 1.5));
    EXPECT_EQ(farm.TotalOutPut, food.TotalOutPut);
    // This is the capacity of the whole city for the farm's resource, not the 30000 that farm 2
    // adds.
    EXPECT_EQ(farm.Capacity, 235000);

    const auto wood = BL::GetResourceInfo(358);
    // No building for wood stands, so the base capacity remains and the output is 0 in spite of
    // the bonus.
    EXPECT_EQ(wood.TotalCapacity, 200000);
    EXPECT_EQ(wood.TotalOutPut, 0);
    // Neither id is a resource with a store, so the answer is that it is not full.
    EXPECT_FALSE(BL::CheckResourceCapacity(342));
    EXPECT_FALSE(BL::CheckResourceCapacity(102018));

    // A building whose level has no production time produces nothing.
    stand(BC::Build_GoblinShop, 8, 1);
    const auto shop = BL::GetFarmInfo(BC::Build_GoblinShop, 8);
    EXPECT_EQ(shop.OutPut, 0);
    EXPECT_EQ(shop.TotalOutPut, 0);
    EXPECT_EQ(BL::GetFarmInfo(BC::Build_Farm, 99).Capacity, 0) << "not in the city: all zero";

    stand(BC::Build_Gold, 6, 2);
    setBuildingGold(BC::Build_Gold, 6, 37);
    const auto gold = BL::GetGoldOreData(6);
    EXPECT_EQ(gold.curGold, 37);
    EXPECT_EQ(gold.goldhour, 15);
    EXPECT_EQ(gold.limit, 500);
    // Of the farms at the levels 1, 3 and 0, the answer is number 2, the one with the highest
    // level. A type that is not in the city gives an empty optional, not an id of 0.
    EXPECT_EQ(BL::GetBuildingPrivateID(BC::Build_Farm), 2);
    EXPECT_EQ(BL::GetBuildingPrivateID(BC::Build_Bunker), std::nullopt);
}

TEST_F(BuildingRulesTest, DemolitionNeedsAnIdleBuildingAndTheOuterAreaNeedsCastle33) {
    stand(BC::Build_Castle, 1, 32);
    stand(BC::Build_Farm, 1, 1);
    stand(BC::Build_Farm, 2, 1, BS::Demolishing, 10, "x");
    EXPECT_TRUE(BL::IsCanDemolishBuilding(BC::Build_Farm, 1));
    EXPECT_FALSE(BL::IsCanDemolishBuilding(BC::Build_Farm, 2));
    // No farm 3 exists in this city, and that is answered with a plain no.
    EXPECT_FALSE(BL::IsCanDemolishBuilding(BC::Build_Farm, 3));

    EXPECT_FALSE(BL::isReachUnlockTagConditionByBlockTag(2015));
    EXPECT_TRUE(BL::isReachUnlockTagConditionByBlockTag(1001)) << "a slot in no locked area";
    // Setting up the same instance again raises the castle from 32 to 33, which is the step that
    // opens the area.
    stand(BC::Build_Castle, 1, 33);
    EXPECT_TRUE(BL::isReachUnlockTagConditionByBlockTag(2015)) << "the castle suffices, resources short or not";
    // The full check by index also looks at the resources and reports the lack, while the check by
    // tag above asks for the castle alone. The met castle condition still appears among the pairs
    // as 33 of 33.
    const auto area = BL::isCanUnlockTagByIndex(1);
    EXPECT_EQ(area.state, OS::ResourceLack);
    EXPECT_EQ(area.Preposition, (Pairs{{20000, {33, 33}}}));
    EXPECT_EQ(area.ResourceCond.size(), 4u);
    // Building ids run from 20000 to 21999, both included; the next number is already outside.
    EXPECT_TRUE(BL::isBuildId(20000));
    EXPECT_TRUE(BL::isBuildId(21999));
    EXPECT_FALSE(BL::isBuildId(22000));

    // Each function has to give a harmless value without a city: no demolition, a queue that is
    // not full, the base capacity, and a gold limit of 0.
    noCity();
    EXPECT_FALSE(BL::IsCanDemolishBuilding(BC::Build_Farm, 1));
    EXPECT_EQ(BL::checkQueue().state, OS::NotCond);
    EXPECT_EQ(BL::GetResourceInfo(357).TotalCapacity, 200000);
    EXPECT_EQ(BL::GetGoldOreData(6).limit, 0);
}

}  // namespace
}  // namespace cityrules
