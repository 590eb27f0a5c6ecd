// The pace of the replay as a trace of what each block starts, on the
// manual clock with the real battle view: the first step 4 s after the
// start, "VS" at 0.5 s, the pause after each kind of lead action plus the
// lead block's stagger, the staggers by cell, the close 2 s after the end
// (0.5 s after the skip), and the guards: nothing pending at an end runs
// into the next battle, the replay never stalls, one battle at a time.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/battle/BattleFixture.h"
#include "app/models/battle/FightMgr.h"
#include "app/models/battle/RoundMgr.h"
#include "app/views/battle/BattleBlock.h"

namespace battletest {
namespace {

using namespace varo;
namespace AC = ActionCate;
const int64_t A = 0, D = 1;

class PaceTest : public BattleFixture {
protected:
    FightMgr& fight() { return mgr<FightMgr>(); }
    // Hands the battle over and steps until its view is up; the time of the start.
    double open(const BattleRecordList& r) {
        EXPECT_TRUE(fight().InitArmyData(r));
        waitForView();
        return now();
    }
    std::vector<std::string> blockLines(double since) const {
        std::vector<std::string> out;
        for (const auto& line : traceLines(since)) out.push_back(line);
        return out;
    }
};

// 900 infantry of the attacker (cells 1, 2, 3: staggers 0.2, 0.4, 0) against
// 90 tanks of the defender (cells 4, 5, 6: staggers 0.2, 0.4, 0).
const std::vector<BattleArmyRow> kSides = {{A, 80000, 900}, {D, 80002, 90}};

TEST_F(PaceTest, EachLeadActionSetsThePauseBeforeTheNextStep) {
    const double s = open(record(kSides, {{
                                             act(AC::A_Border, false, A, 80000),     // s + 0.8
                                             act(AC::A_Loss, false, D, 80002, 30),   // s + 0.9
                                             act(AC::A_Loss, false, A, 80000, 30),   // s + 0.5
                                             act(AC::A_Border, false, D, 80002),     // s + 0.5
                                             act(AC::A_PersonDie, false, D, 80002),  // s + 1.0
                                         }}));
    kit.advance(12);
    EXPECT_EQ(blockLines(s), (std::vector<std::string>{
                                 "0.50 VS 0/0/0",
                                 "4.00 attack 0/3/80000",
                                 "4.20 attack 0/1/80000",
                                 "4.40 attack 0/2/80000",
                                 // a tank's loss shakes the screen; a bounce later, again
                                 "5.00 loss 1/6/80002",
                                 "5.00 shake 0/0/0",
                                 "5.20 loss 1/4/80002",
                                 "5.20 shake 0/0/0",
                                 "5.40 loss 1/5/80002",
                                 "5.40 shake 0/0/0",
                                 "6.10 loss 0/3/80000",
                                 "6.30 loss 0/1/80000",
                                 "6.50 loss 0/2/80000",
                                 "6.80 attack 1/6/80002",
                                 "7.00 attack 1/4/80002",
                                 "7.20 attack 1/5/80002",
                                 "7.70 death 1/6/80002",
                                 "7.90 death 1/4/80002",
                                 "8.10 death 1/5/80002",
                             }));
}

}  // namespace
}  // namespace battletest

namespace battletest {
namespace {

size_t countOf(const std::vector<Traced>& t, const std::string& what) {
    size_t n = 0;
    for (const auto& e : t) n += e.what == what;
    return n;
}

TEST_F(PaceTest, ASiegeOnInfantryInTheStepHoldsTheNextStepFor1Point6Seconds) {
    // The attacker's tanks stand in cells 4, 5, 6 (staggers 0.4, 0, 0.2).
    const double s = open(record({{A, 80002, 90}, {D, 80000, 900}},
                                 {{act(AC::A_Border, true, A, 80002, 0, 80000),
                                   act(AC::A_Siege, false, A, 80002, 0, 80000), act(AC::A_Border, false, D, 80000)}}));
    kit.advance(8);
    const auto lines = traceLines(s);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "4.40 attack 0/4/80002"), 2) << "both attacks of the lead block";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "6.00 attack 1/2/80000"), 1)
        << "0.4 + 1.6 s later: " << ::testing::PrintToString(lines);
    kit.advance(10);
}

