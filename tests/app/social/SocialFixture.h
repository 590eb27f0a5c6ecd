#pragma once
// The social managers in a fresh registry, bound to a real connection to the
// test server with the demo account (or a scenario of the test's), on the
// manual clock, with English texts and recording screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/player/CommentMgr.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/StartOfPlayFixture.h"
#include "platform/core/Record.h"
#include "platform/core/Subscription.h"

namespace social {

// The player a comment event names, 0 for an event that names none.
inline int64_t playerOf(const varo::CommentMgr::CommentListRefresh& e) { return e.PlayerID; }
inline int64_t playerOf(const varo::CommentMgr::BlacklistRemove& e) { return e.playerID; }
inline int64_t playerOf(const auto&) { return 0; }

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
    ::testing::AssertionResult waitForRequests(int cmd, int action, size_t count);
    // The names of these view events heard since listen() was called, with
    // the player each names (0 for none).
    template <class... Events, class Source>
    void listen(Source& source) {
        (subs.add(source.addEventListener(
             [this](const Events& e) { heard.emplace_back(std::string(Events::name), playerOf(e)); })),
         ...);
    }
    std::vector<std::string> tipTexts() const;

    void TearDown() override { subs.clear(); }

    std::vector<std::pair<std::string, int64_t>> heard;
    plat::Subscriptions subs;
};

// A message of the scenario form.
plat::Record message(const char* cmd, const char* action, const char* pbtype, plat::Record record);

}  // namespace social
