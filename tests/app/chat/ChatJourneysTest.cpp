// The player's roads through the chat over loopback to the demo account,
// tapped on the screen test kit: the bottom bar's chat strip to the kingdom,
// where a second client's line appears, the alliance tab and a line sent
// there, back to the main scene and in again; Brannoc's card to his
// personal channel and back; a shared report and back (when the report
// screen is built); a voice line recorded, uploaded and sent, another
// player's downloaded and played, a hostile name without a play button; the
// bag's horn to the horn window, whose use brings the horn line and its
// marquee.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/ModuleMgr.h"
#include "app/chat/ChatRoads.h"
#include "app/command/CmdPB.h"
#include "app/constant/NamedItems.h"
#include "app/constant/global.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Chat.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/tabs/TabBarThreeBtnLayer.h"
#include "app/models/chat/ChatMgr.h"
#include "app/models/chat/MarqueeQueue.h"
#include "app/scenes/MainLayer.h"
#include "app/scenes/ScreenFeedbackHost.h"
#include "app/support/NetworkFrames.h"
#include "app/util/I18n.h"
#include "app/views/chat/ChatController.h"
#include "app/views/chat/ChatLegionHornWindow.h"
#include "app/views/chat/ChtatViewExpandButton.h"
#include "app/views/chat/DialogCell.h"
#include "app/views/chat/InputFieldForCharLayer.h"
#include "app/views/main/bottom/MainBottomLayer.h"
#include "app/views/main/startup/StartupChain.h"
#include "app/widgets/UIPushButton.h"
#include "platform/bridge/VoiceBridge.h"
#include "platform/engine/Director.h"
#include "platform/net/CommandMessage.h"
#include "platform/net/LNetCenter.h"
#include "platform/ui/EditBox.h"
#include "testserver/http/HttpTestServer.h"
#include "testserver/http/UploadStore.h"

namespace {

namespace Chat = varo::WholeDefine::ChatType;
namespace gc = varo::globalcmd;
using varo::ChatController;

class ChatJourneys : public testutil::ChatRoads<testutil::MainSceneJourney> {
protected:
    void SetUp() override { enterWithTheKingdomsLines(); }
    void TearDown() override {
        varo::Feedback::setHost(nullptr);
        plat::bridge::setAudioController(nullptr);
        varo::global().DN.reset();
        if (http) http->stop();
    }
    std::string lastShown(int tab) const {
        auto cells = chat() ? chat()->bubbles(tab) : std::vector<varo::DialogCell*>{};
        return cells.empty() || !cells.back()->line() ? "" : cells.back()->line()->content;
    }
    // A second player's connection, as the framing speaks it.
    void secondClientSays(const plat::Record& line) {
        if (!other) {
            other = std::make_unique<plat::LNetCenter>();
            other->connectHost("127.0.0.1", server->port(), "");
            ASSERT_TRUE(settleUntil([&] { return other->getState() == plat::SOCKETCONNECTED; }));
        }
        plat::CommandMessage m;
        m.PutCmd(uint32_t(gc::CMD_GAME_CHAT));
        m.PutAction(uint32_t(gc::CTS_USER_CHAT_PB));
        m.WriteByte(uint8_t(plat::field<int64_t>(line, "chatType", Chat::COUNTRY_CHAT)));
        ASSERT_TRUE(varo::CmdPB::encode("tutorial.ChatDataPB", line, m));
        other->sendCmdP(m);
    }
    void startUploadStore() {
        const plat::Record scenario = startofplay::demoAccount();
        http = std::make_unique<testserver::HttpTestServer>(nlohmann::json{{"routes", nlohmann::json::array()}});
        store = std::make_unique<testserver::UploadStore>(scenario.value("uploadStore", nlohmann::json::object()));
        store->attach(*http);
        http->start(0);
        varo::global().DN = http->hostAndPort();
        voice = std::make_shared<plat::bridge::DesktopVoice>(true, plat::bridge::VoicePlayer{});
        plat::bridge::setAudioController(voice);
    }
    ::testing::AssertionResult waitForNetwork(const std::function<bool()>& done) {
        return testsupport::stepWithNetworkUntil(
            done, 15, std::chrono::milliseconds(5),
            [this] {
                (void)handleRepliesSoFar();
                kit.advance(0.05);
            },
            [this] { return whatTheWaitFound(); });
    }

