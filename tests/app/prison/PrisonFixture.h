#pragma once
// The turret and prison screens' tests: the demo account's city loaded
// over a real loopback connection to the test server, the screens built
// headless on the screen test kit (manual clock, real touch dispatch), in
// English, recording what the managers show.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/models/city/CityMgr.h"
#include "app/support/OpenScreen.h"
#include "app/support/ScreenFixture.h"
#include "app/widgets/UIButton.h"
#include "platform/core/Record.h"
#include "platform/testkit/ScreenKit.h"

namespace prisontest {

class PrisonFixture : public testutil::ScreenFixture {
protected:
    void SetUp() override;
    varo::CityItem& city();
    // Builds a screen as the screen stack does (hooks, then the stage).
    template <class S>
    std::shared_ptr<S> open(std::shared_ptr<S> screen) {
        return testutil::openAsTheStackDoes(kit, std::move(screen));
    }
    void holdGold(int64_t amount);
};

}  // namespace prisontest
