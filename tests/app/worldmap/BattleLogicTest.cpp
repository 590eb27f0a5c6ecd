// The march rules over the real tables and managers: the population limit
// and load with their bonuses, march times and their floor, the scouting
// cost, the order of the checks before a march, the idle commanders, and the
// largest army with its hero.
#include <gtest/gtest.h>

#include <map>

#include "app/Mgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/StateDefine.h"
#include "app/constant/whole/Heroes.h"
#include "app/constant/whole/WorldMap.h"
#include "app/logic/BattleLogic.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/models/hero/HeroItem.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/worldmap/BlockData.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/worldmap/MapFixture.h"

namespace maptest {
namespace {

using plat::Record;
using varo::mgr;
namespace BL = varo::BattleLogic;
namespace pa = varo::PropertyAdditionID;
namespace bq = varo::BattleQueue_Cate;
namespace mc = varo::MapBlockCate;

// Feeds the research bonuses from a map that the test writes, so a rule can be tried with a chosen
// bonus while tables and managers stay real.
class BattleLogicTest : public MapFixture {
protected:
    BattleLogicTest() {
        // The source reads the map at the time of each call, so a test changes a bonus by writing
        // to it and never binds again. The hero list is ignored: research does not depend on who
        // marches.
        mgr<varo::BuffMgr>().bindBonusSource(varo::BonusSource::Research,
                                             [this](int64_t id, const varo::HeroIdList&) { return bonus[id]; });
    }
    // Keyed by PropertyAdditionID. An id that was not set reads as 0, because operator[] inserts a
    // zero for it.
    std::map<int64_t, double> bonus;
};

TEST_F(BattleLogicTest, TheLimitAndTheLoadTakeTheirBonusesAndTheTargetChangesNothing) {
    // A missing table row would give 0, and 0 times any bonus still equals 0. The assertion after
    // it keeps the test from passing on such an empty comparison.
    const double size = varo::BuildLT::GetMarchSize(varo::Build_Cate::Build_Castle, 10).value_or(0);
    ASSERT_GT(size, 0);
    EXPECT_DOUBLE_EQ(BL::GetCurCityBattlePeopleLimit(), size);
    // A bonus is a fraction added to one: 0.25 makes the limit 1.25 times the table's size.
    bonus[pa::MarchAmountAdd] = 0.25;
    EXPECT_DOUBLE_EQ(BL::GetCurCityBattlePeopleLimit(), size * 1.25);
    const double each = varo::TroopLT::GetLoad(80000, 1).value_or(0);
    ASSERT_GT(each, 0);
    bonus[pa::TroopLoad] = 0.5;
    // Ten units at half as much again: each * 10 * 1.5. The limit bonus set above is still in
    // place and does not touch the load.
    EXPECT_DOUBLE_EQ(BL::GetArmyLoadLimit(std::nullopt, {{80000, 10}}), each * 10 * 1.5);
    EXPECT_DOUBLE_EQ(BL::GetArmyLoadLimit(std::nullopt, {{80000, 10}}, varo::MapPoint{kKingdom, 300, 300}),
                     each * 10 * 1.5);
}

TEST_F(BattleLogicTest, AMarchTakesItsDistanceTimesTheBaseTimeWithItsBonusAndAtLeastOneSecond) {
    // Seconds for one tile without a bonus; the cases below are written as multiples of it.
    const double base = varo::WholeDefine::Base_Move_Time * 0.6;
    // The march starts at 100,100. The target 97,104 is 3 + 4 = 7 tiles away, where a straight
    // line would give 5. A bonus divides: two tiles at march speed 1.0 take 2 * base / 2 = base,
    // and a trade at 3.0 takes 2 * base / 4. The last case comes to base / 10001 and is raised to
    // 1.
    struct Case {
        const char* what;
        varo::MapPoint target;
        int64_t cate;
        double march, trade;  // the two bonuses
        double seconds;
    } cases[] = {
        {"the own block", {kKingdom, 100, 100}, bq::BattleQueue_Battle, 0, 0, 1},
        {"one tile", {kKingdom, 101, 100}, bq::BattleQueue_Battle, 0, 0, base},
        {"grid distance, kingdom ignored", {9, 97, 104}, bq::BattleQueue_Battle, 0, 0, 7 * base},
        {"march speed", {kKingdom, 102, 100}, bq::BattleQueue_Help, 1.0, 3.0, base},
        {"a trade takes the trade bonus", {kKingdom, 102, 100}, bq::BattleQueue_Business, 1.0, 3.0, base / 2},
        {"a huge bonus still takes a second", {kKingdom, 101, 100}, bq::BattleQueue_Battle, 10000, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both bonuses are written in every round, so none is left over from the case before. The
        // reinforcement case also carries a trade bonus of 3.0, which must not shorten it.
        bonus[pa::MarchSpeed] = c.march;
        bonus[pa::TradeMarchSpeed] = c.trade;
        EXPECT_DOUBLE_EQ(BL::GetMoveTime(std::nullopt, c.target, c.cate), c.seconds);
    }
}

TEST_F(BattleLogicTest, ScoutingCostsSilverByDistanceLessTheDiscountOfResearchAndEveryOwnHero) {
    // Two owned heroes, each lending its own share of the discount; a march
    // commander is not asked for, so both count.
    const varo::HeroIdList owned = {{10000, 1}, {10001, 1}};
    // Lives only as long as this test, while the source bound below reads it by reference; that is
    // why the source is unbound at the end.
    std::map<int64_t, double> perHero;  // by hero object id
    auto& buffs = mgr<varo::BuffMgr>();
    buffs.bindAllHeroes([owned] { return owned; });
    // Adds up the shares of exactly the heroes it is handed. If the rule asked with no hero or
    // with one, the case with both heroes would come out dearer than expected.
    buffs.bindBonusSource(varo::BonusSource::Heroes, [&perHero](int64_t id, const varo::HeroIdList& heroes) {
        double sum = 0;
        // Any other bonus id gets 0 from the heroes, so they can change nothing here but the
        // discount.
        if (id == pa::InvestigateFree)
            for (const auto& h : heroes) sum += perHero[h.ObjectID];
        return sum;
    });
    // The target 103,98 lies 3 + 2 = 5 tiles from the city at 100,100, and the price is per tile.
    const double full = 5.0 * static_cast<double>(varo::WholeDefine::InvestigeteSilver);
    // The discounts are summed before they are taken off: 1 - (0.2 + 0.1 + 0.25) = 0.45.
    // Multiplied one by one they would leave 0.8 * 0.9 * 0.75 = 0.54.
    struct Case {
        const char* what;
        double research, heroA, heroB;
        double factor;
    } cases[] = {
        {"no source", 0, 0, 0, 1.0},
        {"research alone", 0.2, 0, 0, 0.8},
        {"one hero alone", 0, 0.1, 0, 0.9},
        {"research and both heroes", 0.2, 0.1, 0.25, 0.45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bonus[pa::InvestigateFree] = c.research;
        perHero[10000] = c.heroA;
        perHero[10001] = c.heroB;
        EXPECT_DOUBLE_EQ(BL::GetInvestigateSilver({kKingdom, 103, 98}), full * c.factor);
    }
    // The managers are reached through mgr and not owned by this test, so both bindings are
    // cleared before perHero goes out of scope.
    buffs.bindAllHeroes(nullptr);
    buffs.bindBonusSource(varo::BonusSource::Heroes, nullptr);
}

// The first check that fails gives the text, so cases that break several rules at once show the
// order. Whether the player's own shield matters depends on the target and the kind of march.
TEST_F(BattleLogicTest, TheChecksRunInOrderAndAShieldOfExactlyHalfLetsThrough) {
    connect();
    mgr<varo::AllianceBaseMgr>().SetAllianceID(77);
    // Player 6001 shares alliance 77 with the player and 6002 does not, which decides between the
    // ally text and the shield text for their cities.
    cachePlayer(6001, 77);
    cachePlayer(6002, 88, 1);  // shielded
    const Record city1 = {{"ObjectID", 1}, {"PrivateID", 0}};
    pushBlocks({block(mc::Block_City, 10, 10, {{"playerID", 6001}, {"cityID", city1}}),
                block(mc::Block_City, 11, 11, {{"playerID", 6002}, {"cityID", city1}}),
                block(mc::Block_Monster, 12, 12), block(mc::Block_Resources, 13, 13),
                block(mc::Block_Resources, 14, 14, {{"playerID", 6001}})});
    auto owner = mgr<varo::WorldMapMgr>().GetPointData({0, 11, 11})->GetBlongPlayer();
    EXPECT_EQ(owner.first, 6002);
    ASSERT_TRUE(owner.second);
    EXPECT_EQ(owner.second->aid, 88);
    EXPECT_EQ(mgr<varo::WorldMapMgr>().GetPointData({0, 11, 11})->GetCityData().second->warFree, 1);
    EXPECT_FALSE(mgr<varo::WorldMapMgr>().GetPointData({0, 12, 12})->GetBlongPlayer().second) << "no owner";
    const std::string ok;
    const auto text = [](const char* key) { return varo::i18nText(key); };
    // The rally on 10,10 breaks three rules, as the target is an ally, the own shield is at 0.9
    // and there are no war halls; the ally text wins. The tiles 50,50 and 60,60 were never pushed,
    // so they stand for places the cache does not know. Under the same shield of 0.9 a
    // reinforcement passes to the known 10,10 and is refused at 60,60.
    struct Case {
        const char* what;
        varo::MapPoint target;
        int64_t cate;
        double shield;
        bool warHalls;
        // Empty for a march that is let through; the loop takes both the expected verdict and the
        // expected text from it.
        std::string refusal;
    } cases[] = {
        {"an ally's city", {0, 10, 10}, bq::BattleQueue_Battle, 0, true, text("tip_atk_same_alliance")},
        {"a rally on an ally before the shield",
         {0, 10, 10},
         bq::BattleQueue_AllianceBattle,
         0.9,
         false,
         text("tip_atk_same_alliance")},
        {"a shielded city", {0, 11, 11}, bq::BattleQueue_Battle, 0, true, text("tip_other_protection")},
        {"a shielded city reinforced", {0, 11, 11}, bq::BattleQueue_Help, 0, true, ok},
        {"the own shield at exactly one half", {0, 50, 50}, bq::BattleQueue_Battle, 0.5, true, ok},
        {"the own shield above one half", {0, 50, 50}, bq::BattleQueue_Battle, 0.51, true, text("tip_my_protection")},
        {"shielded, on a monster", {0, 12, 12}, bq::BattleQueue_Battle, 0.9, true, ok},
        {"shielded, on a free resource tile", {0, 13, 13}, bq::BattleQueue_Battle, 0.9, true, ok},
        {"shielded, on an owned resource tile",
         {0, 14, 14},
         bq::BattleQueue_Battle,
         0.9,
         true,
         text("tip_atk_same_alliance")},
        {"shielded, a reinforcement to a known block", {0, 10, 10}, bq::BattleQueue_Help, 0.9, true, ok},
        {"shielded, a reinforcement to an unknown tile",
         {0, 60, 60},
         bq::BattleQueue_Help,
         0.9,
         true,
         text("tip_my_protection")},
        {"shielded, joining a rally", {0, 60, 60}, bq::BattleQueue_AllianceHelp, 0.9, true, text("tip_my_protection")},
        {"a rally without war halls", {0, 60, 60}, bq::BattleQueue_AllianceBattle, 0, false, text("tip_null_warhalls")},
        {"a rally with war halls", {0, 60, 60}, bq::BattleQueue_AllianceBattle, 0, true, ok},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // This is the player's own shield, and it blocks only above one half: 0.5 passes and 0.51
        // is refused. The target's shield comes from its cached player instead.
        bonus[pa::WarFreeBuff] = c.shield;
        // A new city in every round, so war halls built for one case are gone in the next.
        varo::CityItem city(kCity);
        city.mapBlock_.posInfo = {kKingdom, 100, 100};
        city.setBuilding(varo::Build_Cate::Build_Castle, 1, 10);
        if (c.warHalls) city.setBuilding(varo::Build_Cate::Build_WarHalls, 1, 1);
        mgr<varo::CityMgr>().SetCurrentCityItem(city);
        const BL::Verdict v = BL::CheckCanBattle(c.target, c.cate);
        EXPECT_EQ(v.ok, c.refusal.empty());
        EXPECT_EQ(v.text, c.refusal);
    }
}

TEST_F(BattleLogicTest, TheLargestArmyTakesTheHighestTroopIdsFirstUpToTheCount) {
    connect();
    // Has to come before any idle troops are set, since it checks the answer for a player who has
    // none.
    EXPECT_FALSE(BL::GetMaxArmyList(std::nullopt, std::nullopt, std::nullopt, true)) << "no idle troops, no army";
    setIdleTroops({{80000, 30}, {80001, 40}, {80002, 60}});
    using Army = varo::CityCmd::AmountList;
    // Kinds are taken from the highest id down, and the list ends with the first kind not taken
    // whole. With 80, kind 80002 gives 60 and 80001 gives 20 of its 40, which ends it. With 100,
    // 80001 gives all 40, so 80000 still gets a row, of 0. With 0, the first row is already short.
    struct Case {
        int64_t cap;
        Army army;
    } cases[] = {
        {80, {{80002, 60}, {80001, 20}}},
        {100, {{80002, 60}, {80001, 40}, {80000, 0}}},
        {500, {{80002, 60}, {80001, 40}, {80000, 30}}},
        {0, {{80002, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cap);
        EXPECT_EQ(BL::GetMaxArmy(c.cap, true), c.army);
    }
    EXPECT_TRUE(BL::GetMaxArmy(80).empty()) << "kinds not unlocked are left out unless asked for";
    EXPECT_DOUBLE_EQ(BL::GetTroopLoad(80), 0) << "so the main screen's carry counts only unlocked kinds";
    // A count of 0 is a given count and not the same as none; only std::nullopt leaves the size to
    // the rule.
    auto withCount = BL::GetMaxArmyList(std::nullopt, std::nullopt, 0, true);
    ASSERT_TRUE(withCount) << "a count of 0 still forms an army (of 0 units)";
    EXPECT_EQ(withCount->count, 0);
}

// A hero of the player at a level and state.
struct HeroRow {
    int64_t id;
    int64_t lv;
    int64_t state;
};

// Changes the heroes held by the manager in place. A hero not named in the rows keeps the level
// and state of the case before, so a case has to list each hero its result depends on.
void setHeroes(const std::vector<HeroRow>& rows) {
    for (const auto& r : rows) {
        varo::HeroItem* hero = mgr<varo::HeroMgr>().GetHeroItemByID(r.id);
        ASSERT_NE(hero, nullptr) << r.id;
        hero->lv_ = r.lv;
        hero->state_ = r.state;
    }
}

// The current city with the given posts filled.
void enterCityWithPosts(const std::map<int64_t, std::vector<int64_t>>& posts) {
    // The whole city is replaced, so no post survives from an earlier case. The heroes must
    // already be known to HeroMgr, because the posts store the id pairs read from there, in the
    // order given.
    varo::CityItem city(kCity);
    city.mapBlock_.posInfo = {kKingdom, 100, 100};
    city.setBuilding(varo::Build_Cate::Build_Castle, 1, 10);
    for (const auto& [post, heroes] : posts)
        for (int64_t id : heroes) city.positionList_[post].push_back(mgr<varo::HeroMgr>().GetHeroItemByID(id)->id());
    mgr<varo::CityMgr>().SetCurrentCityItem(city);
}

// Keeps the order of the list, since the tests compare the order as well as the members.
std::vector<int64_t> idsOf(const std::vector<const varo::HeroItem*>& heroes) {
    std::vector<int64_t> ids;
    for (const auto* h : heroes) ids.push_back(h->ObjectID_);
    return ids;
}

// Two rules meet here: the idle list follows the order of the post, while the leader is chosen
// from that list by level.
TEST_F(BattleLogicTest, TheIdleCommandersKeepTheirPostOrderAndTheHighestLevelLeadsTheLargestArmy) {
    namespace Post = varo::WholeDefine::City_Position;
    constexpr int64_t idle = varo::StateDefine::HeroState::Idle;
    // Stands for any state other than idle; the cases need no particular one.
    constexpr int64_t busy = idle + 1;
    // In the second case the post lists level 3 before level 12, so the idle list starts with
    // 10001 while 10000 leads. With equal levels the earlier one stays in front, so a later hero
    // has to be strictly higher to replace it.
    struct Case {
        const char* what;
        std::vector<HeroRow> heroes;
        std::map<int64_t, std::vector<int64_t>> posts;
        std::vector<int64_t> idleList;
        std::optional<int64_t> best;  // the hero of the largest army
    } cases[] = {
        {"no commander", {{10000, 12, idle}}, {{Post::Aediles, {10000}}}, {}, std::nullopt},
        {"post order, not level order",
         {{10000, 12, idle}, {10001, 3, idle}},
         {{Post::Commander, {10001, 10000}}},
         {10001, 10000},
         10000},
        {"a busy commander is left out",
         {{10000, 12, busy}, {10001, 3, idle}},
         {{Post::Commander, {10000, 10001}}},
         {10001},
         10001},
        {"only busy commanders", {{10000, 12, busy}}, {{Post::Commander, {10000}}}, {}, std::nullopt},
        {"other posts count not",
         {{10000, 12, idle}, {10001, 20, idle}},
         {{Post::Commander, {10000}}, {Post::Aediles, {10001}}},
         {10000},
         10000},
        {"equal levels: the first in the post",
         {{10000, 7, idle}, {10001, 7, idle}},
         {{Post::Commander, {10001, 10000}}},
         {10001, 10000},
         10001},
    };
    connect();
    // An idle commander is in his post before any troops exist, so the missing army below can only
    // come from the missing troops.
    setHeroes({{10000, 12, idle}});
    enterCityWithPosts({{Post::Commander, {10000}}});
    EXPECT_FALSE(BL::GetMaxArmyList(std::nullopt, std::nullopt, std::nullopt, true))
        << "no idle troops: nothing, not even the commander";
    // From here on there is something to march with, so every case gets an army, led or not.
    setIdleTroops({{80000, 30}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setHeroes(c.heroes);
        enterCityWithPosts(c.posts);
        EXPECT_EQ(idsOf(BL::GetCurCityIdleHeroList()), c.idleList);
        const varo::HeroItem* best = BL::GetMaxLvHero();
        // No hero is turned into std::nullopt, so the cases without a leader compare like the
        // others.
        EXPECT_EQ(best ? std::optional(best->ObjectID_) : std::nullopt, c.best);
        auto army = BL::GetMaxArmyList(std::nullopt, std::nullopt, std::nullopt, true);
        ASSERT_TRUE(army);
        // The army has to name the same leader as GetMaxLvHero, and without one it still forms,
        // with no hero set.
        EXPECT_EQ(army->hero ? std::optional(army->hero->ObjectID) : std::nullopt, c.best);
        // Hero 10001 is no commander in three of the cases, so this also shows that a given hero
        // is not checked against the post.
        const varo::ObjectIdPair given = mgr<varo::HeroMgr>().GetHeroItemByID(10001)->id();
        auto led = BL::GetMaxArmyList(given, std::nullopt, std::nullopt, true);
        ASSERT_TRUE(led);
        EXPECT_EQ(led->hero, given) << "a given hero leads whatever the commanders";
    }
}

}  // namespace
}  // namespace maptest
