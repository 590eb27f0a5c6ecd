#pragma once
// The home screens' tests: the demo account's city loaded over a real
// loopback connection to the test server, the screens built headless on
// the screen test kit (manual clock, real touch dispatch), in English,
// recording what the managers show.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/models/city/CityMgr.h"
#include "app/support/CityMessages.h"
#include "app/support/OpenScreen.h"
#include "app/support/ScreenFixture.h"
#include "platform/core/Record.h"
#include "platform/testkit/ScreenKit.h"

namespace homestest {

class HomesFixture : public testutil::ScreenFixture {
protected:
    // Steps the kit's frames until done, with the network in between.
    ::testing::AssertionResult stepFramesUntil(const std::function<bool()>& done);

    // Builds a screen as the screen stack does (hooks, then the stage).
    template <class S>
    std::shared_ptr<S> open(std::shared_ptr<S> screen, int64_t oid, int64_t pid) {
        return testutil::openAsTheStackDoes(kit, std::move(screen), oid, pid);
    }

    // Sets the VIP level and whether the VIP runs (its buff pushed).
    void setVip(int64_t level, bool active);
};

using testutil::buildingEntry;
using testutil::buildingPush;
plat::Record timeRecord(int64_t timeID, int64_t remaining, int64_t interval, int64_t queueCate = 1);

}  // namespace homestest
