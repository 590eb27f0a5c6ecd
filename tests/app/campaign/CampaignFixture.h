#pragma once
// The campaign tests: a fresh registry on the screen kit's manual clock
// with the shipped campaign tables, a connection that is never opened (the
// tests hand it the server's messages) and the requests the client sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command/cmdbase.h"
#include "app/support/ShownToPlayer.h"
#include "platform/core/Record.h"
#include "platform/core/Subscription.h"
#include "platform/net/CommandMessage.h"
#include "platform/testkit/ScreenKit.h"

namespace campaigntest {

// A fresh registry before the recorders bind to it.
struct FreshRegistry {
    FreshRegistry();
};

class CampaignFixture : public ::testing::Test, private FreshRegistry, protected testutil::ShownToPlayer {
protected:
    CampaignFixture();
    ~CampaignFixture() override;

    // The campaign data message with these fields.
    void zoneData(const plat::Record& body);
    // A reply of the campaign command group.
    void reply(int action, const std::string& type, const plat::Record& body);
    // The body of the one request sent since the last call; null when none
    // or several went out.
    plat::Record sentBody(const std::string& type, int* action = nullptr);
    // The names of the campaign's view events heard, in order.
    std::vector<std::string> heard;

    plat::testkit::ScreenKit kit;
    std::vector<plat::CommandMessage> sent;
    varo::CommandSinkFn sink{[this](const plat::CommandMessage& m) { sent.push_back(m); }};

private:
    plat::Subscriptions listening_;
};

// A zone record: id, open, won, stars.
plat::Record zone(int64_t id, bool open, bool cross = false, int64_t stars = 0);
// A chapter record with its zones.
plat::Record chapter(int64_t id, bool open, bool cross, plat::Record zones = plat::Record::array());
// Chapter 310000 with its first `passed` zones won with `stars` each, the
// next one open.
plat::Record firstChapter(int passed, int64_t stars);

}  // namespace campaigntest
