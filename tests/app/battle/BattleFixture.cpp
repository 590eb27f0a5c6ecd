/*
 * Gives the battle tests a clock that starts at zero with the fixture, a trace of battle events
 * stamped by it, and builders that turn short tables into records. The trace callback is set on
 * construction and taken off on destruction, because it captures the fixture and writes into its
 * `traced` list.
 */
#include "app/battle/BattleFixture.h"

#include <fmt/format.h>

#include "app/Mgr.h"
#include "app/models/battle/BattleBlockItf.h"
#include "app/models/battle/FightMgr.h"
#include "platform/core/FrameLoop.h"

namespace battletest {

using namespace varo;

BattleFixture::BattleFixture() {
    start_ = plat::FrameLoop::shared().wallTime();
    BattleTrace::set([this](std::string_view what, int64_t side, int64_t cell, int64_t troop) {
        traced.push_back({now(), std::string(what), side, cell, troop});
    });
}

BattleFixture::~BattleFixture() { BattleTrace::set({}); }

double BattleFixture::now() const { return plat::FrameLoop::shared().wallTime() - start_; }

// The small tolerance keeps an event that falls on `since` from being lost to rounding. Times are
// printed from `since`: an event at 2.5 with `since` 2 reads 0.50.
std::vector<std::string> BattleFixture::traceLines(double since) const {
    std::vector<std::string> out;
    for (const auto& t : traced)
        if (t.t >= since - 1e-9)
            out.push_back(fmt::format("{:.2f} {} {}/{}/{}", t.t - since, t.what, t.side, t.cell, t.troop));
    return out;
}

BattleRecordList record(const std::vector<BattleArmyRow>& rows, const std::vector<std::vector<BattleAction>>& rounds,
                        int64_t winner) {
    BattleRecordList r;
    BattleRecordEntry begin;
    begin.battleCate = Battle_Rule::BattleRule_BattleBegin;
    begin.armyDataList = rows;
    r.BattleRecordList.push_back(begin);
    int n = 0;
    for (const auto& actions : rounds) {
        BattleRecordEntry e;
        // Rounds count from 1; the begin entry gets no number here.
        e.round = ++n;
        e.roundData = {{102, {}}, {Battle_Rule::BattleRule_RoundBattle, actions}, {103, {}}};
        r.BattleRecordList.push_back(e);
    }
    if (winner >= 0) {
        BattleRecordEntry end;
        end.battleCate = Battle_Rule::BattleRule_BattleEnd;
        end.winArmy = winner;
        r.BattleRecordList.push_back(end);
    }
    return r;
}

// The record takes target before value, the reverse of the arguments; both are int64_t, so a swap
// would compile unnoticed.
BattleAction act(int64_t kind, bool together, int64_t side, int64_t troop, int64_t value, int64_t target) {
    return {kind, together, side, troop, 0, target, 0, value};
}

}  // namespace battletest

namespace battletest {
void BattleFixture::waitForView() {
    // The cap makes a view that does not start fail the assert instead of hanging the test.
    for (int i = 0; i < 120 && !varo::mgr<varo::FightMgr>().isFightViewRunning(); ++i) kit.stepFrames(1);
    ASSERT_TRUE(varo::mgr<varo::FightMgr>().isFightViewRunning());
}
}  // namespace battletest