TEST_F(PaceTest, TheCloseComesTwoSecondsAfterTheEndAndHalfASecondAfterTheSkip) {
    struct Case {
        const char* what;
        bool skip;
        double closedBy;  // after the start
    } cases[] = {
        // The one step ends 4.2 + 0.8 s in; the end is found then.
        {"the end", false, 5.0 + 2.0},
        {"the skip at 1 s", true, 1.0 + 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int cleanups = 0;
        auto heard =
            varo::mgr<varo::FightMgr>().addEventListener<varo::FightMgr::BattleEndCleanup>([&] { ++cleanups; });
        const double s = open(record(kSides, {{act(AC::A_Border, false, A, 80000)}}, D));
        auto* layer = fight().getBattleLayer();
        ASSERT_NE(layer, nullptr);
        // Held, so that it can be asked whether it left the scene after the end frees it.
        const auto keep = layer->shared_from_this();
        kit.advance(1.0);
        if (c.skip) fight().exitBattleScene(false, true);
        while (fight().isFightViewRunning() && now() - s < 20) kit.stepFrames(1);
        EXPECT_NEAR(now() - s, c.closedBy, 0.05);
        EXPECT_EQ(cleanups, 1);
        EXPECT_EQ(layer->getParent(), nullptr) << "the root layer leaves the scene";
        traced.clear();
    }
}

TEST_F(PaceTest, NothingPendingAtASkipRunsIntoTheNextBattle) {
    // The skip comes while the lead block's next-step call is pending.
    const double s = open(record(kSides, {{act(AC::A_Border, false, A, 80000), act(AC::A_Border, false, D, 80002)}}));
    kit.advance(4.5 - (now() - s));
    fight().exitBattleScene(false, true);
    kit.advance(0.6);
    ASSERT_FALSE(fight().hasBattle());
    traced.clear();
    const double s2 = open(record(kSides, {{act(AC::A_Border, false, D, 80002)}}));
    kit.advance(3.9);
    EXPECT_EQ(countOf(traced, "attack"), 0u) << "the old record's second step never plays";
    kit.advance(0.2);
    EXPECT_EQ(traceLines(s2).back(), "4.00 attack 1/6/80002");
    // Exit calls without a battle do nothing.
    kit.advance(10);
    ASSERT_FALSE(fight().hasBattle());
    int cleanups = 0;
    auto heard = varo::mgr<varo::FightMgr>().addEventListener<varo::FightMgr::BattleEndCleanup>([&] { ++cleanups; });
    fight().exitBattleScene(true, false);
    fight().exitBattleScene(false, false);
    EXPECT_EQ(cleanups, 0);
}

TEST_F(PaceTest, ALeadActionThatNoBlockPlaysGoesOnAfterASecond) {
    struct Case {
        const char* what;
        BattleAction lead;
        const char* next;
    } cases[] = {
        // The death step ends 4.0 + 0.2 + 0 (cell 7 of the defender) + 0.8 s in.
        {"a troop not in the record", act(AC::A_Border, false, A, 81000), "6.00 attack 1/6/80002"},
        {"a kind no block plays", act(777, false, A, 80000), "6.00 attack 1/6/80002"},
        {"the dead troop's later loss is never a step", act(AC::A_Loss, false, D, 80004, 5), "5.00 attack 1/6/80002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const double s =
            open(record({{A, 80000, 900}, {D, 80002, 90}, {D, 80004, 3}},
                        {{act(AC::A_PersonDie, false, D, 80004), c.lead, act(AC::A_Border, false, D, 80002)}}));
        kit.advance(12);
        const auto lines = traceLines(s);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), c.next), 1) << ::testing::PrintToString(lines);
        kit.advance(5);
        traced.clear();
    }
}

TEST_F(PaceTest, OneBattleAtATimeAndOnlyOfKnownTroops) {
    const auto r = record(kSides, {{act(AC::A_Border, false, A, 80000)}});
    EXPECT_TRUE(fight().InitArmyData(r));
    EXPECT_FALSE(fight().InitArmyData(r)) << "a second one while the first loads";
    EXPECT_TRUE(log.contains("a battle is already loading"));
    waitForView();
    EXPECT_FALSE(fight().InitArmyData(r)) << "or plays";
    kit.advance(20);
    ASSERT_FALSE(fight().hasBattle());
    EXPECT_FALSE(fight().InitArmyData(record({{A, 80000, 9}, {D, 12345, 9}}, {})));
    EXPECT_TRUE(log.contains("unknown troop 12345"));
    EXPECT_FALSE(fight().hasBattle());
}

TEST_F(PaceTest, ANewerFormBattleWithoutRecordsIsOneEmptyRecord) {
    ASSERT_TRUE(fight().InitArmyData(Battle{{}, true}));
    waitForView();
    const double s = now();
    while (fight().isFightViewRunning() && now() - s < 20) kit.stepFrames(1);
    EXPECT_NEAR(now() - s, 4.0 + 2.0, 0.05) << "it ends at the first step and closes 2 s later";
}

TEST_F(PaceTest, BlocksOfTooFewTroopsShowEmptyBars) {
    open(record({{A, 80000, 2}, {D, 80002, 90}}, {{act(AC::A_Loss, false, A, 80000, 1)}}));
    auto& rounds = mgr<RoundMgr>();
    ASSERT_EQ(rounds.atkBlocks().size(), 3u);
    auto* block = dynamic_cast<BattleBlock*>(rounds.atkBlocks()[0].get());
    ASSERT_NE(block, nullptr);
    auto* barred = block->models().at(2);
    ASSERT_NE(barred->redBar(), nullptr);
    EXPECT_EQ(barred->redBar()->getScaleX(), 0.0f);
    kit.advance(5);
    EXPECT_EQ(barred->barScaleTarget(), 0.0f) << "a loss on a maximum of 0 leaves it empty";
    kit.advance(10);
}

}  // namespace
}  // namespace battletest
