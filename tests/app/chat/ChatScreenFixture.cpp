/*
 * Stands the chat screen up on a screen test kit over the chat fixture's manager. SetUp puts the
 * connection's update on the shared frame loop, sets the alliance and empties the registry's
 * record of opened names; TearDown closes the screen before it cancels that update and lets the
 * base tear down. In between, openChat and closeChat keep the current screen in `screen`, which
 * shown reads, while takeOpened and tipTexts read what the registry and the feedback recorded.
 */
#include "app/chat/ChatScreenFixture.h"

#include "app/ModuleMgr.h"
#include "app/constant/whole/Chat.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/support/OpenScreen.h"
#include "app/views/chat/DialogCell.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Record.h"

namespace chat_test {

namespace Chat = varo::WholeDefine::ChatType;

void ChatScreenFixture::SetUp() {
    ChatFixture::SetUp();
    // The kit starts its frame loop afresh, which drops the connection's
    // frame work: it runs on the kit's loop.
    connectionWork_ = plat::sharedScheduler().scheduleUpdate([this](double) {
        if (conn) conn->update();
    });
    varo::mgr<varo::AllianceBaseMgr>().SetAllianceID(kAlliance);
    varo::ScreenRegistry::global().setHost({});
    varo::ScreenRegistry::global().clearOpened();
}

void ChatScreenFixture::TearDown() {
    closeChat();
    kit.scene().removeAllChildren();
    varo::ScreenRegistry::global().clearOpened();
    // Cancelled before the base tears down, since the callback reaches `conn` through this
    // fixture.
    connectionWork_.cancel();
    ChatFixture::TearDown();
}

std::shared_ptr<varo::ChatController> ChatScreenFixture::openChat(std::optional<int64_t> channel) {
    screen = varo::ChatController::create(channel);
    testutil::openAsTheStackDoes(kit, screen);
    kit.stepFrames(1);
    return screen;
}

void ChatScreenFixture::closeChat() {
    // A test may have closed the screen itself; the close from TearDown then does nothing.
    if (!screen) return;
    screen->removeFromParent();
    screen.reset();
    kit.stepFrames(1);
}

void ChatScreenFixture::addKingdomLines(int n, int64_t from) {
    for (int i = 1; i <= n; ++i) {
        char time[32];
        std::snprintf(time, sizeof time, "2026-05-01 10:%02d:%02d", i / 60, i % 60);
        chat().AddChat(line(Chat::COUNTRY_CHAT, from, "Ann", "line " + std::to_string(i), time), true);
    }
}

std::vector<std::string> ChatScreenFixture::shown(int tab) const {
    std::vector<std::string> out;
    if (!screen) return out;
    for (const auto& line : screen->lines(tab)) out.push_back(line ? line->content : "");
    return out;
}

std::vector<std::string> ChatScreenFixture::takeOpened() {
    std::vector<std::string> out;
    for (const auto& o : varo::ScreenRegistry::global().opened()) out.push_back(o.name);
    // Emptied after the read, so the next call returns later names only.
    varo::ScreenRegistry::global().clearOpened();
    return out;
}

std::vector<std::string> ChatScreenFixture::tipTexts() const {
    std::vector<std::string> out;
    for (const auto& w : feedback.windows) out.push_back(plat::textField(w.args, "content"));
    return out;
}

}  // namespace chat_test
