// Voice messages on the manual clock with the desktop voice stand-in and the
// upload store on loopback: a stop after 1 s uploads nothing, after 2 s the
// recording is uploaded once and its line sent; one hand-over seen twice is
// uploaded once; a refused upload sends no line and frees the button; no
// echo in 15 s frees it too; the names of other players' voice lines that
// are no plain file names are refused.
#include <nlohmann/json.hpp>

#include "app/chat/ChatScreenFixture.h"
#include "app/command/CmdPB.h"
#include "app/constant/global.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Chat.h"
#include "app/support/NetworkFrames.h"
#include "app/util/I18n.h"
#include "app/views/chat/ChatRules.h"
#include "app/views/chat/DialogCell.h"
#include "app/views/chat/InputFieldForCharLayer.h"
#include "app/views/chat/VoicePlayback.h"
#include "app/widgets/UIButton.h"
#include "platform/bridge/VoiceBridge.h"
#include "platform/core/Paths.h"
#include "platform/net/CommandMessage.h"
#include "platform/store/Settings.h"
#include "platform/ui/Text.h"
#include "testserver/http/HttpTestServer.h"
#include "testserver/http/UploadStore.h"

namespace chat_test {
namespace {

namespace Chat = varo::WholeDefine::ChatType;
namespace gc = varo::globalcmd;
using varo::ChatController;
using varo::i18nText;

class VoiceMessages : public ChatScreenFixture {
protected:
    void SetUp() override {
        ChatScreenFixture::SetUp();
        http = std::make_unique<testserver::HttpTestServer>(nlohmann::json{{"routes", nlohmann::json::array()}});
        store = std::make_unique<testserver::UploadStore>(nlohmann::json::object());
        store->attach(*http);
        http->start(0);
        // The host is known once the server has started, and it has to be set before a recording
        // is uploaded or a voice file fetched.
        varo::global().DN = http->hostAndPort();
        voice = std::make_shared<plat::bridge::DesktopVoice>(true, plat::bridge::VoicePlayer{});
        plat::bridge::setAudioController(voice);
    }
    void TearDown() override {
        // The chat screen goes first, while the recorder and the upload server it works with still
        // exist. After that the global controller and host are cleared for the next test.
        ChatScreenFixture::TearDown();
        plat::bridge::setAudioController(nullptr);
        varo::global().DN.reset();
        // Checked because a SetUp that stops early leaves no server to stop.
        if (http) http->stop();
    }
    // The connection the voice line goes out on, and its echo comes back on.
    void connect() { connectTo(startofplay::demoAccount()); }
    ::testing::AssertionResult waitFor(const std::function<bool()>& done) {
        // Upload and echo travel over real sockets, so advancing the manual clock is not enough;
        // each round also steps a frame. When the wait fails, whatTheWaitFound supplies the
        // message.
        return testsupport::stepWithNetworkUntil(
            done, 10, std::chrono::milliseconds(5), [this] { kit.stepFrames(1); },
            [this] { return whatTheWaitFound(); });
    }
    std::string record() const { return kit.text("lab_record"); }
    bool spinner() const { return kit.isShown("img_upFile"); }
    bool buttonEnabled() const {
        auto* b = screen->inputBar()->widgets().get<varo::UIButton>("btn_send_big");
        return b && b->isButtonEnabled();
    }
    // Reads what the server received and not what the screen shows, so it counts lines that really
    // went out. Without a server the answer is an empty list.
    std::vector<plat::Record> voiceLines() const {
        std::vector<plat::Record> out;
        if (!server) return out;
        for (const auto& c : receivedFor(gc::CMD_GAME_CHAT, gc::CTS_USER_CHAT_PB)) {
            plat::CommandMessage m;
            m.setBody(c.body);
            // The type byte stands in front of the encoded message and must be taken off first, or
            // the decoder would start one byte too early.
            m.ReadByte();  // the chat type
            plat::Record body;
            if (varo::CmdPB::decode("tutorial.ChatDataPB", m.ReadBinary(), body) &&
                plat::field<int64_t>(body, "messageId", 0) == 130)
                out.push_back(body);
        }
        return out;
    }
    // Records for `seconds` of the manual clock in voice mode.
    void recordFor(double seconds) {
        // The same button starts and stops: the first tap begins the recording and the second ends
        // it. Voice mode has to be switched on before.
        screen->onVoiceButton();
        kit.advance(seconds);
        screen->onVoiceButton();
    }