    std::unique_ptr<plat::LNetCenter> other;
    std::unique_ptr<testserver::HttpTestServer> http;
    std::unique_ptr<testserver::UploadStore> store;
    std::shared_ptr<plat::bridge::DesktopVoice> voice;
};

TEST_F(ChatJourneys, TheStripOpensTheKingdomLinesComeAndGoAndBackLeadsHomeAndInAgain) {
    openFromTheStrip();
    ASSERT_NE(chat(), nullptr);
    EXPECT_EQ(chat()->chatChannel(), Chat::COUNTRY_CHAT);
    EXPECT_FALSE(chat()->bubbles(ChatController::kKingdom).empty());

    secondClientSays(
        {{"chatType", Chat::COUNTRY_CHAT}, {"playerID", 5002}, {"name", "Brannoc"}, {"content", "Rally!"}});
    ASSERT_TRUE(settleUntil([&] { return lastShown(ChatController::kKingdom) == "Rally!"; }));

    tapNode(chat()->tabBar()->tab(ChatController::kAlliance));
    ASSERT_EQ(chat()->chatChannel(), Chat::UNION_CHAT);
    auto* box = chat()->inputBar()->editBox();
    tapNode(box);
    ASSERT_TRUE(kit.keyboard().type("For the legion"));
    ASSERT_TRUE(kit.keyboard().pressReturn());
    tapNode(chat()->inputBar()->widgets().get<varo::UIPushButton>("btn_send"));
    ASSERT_TRUE(settleUntil([&] { return lastShown(ChatController::kAlliance) == "For the legion"; }));
    EXPECT_TRUE(chat()->bubbles(ChatController::kAlliance).back()->own());

    back();
    ASSERT_TRUE(settleUntil([&] { return topScreen().empty(); }));
    EXPECT_FALSE(bottom()->chatOpen());
    EXPECT_EQ(bottom()->channel(), Chat::UNION_CHAT);
    openFromTheStrip();
    EXPECT_EQ(chat()->chatChannel(), Chat::UNION_CHAT);
}

// The king coming online hangs his banner over the main scene, which the
// player still taps through; five seconds on it is gone and the scene is as
// it was.
TEST_F(ChatJourneys, TheKingsLoginHangsItsBannerOverTheMainSceneAndItGoesByItself) {
    ASSERT_TRUE(screens().empty());
    // The journey holds the start-up pop-ups, which hold the banner too.
    varo::StartupChain::holdPopUps(false);
    // Released, the start-up chain may show its one pop-up whenever its data
    // comes in: the banner's coming and going is seen around it.
    const auto ownWindows = [this] {
        auto shown = windows();
        std::erase_if(shown, [](const std::string& w) {
            return w == "GameNoticePopView" || w == "BonusController" || w == "ExtraShopTodo" ||
                   w == "MainFortUpgrade" || w == "RechargeCell";
        });
        return shown;
    };
    const auto windowsBefore = ownWindows();
    pushAndWait({{"cmd", "CMD_GAME_CHAT"},
                 {"action", "STC_USER_CHAT_PB_BACK"},
                 {"raw", plat::Record::array({plat::Record{{"byte", 1}}, plat::Record{{"byte", 4}}})},
                 {"pbtype", "tutorial.ChatDataPB"},
                 {"record",
                  {{"chatType", Chat::SYSTEM_MESSAGE_CHAT},
                   {"messageId", varo::WholeDefine::ChatCate::Chat_Throne_King_Login},
                   {"throneID", 900},
                   {"playerID", 5002},
                   {"name", "Brannoc"}}}});
    ASSERT_TRUE(settleUntil([&] { return kit.find("TopPopMesView") != nullptr; }));
    EXPECT_EQ(kit.text("top_pop_text"), varo::i18nText("lab_king_pop_content", {{"name", "Brannoc"}}));
    ASSERT_TRUE(settleUntil([&] { return kit.find("TopPopMesView") == nullptr; }, 10)) << "the banner stays";
    EXPECT_TRUE(screens().empty());
    EXPECT_EQ(ownWindows(), windowsBefore);
}

TEST_F(ChatJourneys, BrannocsCardLeadsToHisPersonalChannelAndBackToWhereTheCardWas) {
    // His card opens from the head of his line in the kingdom.
    openFromTheStrip();
    secondClientSays({{"chatType", Chat::COUNTRY_CHAT}, {"playerID", 5002}, {"name", "Brannoc"}, {"content", "Hail"}});
    ASSERT_TRUE(settleUntil([&] { return lastShown(ChatController::kKingdom) == "Hail"; }));
    varo::DialogCell* his = chat()->bubbles(ChatController::kKingdom).back();
    ASSERT_FALSE(his->own());
    tapNode(his->widgets().get<plat::Node>("panel_player_icon"));
    ASSERT_TRUE(settleUntil([&] { return kit.find("btn_personal_chat") != nullptr; }));
    tapNode(kit.find("btn_personal_chat"));
    ASSERT_TRUE(settleUntil([&] { return topScreen() == "ChatController"; }));
    EXPECT_EQ(chat()->chatChannel(), Chat::PERSONAL_CHAT);
    EXPECT_EQ(chat()->receiver(), 5002);
    EXPECT_TRUE(chat()->inputBar()->isVisible());
    // The chat was shown: it stays as it is, one screen, and says no fault.
    const auto stacked = screens();
    EXPECT_EQ(std::count(stacked.begin(), stacked.end(), "ChatController"), 1);
    EXPECT_FALSE(log.contains("made nothing"));
    back();
    ASSERT_TRUE(settleUntil([&] { return topScreen().empty(); }));
    EXPECT_EQ(kit.find("btn_personal_chat"), nullptr) << "the card closed as it opened the chat";
}

TEST_F(ChatJourneys, ASharedReportBubbleOpensTheReportAndBackShowsTheChatAsItWas) {
    if (!varo::ScreenRegistry::global().find(varo::DialogCell::kReportScreen.name))
        GTEST_SKIP() << "the battle report screen (MailBattleResultController) is not registered on this branch";
    openFromTheStrip();
    plat::Node* button = nullptr;
    ASSERT_NO_FATAL_FAILURE(bringTheSharedReportIntoView(button));
    const size_t loaded = chat()->lines(ChatController::kKingdom).size();
    const float offset = chat()->scrollOffset(ChatController::kKingdom);
    tapNode(button);
    // The report is fetched by sharer and id, then shown over the chat.
    ASSERT_TRUE(settleUntil([&] { return kit.find(varo::DialogCell::kReportScreen) != nullptr; }));
    back();
    ASSERT_TRUE(settleUntil([&] { return kit.find(varo::DialogCell::kReportScreen) == nullptr; }));
    EXPECT_EQ(topScreen(), "ChatController");
    EXPECT_EQ(chat()->lines(ChatController::kKingdom).size(), loaded);
    EXPECT_FLOAT_EQ(chat()->scrollOffset(ChatController::kKingdom), offset) << "the list stays where it was read";
    EXPECT_NE(sharedReportTelescope(), nullptr);
}

TEST_F(ChatJourneys, AVoiceLineIsRecordedUploadedAndSentAnotherIsDownloadedAndPlayed) {
    startUploadStore();
    openFromTheStrip();
    tapNode(chat()->inputBar()->widgets().get<varo::UIPushButton>("btn_send_small"));
    ASSERT_TRUE(chat()->voiceMode());
    auto* record = chat()->inputBar()->widgets().get<varo::UIPushButton>("btn_send_big");
    tapNode(record);
    ASSERT_TRUE(chat()->recording());
    settle(2.5);
    tapNode(record);
    ASSERT_TRUE(waitForNetwork([&] {
        const auto l = lastShown(ChatController::kKingdom);
        return l.find("_time_") != std::string::npos && chat()->bubbles(ChatController::kKingdom).back()->own();
    }));
    EXPECT_EQ(store->uploads(), 1u);
    ASSERT_TRUE(waitForNetwork([&] { return !chat()->uploading(); }));

    // Brannoc's voice line from the cache: its file comes from the store.
    varo::DialogCell* brannoc = nullptr;
    varo::DialogCell* hostile = nullptr;
    for (auto* cell : chat()->bubbles(ChatController::kKingdom)) {
        if (!cell->line() || cell->line()->messageId != 130) continue;
        if (cell->line()->content.rfind("5002_rally.wav", 0) == 0) brannoc = cell;
        if (cell->line()->content.rfind("../../x.amr", 0) == 0) hostile = cell;
    }
    ASSERT_NE(brannoc, nullptr);
    ASSERT_NE(hostile, nullptr);
    EXPECT_FALSE(hostile->canPlay());
    EXPECT_FALSE(hostile->widgets().get<varo::UIPushButton>("btn_downLoad")->isVisible());
    tapNode(brannoc->widgets().get<varo::UIPushButton>("btn_downLoad"));
    ASSERT_TRUE(waitForNetwork([&] { return voice->lastPlayed() == "5002_rally.wav"; }));
}

TEST_F(ChatJourneys, TheChatMenusHornOpensTheHornWindowWhoseUseBringsTheHornLineAndItsMarquee) {
    // The marquee strip shows only when the start-up pop-ups are not held.
    varo::StartupChain::holdPopUps(false);
    openFromTheStrip();
    const size_t before = chat()->bubbles(ChatController::kKingdom).size();
    // The chat's menu, opened by its button, and its horn.
    tapNode(chat()->expandMenu()->expandButton());
    ASSERT_TRUE(settleUntil([&] { return chat()->expandMenu()->expanded(); }));
    kit.advance(0.5);
    tapNode(chat()->expandMenu()->entry(varo::ChtatViewExpandButton::kHorn));
    ASSERT_TRUE(settleUntil([&] { return kit.find("ChatLegionHornWindow") != nullptr; }));
    kit.advance(0.3);
    auto* window = dynamic_cast<varo::ChatLegionHornWindow*>(kit.find("ChatLegionHornWindow"));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->state(), varo::chatrules::HornState::Use);
    tapNode(window->widgets().get<varo::UIPushButton>("btn_use"));
    ASSERT_TRUE(settleUntil([&] {
        auto cells = chat()->bubbles(ChatController::kKingdom);
        return cells.size() > before && cells.back()->line() &&
               cells.back()->line()->messageId == varo::WholeDefine::ChatCate::Chat_AllianceHornMarquee;
    }));
    EXPECT_EQ(kit.find("ChatLegionHornWindow"), nullptr);
    const std::string marquee = varo::i18nText("chat_horn_marquee", {{"name", "Iron Wolves"}});
    // After what the strip may be showing already (the server's notice of
    // maintenance, which comes when it comes), each line in its turn.
    ASSERT_TRUE(settleUntil([&] { return kit.find("MarqueeMiniView") && kit.text("marquee_text") == marquee; }, 60))
        << "the marquee shows \"" << kit.text("marquee_text") << "\""
        << (kit.find("MarqueeMiniView") ? "" : " (no strip)");
}

}  // namespace
