// The translation request: its signature, its address, the interface
// language's code, the reading of a reply, and a chat line translated over
// a real HTTP server on loopback, where failures leave the line as it was.
#include <chrono>

#include "app/ModuleMgr.h"
#include "app/chat/ChatFixture.h"
#include "app/constant/macros.h"
#include "app/constant/whole/Chat.h"
#include "app/constant/whole/Player.h"
#include "app/models/chat/ChatMgr.h"
#include "app/models/chat/translate/Translation.h"
#include "app/util/functionCommon/Language.h"
#include "platform/core/Url.h"
#include "platform/crypto/Digest.h"
#include "platform/http/HttpClient.h"
#include "platform/store/Settings.h"
#include "testserver/http/HttpTestServer.h"

namespace chat_test {
namespace {

namespace Chat = varo::WholeDefine::ChatType;
namespace tr = varo::translate;

// One account serves the address template, the server handler's own signature check and the
// assertions. The key goes into the signature alone, and its text is what the tests look for in
// the address and in the log.
constexpr const char* kAppId = "20260101000000001";
constexpr const char* kKey = "TestKey0123456789abc";
constexpr const char* kSalt = "1435660288";

// The link keeps three open places in a fixed order: text, target language, signature. App id and
// salt are already written in. The host is a parameter because a test server's port is known after
// it has started.
tr::Account testAccount(const std::string& host) {
    return {kAppId, kKey, kSalt,
            "http://" + host + "/api/trans/vip/translate?q=%s&from=auto&to=%s&appid=" + kAppId + "&salt=" + kSalt +
                "&sign=%s"};
}

TEST(Translation, TheSignatureIsOverTheTextUnencodedAndTheAddressCarriesItEncoded) {
    const auto a = testAccount("h");
    // The space, comma, ampersand, percent sign and multi-byte letters each change when encoded,
    // so signing the encoded form would give another digest.
    const std::string text = "Hello, wörld 你好 & 100%";
    // The digest is rebuilt here by hand as app id, text, salt, key. It is taken over the joined
    // string, so another order would give another signature.
    EXPECT_EQ(tr::signature(a, text), plat::crypto::md5Hex(std::string(kAppId) + text + kSalt + kKey));
    const auto url = tr::requestUrl(a, text, "ru");
    ASSERT_TRUE(url);
    EXPECT_EQ(*url, "http://h/api/trans/vip/translate?q=" + plat::urlEncode(text) + "&from=auto&to=ru&appid=" + kAppId +
                        "&salt=" + kSalt + "&sign=" + tr::signature(a, text));
    // The text holds both a space and a comma, so either one found raw in the address would mean
    // that it went in unencoded.
    EXPECT_EQ(url->find(' '), std::string::npos);
    EXPECT_EQ(url->find(','), std::string::npos);
    EXPECT_EQ(url->find(kKey), std::string::npos) << "the key never travels";
    // A text that looks like a placeholder is a value, filled once.
    EXPECT_NE(tr::requestUrl(a, "%s%s%s", "en")->find(plat::urlEncode("%s%s%s")), std::string::npos);
    // A template without exactly three places is refused.
    for (const char* bad : {"http://h/?q=%s&to=%s", "http://h/?q=%s&to=%s&s=%s&x=%s", "http://h/"}) {
        // A fresh copy each round leaves the link as the one thing that is wrong. The three links
        // have two, four and no places.
        auto broken = a;
        broken.link = bad;
        EXPECT_FALSE(tr::requestUrl(broken, "x", "en")) << bad;
    }
}

TEST(Translation, TheTargetIsTheInterfaceLanguage) {
    namespace L = varo::LanguageType;
    namespace fc = varo::functionCommon;
    // KOREAN has no code of its own in this table and expects "en", which pins the fallback beside
    // the four languages that map directly.
    struct Case {
        int64_t language;
        const char* code;
    } cases[] = {{L::ENGLISH, "en"}, {L::CHINESE, "zh"}, {L::ARABIC, "ara"}, {L::RUSSIAN, "ru"}, {L::KOREAN, "en"}};
    for (const auto& c : cases) {
        fc::setGameLanguage(int(c.language));
        fc::setMultiLanguagePostfix();
        EXPECT_EQ(tr::targetLanguage(), c.code) << c.language;
    }
    // The language set here outlives the loop, so English is put back. The tests over HTTP further
    // down expect "[en]" in front of their translations.
    fc::setGameLanguage(int(L::ENGLISH));
    fc::setMultiLanguagePostfix();
}

TEST(Translation, OnlyAFirstElementWithItsTextIsATranslation) {
    struct Case {
        const char* body;
        // Optional, because an empty translation and no translation differ: {"dst": ""} must give
        // "", while a missing dst, a number, or an object in place of the list must give nullopt.
        // With two elements the first one's "b" wins and "c" is ignored.
        std::optional<std::string> translated;
    } cases[] = {
        {R"({"trans_result": [{"src": "a", "dst": "b"}, {"dst": "c"}]})", "b"},
        {R"({"trans_result": [{"dst": ""}]})", ""},
        {R"({"trans_result": [{"src": "a"}]})", std::nullopt},
        {R"({"trans_result": []})", std::nullopt},
        {R"({"trans_result": [{"dst": 5}]})", std::nullopt},
        {R"({"trans_result": {"dst": "b"}})", std::nullopt},
        {R"({"error_code": "54001"})", std::nullopt},
        {"not json", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(tr::translationOf(c.body), c.translated) << c.body;
}

// Plays the translation service on loopback. The handler checks the signature and then answers
// with the scripted reply or an echo of the text; the settings point the chat manager at it, and
// the manager's refresh events are collected as they come. Tests add a line, request its
// translation, wait for HTTP and look at the line.
class TranslationOverHttp : public ChatFixture {
protected:
    void SetUp() override {
        ChatFixture::SetUp();
        http = std::make_unique<testserver::HttpTestServer>(plat::Record{{"routes", plat::Record::array()}});
        http->addHandler([this](const testserver::HttpReceived& r) -> std::optional<testserver::HttpReply> {
            if (r.path != "/api/trans/vip/translate") return std::nullopt;
            // The expected signature uses kKey and not the stored setting, so a test can provoke a
            // refusal simply by changing the setting.
            const std::string expected = plat::crypto::md5Hex(r.value("appid") + r.value("q") + r.value("salt") + kKey);
            if (r.value("sign") != expected)
                return testserver::HttpReply{200, R"({"error_code": "54001"})", "application/json", std::nullopt};
            // A scripted reply comes after the signature check, so a wrong key is refused whatever
            // the script says.
            if (!reply.empty()) return testserver::HttpReply{status, reply, "application/json", std::nullopt};
            // Without a script the text comes back marked with its target: to=en and q=bonjour
            // give "[en] bonjour". The text is pasted into the JSON unescaped, so lines used with
            // this echo must hold no quote or backslash.
            return testserver::HttpReply{
                200, R"({"trans_result": [{"src": "x", "dst": "[)" + r.value("to") + "] " + r.value("q") + "\"}]}",
                "application/json", std::nullopt};
        });
        // Started before the account is built, since port 0 lets the system choose the port and
        // the link needs the real one.
        http->start(0);
        const auto a = testAccount(http->hostAndPort());
        auto& s = plat::Settings::shared();
        s.setString(tr::kAppIdSetting, a.appId);
        s.setString(tr::kSecretKeySetting, a.secretKey);
        s.setString(tr::kSaltSetting, a.salt);
        s.setString(tr::kLinkSetting, a.link);
        subs += varo::mgr<varo::ChatMgr>().addEventListener([this](const varo::ChatMgr::ChatTranslateRefresh& e) {
            (e.failed ? failedRefreshes : refreshed).push_back(e.identify);
        });
    }
    void TearDown() override {
        // Open requests are cancelled while the server and the chat fixture still exist, so that
        // no late reply arrives in the middle of the teardown.
        plat::HttpClient::shared().cancelAll();
        // The settings are shared by the whole process; left in place, they would hand this
        // account to the next test.
        for (const char* k : {tr::kAppIdSetting, tr::kSecretKeySetting, tr::kSaltSetting, tr::kLinkSetting})
            plat::Settings::shared().remove(k);
        http.reset();
        ChatFixture::TearDown();
    }
    ::testing::AssertionResult waitForHttp() {
        // At most 500 rounds of up to 20 ms, so about 10 s of waiting at worst. A frame is stepped
        // after each wait so that the frame loop keeps running while replies come in.
        for (int i = 0; i < 500; ++i) {
            // Also succeeds at once when nothing was sent, so success alone does not show that a
            // request went out; callers check the line or the server's list too.
            if (plat::HttpClient::shared().pending() == 0) return ::testing::AssertionSuccess();
            plat::HttpClient::shared().waitForFinished(std::chrono::milliseconds(20));
            clock.stepFrames(1);
        }
        return ::testing::AssertionFailure()
               << "after 500 frames " << plat::HttpClient::shared().pending() << " HTTP requests still out";
    }
    varo::ChatLinePtr addLine(const std::string& content) {
        chat().AddChat(line(Chat::COUNTRY_CHAT, 7, "Isolde", content), false);
        // Returns the list's own entry, taken from the back where the new line lands, so that a
        // test sees what the chat manager later writes into it.
        return chat().GetWorldChat().back();
    }
    // Counts by window name over the whole test, so a test with several requests has to compare
    // with the count before.
    size_t failTips() const {
        return size_t(std::count_if(feedback.windows.begin(), feedback.windows.end(),
                                    [](const auto& w) { return w.name == tr::kFailWindow.name; }));
    }

    std::unique_ptr<testserver::HttpTestServer> http;
    // Empty means that the handler echoes the text; otherwise this body is sent with the status
    // below.
    std::string reply;
    int status = 200;
    std::vector<int64_t> refreshed;
    // The failures are told too, so that a bubble may ask again.
    std::vector<int64_t> failedRefreshes;
};

TEST_F(TranslationOverHttp, ALineAndItsCopyTakeTheSignedTranslation) {
    auto listed = addLine("Guten Morgen, Freunde");
    // A separate object with the same identify. The request is made with the copy, so the listed
    // line can change only if the manager finds it by that identify.
    auto copy = std::make_shared<varo::ChatRecord>(*listed);  // a bubble's copy
    chat().requestTranslate(copy);
    ASSERT_TRUE(waitForHttp());
    // One request has to serve both the copy and the listed line.
    ASSERT_EQ(http->received().size(), 1u);
    EXPECT_EQ(http->received()[0].value("q"), "Guten Morgen, Freunde");
    EXPECT_EQ(copy->content, "[en] Guten Morgen, Freunde");
    EXPECT_EQ(copy->original, "Guten Morgen, Freunde");
    EXPECT_TRUE(copy->isTranslate);
    EXPECT_EQ(listed->content, "[en] Guten Morgen, Freunde");
    EXPECT_TRUE(listed->isTranslate);
    // Two objects change but one event is told, under the identify they share.
    EXPECT_EQ(refreshed, (std::vector<int64_t>{listed->identify}));
    EXPECT_EQ(failTips(), 0u);
    EXPECT_FALSE(log.contains(kKey));
}

TEST_F(TranslationOverHttp, FailuresShowATipAndKeepTheOriginal) {
    // Each row fails at a different stage: the shape of the JSON, its parsing, the HTTP status,
    // the size, the signature. The 500 row carries a well-formed translation, so the status must
    // decide, and the capped row fills dst with kMaxReplyBytes letters, so the JSON around them
    // takes it over.
    struct Case {
        const char* what;
        int status;
        std::string body;
        bool wrongKey = false;
    } cases[] = {
        {"no dst in the first element", 200, R"({"trans_result": [{"src": "x"}]})"},
        {"an empty result list", 200, R"({"trans_result": []})"},
        {"not JSON", 200, "<html>"},
        {"a server error", 500, R"({"trans_result": [{"dst": "b"}]})"},
        {"a reply over the cap", 200,
         R"({"trans_result": [{"dst": ")" + std::string(tr::kMaxReplyBytes, 'a') + "\"}]}"},
        {"a signature the service refuses", 200, "", true},
    };
    for (const auto& c : cases) {
        auto listed = addLine(std::string("hola ") + c.what);
        const std::string before = listed->content;
        reply = c.body;
        status = c.status;
        // The client now signs with another key than the handler checks with. This row's body is
        // empty, so the answer is the handler's own refusal, sent with status 200.
        if (c.wrongKey) plat::Settings::shared().setString(tr::kSecretKeySetting, "WrongKey");
        // The rows share one fixture and the tips add up, so each row is measured from its own
        // starting count.
        const size_t tips = failTips();
        chat().requestTranslate(listed);
        ASSERT_TRUE(waitForHttp()) << c.what;
        EXPECT_EQ(listed->content, before) << c.what;
        EXPECT_FALSE(listed->isTranslate) << c.what;
        EXPECT_EQ(failTips(), tips + 1) << c.what;
        // Put back after each row, or the rows that follow would fail on the signature instead of
        // on their own cause.
        plat::Settings::shared().setString(tr::kSecretKeySetting, kKey);
    }
    EXPECT_TRUE(refreshed.empty());
    // One failure event for each row, and above none in the list of successes.
    EXPECT_EQ(failedRefreshes.size(), std::size(cases));
    EXPECT_FALSE(log.contains(kKey));
}

TEST_F(TranslationOverHttp, WithoutAnAccountNothingIsSentAndTheTipShows) {
    // App id, salt and link stay set; the missing key alone must be enough to stop the request.
    plat::Settings::shared().remove(tr::kSecretKeySetting);
    auto listed = addLine("bonjour");
    chat().requestTranslate(listed);
    clock.stepFrames(2);
    EXPECT_TRUE(http->received().empty());
    EXPECT_EQ(listed->content, "bonjour");
    EXPECT_EQ(failTips(), 1u);
}

TEST_F(TranslationOverHttp, ALateTranslationNeverLandsOnANewerLine) {
    auto old = addLine("first");
    auto copy = std::make_shared<varo::ChatRecord>(*old);
    // The request is out before the list is cleared, so its reply finds a list that no longer
    // holds the line it was made for.
    chat().requestTranslate(copy);
    chat().clearData();
    auto newer = addLine("second");
    ASSERT_TRUE(waitForHttp());
    EXPECT_EQ(copy->content, "[en] first");
    EXPECT_EQ(newer->content, "second");
    // If numbering began again after the clear, the new line could share the old identify and take
    // "[en] first" as its content.
    EXPECT_NE(newer->identify, copy->identify);
}

}  // namespace
}  // namespace chat_test

