#pragma once
// The goods tests: the start-of-play managers with the player manager in a
// fresh registry, bound to a real connection to the test server once a test
// connects, on the manual clock, with English texts and recording screens
// (tips, toasts, the waiting indicator, sounds, windows).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/login/model/LoginTestSupport.h"
#include "app/models/ScreenFeedback.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/StartOfPlayFixture.h"
#include "platform/core/Record.h"
#include "platform/core/Subscription.h"

namespace goods {

using startofplay::demoAccount;

using testutil::RecordingFeedback;

class GoodsFixture : public startofplay::StartOfPlayFixture, protected testutil::ShownToPlayer {
protected:
    template <class T>
    T& mgr() {
        return varo::mgr<T>();
    }
    // The texts of the tips shown so far.
    std::vector<std::string> tipTexts() const;
    // Steps until the server has received `count` requests of the pair.
    ::testing::AssertionResult waitForRequests(int cmd, int action, size_t count);

    // Every listener is dropped after the test body, before what it heard
    // goes.
    void TearDown() override { subs.clear(); }

    plat::Subscriptions subs;
};

// The scenario with the rules tried before its own, in the order given.
plat::Record withRules(plat::Record scenario, const std::vector<plat::Record>& rules);

// One entry of a store-house message: the pair and the count (held or
// changed), with further fields merged in.
plat::Record entry(int64_t objectId, int64_t privateId, int64_t count, plat::Record more = plat::Record::object());
// A push of added or used objects (changes), or of updated objects.
plat::Record addPush(plat::Record items);
plat::Record updatePush(plat::Record items);

}  // namespace goods
