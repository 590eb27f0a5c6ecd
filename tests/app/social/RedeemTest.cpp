// The redeem code against a real HTTP server on loopback (the demo
// account's web routes): the request's address with every value
// percent-encoded, the service's reply codes and the answers that are not
// one, a server that does not answer, and the window's button, which waits
// for the done key and stays disabled while a claim is out.
#include <gtest/gtest.h>

#include <chrono>

#include "app/ModuleMgr.h"
#include "app/constant/global.h"
#include "app/launcher/Launcher.h"
#include "app/models/gViewEvent.h"
#include "app/models/player/PlayerMgr.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/StartOfPlayFixture.h"
#include "app/views/player/redeem/RedeemCodeRequest.h"
#include "app/views/player/redeem/RedeemCodeWin.h"
#include "app/widgets/UIPushButton.h"
#include "platform/core/Log.h"
#include "platform/http/HttpClient.h"
#include "platform/testkit/ScreenKit.h"
#include "platform/ui/EditBox.h"
#include "testserver/http/HttpTestServer.h"

namespace social {
namespace {

using namespace varo;
using plat::Record;

// The placeholders stand for the code, the player id and the language, in that order.
constexpr const char* kTemplate = "/gamephp/claimCodePrize.php?code=%s&playid=%d&lan=%s";

class RedeemTest : public ::testing::Test, protected testutil::ShownToPlayer {
protected:
    // The managers and the launcher settings are shared by the whole process, so they are set up
    // anew for each test. The managers are registered as factories, and PlayerMgr's adds player
    // 5001, the id the claims are expected to send.
    RedeemTest() {
        resetModuleMgrForTests();
        resetGlobal();
        auto& registry = gModuleMgr();
        registry.registerManager("gViewEvent", [](const Record& p) { return std::make_shared<ViewEventBus>(p); });
        registry.registerManager("PlayerMgr", [](const Record& p) {
            Record props = p;
            props["playerid"] = 5001;
            props["kingdom"] = 2;
            return std::make_shared<PlayerMgr>(props);
        });
        http = std::make_unique<testserver::HttpTestServer>(startofplay::demoAccount());
        // Port 0 lets the system choose a free port. The address is therefore known only after the
        // start, and the claim URL has to be built after this line.
        http->start(0);
        // The launcher settings outlive the test, so the former ones are kept here for the
        // destructor to put back.
        saved = Launcher::current();
        Launcher l = saved;
        l.redeem_code_url = httpUrl(http->hostAndPort(), kTemplate);
        Launcher::setCurrent(l);
    }
    // Open requests are cancelled first, while the server and the managers their callbacks might
    // use still exist. A test may already have stopped the server itself, so stop can run twice.
    ~RedeemTest() override {
        plat::HttpClient::shared().cancelAll();
        Launcher::setCurrent(saved);
        http->stop();
        resetModuleMgrForTests();
    }

    // Steps frames until `done`, letting the HTTP worker's results in.
    // Bounded by real time, not by frames: a loaded machine's HTTP answers
    // come late, never lost.
    ::testing::AssertionResult stepUntil(const std::function<bool()>& done) {
        // The steady clock keeps the limit at ten seconds even if the system time is changed. The
        // condition is tested before the deadline, so a result that arrives in the last round
        // still counts.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return ::testing::AssertionFailure()
                       << "not there after 10 s; " << plat::HttpClient::shared().pending() << " HTTP requests out, "
                       << http->received().size() << " reached the service";
            // Waiting lets the worker finish a request, delivering runs its callback on this
            // thread, and the frame step then lets the screens react. The 20 ms limit keeps the
            // loop going when nothing finishes.
            plat::HttpClient::shared().waitForFinished(std::chrono::milliseconds(20));
            plat::HttpClient::shared().deliverFinished();
            kit.stepFrames(1);
        }
        return ::testing::AssertionSuccess();
    }
    // The text key of a claim of the code.
    std::string claimed(const std::string& code) {
        // The optional separates a callback that never came from one that brought an empty key;
        // the first case ends up as "(none)".
        std::optional<std::string> key;
        EXPECT_TRUE(redeem::claim(code, [&](const std::string& k) { key = k; }));
        EXPECT_TRUE(stepUntil([&] { return key.has_value(); }));
        return key.value_or("(none)");
    }

    plat::testkit::ScreenKit kit;
    plat::LogCapture log;
    std::unique_ptr<testserver::HttpTestServer> http;
    Launcher saved;
};

TEST_F(RedeemTest, TheCodeReachesTheServiceAsTypedWithThePlayerAndLanguage) {
    // Each code holds characters with a meaning of their own in an address. Unencoded, the & in
    // "A&B C" would end the value and start another parameter, and the # in "x=1?y#z%" would cut
    // off everything after it.
    struct Case {
        const char* code;
    } cases[] = {{"VARO2027"}, {"A&B C"}, {"x=1?y#z%"}, {"名字"}};
    size_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        claimed(c.code);
        const auto got = http->received();
        // The server's record grows over the cases, so the count also shows that one claim makes
        // exactly one request.
        ASSERT_EQ(got.size(), ++n);
        EXPECT_EQ(got.back().path, "/gamephp/claimCodePrize.php");
        EXPECT_EQ(got.back().method, "GET");
        EXPECT_EQ(got.back().value("code"), c.code);
        EXPECT_EQ(got.back().value("playid"), "5001");
        EXPECT_EQ(got.back().value("lan"), "en");
        // Exactly three parameters means that no part of a code was read as a parameter of its
        // own.
        EXPECT_EQ(got.back().params.size(), 3u);
    }
    EXPECT_EQ(redeem::claimUrl(kTemplate, "a b&c", 7, "en"),
              "/gamephp/claimCodePrize.php?code=a%20b%26c&playid=7&lan=en");
    // An empty template gives an empty address instead of a broken one.
    EXPECT_EQ(redeem::claimUrl("", "a", 7, "en"), "");
}

