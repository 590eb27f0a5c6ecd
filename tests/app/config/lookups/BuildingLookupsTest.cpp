// The building, cabinet, tech-card slot and locked-area lookups over the
// shipped tables.
#include "app/config/ltable/BuildLT.h"

#include <algorithm>
#include <string>

#include "app/config/lookups/LookupFixture.h"
#include "app/models/player/PlayerMgr.h"

namespace {

using lookups::LookupFixture;
namespace b = varo::BuildLT;
using varo::ltable::AmountMap;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own, which TEST_F
// takes from the class.
class BuildingLookups : public LookupFixture {};

TEST_F(BuildingLookups, LevelRowsByTypeAndLevel) {
    EXPECT_NE(b::GetBaseInfo(20000, 1), nullptr);
    // A known building without that level gives null quietly. Only an unknown building is logged,
    // as 99999 below shows.
    EXPECT_EQ(b::GetBaseInfo(20000, 0), nullptr);  // the turret screen reads this as "top reached"
    EXPECT_FALSE(log.contains("找不到建筑20000"));
    // The hospital and the altar are never offered by the build picker, yet a
    // city holds them: their levels are indexed and the picker's list stays.
    for (int64_t unlisted : {20003, 20013}) {
        EXPECT_NE(b::GetBaseInfo(unlisted, 1), nullptr) << unlisted;
        EXPECT_EQ(b::GetBuildingMaxLevel(unlisted), 21) << unlisted;
        EXPECT_FALSE(log.contains("找不到建筑" + std::to_string(unlisted))) << unlisted;
        auto listed = b::GetBuildIDList();
        EXPECT_EQ(std::find(listed.begin(), listed.end(), unlisted), listed.end()) << unlisted;
    }
    EXPECT_EQ(b::GetMarchSize(20003, 21), 40000);
    EXPECT_EQ(b::GetNeedTime(20013, 1), 120);
    EXPECT_EQ(b::GetBaseInfo(99999, 1), nullptr);
    EXPECT_TRUE(log.contains("找不到建筑99999,请检查数据！"));
    EXPECT_EQ(b::GetBuildingMaxLevel(99999), 0);
    EXPECT_GT(b::GetBuildingMaxLevel(20000), 1);
    // The size and both ends are pinned, so adding the unlisted buildings to this list, or
    // changing which comes first or last, fails here.
    EXPECT_EQ(b::GetBuildIDList().size(), 26u);
    EXPECT_EQ(b::GetBuildIDList().front(), 20000);
    EXPECT_EQ(b::GetBuildIDList().back(), 20021);
}

TEST_F(BuildingLookups, GettersOfTheLevelRow) {
    EXPECT_EQ(b::GetOnlyOne(20020), std::nullopt);
    EXPECT_EQ(b::GetOnlyOne(20021), std::nullopt);
    EXPECT_EQ(b::GetOnlyOne(21005), 2);
    EXPECT_EQ(b::GetModelID(20000, 1), "20000_4");
    EXPECT_EQ(b::GetModelID(20000, 999), std::nullopt);
    EXPECT_TRUE(b::GetModelID(30000, 1));  // a city on the world map
    // One map holds every condition, and its keys mix kinds of ID: 20000 is a building, listed
    // beside other numbers.
    EXPECT_EQ(b::GetBuildCond(20005, 1),
              (AmountMap{{102018, 1}, {20000, 10}, {357, 375}, {358, 600}, {359, 600}, {360, 225}}));
    EXPECT_EQ(b::GetNeedTime(20005, 1), 150);
    EXPECT_EQ(b::GetBenefits(20005, 1), std::nullopt);  // written as nothing
    // A level that has no value gives nullopt just like a cell written as null, so callers cannot
    // tell the two apart from the result.
    EXPECT_EQ(b::GetPower(20005, 99), std::nullopt);
}

TEST_F(BuildingLookups, KindRestrictedGettersRefuseOtherKinds) {
    struct Case {
        // The getters return different types, so each call is wrapped to answer one question: was
        // there no value?
        std::function<bool()> refused;
        const char* error;
    } cases[] = {
        {[] { return !b::GetInheritExp(20005, 1); }, "建筑20005不是英雄经验祭坛，没有该参数字段"},
        {[] { return !b::GetExecuteBuff(20013, 1); }, "建筑20013不是监狱，没有该参数字段"},
        {[] { return !b::GetResourceAmount(20000, 1); }, "建筑20000不是仓库，没有该参数字段"},
        {[] { return !b::GetTax(20000, 1); }, "建筑20000不是集市，没有该参数字段"},
        {[] { return !b::GetBunkerProtectTroopCost(20000, 1); }, "建筑20000不是地堡，没有该参数字段"},
    };
    for (const auto& c : cases) {
        // The call has to run before the log is searched, because the refusal writes the message.
        // The log is not cleared between cases, but each message differs, so a match belongs to
        // its own case.
        EXPECT_TRUE(c.refused()) << c.error;
        EXPECT_TRUE(log.contains(c.error)) << c.error;
    }
    EXPECT_EQ(b::GetExecuteBuff(20005, 1), (AmountMap{{432, 0.01}, {421, 0.01}}));
    // Level 0 is accepted for the right kind of building and gives 0.0; level 1 gives 0.52.
    EXPECT_EQ(b::GetInheritExp(20012, 0), 0.0);
    EXPECT_EQ(b::GetInheritExp(20012, 1), 0.52);
    EXPECT_TRUE(b::GetCapturedCount(20005, 1));
    EXPECT_TRUE(b::GetBunkerProtectTroopPopCount(21007, 1));
    EXPECT_EQ(b::GetBunkerProtectTimeCofig().size(), 3u);
}

TEST_F(BuildingLookups, CabinetsSlotsAndLockedAreas) {
    EXPECT_EQ(b::getUnlock(321000), std::nullopt);
    auto unlock = b::getUnlock(321001);
    ASSERT_TRUE(unlock);
    EXPECT_EQ(unlock->key, 103);
    EXPECT_EQ(unlock->value, 5);
    EXPECT_EQ(b::getAddBuffBenefit(321007, 435), 0.05);
    // A buff that the cabinet does not have adds 0, so the result can go straight into a sum.
    EXPECT_EQ(b::getAddBuffBenefit(321004, 999), 0);
    EXPECT_TRUE(b::getBenefit(321000));
    EXPECT_EQ(b::getTechSoltLenth(), 12u);
    EXPECT_EQ(b::getTechSoltColor(1), 210);
    EXPECT_EQ(b::getTechSoltType(99), 0);
    EXPECT_EQ(b::getUnlockTagIndex(2017), 1);
    EXPECT_EQ(b::getUnlockTagIndex(1), std::nullopt);
    // getUnlockTagIndex gives nullopt for an ID outside the locked areas, and that result can be
    // passed on here as it is: the conditions are then empty. For 2017 the same chain runs through
    // index 1 to the value 33 under key 20000.
    EXPECT_TRUE(b::GetUnlockTagCond(std::nullopt).empty());
    EXPECT_EQ(b::GetUnlockTagCond(1).at(20000), 33);
}

TEST_F(BuildingLookups, TechCardBonusesFollowTheKingdomThePlayerIsIn) {
    auto& player = mgr<varo::PlayerMgr>();
    // SetKingdom comes first so that the player counts as at home in 7. Assigning kingdom_
    // directly afterwards changes only where the player is, which makes it an invasion.
    player.SetKingdom(7);
    EXPECT_EQ(b::getTechBenifit(140000, 1).front().key, 402);
    EXPECT_EQ(b::getTechBuffBenifit(140000, 1, 402), 0.015);
    EXPECT_EQ(b::getTechBuffBenifit(140000, 1, 999), 0);
    EXPECT_TRUE(b::getTechBenifit(140000, 99).empty());
    EXPECT_EQ(b::getTaitanCrossBenifitAdd(140000, 1, 402, 0.015), std::nullopt);  // at home
    player.kingdom_ = 8;                                                          // invading
    // Without this state the checks below would repeat the case at home and prove nothing about
    // invading.
    ASSERT_TRUE(player.isinvadeKingdom());
    EXPECT_TRUE(b::getTechBenifit(140000, 99).empty());
    EXPECT_EQ(b::getTechBuffBenifit(140000, 1, 402), 0.015);              // no cross bonus: the normal one
    // The bonus passed in, 0.015, equals the one in force, so the difference is zero. While
    // invading that is the text "0%", whereas at home there is no text at all.
    EXPECT_EQ(b::getTaitanCrossBenifitAdd(140000, 1, 402, 0.015), "0%");  // nothing extra
}

}  // namespace