    std::unique_ptr<testserver::HttpTestServer> http;
    std::unique_ptr<testserver::UploadStore> store;
    std::shared_ptr<plat::bridge::DesktopVoice> voice;
};

TEST_F(VoiceMessages, AOneSecondRecordingShowsRecordStopATwoSecondOneUploadsOnceAndSendsItsLine) {
    connect();
    openChat();
    screen->onVoiceModeButton();
    EXPECT_EQ(record(), i18nText("recordStop"));

    recordFor(1);
    EXPECT_EQ(record(), i18nText("recordStop"));
    EXPECT_FALSE(spinner());
    EXPECT_TRUE(buttonEnabled());
    // Gives a hand-over time to be noticed, so that the zero below means that none was made and
    // not that it was still waiting.
    kit.advance(1);
    EXPECT_EQ(store->uploads(), 0u);

    // Within 5 s of the stop: the cooldown tip, the recorder untouched.
    feedback.windows.clear();
    // This tap comes 1 s after the stop.
    screen->onVoiceButton();
    ASSERT_EQ(feedback.windows.size(), 1u);
    EXPECT_FALSE(voice->getRecordState());

    // Together with the second above this makes 6 s since the stop, which is past the cooldown, so
    // the next tap records again.
    kit.advance(5);
    recordFor(2);
    EXPECT_EQ(record(), i18nText("chat_record_up"));
    EXPECT_TRUE(spinner());
    // The button is locked from the stop until the echo, so a second recording cannot start while
    // the first is on its way.
    EXPECT_FALSE(buttonEnabled());
    ASSERT_TRUE(waitFor([&] { return voiceLines().size() == 1; }));
    EXPECT_EQ(store->uploads(), 1u);
    const std::string content = plat::textField(voiceLines()[0], "content");
    // The line carries the recording's length behind the file name: two seconds give "_time_2".
    EXPECT_NE(content.find("_time_2"), std::string::npos) << content;
    EXPECT_EQ(plat::field<int64_t>(voiceLines()[0], "chatType", 0), Chat::COUNTRY_CHAT);
    // The echo gives the button back.
    ASSERT_TRUE(waitFor([&] { return buttonEnabled(); }));
    EXPECT_EQ(record(), i18nText("recordStop"));
    EXPECT_FALSE(spinner());
    // Two more seconds on the clock would bring out a repeated upload of the same recording.
    kit.advance(2);
    EXPECT_EQ(store->uploads(), 1u);
}

TEST_F(VoiceMessages, OneHandOverSeenTwiceIsUploadedOnce) {
    connect();
    openChat();
    const std::string folder = plat::writablePath() + "/" + plat::bridge::kVoiceFolder;
    // The call returns a text, and an empty one means that the folder is ready.
    ASSERT_TRUE(plat::makePrivateFolder(folder).empty());
    // The file must be in place before its name is handed over, because the screen may pick the
    // name up on its next look and upload the file.
    ASSERT_TRUE(plat::writeFileAtomic(folder + "/5001_1.wav", plat::bridge::voiceWav(2)));
    auto& settings = plat::Settings::shared();
    // The value is the file name, "_time_" and the seconds, here 5001_1.wav and 2.0, written
    // directly as if a recorder had just finished.
    settings.setString(plat::bridge::kVoiceHandOverKey, "5001_1.wav_time_2.0");
    kit.advance(0.6);
    // An emptied setting shows that the screen took the hand-over within 0.6 s. The same value is
    // then set again, so an empty setting cannot be what prevents the second upload; the screen
    // has to recognise the recording.
    EXPECT_TRUE(settings.getString(plat::bridge::kVoiceHandOverKey).empty());
    settings.setString(plat::bridge::kVoiceHandOverKey, "5001_1.wav_time_2.0");
    kit.advance(0.6);
    ASSERT_TRUE(waitFor([&] { return voiceLines().size() == 1; }));
    // The wait ends at the first line, so another second is given for a second upload or line to
    // show itself.
    kit.advance(1);
    EXPECT_EQ(store->uploads(), 1u);
    EXPECT_EQ(voiceLines().size(), 1u);
    // A name from the hand-over that is no plain file name is not uploaded.
    settings.setString(plat::bridge::kVoiceHandOverKey, "../../etc/passwd_time_1");
    kit.advance(0.6);
    kit.advance(1);
    EXPECT_EQ(store->uploads(), 1u);
}

TEST_F(VoiceMessages, ARefusedUploadSendsNoLineAndFreesTheButton) {
    connect();
    // Set before the recording, so that the upload meets the refusal on its first try.
    store->setFailUploads(true);
    openChat();
    screen->onVoiceModeButton();
    recordFor(2);
    EXPECT_FALSE(buttonEnabled());
    // The store counts the refused upload too, so the wait covers both the attempt and the
    // button's return.
    ASSERT_TRUE(waitFor([&] { return store->uploads() == 1 && buttonEnabled(); }));
    EXPECT_EQ(record(), i18nText("recordStop"));
    EXPECT_FALSE(spinner());
    // The traffic so far is worked through first; otherwise a line still under way would be missed
    // and the empty list would prove nothing.
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_TRUE(voiceLines().empty());
    bool tip = false;
    for (const auto& w : feedback.windows)
        tip = tip || plat::textField(w.args, "content") == i18nText("chat_voice_upload_failed");
    EXPECT_TRUE(tip);
}

TEST_F(VoiceMessages, WithoutAnEchoIn15SecondsTheButtonComesBack) {
    // No connection: the line cannot go out, so no echo comes.
    openChat();
    screen->onVoiceModeButton();
    recordFor(2);
    // The upload succeeds without a game connection because it goes over HTTP to the store; what
    // is missing is the line and its echo.
    ASSERT_TRUE(waitFor([&] { return store->uploads() == 1; }));
    EXPECT_FALSE(buttonEnabled());
    // Tested from both sides of the limit: with 15 s, the button is still locked after 14 s and
    // free after 15.1 s.
    kit.advance(ChatController::kEchoWaitSeconds - 1);
    EXPECT_FALSE(buttonEnabled());
    kit.advance(1.1);
    EXPECT_TRUE(buttonEnabled());
    EXPECT_FALSE(spinner());
}

TEST_F(VoiceMessages, AMicrophoneNotAllowedAsksForItAndRecordsNothing) {
    voice->allowMicrophone(false);
    openChat();
    screen->onVoiceModeButton();
    screen->onVoiceButton();
    // The tap turns into one request for permission, and neither the recorder nor the screen may
    // believe that it is recording.
    EXPECT_EQ(voice->permissionRequests(), 1);
    EXPECT_FALSE(voice->getRecordState());
    EXPECT_FALSE(screen->recording());
}

TEST_F(VoiceMessages, OtherPlayersVoiceNamesThatAreNoPlainFileNamesGetNoPlayButton) {
    struct Case {
        std::string name;
        bool safe;
    };
    // Accepted names have one .wav or .amr ending and a plain stem. Refused are separators of
    // either kind, a percent sign, a second ending, an empty stem and too great a length: 60
    // letters with .amr pass, 61 do not.
    const std::vector<Case> cases{
        {"5002_rally.wav", true},
        {"a-b_C9.amr", true},
        {"../../x.amr", false},
        {"x/y.amr", false},
        {"x.amr.wav", false},
        {"x.mp3", false},
        {".amr", false},
        {"x", false},
        {"x%2f.amr", false},
        {std::string(60, 'a') + ".amr", true},
        {std::string(61, 'a') + ".amr", false},
        {"x\\y.amr", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(varo::chatrules::safeVoiceName(c.name), c.safe) << c.name;
        // An empty path is how localPath refuses, and it has to agree with safeVoiceName on each
        // row, or a refused name could still reach the disk.
        EXPECT_EQ(varo::voiceplayback::localPath(c.name).empty(), !c.safe) << c.name;
    }
    EXPECT_EQ(varo::voiceplayback::downloadUrl("127.0.0.1:80", "a b.amr").find("a%20b.amr") != std::string::npos, true);

    // Now the same rule through the screen: one accepted and one refused name, each sent as a
    // voice line with its length behind it.
    for (const auto& c : {Case{"5002_rally.wav", true}, Case{"../../x.amr", false}}) {
        auto d = line(Chat::COUNTRY_CHAT, 5002, "Brannoc", c.name + "_time_3");
        d.messageId = 130;
        chat().AddChat(d, true);
    }
    // Cleared so that the message looked for below must come from opening the chat.
    log.clear();
    openChat();
    auto cells = screen->bubbles(ChatController::kKingdom);
    ASSERT_EQ(cells.size(), 2u);
    // The bubbles stand in the order in which the lines were added, so the first has the plain
    // name.
    EXPECT_TRUE(cells[0]->canPlay());
    EXPECT_FALSE(cells[1]->canPlay());
    EXPECT_FALSE(cells[1]->widgets().get<varo::UIButton>("btn_downLoad")->isVisible());
    EXPECT_TRUE(log.contains("names no plain file name"));
}

TEST_F(VoiceMessages, AnotherPlayersVoiceLineIsDownloadedOnceAndPlayed) {
    // Stored under the same name that the line's content carries in front of "_time_3", since the
    // download asks for it by that name.
    store->put("5002_rally.wav", plat::bridge::voiceWav(3));
    auto d = line(Chat::COUNTRY_CHAT, 5002, "Brannoc", "5002_rally.wav_time_3");
    d.messageId = 130;
    chat().AddChat(d, true);
    openChat();
    auto cells = screen->bubbles(ChatController::kKingdom);
    ASSERT_EQ(cells.size(), 1u);
    cells[0]->onPlayTap();
    // The tap starts a download, so the player gets the file some frames later and the test has to
    // wait for it.
    ASSERT_TRUE(waitFor([&] { return voice->lastPlayed() == "5002_rally.wav"; }));
    EXPECT_TRUE(plat::fileExists(varo::voiceplayback::localPath("5002_rally.wav")));
    // Counts the GET requests alone, so that other traffic to the same server does not blur the
    // number of downloads.
    size_t gets = 0;
    for (const auto& r : http->received()) gets += r.method == "GET" ? 1 : 0;
    EXPECT_EQ(gets, 1u);
}

}  // namespace
}  // namespace chat_test
