#pragma once
// The chat manager in a fresh registry bound to a connection (opened only
// by the tests that speak to the test server), on the manual clock, in
// English, with what it shows the player recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/command/chat/ChatCmd.h"
#include "app/models/chat/ChatMgr.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/StartOfPlayFixture.h"
#include "platform/core/Subscription.h"

namespace chat_test {

class ChatFixture : public startofplay::StartOfPlayFixture, protected testutil::ShownToPlayer {
protected:
    static constexpr int64_t kSelf = 5001;
    static constexpr int64_t kAlliance = 700;

    void SetUp() override;
    void TearDown() override;

    varo::ChatMgr& chat();
    // A line as it comes from the server.
    static varo::ChatCmd::ChatData line(int64_t type, int64_t player, const std::string& name,
                                        const std::string& content,
                                        const std::string& sendTime = "2026-05-01 10:00:00");
    // Hands a live line to the connection as the server sends it (result 1).
    void handLine(const varo::ChatCmd::ChatData& data, int result = 1);
    // Hands a cache reply (channel or personal).
    void handCache(bool personal, const std::vector<varo::ChatCmd::ChatData>& lines, int result = 1);
    void setBlacklist(const std::vector<int64_t>& ids);
    static std::vector<std::string> contents(const std::vector<varo::ChatLinePtr>& lines);

    plat::Subscriptions subs;
};

}  // namespace chat_test
