// The city camera's sums: where a glide and the two focuses put the ground,
// and how long they take.
#include <gtest/gtest.h>

#include "app/views/city/CityCameraMath.h"

namespace {

using namespace varo::citycamera;
using plat::Size;
using plat::Vec2;

const Size kView{640, 759};
const Size kGround{3072, 2304};

TEST(CityCameraMath, AGlideCentresThePointAndStopsAtTheGroundsEdge) {
    struct Case {
        const char* what;
        Vec2 point;
        float zoom;
        Vec2 expected;
    };
    const Case cases[] = {
        {"centred", {1500, 1000}, 1, {320 - 1500, 379.5f - 1000}},
        {"centred at 1.3", {1500, 1000}, 1.3f, {320 - 1950, 379.5f - 1300}},
        {"lower-left corner", {10, 10}, 1, {0, 0}},
        {"upper-right corner", {3060, 2290}, 1, {640 - 3072, 759 - 2304}},
        {"upper-right corner at 0.6", {3060, 2290}, 0.6f, {640 - 3072 * 0.6f, 759 - 2304 * 0.6f}},
    };
    for (const Case& c : cases) {
        const Vec2 got = glideTarget(c.point, c.zoom, kView, kGround);
        EXPECT_NEAR(got.x, c.expected.x, 1e-3) << c.what;
        EXPECT_NEAR(got.y, c.expected.y, 1e-3) << c.what;
    }
}

TEST(CityCameraMath, GlideAndFocusDurations) {
    // 1000 points a second, 1500 beyond 1000 points.
    EXPECT_NEAR(glideSeconds({0, 0}, {900, 0}), 0.9, 1e-9);
    EXPECT_NEAR(glideSeconds({0, 0}, {1000, 0}), 1.0, 1e-9);
    EXPECT_NEAR(glideSeconds({0, 0}, {0, 1200}), 0.8, 1e-9);
    // The build focus: the distance at zoom 1 over 2000 points a second, at
    // least 0.4 s.
    const Vec2 slot{1500, 1000};
    const Vec2 atOne{320 - 1500 - 100, 759 - 1000 - 250};
    EXPECT_NEAR(buildFocusSeconds(atOne + Vec2{2000, 0}, slot, kView), 1.0, 1e-6);
    EXPECT_NEAR(buildFocusSeconds(atOne + Vec2{100, 0}, slot, kView), 0.4, 1e-9);
    const Vec2 focus = buildFocusTarget(slot, 1.3f, kView);
    EXPECT_NEAR(focus.x, 320 - 1500 * 1.3f - 100, 1e-3);
    EXPECT_NEAR(focus.y, 759 - 1000 * 1.3f - 270, 1e-3);
    // The upgrade focus: centred across, 270 below the top.
    const Vec2 up = upgradeFocusTarget({800, 600}, 1.3f, kView);
    EXPECT_NEAR(up.x, 320 - 800 * 1.3f, 1e-3);
    EXPECT_NEAR(up.y, 759 - 270 - 600 * 1.3f, 1e-3);
}

}  // namespace
