#pragma once
// The alliance managers in a fresh registry, bound to a real connection to
// the test server with the demo account (or rules of the test's tried
// first), on the manual clock, with recording screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/models/gViewEvent.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/StartOfPlayFixture.h"
#include "platform/core/Record.h"
#include "platform/core/Subscription.h"

namespace alliance {

class AllianceFixture : public startofplay::StartOfPlayFixture, protected testutil::ShownToPlayer {
protected:
    static constexpr int64_t kSelf = 5001;

    template <class T>
    T& mgr() {
        return varo::mgr<T>();
    }
    // Connects to the demo account with `rules` tried before its own; the
    // player is the demo player.
    void play(const std::vector<plat::Record>& rules = {}, int64_t allianceAid = 71);
    // The bodies of the requests of (cmd, action) so far, decoded as `type`.
    std::vector<plat::Record> requestsFor(int cmd, int action, const std::string& type) const;
    // The membership requests of an action so far.
    std::vector<plat::Record> membershipRequests(int action) const;
    ::testing::AssertionResult waitForRequests(int cmd, int action, size_t count);
    // Steps until the server has answered every request so far and the
    // answers are handled.
    ::testing::AssertionResult settle();
    // The text keys of the tips shown so far.
    std::vector<std::string> tipKeys() const;
    // The last one, empty when none was shown.
    std::string lastTip() const { return tips.tips.empty() ? std::string() : tips.tips.back().textKey; }
    // The own alliance row loaded as the demo says (vice-president of 71).
    void joinDemoAlliance();
    // The names of these named events of `source` heard since listen() was
    // called.
    template <class... Events, class Source>
    void listen(Source& source) {
        (subs.add(source.addEventListener([this](const Events&) { heard.emplace_back(Events::name); })), ...);
    }
    size_t heardOf(std::string_view name) const;

    void TearDown() override { subs.clear(); }

    std::vector<std::string> heard;
    plat::Subscriptions subs;
};

plat::Record message(const char* cmd, const char* action, const char* pbtype, plat::Record record);
// A rule answering a request of (cmd, action) with `send`, when `when` holds.
plat::Record ruleFor(const char* cmd, const char* action, const char* pbtype, plat::Record send,
                     plat::Record when = plat::Record::object());

}  // namespace alliance
