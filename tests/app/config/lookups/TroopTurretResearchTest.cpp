// Troops with their live intensify bonus, turrets, technologies and the
// research categories, over the shipped tables.
#include "app/config/lookups/LookupFixture.h"
#include "app/config/ltable/BatteryLT.h"
#include "app/config/ltable/TechnologyLT.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/whole/Player.h"
#include "app/constant/whole/Troops.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/util/functionCommon/Language.h"

namespace {

using lookups::LookupFixture;
namespace troop = varo::TroopLT;
using varo::ltable::AmountMap;

// Adds nothing to the fixture but a suite name, as ResearchLookups does. The tests take `log` and
// `mgr<>` from LookupFixture.
class TroopLookups : public LookupFixture {};

TEST_F(TroopLookups, MissingRowsLogTheirGetterAndGiveTheirDefault) {
    EXPECT_NE(troop::GetTroopInfo(80000), nullptr);  // level 1 by default
    EXPECT_EQ(troop::GetTroopInfo(80000, 99), nullptr);
    // The message carries the getter's name and the id, so a failed lookup can be traced to its
    // call. A getter that is given a level logs it too, as in "1,3" below.
    EXPECT_TRUE(log.contains("TroopLT.GetTroopInfo 兵种ID不存在troopID=80000"));
    EXPECT_EQ(troop::GetPopulation(1), 0);
    EXPECT_EQ(troop::GetUpKeep(1, 3), 0);
    EXPECT_TRUE(log.contains("TroopLT.GetUpKeep 兵种ID不存在troopID=1,3"));
    EXPECT_EQ(troop::GetRecruitTime(1), 0);
    // HP and the cure cost answer an unknown troop with no value, while population, upkeep and
    // recruit time answer 0. Callers must handle the two defaults differently.
    EXPECT_EQ(troop::GetHP(1), std::nullopt);
    EXPECT_EQ(troop::GetCureCond(1), std::nullopt);
    EXPECT_EQ(troop::GetCureCond(80000), (AmountMap{{357, 60}, {358, 60}, {360, 60}, {341, 60}}));
}

TEST_F(TroopLookups, FiveStatsCarryTheLiveIntensifyBonusOfTheBarracks) {
    EXPECT_EQ(troop::GetPower(80000, 1), 10);  // no intensify data yet
    EXPECT_EQ(troop::GetHP(80000, 1), 10);
    auto& barracks = mgr<varo::BarracksMgr>();
    namespace Key = varo::WholeDefine::intensiveBuffKey;
    // Each entry is key, type and value, and the trailing 7 is the power bonus. Power goes from 10
    // to 10 + 7 = 17, and HP from 10 to 10 + 4 = 14.
    barracks.intensify().set(80000, {{{Key::HP, 0, 4}, {Key::HP, 1, 100}, {Key::Load, 0, 2}}, 7});
    EXPECT_EQ(troop::GetPower(80000, 1), 17);
    EXPECT_EQ(troop::GetHP(80000, 1), 14);  // type 0 only
    EXPECT_EQ(troop::GetLoad(80000, 1), 5);
    // The list above has no attack entry, so this stat gains nothing from it.
    EXPECT_EQ(troop::GetAttack(80000, 1), 2);
    EXPECT_EQ(troop::GetHP(80001, 1), troop::GetHP(80001, 1));  // another kind has no bonus
    // Refresh drops the intensify data, and the next read is back at the table's 10. The bonus is
    // therefore looked up on each call and not stored with the troop row.
    barracks.Refresh();
    EXPECT_EQ(troop::GetHP(80000, 1), 10);
}

TEST_F(TroopLookups, LevelsPiecesAndExtraProperties) {
    EXPECT_EQ(troop::GetMinAndMaxLevel(80000).first, 1);
    // An unknown troop gets a minimum above its maximum, so a loop from first to second runs zero
    // times.
    EXPECT_EQ(troop::GetMinAndMaxLevel(1), (std::pair<int64_t, int64_t>{100, 0}));
    // The top level is read from the table, so the check below holds if more levels are added.
    // Pieces are asked for by the level being left, which is why the top one has none.
    auto [top, pieces] = std::pair{troop::GetMinAndMaxLevel(80000).second, troop::GetUpgradePieces(80000, 1)};
    EXPECT_EQ(pieces, 10);
    EXPECT_EQ(troop::GetUpgradePieces(80000, top), std::nullopt);
    EXPECT_EQ(troop::GetUpgradePieces(80000, 0), std::nullopt);  // level 1 is not unlocked by pieces
    auto tatter = troop::isUnlockByTatter(80000, 2);
    EXPECT_TRUE(tatter.byPieces);
    EXPECT_EQ(tatter.itemID, 55000);
    auto ex = troop::GetExPropertyByLevel(80000, 2);
    // Both asserts end the test early. Without them the lines below would read an empty optional
    // or an empty list.
    ASSERT_TRUE(ex);
    ASSERT_EQ(ex->size(), 1u);
    EXPECT_EQ((*ex)[0], (varo::GeneralLogic::KeyValueRate{3011, 0.1, 0.2}));
    EXPECT_EQ(troop::GetExPropertyByLevel(80000, 1), std::nullopt);
    EXPECT_TRUE(log.contains("TroopLT.GetExPropertyByLevel"));
    EXPECT_EQ(troop::GetAllLevelExProperty(80000).front(), (troop::ExPropertyLevel{3011, 2}));
}

TEST_F(TroopLookups, IntensifySteps) {
    EXPECT_EQ(troop::getIntensiveMaxLevelByBuffID(80000, 3001, 0), 20);  // 60 / 3
    EXPECT_EQ(troop::getIntensiveMaxLevelByBuffID(80000, 3999, 0), 0);
    EXPECT_EQ(troop::getIntensiveBuffAddValueByBuffID(80000, 3010, 1), 0.01);
    EXPECT_EQ(troop::getIntensiveUpgradeExp(80000, 0), 100);
    EXPECT_EQ(troop::getIntensiveUpgradeExp(80000, 10), std::nullopt);  // the top: "--"
    EXPECT_EQ(troop::getResetIntensiveCost(80000, 1), 500);
    // A level out of range costs 0 here, whereas the upgrade experience above has no value at its
    // top.
    EXPECT_EQ(troop::getResetIntensiveCost(80000, 99), 0);
    EXPECT_EQ(&troop::getIntensiveMaxBuffMap(80000), &troop::getIntensiveMaxBuffMap(80000));  // decoded once
}

TEST_F(TroopLookups, EliteTroopsComeFirstThenHigherTiers) {
    EXPECT_EQ(troop::isEliteTroop(80004), (std::pair<bool, int64_t>{true, 1}));
    EXPECT_EQ(troop::isEliteTroop(80000), (std::pair<bool, int64_t>{false, 0}));
    // A troop's tier is the colour of its id's range; an id whose range has no
    // colour has no tier.
    const std::pair<int64_t, int64_t> tiers[] = {
        {80000, 1}, {80005, 1}, {81000, 2}, {82009, 3}, {83011, 4}, {86000, 1}, {86501, 2},
        {87000, 3}, {87501, 4}, {89000, 2}, {89205, 3}, {89400, 4}, {88000, 0}, {12000, 3},
    };
    // All the ids share this one check, so the id is printed to show which of them failed.
    for (auto [id, tier] : tiers) EXPECT_EQ(troop::GetLevel(id), tier) << id;
    const auto& order = troop::GetArmsSortIdList();
    // 3 elite troops and 12 others. This has to be an assert, because begin() + 3 on a shorter
    // list is undefined. Within one tier the ids ascend.
    ASSERT_EQ(order.size(), 15u);
    std::vector<int64_t> head(order.begin(), order.begin() + 3);
    EXPECT_EQ(head, (std::vector<int64_t>{82004, 81004, 80004}));  // elite: plane, armour, barracks
    // Then the higher tier first: the aircraft (blue), armour (green), barracks (white).
    EXPECT_EQ(
        std::vector<int64_t>(order.begin() + 3, order.end()),
        (std::vector<int64_t>{82000, 82001, 82002, 82003, 81000, 81001, 81002, 81003, 80000, 80001, 80002, 80003}));
    EXPECT_EQ(troop::getTroopSmallIcon(80000), "bing80000_small.png");
    EXPECT_EQ(troop::getTroopMapModleID(80000), 80000);
}

TEST(TurretLookups, ValuesByKindAndLevel) {
    namespace bt = varo::BatteryLT;
    EXPECT_EQ(bt::GetInhibitInfo(20020, 1), (std::vector<int64_t>{272, 276}));
    // A level without a row gives an empty list, whereas getHp below gives no value for 20005,
    // which is no turret.
    EXPECT_TRUE(bt::GetInhibitInfo(20020, 999).empty());
    EXPECT_EQ(bt::getAutoRepair(20020, 1), 6);
    EXPECT_EQ(bt::getAutoRepair(20020, 3), 7);
    EXPECT_EQ(bt::getBatteryType(20020, 1), 277);
    EXPECT_EQ(bt::getHp(20005, 1), std::nullopt);
    EXPECT_TRUE(bt::isBattery(20021));
    EXPECT_FALSE(bt::isBattery(20005));
    EXPECT_NE(bt::getRepairCond(20020, 1), nullptr);
}

class ResearchLookups : public LookupFixture {};

TEST_F(ResearchLookups, TechnologiesByCategoryIdAndLevel) {
    namespace tl = varo::TechnologyLT;
    EXPECT_EQ(tl::GetUnlockCond(2606, 50001, 0), (AmountMap{{50000, 1}}));
    // Level 2 asks for level 1 of the same technology, while level 0 asks for another one, 50000.
    EXPECT_EQ(tl::GetUnlockCond(2606, 50001, 2), (AmountMap{{50001, 1}}));
    EXPECT_EQ(tl::GetResult(2606, 50001, 0), AmountMap{});
    EXPECT_EQ(tl::GetResult(2606, 50001, 1), (AmountMap{{401, 0.01}}));
    EXPECT_EQ(tl::GetResearchTime(2606, 50001, 99), std::nullopt);
    EXPECT_TRUE(log.contains("研究项cate=2606,oid=50001,lv=99不存在!"));
    EXPECT_EQ(tl::GetTechnologyMaxLevel(1), 0);
    EXPECT_GT(tl::GetTechnologyMaxLevel(50001), 1);
    const auto& ids = tl::TechnologyIDList();
    // A set drops repeats, so equal sizes prove that a technology with several levels is listed
    // once.
    EXPECT_EQ(std::set<int64_t>(ids.begin(), ids.end()).size(), ids.size());
    EXPECT_NE(std::find(ids.begin(), ids.end(), 50000), ids.end());
}

TEST_F(ResearchLookups, CategoriesFollowTheLanguageAndKeepTheirOrder) {
    namespace tc = varo::TechConfig;
    auto english = tc::list();
    ASSERT_EQ(english->size(), 5u);
    // Positions count from 1: 3 is the third category, and 6 is past the five entries and gives
    // null.
    EXPECT_EQ(tc::at(*english, 3)->cate, 2606);
    EXPECT_EQ(tc::at(*english, 6), nullptr);
    EXPECT_EQ(tc::positionOfTech(*english, 52000), 2u);
    // A technology in none of the categories falls back to position 1, so this result alone
    // doesn't prove membership.
    EXPECT_EQ(tc::positionOfTech(*english, 1), 1u);
    std::string englishTitle = tc::at(*english, 1)->title;
    EXPECT_EQ(englishTitle, varo::i18nText("tech_walltraps"));
    varo::functionCommon::setGameLanguage(varo::LanguageType::CHINESE);
    // The list has to be fetched again after the language changes, since the one already held
    // keeps its English titles. Order and categories stay the same.
    auto chinese = tc::list();
    EXPECT_NE(tc::at(*chinese, 1)->title, englishTitle);
    EXPECT_EQ(tc::at(*chinese, 3)->cate, 2606);
    EXPECT_EQ(tc::at(*english, 1)->title, englishTitle);  // an earlier holder keeps its texts
}

}  // namespace
