// Over loopback with the demo account: a second client (a framed test
// connection) sends a kingdom line, the test server echoes it to every
// connection, and the preview shows it; after a dropped connection comes
// back and the start of play runs again, the preview still hears new lines.
#include <nlohmann/json.hpp>

#include "app/chat/ChatFixture.h"
#include "app/command/CmdPB.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Chat.h"
#include "app/kit/main/BottomBarFeeds.h"
#include "app/models/player/PlayerMgr.h"
#include "app/views/main/bottom/MiniChatView.h"
#include "platform/engine/Director.h"
#include "platform/engine/Node.h"
#include "platform/net/CommandMessage.h"
#include "platform/net/LNetCenter.h"

namespace chat_test {
namespace {

namespace Chat = varo::WholeDefine::ChatType;
namespace gc = varo::globalcmd;

class PreviewOverLoopback : public ChatFixture {
protected:
    void SetUp() override {
        ChatFixture::SetUp();
        connectTo(startofplay::demoAccount());
        varo::mgr<varo::PlayerMgr>().SetPayerid(kSelf);
        // The fixture's fresh frame loop has no director's actions yet.
        plat::Director::shared().reset();
        scene = plat::Scene::create();
        plat::Director::shared().runWithScene(scene);
        preview = varo::MiniChatView::create({470, 45});
        scene->addChild(preview);
        // The bottom bar's step: on each added line, the channel's newest.
        subs += chat().addModuleEventListener([this](const varo::ChatMgr::ChatChanged&) {
            auto newest = varo::bottomBarFeeds().newestChat(true);
            preview->pushChatContent(newest.line.value_or(varo::ChatLine{}), Chat::COUNTRY_CHAT, newest.previous,
                                     newest.line.has_value());
        });
    }
    void TearDown() override {
        subs.clear();
        if (preview) preview->removeFromParent();
        preview.reset();
        plat::Director::shared().reset();
        scene.reset();
        ChatFixture::TearDown();
    }
    // A second player's connection, as the framing speaks it.
    void secondClientSays(const std::string& text) {
        if (!other) {
            other = std::make_unique<plat::LNetCenter>();
            other->connectHost("127.0.0.1", server->port(), "");
            ASSERT_TRUE(stepUntil([&] { return other->getState() == plat::SOCKETCONNECTED; }));
        }
        plat::CommandMessage m;
        m.PutCmd(uint32_t(gc::CMD_GAME_CHAT));
        m.PutAction(uint32_t(gc::CTS_USER_CHAT_PB));
        m.WriteByte(uint8_t(Chat::COUNTRY_CHAT));
        ASSERT_TRUE(varo::CmdPB::encode(
            "tutorial.ChatDataPB",
            {{"chatType", Chat::COUNTRY_CHAT}, {"playerID", 5002}, {"name", "Brannoc"}, {"content", text}}, m));
        other->sendCmdP(m);
    }

    plat::Scene::Ptr scene;
    std::shared_ptr<varo::MiniChatView> preview;
    std::unique_ptr<plat::LNetCenter> other;
};

TEST_F(PreviewOverLoopback, ASecondClientsLineSlidesIntoThePreviewAndAReconnectKeepsListening) {
    chat().GetChatCache();
    ASSERT_TRUE(stepUntil([&] { return chat().GetPersonalChat().size() == 12; }));
    EXPECT_EQ(chat().getPersonChatUnreadCount(), 3);
    ASSERT_FALSE(chat().GetWorldChat().empty());

    secondClientSays("Rally at the fortress!");
    ASSERT_TRUE(stepUntil([&] { return preview->latestText() == "Brannoc:Rally at the fortress!"; }))
        << preview->latestText();

    // The connection drops and comes back; the start of play refreshes the
    // managers, their listeners stay.
    server->dropConnections();
    ASSERT_TRUE(stepUntil([&] { return conn->state() != "connected"; }));
    other.reset();
    ASSERT_TRUE(stepUntil([&] { return conn->state() == "connected" && server->openConnections() >= 1; }));
    chat().Refresh();
    clock.advance(2);
    secondClientSays("Back again");
    ASSERT_TRUE(stepUntil([&] { return preview->latestText() == "Brannoc:Back again"; })) << preview->latestText();
}

}  // namespace
}  // namespace chat_test
