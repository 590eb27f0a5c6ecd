#pragma once
// The event managers in a fresh registry, bound to a real connection to the
// test server with the demo account, on the manual clock, in English.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/StartOfPlayFixture.h"
#include "platform/core/Record.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace events {

class EventsFixture : public startofplay::StartOfPlayFixture, protected testutil::ShownToPlayer {
protected:
    static constexpr int64_t kSelf = 5001;

    template <class T>
    T& mgr() {
        return varo::mgr<T>();
    }
    // Connects to the demo account and takes the demo player's id.
    void play();
    void SetUp() override;
    void TearDown() override;

    plat::Subscriptions subs;
};

// The first node of that name under the node, depth first; null for none.
plat::Node* findIn(plat::Node* node, const std::string& name);

}  // namespace events
