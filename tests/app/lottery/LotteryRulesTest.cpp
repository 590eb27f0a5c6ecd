// The roulette's spin plan: where the fast phase hands over so that the
// slow phases end on the server's cell, and the phases themselves.
#include <gtest/gtest.h>

#include "app/views/lottery/LotteryRules.h"

namespace {

namespace lottery = varo::lottery;

TEST(RoulettePlan, TheStopPositionLetsTheSlowStepsEndOnTheServersCell) {
    struct Case {
        int64_t index, cells, stop;
    } cases[] = {
        {5, 16, 10},                             // 5 - 11 = -6, plus 16
        {16, 16, 5}, {12, 16, 1}, {11, 16, 16},  // 0 wraps to the last cell
        {7, 27, 7},                              // 27 cells, or a divisor of 27: the cell itself
        {2, 9, 2},   {3, 3, 3},   {1, 12, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " of " << c.cells);
        const int64_t stop = lottery::rouletteStopPosition(c.index, c.cells);
        EXPECT_EQ(stop, c.stop);
        int64_t at = stop;
        for (int i = 0; i < lottery::rouletteSlowSteps(); ++i) at = lottery::nextRoulettePosition(at, c.cells);
        EXPECT_EQ(at, c.index) << "the slow steps walk from the stop to the cell";
    }
}

TEST(RoulettePlan, TheSlowPhasesMake27StepsIn6AndAHalfSecondsAfterAtLeast54FastOnes) {
    EXPECT_EQ(lottery::rouletteSlowSteps(), 27);
    EXPECT_DOUBLE_EQ(lottery::rouletteSlowSeconds(), 6.5);
    EXPECT_EQ(lottery::kRoulettePhases.front().steps, 54);
    EXPECT_DOUBLE_EQ(lottery::kRoulettePhases.front().step, 0.02);
    // A highlight out of the ring starts at the first cell.
    for (int64_t p : {0, -3, 17}) EXPECT_EQ(lottery::clampRoulettePosition(p, 16), 1);
    EXPECT_EQ(lottery::clampRoulettePosition(16, 16), 16);
}

}  // namespace
