// The march screens' rules as tables: filling by troop space, the maximum
// button, the bar of a march, the one recall rule, the titan row and what
// an army list row shows per kind of march.
#include <gtest/gtest.h>

#include <map>

#include "app/constant/whole/WorldMap.h"
#include "app/logic/MarchRules.h"

namespace {

namespace mr = varo::marchrules;
namespace bq = varo::WholeDefine::BattleQueue_Cate;

// The limit counts troop space, not units. Rows are served in the order given, each taking the
// whole units that still fit: 50 of kind 1 use 500 of 1000, so kind 2 at 12 a unit gets floor(500
// / 12) = 41 of its 100.
TEST(MarchRules, AllQueueFillsByTroopSpaceAndTakesSpacelessKindsWhole) {
    // Troop space of one unit, by kind. The lookup uses at(), which throws for a kind missing
    // here, so a case with another kind needs its entry first.
    const std::map<int64_t, double> pops = {{1, 10}, {2, 12}, {3, 0}, {4, 5}};
    auto pop = [&](int64_t id) { return pops.at(id); };
    struct Case {
        const char* what;
        varo::CityCmd::AmountList sorted;
        double limit;
        // One amount per row of sorted, in the same order; a row that gets nothing stays in the
        // result as 0.
        std::vector<int64_t> taken;
    } cases[] = {
        {"all fit", {{1, 10}, {2, 5}}, 1000, {10, 5}},
        {"the row that does not fit gives what fits", {{1, 50}, {2, 100}}, 1000, {50, 41}},
        {"an exact fit is whole", {{1, 100}}, 1000, {100}},
        {"after the limit nothing", {{1, 100}, {4, 30}}, 1000, {100, 0}},
        {"a kind of no space is taken whole, even at the limit", {{1, 100}, {3, 70}}, 1000, {100, 70}},
        {"no limit takes nothing of a spaced kind", {{1, 5}}, 0, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto taken = mr::fillByPopulation(c.sorted, c.limit, pop);
        // Fatal, because the loop below indexes both lists by the result's size.
        ASSERT_EQ(taken.size(), c.taken.size());
        for (size_t i = 0; i < taken.size(); ++i) {
            EXPECT_EQ(taken[i].key, c.sorted[i].key);
            EXPECT_EQ(taken[i].value, c.taken[i]);
        }
    }
}

// The result is the row's new total, not the amount added: with 5 held and 25 free at 10 a unit,
// two more fit and the target is 7. An empty result means the press changes nothing.
TEST(MarchRules, TheMaximumButtonNeedsMoreThanOneUnitOfRoom) {
    struct Case {
        const char* what;
        int64_t held, idle;
        // Free troop space, and the space one unit takes.
        double room, unit;
        std::optional<int64_t> target;
    } cases[] = {
        {"exactly one unit free does nothing", 0, 100, 10, 10, std::nullopt},
        {"less than a unit does nothing", 3, 100, 4, 10, std::nullopt},
        {"2.5 units free adds 2", 5, 100, 25, 10, 7},
        {"held at the units at hand", 0, 8, 1000, 10, 8},
        {"a kind of no space goes whole, no division by 0", 4, 60, 0, 0, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(mr::maxButtonTarget(c.held, c.idle, c.room, c.unit), c.target);
    }
}

// The percent is the share of time gone, cut down to a whole number: 1 of 300 left is 99.67 and
// shows 99, so a timed bar reaches 100 at the very end. More time left than the interval, 400 of
// 300, is held at 0 instead of going negative.
TEST(MarchRules, AMarchBarOfNoLengthIsFullOnlyWhenNoTimeIsLeft) {
    struct Case {
        double interval, remaining;
        int percent;
    } cases[] = {{0, 0, 100},    {0, 5, 0},    {-3, 0, 100},  {-3, 2, 0},   {300, 300, 0},
                 {300, 150, 50}, {300, 1, 99}, {300, 0, 100}, {300, 400, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.interval) + " / " + std::to_string(c.remaining));
        EXPECT_EQ(mr::barPercent(c.interval, c.remaining), c.percent);
    }
}

// Three answers by kind: a recall that costs a portal, one that is free, and none at all. A march
// already on its way home and a rally are among those that cannot be called back.
TEST(MarchRules, OneRecallRuleForTheListAndThePopUp) {
    const std::pair<int64_t, mr::Recall> cases[] = {
        {bq::BattleQueue_Battle, mr::Recall::NeedsPortal},
        {bq::BattleQueue_Help, mr::Recall::NeedsPortal},
        {bq::BattleQueue_AllianceHelp, mr::Recall::NeedsPortal},
        {bq::BattleQueue_Business, mr::Recall::NeedsPortal},
        {bq::BattleQueue_BeStationed, mr::Recall::Free},
        {bq::BattleQueue_GatherResource, mr::Recall::Free},
        {bq::BattleQueue_FortressStationed, mr::Recall::Free},
        {bq::BattleQueue_BackCity, mr::Recall::None},
        {bq::BattleQueue_AllianceBattle, mr::Recall::None},
        {bq::BattleQueue_Err, mr::Recall::None},
        {bq::BattleQueue_Protect, mr::Recall::None},
        {bq::BattleQueue_PVE, mr::Recall::None},
    };
    for (const auto& [cate, rule] : cases) {
        SCOPED_TRACE(cate);
        EXPECT_EQ(mr::recallRule(cate), rule);
    }
}

// A free titan and an enemy target are both needed, and a fortress rules the row out even then. A
// category of 0 counts as no fortress, so the row shows.
TEST(MarchRules, ATitanGoesOnlyAgainstAnEnemyThatIsNoFortress) {
    using varo::WholeDefine::MapBlockCate::Block_Fortress;
    using varo::WholeDefine::MapBlockCate::Block_Monster;
    struct Case {
        bool free, enemy;
        int64_t cate;
        bool shown;
    } cases[] = {{true, true, Block_Monster, true},
                 {false, true, Block_Monster, false},
                 {true, false, Block_Monster, false},
                 {true, true, Block_Fortress, false},
                 {true, true, 0, true}};
    for (const auto& c : cases) EXPECT_EQ(mr::showsTitanRow(c.free, c.enemy, c.cate), c.shown);
}

// Kind 11 stands here twice because the timer decides its look: with one it reads as a march under
// way, without one it takes the same row as the stationed kind 7.
TEST(MarchRules, EachKindOfMarchHasItsRow) {
    using B = mr::Bar;
    using D = mr::Details;
    using G = mr::GoTo;
    struct Case {
        int64_t cate;
        bool timer;
        const char* title;
        const char* icon;
        bool count;
        const char* pos;
        B bar;
        bool recall;
        D details;
        G goTo;
        bool speed;
    } cases[] = {
        {1, true, "btn_title_occupied", "icon_march.png", true, "lab_goto_pos", B::Time, true, D::Army, G::March, true},
        {2, true, "btn_title_save", "icon_march.png", true, "lab_goto_pos", B::TimeNoText, true, D::Army, G::March,
         true},
        {5, true, "lab_alliance_battle_help", "icon_march.png", true, "lab_goto_pos", B::TimeNoText, true, D::Army,
         G::March, true},
        {8, true, "lab_resource_help", "icon_march.png", true, "lab_goto_pos", B::Time, true, D::Resources, G::March,
         true},
        {3, true, "lab_back_city", "icon_back.png", true, "lab_goto_pos", B::Time, false, D::Army, G::March, true},
        {7, false, "lab_bestationed", "30100.png", true, "lab_pos", B::None, true, D::Army, G::Block, false},
        {6, true, "mail_gather", "30100.png", false, "lab_pos", B::Gather, true, D::Army, G::Block, false},
        {4, true, "lab_alliance_battle", "icon_alliance_help.png", false, "lab_battle_target", B::Time, false, D::None,
         G::Block, false},
        {11, true, "fortress", "fortress.png", true, "lab_goto_pos", B::Time, true, D::Army, G::March, true},
        {11, false, "lab_bestationed", "30100.png", true, "lab_pos", B::None, true, D::Army, G::Block, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cate) + (c.timer ? " with a timer" : " without"));
        const mr::RowLook look = mr::rowLook(c.cate, c.timer);
        EXPECT_TRUE(look.known);
        EXPECT_EQ(look.title, c.title);
        EXPECT_EQ(look.icon, c.icon);
        EXPECT_EQ(look.countShown, c.count);
        EXPECT_EQ(look.posKey, c.pos);
        EXPECT_EQ(look.bar, c.bar);
        EXPECT_EQ(look.recallShown, c.recall);
        EXPECT_EQ(look.details, c.details);
        EXPECT_EQ(look.goTo, c.goTo);
        EXPECT_EQ(look.speedShown, c.speed);
    }
    // Kinds without a row of their own come back with known unset. This loop has no trace, hence
    // the kind in the message.
    for (int64_t cate : {0, 9, 10}) EXPECT_FALSE(mr::rowLook(cate, true).known) << cate;
}

}  // namespace
