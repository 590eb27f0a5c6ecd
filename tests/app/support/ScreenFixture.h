#pragma once
// Screens over the demo account: its city loaded over a real loopback
// connection to the test server, the screens built headless on the screen
// test kit (manual clock, real touch dispatch), in English, recording what
// the managers show.
#include <gtest/gtest.h>

#include <memory>

#include "app/support/ShownToPlayer.h"
#include "app/support/StartOfPlayFixture.h"
#include "platform/core/Record.h"
#include "platform/testkit/ScreenKit.h"

namespace testutil {

class ScreenFixture : public startofplay::StartOfPlayFixture, protected ShownToPlayer {
protected:
    ScreenFixture();
    ~ScreenFixture() override;

    // Connects to the scenario and loads its store house and its city.
    void loadDemoCity(const plat::Record& scenario = startofplay::demoAccount());
    // Pushes a message and steps until it has been handled.
    void pushAndWait(const plat::Record& message);
    // A tap at the button's centre; its click lands a moment after the lift.
    template <class Button>
    void tapButton(Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(kit.tapAt(plat::testkit::ScreenKit::centreOf(*button)));
        kit.advance(0.3);
    }

    plat::testkit::ScreenKit kit;

private:
    plat::Subscription connectionWork_;
};

}  // namespace testutil