namespace chat_test {
namespace {

// The demo account's translation route answers its demo line when the test
// account signs it, and refuses another signature.
TEST_F(TranslationOverHttp, TheDemoRouteTranslatesTheDemoLineSignedWithTheTestAccount) {
    auto demo = std::make_unique<testserver::HttpTestServer>(startofplay::demoAccount());
    demo->start(0);
    // Only the link moves to the demo server; app id, key and salt stay those from SetUp, and the
    // link carries the same app id and salt.
    plat::Settings::shared().setString(tr::kLinkSetting, testAccount(demo->hostAndPort()).link);
    auto listed = addLine("Guten Morgen, Freunde");
    chat().requestTranslate(listed);
    ASSERT_TRUE(waitForHttp());
    EXPECT_EQ(listed->content, "Good morning, friends");
    plat::Settings::shared().setString(tr::kSecretKeySetting, "WrongKey");
    // The same text again, so the signature is the one difference between the translated line and
    // the refused one.
    auto other = addLine("Guten Morgen, Freunde");
    chat().requestTranslate(other);
    ASSERT_TRUE(waitForHttp());
    EXPECT_EQ(other->content, "Guten Morgen, Freunde");
    // The single tip belongs to the second request; the first one succeeded and showed none.
    EXPECT_EQ(failTips(), 1u);
}

}  // namespace
}  // namespace chat_test
