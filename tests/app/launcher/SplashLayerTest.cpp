/*
 * Puts the splash over a button and checks that a tap still reaches the button, and that after
 * about two seconds the finish callback comes once and the layer is gone.
 */
#include <gtest/gtest.h>

#include "app/controllers/ScreenRegistry.h"
#include "app/scenes/launcher/SplashLayer.h"
#include "platform/testkit/ScreenKit.h"
#include "platform/ui/Button.h"

namespace {

TEST(SplashLayerTest, TheLogoShowsForTwoSecondsAndTouchesGoThrough) {
    plat::testkit::ScreenKit kit;
    int taps = 0;
    auto below = plat::ui::Button::create();
    below->setName("below");
    below->setContentSize({200, 100});
    below->setPosition(320, 480);
    below->addClickEventListener([&](plat::ui::Widget&) { ++taps; });
    kit.show(below);
    int finished = 0;
    auto splash = kit.show(varo::SplashLayer::create([&] { ++finished; }), 10);
    EXPECT_TRUE(splash->showsLogo()) << "no video on this platform: the logo at once";

    kit.tap("below");
    kit.stepFrames(15);
    EXPECT_EQ(taps, 1) << "the splash lets the touch through";
    kit.advance(1.5);
    EXPECT_EQ(finished, 0);
    // The waits alone add up to 1.5 + 0.6 = 2.1 s, just past the two seconds, whatever the fifteen
    // frames add.
    kit.advance(0.6);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(kit.find(varo::SplashLayer::kName));
    EXPECT_TRUE(varo::ScreenRegistry::global().find(varo::SplashLayer::kName));
}

}  // namespace
