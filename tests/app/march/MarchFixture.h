#pragma once
// The march screens' tests: the demo account's city over a real loopback
// connection to the test server, the screens built headless on the screen
// test kit (manual clock, real touch dispatch), in English, recording the
// screens asked for by name.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Mgr.h"
#include "app/support/NamedScreens.h"
#include "app/support/OpenScreen.h"
#include "app/support/ScreenFixture.h"

namespace marchtest {

using testutil::Pushed;

class MarchFixture : public testutil::ScreenFixture {
protected:
    void loadDemoCity() { ScreenFixture::loadDemoCity(); }
    // The managers that hear the pushes, made before any push comes.
    void makeManagers() override;

    template <class S>
    std::shared_ptr<S> open(std::shared_ptr<S> screen) {
        return testutil::openAsTheStackDoes(kit, std::move(screen), 0, 0);
    }

private:
    testutil::NamedScreens named_;

protected:
    std::vector<Pushed>& pushed = named_.pushed;
};

}  // namespace marchtest
