/*
 * Checks how the Director fits a 640 x 960 design into frames of other shapes, maps frame points
 * back into the design and counts its frames. A table of policies drives the first test; each case
 * sets the frame size and the design, then reads back window size, scale and viewport. The
 * Director is shared, so each test makes a ScreenKit before using it.
 */
#include <gtest/gtest.h>

#include "platform/engine/Director.h"
#include "platform/testkit/ScreenKit.h"

using namespace plat;

struct PolicyCase {
    const char* name;
    Size frame;
    ResolutionPolicy policy;
    Size design;
    // Frame pixels for one design unit.
    float scale;
    Rect viewport;
};

class ResolutionTest : public ::testing::TestWithParam<PolicyCase> {};

TEST_P(ResolutionTest, DesignSizeScaleAndViewportFollowThePolicy) {
    testkit::ScreenKit kit;
    const PolicyCase& c = GetParam();
    auto& d = Director::shared();
    d.setFrameSize(c.frame);
    d.setDesignResolutionSize(640, 960, c.policy);
    EXPECT_NEAR(d.getWinSize().width, c.design.width, 0.1) << c.name;
    EXPECT_NEAR(d.getWinSize().height, c.design.height, 0.1) << c.name;
    EXPECT_NEAR(d.getScaleY(), c.scale, 1e-4) << c.name;
    EXPECT_NEAR(d.getViewport().origin.x, c.viewport.origin.x, 0.1) << c.name;
    EXPECT_NEAR(d.getViewport().size.height, c.viewport.size.height, 0.1) << c.name;
    // The running scene has to follow the new design size as well.
    EXPECT_EQ(d.getRunningScene()->getContentSize(), d.getWinSize());
}

// FixedWidth scales by 1080 / 640 = 1.6875, so the height becomes 1920 / 1.6875 = 1137.8. ShowAll
// takes the smaller of 768 / 640 and 1024 / 960, which leaves (768 - 682.67) / 2 = 42.67 at each
// side. FixedHeight widens the design to 960 / (640 / 960) = 1440.
INSTANTIATE_TEST_SUITE_P(
    Policies, ResolutionTest,
    ::testing::Values(
        PolicyCase{
            "FixedWidthTall", {1080, 1920}, ResolutionPolicy::FixedWidth, {640, 1137.8f}, 1.6875f, {0, 0, 1080, 1920}},
        PolicyCase{"ShowAllTablet",
                   {768, 1024},
                   ResolutionPolicy::ShowAll,
                   {640, 960},
                   1024.0f / 960,
                   {42.67f, 0, 682.67f, 1024}},
        PolicyCase{"FixedHeightLandscape",
                   {960, 640},
                   ResolutionPolicy::FixedHeight,
                   {1440, 960},
                   640.0f / 960,
                   {0, 0, 960, 640}},
        PolicyCase{"SameSize", {640, 960}, ResolutionPolicy::FixedWidth, {640, 960}, 1, {0, 0, 640, 960}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Director, FramePointsMapIntoTheDesignThroughTheViewport) {
    testkit::ScreenKit kit;
    auto& d = Director::shared();
    d.setFrameSize({768, 1024});
    d.setDesignResolutionSize(640, 960, ResolutionPolicy::ShowAll);
    // The middle of the frame: (384 - 42.67) / 1.0667 = 320 across and 512 / 1.0667 = 480 up.
    Vec2 p = d.frameToDesign({384, 512});
    EXPECT_NEAR(p.x, 320, 0.01);
    EXPECT_NEAR(p.y, 480, 0.01);
}

TEST(Director, FrameWorkRunsFromTheSharedSchedulerOncePerFrame) {
    testkit::ScreenKit kit;
    const uint64_t before = Director::shared().frames();
    kit.stepFrames(3);
    EXPECT_EQ(Director::shared().frames(), before + 3);
    Director::shared().reset();
    kit.stepFrames(2);
    // The count starts again at the reset; frame work registered twice would give 4.
    EXPECT_EQ(Director::shared().frames(), 2u) << "a reset registers the frame work once, not twice";
}
