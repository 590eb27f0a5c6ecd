#pragma once
// Screens over the demo account: its city loaded over a real loopback
// connection to the test server, the screens built headless on the screen
// test kit (manual clock, real touch dispatch), in English, recording what
// the managers show.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/support/ShownToPlayer.h"
#include "app/support/StartOfPlayFixture.h"
#include "platform/core/Record.h"
#include "platform/testkit/ScreenKit.h"

namespace testutil {

// The texts of the labels, texts and button titles shown at or below the
// node (visible with their ancestors), in drawing order of the tree.
std::vector<std::string> textsShownIn(const plat::Node& node);

class ScreenFixture : public startofplay::StartOfPlayFixture, protected ShownToPlayer {
protected:
    ScreenFixture();
    ~ScreenFixture() override;

    // Connects to the scenario and loads its store house and its city.
    void loadDemoCity(const plat::Record& scenario = startofplay::demoAccount());
    // The managers a fixture wants to hear the first pushes, made once
    // connected and before the game data is asked for.
    virtual void makeManagers() {}
    // Pushes a message and steps until it has been handled.
    void pushAndWait(const plat::Record& message);
    // Steps until the server got `count` requests of (cmd, action) and every
    // answer so far has been handled.
    ::testing::AssertionResult waitForRequests(int cmd, int action, size_t count);
    // The troop centre's idle troops of the demo city replaced.
    void setIdleTroops(const std::vector<std::pair<int64_t, int64_t>>& troops);
    // With VARO_SCREEN_PICTURES set, the running scene as DIR/NAME.png, to
    // look at.
    static void keepPicture(const std::string& name);
    // A tap at the button's centre; its click lands a moment after the lift.
    template <class Button>
    void tapButton(Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(kit.tapAt(plat::testkit::ScreenKit::centreOf(*button)));
        kit.advance(0.3);
    }

    plat::testkit::ScreenKit kit;
    // The books, and the texts the scene shows.
    std::string whatTheWaitFound() const override;

private:
    plat::Subscription connectionWork_;
};

}  // namespace testutil
