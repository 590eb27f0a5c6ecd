#pragma once
// The mail manager in a fresh registry, bound to a real connection to a
// test server whose mailbox the test gives (or the demo account), on the
// manual clock, in English, with what it shows the player and the events it
// sends recorded.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/models/mail/MailMgr.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/StartOfPlayFixture.h"
#include "platform/core/Record.h"
#include "platform/core/Subscription.h"

namespace mailtest {

// A mail record as the server sends it.
plat::Record mail(int64_t id, int64_t mailType, int64_t messageType = 1, int64_t status = 2);
// A scenario of the mailbox alone (and `rules`).
plat::Record mailboxScenario(const plat::Record& mails, const plat::Record& rules = plat::Record::array());
// `count` player mails, ids 1 .. count.
plat::Record mails(int count);

class MailFixture : public startofplay::StartOfPlayFixture, protected testutil::ShownToPlayer {
protected:
    MailFixture();

    varo::MailMgr& mails();
    // Connects and hears the manager's module events.
    void connect(const plat::Record& scenario);
    // The `start` of each list request the server got, in order.
    std::vector<int64_t> listStarts() const;
    // The list requests' bodies.
    std::vector<plat::Record> listBodies() const;
    // Steps until the last list run has ended.
    ::testing::AssertionResult untilListed();
    size_t heardOf(std::string_view op) const;
    // Hands the client a message as the server sends it, then steps until
    // the server has answered a request sent after it.
    void pushAndSettle(const plat::Record& message);

    std::vector<varo::MailMgr::MailChanged> heard;
    plat::Subscriptions subs;
};

}  // namespace mailtest
