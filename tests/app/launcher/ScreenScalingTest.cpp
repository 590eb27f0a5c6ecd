#include <gtest/gtest.h>

#include "app/launcher/ScreenScaling.h"
#include "platform/engine/Director.h"

namespace {

using varo::ScreenScaling;

TEST(ScreenScalingTest, TheDesignFitsEachFrameInBothPhases) {
    const struct {
        float w, h;
        ScreenScaling launcher, game;
    } cases[] = {
        // A tall phone: 640 wide, as high as the aspect gives, in both phases.
        {1080, 1920, {640, 1920 / 1.6875f, 1.6875f, false}, {640, 1920 / 1.6875f, 1.6875f, false}},
        // The design frame itself (ratio exactly 1.5) is not letterboxed.
        {640, 960, {640, 960, 1, false}, {640, 960, 1, false}},
        // Tablets: 768 by 1024 in the launcher, 640 by 960 letterboxed in the game.
        {768, 1024, {768, 1024, 1, false}, {640, 960, 1024 / 960.f, true}},
        {1536, 2048, {768, 1024, 2, false}, {640, 960, 2048 / 960.f, true}},
        // A squat frame that is no tablet: fixed width in the launcher only.
        {1200, 1600, {640, 1600 / 1.875f, 1.875f, false}, {640, 960, 1600 / 960.f, true}},
        // A landscape desktop window.
        {960, 640, {640, 640 / 1.5f, 1.5f, false}, {640, 960, 640 / 960.f, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.w)) + "x" + std::to_string(int(c.h)));
        for (const auto& [got, want] :
             {std::pair{varo::launcherScaling(c.w, c.h), c.launcher}, std::pair{varo::gameScaling(c.w, c.h), c.game}}) {
            EXPECT_NEAR(got.designWidth, want.designWidth, 0.01);
            EXPECT_NEAR(got.designHeight, want.designHeight, 0.01);
            EXPECT_NEAR(got.scale, want.scale, 0.0001);
            EXPECT_EQ(got.letterbox, want.letterbox);
        }
    }
    EXPECT_NEAR(varo::launcherScaling(1080, 1920).designHeight, 1137.78, 0.01);
}

TEST(ScreenScalingTest, TheDirectorTakesTheDesignAndLetterboxesSquatFrames) {
    auto& director = plat::Director::shared();
    director.reset();
    director.setFrameSize({1080, 1920});
    varo::applyGameScaling();
    EXPECT_NEAR(director.getVisibleSize().height, 1137.78, 0.01);
    EXPECT_NEAR(director.getViewport().size.width, 1080, 0.01) << "the width fills the frame";

    director.setFrameSize({768, 1024});
    varo::applyLauncherScaling();
    EXPECT_EQ(director.getVisibleSize().width, 768);
    varo::applyGameScaling();
    EXPECT_EQ(director.getVisibleSize().width, 640);
    EXPECT_EQ(director.getVisibleSize().height, 960);
    EXPECT_NEAR(director.getViewport().size.width, 640 * 1024 / 960.f, 0.01) << "spare width stays empty";
    director.reset();
}

}  // namespace