TEST_F(RedeemTest, TheServicesAnswersAndTheOnesThatAreNotReplyCodes) {
    EXPECT_EQ(claimed("VARO2027"), "redeem_error_0");
    EXPECT_EQ(claimed("USED-1"), "redeem_error_3");
    EXPECT_EQ(claimed("anything"), "redeem_error_1");

    // Everything that is not a short run of digits in a successful answer ends as redeem_error_2.
    // The body "0" with status 500 shows that the status counts first, as the body alone would
    // read as success. The line end after "3" is tolerated, the sign in "-1" is not.
    struct Case {
        const char* what;
        int status;
        const char* body;
        const char* key;
    } cases[] = {
        {"digits with a line end", 200, "3\r\n", "redeem_error_3"},
        {"an HTML page", 200, "<html>error</html>", "redeem_error_2"},
        {"a run of digits too long to be a code", 200, "1234567", "redeem_error_2"},
        {"an empty body", 200, "", "redeem_error_2"},
        {"digits with a sign", 200, "-1", "redeem_error_2"},
        {"a server error", 500, "0", "redeem_error_2"},
        {"not found", 404, "", "redeem_error_2"},
    };
    std::string body;
    int status = 200;
    // The handler captures body and status by reference, so setting them before a claim changes
    // the next reply without adding another handler.
    http->addHandler([&](const testserver::HttpReceived&) {
        return std::optional<testserver::HttpReply>(testserver::HttpReply{status, body, "text/plain", std::nullopt});
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        body = c.body;
        status = c.status;
        // The demo routes take the claim path; another path reaches the
        // handler.
        Launcher l = Launcher::current();
        l.redeem_code_url = httpUrl(http->hostAndPort(), "/other?code=%s&playid=%d&lan=%s");
        Launcher::setCurrent(l);
        EXPECT_EQ(claimed("C1"), c.key);
    }
}

TEST_F(RedeemTest, AServiceThatCannotBeReachedShowsTheFailure) {
    // The address stays as it was but nobody listens there any more, so the failed connection has
    // to end in a key just as a bad answer does.
    http->stop();
    EXPECT_EQ(claimed("VARO2027"), "redeem_error_2");
    // The settings are changed on a copy and take effect through setCurrent.
    Launcher l = Launcher::current();
    l.redeem_code_url.clear();
    Launcher::setCurrent(l);
    // Without an address the claim is refused at once, and the false result tells the caller not
    // to wait for an answer.
    EXPECT_FALSE(redeem::claim("VARO2027", [](const std::string&) {}));
}

TEST_F(RedeemTest, TheWindowsButtonFollowsTheDoneKeyAndTheClaimOut) {
    auto win = kit.show(RedeemCodeWin::create(), 99);
    auto* box = win->editBox();
    auto* button = win->redeemButton();
    EXPECT_FALSE(button->isButtonEnabled());
    EXPECT_EQ(box->getMaxLength(), 16);
    box->setText("VARO2027");
    EXPECT_FALSE(button->isButtonEnabled());  // no done key yet
    // Stands in for the done key. Setting the text alone leaves the button as it was, because the
    // window looks at the box when the input ends.
    win->inputEnded();
    EXPECT_TRUE(button->isButtonEnabled());

    win->redeem();
    win->redeem();  // a second tap while the claim is out sends nothing
    EXPECT_TRUE(win->claimOut());
    EXPECT_FALSE(button->isButtonEnabled());
    // The tip marks the end of the claim, so the checks on requests, waiting display and button
    // come after it.
    ASSERT_TRUE(stepUntil([&] { return !tips.tips.empty(); }));
    // One request and one tip for two taps: the second call to redeem was turned away by the claim
    // still out.
    EXPECT_EQ(http->received().size(), 1u);
    EXPECT_EQ(tips.tips.size(), 1u);
    EXPECT_EQ(tips.tips[0].content, "Code redeemed. Check your mail for the rewards.");
    EXPECT_EQ(feedback.waitingStopped, 1);
    EXPECT_FALSE(win->claimOut());
    EXPECT_TRUE(button->isButtonEnabled());

    // The button is enabled at this point, so this shows that ending the input with an empty box
    // disables it again.
    box->setText("");
    win->inputEnded();
    EXPECT_FALSE(button->isButtonEnabled());
}

}  // namespace
}  // namespace social
