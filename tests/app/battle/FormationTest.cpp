// The replay model and the formation rule as tables of cases over the
// shipped troop table: blocks per row count, hidden troops, titans and city
// defences, the dead filter, steps cut by actionTogether, merging, the
// health totals of both forms and the group orders.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/battle/BattleFixture.h"
#include "app/constant/whole/Troops.h"
#include "app/models/battle/BlockStanceRule.h"
#include "app/models/battle/FightMgr.h"
#include "app/models/battle/RoundMgr.h"

namespace battletest {
namespace {

using namespace varo;
namespace AC = ActionCate;
namespace TT = WholeDefine::TroopType;
using Counts = std::vector<std::pair<int64_t, int64_t>>;  // (troop, count) per block

// Keeps the block order, so the comparisons check where a block stands as well as its troop and
// count.
Counts blocksOf(const std::vector<BattleArmyRow>& blocks) {
    Counts out;
    for (const auto& b : blocks) out.emplace_back(b.troopID, b.count);
    return out;
}

class FormationTest : public BattleFixture {
protected:
    FightMgr& fight() { return mgr<FightMgr>(); }
    // Several tests read many records into the same FightMgr, so it is refreshed before each one.
    void read(const BattleRecordList& r) {
        fight().Refresh();
        fight().AllRoundData(r);
    }
};

// The opening of the sixteen-row example: the defender's seven rows, the
// attacker's nine.
const std::vector<BattleArmyRow> kExample = {{1, 83003, 5101},  {1, 83005, 10000}, {1, 83000, 10000}, {1, 83003, 5000},
                                             {1, 83005, 10000}, {1, 83003, 5000},  {1, 83005, 10000}, {0, 83000, 10000},
                                             {0, 83003, 6000},  {0, 83005, 6000},  {0, 83000, 5000},  {0, 83003, 8000},
                                             {0, 83005, 5000},  {0, 83000, 5000},  {0, 83003, 8000},  {0, 83005, 4000}};

// One row of 10000 becomes three blocks of 3333 and the odd 1 is dropped; a row of 2 still gives
// three blocks, of 0. With five rows the two hidden ones hold 10 + 7 = 17, so the shown blocks of
// 10 gain 5 each and the last also takes the remaining 2: 15, 15, 17. In the example, blocks are
// grouped by category and keep the row order within it.
TEST_F(FormationTest, BlocksByTheNumberOfRowsOfACategory) {
    struct Case {
        const char* what;
        std::vector<BattleArmyRow> rows;
        Counts atk, def;
    } cases[] = {
        {"one row in thirds, the rest dropped",
         {{0, 80000, 10000}, {1, 80000, 2}},
         {{80000, 3333}, {80000, 3333}, {80000, 3333}},
         {{80000, 0}, {80000, 0}, {80000, 0}}},
        {"two rows: the stronger twice, whole",
         {{0, 80002, 100}, {0, 83002, 100}},
         {{83002, 100}, {80002, 100}, {83002, 100}},
         {}},
        {"three rows as they are",
         {{0, 80004, 1}, {0, 81004, 2}, {0, 82004, 3}},
         {{80004, 1}, {81004, 2}, {82004, 3}},
         {}},
        {"more than three: the hidden spread in thirds",
         {{0, 80004, 10}, {0, 83004, 10}, {0, 82004, 10}, {0, 81004, 10}, {0, 80005, 7}},
         {{83004, 15}, {82004, 15}, {81004, 17}},
         {}},
        {"titans and defences whole; the attacker's defences never",
         {{0, 24000, 1}, {0, 86000, 50}, {1, 86000, 40}, {1, 86500, 30}, {1, 24000, 1}},
         {{24000, 1}},
         {{24000, 1}, {86000, 40}, {86500, 30}}},
        {"rows of 0 and siege rows are not drawn", {{0, 80000, 0}, {1, 80000, 0}}, {}, {}},
        {"the example",
         kExample,
         {{83000, 10000},
          {83000, 5000},
          {83000, 5000},
          {83003, 6000},
          {83003, 8000},
          {83003, 8000},
          {83005, 6000},
          {83005, 5000},
          {83005, 4000}},
         {{83000, 3333},
          {83000, 3333},
          {83000, 3333},
          {83003, 5101},
          {83003, 5000},
          {83003, 5000},
          {83005, 10000},
          {83005, 10000},
          {83005, 10000}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        read(record(c.rows, {}));
        EXPECT_EQ(blocksOf(fight().GetAtkArmyData()), c.atk);
        EXPECT_EQ(blocksOf(fight().GetDefArmyData()), c.def);
    }
    // A hidden troop has no block of its own, yet takes part.
    read(record({{0, 80004, 10}, {0, 83004, 10}, {0, 82004, 10}, {0, 81004, 10}, {0, 80005, 7}}, {}));
    // The hidden troop's count went into the shown blocks, so zero blocks must not be read as
    // absent from the battle. Mind the arguments: GetTroopBlockNum takes the troop first,
    // isArmyShow the side first.
    EXPECT_EQ(fight().GetTroopBlockNum(80005, 0), 0);
    EXPECT_TRUE(fight().isArmyShow(0, 80005));
    EXPECT_EQ(fight().GetTroopBlockNum(83004, 0), 1);
    read(record({{1, 80002, 5}, {1, 80002, 9}}, {}));
    // Two rows of a category fill three blocks by showing one row twice. Both rows here have the
    // same id, so all three blocks count for it.
    EXPECT_EQ(fight().GetTroopBlockNum(80002, 1), 3) << "two rows of one troop id";
}

// Three defender categories of one row give 3 blocks each, hence 9 in the ground group. A titan
// beside one such row makes it 3 + 1 = 4 and leaves the titan group empty; a titan without troops
// goes to the titan group. The attacker's titan, by contrast, heads the order ahead of the
// infantry.
TEST_F(FormationTest, GroupsAndOrdersOfBothSides) {
    struct Case {
        const char* what;
        std::vector<BattleArmyRow> rows;
        std::vector<int64_t> atkOrder, defOrder;
        size_t defGround, defCity, defTitan;
    } cases[] = {
        {"titan and troops",
         {{0, 24000, 1}, {0, 80000, 10000}, {1, 80000, 3}},
         {TT::TaiTan, TT::Infantry},
         {TT::Infantry},
         3,
         0,
         0},
        {"only city defences", {{0, 80000, 9}, {1, 86000, 5}, {1, 87000, 5}}, {TT::Infantry}, {TT::Trap}, 0, 2, 0},
        {"troops and defences",
         {{0, 80000, 9}, {1, 80000, 9}, {1, 80002, 9}, {1, 80004, 9}, {1, 86000, 5}},
         {TT::Infantry},
         {TT::Infantry, TT::Trap},
         9,
         1,
         0},
        // The titan stands in the troop group's cell 10, so only the
        // defences are out of view.
        {"troops, titan and defences",
         {{0, 80000, 9}, {1, 80000, 9}, {1, 24000, 1}, {1, 86000, 5}},
         {TT::Infantry},
         {TT::Infantry, TT::Trap},
         4,
         1,
         0},
        {"a titan alone", {{0, 80000, 9}, {1, 24000, 1}}, {TT::Infantry}, {TT::TaiTan}, 0, 0, 1},
    };
    // Fetched once and asked again after every read, so its answers must follow the record
    // FightMgr read last.
    auto& stance = mgr<BlockStanceRule>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        read(record(c.rows, {}));
        EXPECT_EQ(stance.GetAtkBlockDefine(), c.atkOrder);
        EXPECT_EQ(stance.GetDefBlockDefine(), c.defOrder);
        EXPECT_EQ(stance.GetGroundForces(1).size(), c.defGround);
        EXPECT_EQ(stance.GetCityDefense().size(), c.defCity);
        EXPECT_EQ(stance.GetTaiTanForces(1).size(), c.defTitan);
        // Holds even for the case with 80004, an aircraft: its blocks are counted in the ground
        // group.
        EXPECT_FALSE(stance.isHaveAirForce(0).first);
        EXPECT_FALSE(stance.isHaveAirForce(1).first);
    }
    read(record({{0, 80000, 9}, {1, 86000, 5}, {1, 87000, 5}}, {}));
    EXPECT_TRUE(stance.isOnlyHaveCityDefense());
    EXPECT_EQ(stance.isHaveCityDefense(), std::make_pair(true, size_t(2)));
    // Compares addresses, so the getter must hand out the group itself and not a copy. The side
    // passed is the attacker's, yet the answer is the city's defences.
    EXPECT_EQ(&stance.GetArmyByCate(0, TT::Trap), &stance.GetCityDefense());
    // The troop group lists infantry, then tanks, then aircraft.
    read(record({{0, 80000, 9}, {1, 80004, 9}, {1, 80002, 9}, {1, 80000, 9}}, {}));
    // The rows were given as 80004, 80002, 80000, so the expected order cannot come from the order
    // of the rows.
    std::vector<int64_t> ids;
    for (const auto& b : stance.GetGroundForces(1)) ids.push_back(b.troopID);
    EXPECT_EQ(ids, (std::vector<int64_t>{80000, 80000, 80000, 80002, 80002, 80002, 80004, 80004, 80004}));
}

// Id 0 has no category at all, which differs from 99999, which counts as infantry. The titan ids
// tried reach from 24000 to 24100.
TEST_F(FormationTest, CategoriesOfTroopIds) {
    const std::pair<int64_t, std::optional<int64_t>> cases[] = {
        {0, std::nullopt},    {24000, TT::TaiTan}, {24077, TT::TaiTan},   {24100, TT::TaiTan},
        {80002, TT::Cavalry}, {86000, TT::Trap},   {99999, TT::Infantry},
    };
    for (const auto& [id, cate] : cases) EXPECT_EQ(BlockStanceRule::GetArmyCate(id), cate) << id;
}

// A step runs up to and including the first action whose together flag is false, so T, T, F, T, F
// is cut into 3 and 2. Moves are left out before their flag can count: in the second case the
// attack and the loss still form one step of 2, although a move flagged false stands between them.
// A round without steps stays in the list as an empty one.
TEST_F(FormationTest, StepsAreCutByActionTogetherMergedAndFilteredAfterADeath) {
    const int64_t A = 0, D = 1;
    struct Case {
        const char* what;
        std::vector<std::vector<BattleAction>> rounds;
        std::vector<std::vector<size_t>> stepSizes;  // per round
    } cases[] = {
        {"T, T, F, T, F gives 3 and 2",
         {{act(AC::A_Border, true, A, 80000), act(AC::A_Border, true, A, 80002), act(AC::A_Loss, false, D, 80000, 5),
           act(AC::A_Border, true, D, 80000), act(AC::A_Loss, false, A, 80000, 5)}},
         {{3, 2}}},
        {"moves join no step and close none",
         {{act(AC::A_Move, false, A, 80000), act(AC::A_Border, true, A, 80000),
           act(AC::A_PressingMove, false, A, 80000), act(AC::A_Loss, false, D, 80000, 1)}},
         {{2}}},
        {"a last action flagged together leaves its step open", {{act(AC::A_Border, true, A, 80000)}}, {{1}}},
        {"a round of moves only has no steps", {{act(AC::A_Move, false, A, 80000)}}, {{}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        read(record({{0, 80000, 9}, {1, 80000, 9}}, c.rounds));
        // One inner list per round, so a round lost or added fails the comparison just as a wrong
        // step size does.
        const auto& rounds = fight().GetCustomRoundData();
        std::vector<std::vector<size_t>> sizes;
        for (const auto& r : rounds) {
            sizes.emplace_back();
            for (const auto& s : r) sizes.back().push_back(s.size());
        }
        EXPECT_EQ(sizes, c.stepSizes);
    }
    // Two losses of a troop in a step are one of their sum; the other side's stays apart.
    read(
        record({{0, 80000, 9}, {1, 80000, 9}}, {{act(AC::A_Loss, true, D, 80000, 4), act(AC::A_Loss, true, A, 80000, 2),
                                                 act(AC::A_Loss, false, D, 80000, 6)}}));
    const auto& merged = fight().GetCustomRoundData().at(0).at(0);
    ASSERT_EQ(merged.size(), 2u);
    // The defender's losses, 4 and 6, are not neighbours in the step, so merging goes by side and
    // troop and not by position. The sum takes the place of the first, and the attacker's loss
    // stays second.
    EXPECT_EQ(merged[0].value, 10);
    EXPECT_EQ(merged[1].armyCate, A);
    // A death removes the troop's later attacks and losses, in this round and
    // the next, but not its counter-attacks or what came before.
    read(record({{0, 80000, 9}, {1, 80000, 9}},
                {{act(AC::A_Border, false, D, 80000), act(AC::A_PersonDie, true, D, 80000),
                  act(AC::A_Loss, false, D, 80000, 3), act(AC::A_HitBack, false, D, 80000)},
                 {act(AC::A_Border, false, D, 80000), act(AC::A_Border, false, A, 80000)}}));
    const auto& rounds = fight().GetCustomRoundData();
    ASSERT_EQ(rounds.size(), 2u);
    ASSERT_EQ(rounds[0].size(), 2u);
    // The removed loss was the action flagged false, which would have closed the step after the
    // death. That the counter-attack shares a step with the death shows the dead are filtered out
    // before the steps are cut; in the other order there would be three steps of one action.
    ASSERT_EQ(rounds[0][1].size(), 2u) << "the loss after the death is gone";
    EXPECT_EQ(rounds[0][1][0].actionCate, AC::A_PersonDie);
    EXPECT_EQ(rounds[0][1][1].actionCate, AC::A_HitBack);
    // The death happened in the round before, so the set of dead troops must carry over; the
    // defender's attack is gone and the attacker's remains.
    ASSERT_EQ(rounds[1].size(), 1u);
    EXPECT_EQ(rounds[1][0][0].armyCate, A);
}

// The two forms of InitArmyData are run one after the other on the same FightMgr, with the scene
// left in between so that the second starts without a battle.
TEST_F(FormationTest, HealthTotalsOfBothForms) {
    auto& f = fight();
    const auto first = record({{0, 80000, 100}, {1, 80000, 300}}, {});
    const auto second = record({{0, 80000, 70}, {1, 80000, 200}}, {});
    ASSERT_TRUE(f.InitArmyData(Battle{{first, second}, true}));
    // The attacker's 70 in the second record is not added, while the defenders' 300 and 200 are,
    // as the two sides are totalled by different rules.
    EXPECT_EQ(f.calcAtkHP(), 100) << "the attacker of the first record";
    EXPECT_EQ(f.calcDefHP(), 500) << "the defenders of all records";
    EXPECT_EQ(f.newBattleRecordRoundNum(), 2);
    f.exitBattleScene(true, false);
    EXPECT_FALSE(f.hasBattle());
    f.InitArmyData(first);
    EXPECT_EQ(f.calcAtkHP(), 100);
    EXPECT_EQ(f.calcDefHP(), 300);
    EXPECT_EQ(f.newBattleRecordRoundNum(), 0) << "the older form counts no records";
    f.exitBattleScene(true, false);
}

// Server counts near 2^62: three rows of a side, or three losses of a step,
// would overflow the totals and the merged values; the battle is refused.
TEST_F(FormationTest, ABattleWhoseCountsAddUpBeyond64BitsIsNotShown) {
    // Two counts of 2^62 already make 2^63, one more than int64_t holds. The last case adds 2^62
    // and 2^62 - 1, exactly the largest value, and must still be shown. In the case of both sides
    // together, each side fits by itself, so the limit covers their sum. INT64_MIN is refused
    // alone, having no positive counterpart in 64 bits.
    constexpr int64_t big = int64_t(1) << 62;
    struct Case {
        const char* what;
        BattleRecordList record;
        bool shown;
    } cases[] = {
        {"three attacker rows", record({{0, 80000, big}, {0, 81000, big}, {0, 82000, big}, {1, 80000, 1}}, {}), false},
        {"three defender rows", record({{0, 80000, 1}, {1, 80000, big}, {1, 80000, big}, {1, 81000, big}}, {}), false},
        {"three losses of one step",
         record({{0, 80000, 10}, {1, 80000, 10}},
                {{act(AC::A_Loss, true, 1, 80000, big), act(AC::A_Loss, true, 1, 80000, big),
                  act(AC::A_Loss, false, 1, 80000, big)}}),
         false},
        {"the lowest value", record({{0, 80000, 10}, {1, 80000, 10}}, {{act(AC::A_Loss, false, 1, 80000, INT64_MIN)}}),
         false},
        {"both sides together", record({{0, 80000, big}, {0, 81000, big - 1}, {1, 80000, big}}, {}), false},
        {"just within", record({{0, 80000, big}, {1, 80000, big - 1}}, {{act(AC::A_Loss, false, 1, 80000, big)}}),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A refused battle is reported by the return value, so a caller has to look at it before
        // reading any totals.
        EXPECT_EQ(fight().InitArmyData(c.record), c.shown);
        if (c.shown) {
            EXPECT_EQ(fight().calcAtkHP(), big);
            EXPECT_EQ(fight().calcDefHP(), big - 1);
            fight().exitBattleScene(true, false);
        }
        // True for both outcomes: a refused battle leaves nothing behind and a shown one was
        // exited, so the next case starts clean.
        EXPECT_EQ(fight().hasBattle(), false);
    }
}

// A loss is divided by the troop's blocks and rounded up, 100 over 3 giving 34, and a loss of 0
// still shows 1. Losses of hidden troops are added to the shown ones: 50 + 40 = 90 over three
// blocks is 30 each, turning 10, 20, 30 into 40, 50, 60. The hidden actions keep their own values,
// and a hidden total of 2 still adds 1.
TEST_F(FormationTest, LossesAreSpreadOverTheBlocksOfTheirTroop) {
    const int64_t A = 0;
    struct Case {
        const char* what;
        std::vector<BattleArmyRow> rows;
        std::vector<BattleAction> step;
        std::vector<int64_t> shown;
    } cases[] = {
        {"100 on three blocks shows 34 each", {{0, 80000, 900}}, {act(AC::A_Loss, false, A, 80000, 100)}, {34}},
        {"0 on two blocks shows 1 each", {{0, 80002, 9}, {0, 81002, 9}}, {act(AC::A_Loss, false, A, 81002, 0)}, {1}},
        {"hidden 50 + 40 over 10, 20, 30",
         {{0, 83000, 100}, {0, 82000, 100}, {0, 81000, 100}, {0, 80000, 1}, {0, 80001, 1}},
         {act(AC::A_Loss, true, A, 80000, 50), act(AC::A_Loss, true, A, 80001, 40), act(AC::A_Loss, true, A, 83000, 10),
          act(AC::A_Loss, true, A, 82000, 20), act(AC::A_Loss, false, A, 81000, 30)},
         {50, 40, 40, 50, 60}},
        {"hidden losses of 2 in all add 1",
         {{0, 83000, 100}, {0, 82000, 100}, {0, 81000, 100}, {0, 80000, 1}},
         {act(AC::A_Loss, true, A, 80000, 2), act(AC::A_Loss, false, A, 83000, 10)},
         {2, 11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // ResetARoundData is handed the step but no army, so the rows must be read first for it to
        // know the blocks.
        read(record(c.rows, {}));
        // The values are rewritten in place, so the work is done on a copy of the constant case.
        auto step = c.step;
        std::vector<int64_t> siege;
        RoundMgr::ResetARoundData(step, siege);
        std::vector<int64_t> values;
        // Every action is compared, hidden ones too, so a change to a value that should have
        // stayed also fails.
        for (const auto& a : step) values.push_back(a.value);
        EXPECT_EQ(values, c.shown);
    }
}

}  // namespace
}  // namespace battletest
