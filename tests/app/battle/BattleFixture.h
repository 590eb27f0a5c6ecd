#pragma once
// The battle tests: a fresh registry on the screen kit's manual clock with
// the shipped troop table, battles built from small tables of rows and
// actions, and a trace of what the blocks and the view start, with the time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command/battle/BattleRecordData.h"
#include "app/constant/BattleRecordKinds.h"
#include "app/support/ScreenFixture.h"

namespace battletest {

struct Traced {
    double t;
    std::string what;
    int64_t side, cell, troop;
};

class BattleFixture : public testutil::ScreenFixture {
protected:
    BattleFixture();
    ~BattleFixture() override;
    double now() const;
    // What was traced, from `since` on, as "t what side/cell/troop" lines.
    std::vector<std::string> traceLines(double since = 0) const;
    // Steps frames until the battle view is up (the texture group loads one sheet a frame).
    void waitForView();

    std::vector<Traced> traced;
    double start_ = 0;
};

// A record: rows (side, troop, count), the actions of one round part of
// kind 105 per round, and a winner (-1 leaves the end entry out).
varo::BattleRecordList record(const std::vector<varo::BattleArmyRow>& rows,
                              const std::vector<std::vector<varo::BattleAction>>& rounds, int64_t winner = 0);
varo::BattleAction act(int64_t kind, bool together, int64_t side, int64_t troop, int64_t value = 0, int64_t target = 0);

}  // namespace battletest
