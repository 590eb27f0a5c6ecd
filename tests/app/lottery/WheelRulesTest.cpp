// The slot machine's reel and the circle roulette's turn as pure plans:
// the rows that make the reel stop on the goal (a full turn when it stands
// on the landing line already, one more when a + 7 is a whole number of
// turns), the step times, the landing line, the sound threshold, the
// bulbs' blinking, the panel's fit under the header; the
// circle's 20 to 39 places in 6 s and when take-all asks first.
#include <gtest/gtest.h>

#include <numeric>

#include "app/views/lottery/LotteryRules.h"

namespace {

namespace lottery = varo::lottery;

TEST(ReelPlan, TheReelStopsWithTheGoalOnTheLandingLine) {
    struct Case {
        const char* what;
        int64_t wheels, landing, goal, a;
        int64_t lack, distance;
    } cases[] = {
        {"ten wheels", 10, 8, 3, 6, 7, 5},
        {"the goal on the landing line: a full turn", 10, 8, 8, 6, 7, 10},
        {"a + 7 a multiple of N: lack is N", 5, 3, 1, 8, 5, 2},
        {"the goal below the landing line", 5, 3, 5, 6, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto plan = lottery::reelPlan(c.wheels, c.landing, c.goal, c.a);
        EXPECT_EQ(plan.lack, c.lack);
        EXPECT_EQ(plan.distance, c.distance);
        const int64_t total = int64_t(plan.steps.size());
        EXPECT_EQ(total, c.a + c.lack + c.distance + lottery::kReelSlowSteps);
        EXPECT_GE(total, c.a + lottery::kReelSlowSteps + 2);
        // Each step moves the bottom row to the top: after `total` steps
        // the landing row is the goal's.
        int64_t bottom = c.landing + 2 > c.wheels ? c.landing + 2 - c.wheels : c.landing + 2;
        for (int64_t i = 0; i < total; ++i) bottom = bottom == 1 ? c.wheels : bottom - 1;
        EXPECT_EQ(lottery::reelLanding(bottom, c.wheels), c.goal);
    }
    const auto plan = lottery::reelPlan(10, 8, 3, 6);
    const std::vector<double> slow(plan.steps.end() - 7, plan.steps.end());
    const double expected[] = {0.152, 0.165, 0.183, 0.208, 0.246, 0.321, 0.775};
    for (size_t i = 0; i < 7; ++i) EXPECT_NEAR(slow[i], expected[i], 0.001) << i;
    EXPECT_NEAR(std::accumulate(slow.begin(), slow.end(), 0.0), 2.05, 0.01);
    EXPECT_DOUBLE_EQ(plan.steps.front(), 0.15);
    // Fewer than three wheels: no reel to run.
    EXPECT_TRUE(lottery::reelPlan(2, 1, 1, 6).steps.empty());
    struct Landing {
        int64_t bottom, wheels, landing;
    } landings[] = {{10, 10, 8}, {3, 10, 1}, {2, 10, 10}, {1, 10, 9}};
    for (const auto& l : landings) EXPECT_EQ(lottery::reelLanding(l.bottom, l.wheels), l.landing);
}

TEST(ReelPlan, TheSoundThresholdIsTheSeventhLowestOfTenPrices) {
    EXPECT_EQ(lottery::reelSoundThreshold({100, 10, 90, 20, 80, 30, 70, 40, 60, 50}), 70);
    EXPECT_EQ(lottery::reelSoundThreshold({30, 20, 10}), 20);  // floor(2.1) = 2
    EXPECT_EQ(lottery::reelSoundThreshold({5}), 0);
}

TEST(ReelPlan, TheBulbsBlinkWithTheRowsAndLightFullyOnTheLastStep) {
    struct Case {
        size_t step, steps;
        int opacity;
    } cases[] = {{1, 18, 0}, {2, 18, 200}, {17, 18, 0}, {18, 18, 255}, {1, 17, 200}, {2, 17, 0}, {17, 17, 255}};
    for (const auto& c : cases)
        EXPECT_EQ(lottery::reelBulbOpacity(c.step, c.steps), c.opacity) << c.step << "/" << c.steps;
}

TEST(ReelPlan, ThePanelFitsTheRoomUnderTheHeader) {
    // A 760-high panel; the room is the screen height less the header's 371.
    struct Case {
        float height;
        float panel, overlay, raise;
    } cases[] = {
        {800, 429.f / 606, 429.f / 390, 77 * 429.f / 606},  // short: both margins off, raised
        {960, 589.f / 606, 589.f / 390, 77 * 589.f / 606},
        {961, 590.f / 683, 590.f / 390, 0},  // the lower margin off the screen
        {1000, 629.f / 683, 629.f / 390, 0},
        {1129, 758.f / 683, 758.f / 390, 0},
        {1130, 1, 1, 0},  // tall enough: as drawn
        {1136, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        const auto fit = lottery::reelFit(c.height, 760);
        EXPECT_FLOAT_EQ(fit.panel, c.panel);
        EXPECT_FLOAT_EQ(fit.overlay, c.overlay);
        EXPECT_FLOAT_EQ(fit.raise, c.raise);
    }
}

TEST(CirclePlan, TheCircleTurnsTwentyToThirtyNinePlacesOntoTheGoal) {
    struct Case {
        int64_t pointer, goal, m, places;
    } cases[] = {
        {1, 1, 10, 20},  // the goal under the pointer: two full turns
        {1, 1, 20, 30},  // three when m is 20
        {1, 4, 10, 27}, {5, 2, 13, 23}, {3, 7, 19, 26}, {10, 1, 11, 29},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pointer << " to " << c.goal << " m " << c.m);
        const int64_t k = lottery::circleTurnPlaces(c.pointer, c.goal, c.m);
        EXPECT_EQ(k, c.places);
        EXPECT_GE(k, 20);
        EXPECT_LE(k, 39);
        // One place clockwise brings the next lower number under the pointer.
        EXPECT_EQ(((c.pointer - 1 - k) % 10 + 10) % 10 + 1, c.goal);
        EXPECT_FLOAT_EQ(float(k) * lottery::kCirclePlaceDegrees, float(k * 36));
    }
    EXPECT_DOUBLE_EQ(lottery::kCircleTurnSeconds, 6);
    // Take-all asks first only above the draws of what is left.
    EXPECT_FALSE(lottery::takeAllAsksFirst(150, 5, 30));
    EXPECT_TRUE(lottery::takeAllAsksFirst(151, 5, 30));
}

TEST(DrawSource, ATestsSourceDrawsAndTheProgramsComesBack) {
    lottery::setDrawSource([](int64_t low, int64_t) { return low; });
    EXPECT_EQ(lottery::draw(6, 10), 6);
    lottery::setDrawSource([](int64_t, int64_t) { return 99; });
    EXPECT_EQ(lottery::draw(6, 10), 10) << "kept within its bounds";
    lottery::setDrawSource({});
    for (int i = 0; i < 20; ++i) {
        const int64_t v = lottery::draw(10, 20);
        EXPECT_GE(v, 10);
        EXPECT_LE(v, 20);
    }
}

}  // namespace
