#pragma once
// The chat screen on the screen test kit: the chat manager of the chat
// fixture, its lines handed in directly, the screen built as the screen
// stack builds it, the windows and screens it opens by name recorded.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/chat/ChatFixture.h"
#include "app/views/chat/ChatController.h"
#include "platform/testkit/ScreenKit.h"

namespace chat_test {

class ChatScreenFixture : public ChatFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    std::shared_ptr<varo::ChatController> openChat(std::optional<int64_t> channel = std::nullopt);
    void closeChat();
    // n kingdom lines "line 1" .. "line n" of another player, from the cache.
    void addKingdomLines(int n, int64_t from = 7);
    // The contents of a list's lines, top first, their bubbles made or not.
    std::vector<std::string> shown(int tab) const;
    // The names opened through the registry since the last call.
    std::vector<std::string> takeOpened();
    // The windows the views asked the feedback for, by title text.
    std::vector<std::string> tipTexts() const;

    plat::testkit::ScreenKit kit;
    std::shared_ptr<varo::ChatController> screen;

private:
    plat::Subscription connectionWork_;
};

}  // namespace chat_test
