#pragma once
// The social managers in a fresh registry, bound to a real connection to the
// test server with the demo account (or a scenario of the test's), on the
// manual clock, with English texts and recording screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ModuleMgr.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/StartOfPlayFixture.h"
#include "platform/core/Record.h"
#include "platform/core/Subscription.h"

namespace social {

class SocialFixture : public startofplay::StartOfPlayFixture, protected testutil::ShownToPlayer {
protected:
    static constexpr int64_t kSelf = 5001;

    template <class T>
    T& mgr() {
        return varo::mgr<T>();
    }
    // Connects to the demo account with `rules` tried before its own, and
    // enters the game as the demo player.
    void play(const std::vector<plat::Record>& rules = {});
    // The bodies of the requests of (cmd, action) so far, decoded as `type`.
    std::vector<plat::Record> requestsFor(int cmd, int action, const std::string& type) const;
    bool waitForRequests(int cmd, int action, size_t count);
    // The names of the view events heard since listen() was called, with
    // their fields.
    void listen(const std::vector<const char*>& names);
    std::vector<std::string> tipTexts() const;

    void TearDown() override { subs.clear(); }

    std::vector<std::pair<std::string, plat::Record>> heard;
    plat::Subscriptions subs;
};

// A message of the scenario form.
plat::Record message(const char* cmd, const char* action, const char* pbtype, plat::Record record);

}  // namespace social
