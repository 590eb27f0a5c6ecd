#pragma once
// The event managers in a fresh registry, bound to a real connection to the
// test server with the demo account, on the manual clock, in English.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ModuleMgr.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/StartOfPlayFixture.h"
#include "platform/core/Record.h"
#include "platform/engine/Node.h"
#include "platform/core/Subscription.h"

namespace events {

class EventsFixture : public startofplay::StartOfPlayFixture, protected testutil::ShownToPlayer {
protected:
    static constexpr int64_t kSelf = 5001;

    template <class T>
    T& mgr() {
        return varo::mgr<T>();
    }
    // Connects to the demo account with `rules` tried before its own.
    void play(const std::vector<plat::Record>& rules = {});
    // The bodies of the requests of (cmd, action) so far, decoded as `type`.
    std::vector<plat::Record> requestsFor(int cmd, int action, const std::string& type) const;
    void SetUp() override;
    void TearDown() override;

    plat::Subscriptions subs;
};

// The first node of that name under the node, depth first; null for none.
plat::Node* findIn(plat::Node* node, const std::string& name);

// A message of the scenario form.
plat::Record message(const char* cmd, const char* action, const char* pbtype, plat::Record record);

}  // namespace events
