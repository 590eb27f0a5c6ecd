/*
 * Raises errors and inspects what the reporter posts to a local HTTP server. An error is posted
 * only while the game counts as loaded and only if the current run has not reported yet; otherwise
 * it is just printed. The reporter's state is global, so SetUp() starts a new run for each test.
 * reports() waits for the posts and textOf() deciphers their message.
 */
#include "app/launcher/ErrorReport.h"
#include "app/support/DemoCipherKey.h"

#include "app/constant/global.h"
#include "app/launcher/UpdateFixture.h"
#include "platform/bridge/PlatformBridge.h"
#include "platform/bridge/RC4Encrypt.h"
#include "platform/core/ErrorHook.h"
#include "platform/core/Log.h"

namespace {

namespace report = varo::ErrorReport;

class ErrorReportTest : public update_test::UpdateFixture {
protected:
    void SetUp() override {
        UpdateFixture::SetUp();
        // The reporter enciphers and textOf() deciphers with the same shared key, so it has to be
        // set before the first error.
        testutil::useDemoCipherKey();
        // Sends the reports to the test server; this must stand before anything raises an error.
        plat::Settings::shared().setString(varo::netSettings::kErrorReportHost, server_->hostAndPort());
        varo::resetGlobal();
        report::install();
        // Clears the mark left by a report from an earlier test, which would otherwise suppress
        // this test's first post.
        report::beginRun();
        report::setGameLoaded(true);
    }
    void TearDown() override {
        report::setGameLoaded(false);
        UpdateFixture::TearDown();
    }
    // Waits until no request is pending, then picks the report posts. The server's record is
    // cumulative: after a second run the result holds both reports, not just the new one.
    std::vector<testserver::HttpReceived> reports() {
        stepUntil([] { return plat::HttpClient::shared().pending() == 0; });
        std::vector<testserver::HttpReceived> out;
        for (const auto& r : server_->received())
            if (r.path == "/osticket/upload/getbug.php") out.push_back(r);
        return out;
    }
    static std::string textOf(const testserver::HttpReceived& r) {
        // A failed decryption gives a readable text, so the comparison fails with a clear message
        // instead of reading an empty optional.
        return plat::RC4Encrypt::shared().Decrypt(r.value("m")).value_or("<not decipherable>");
    }
};

TEST_F(ErrorReportTest, TheFirstErrorOfARunIsPostedOnceWithItsFields) {
    plat::LogCapture log;
    plat::reportError("first failure");  // through the program's error hook
    plat::reportError("second failure");
    const auto sent = reports();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].value("v"), "999");
    EXPECT_EQ(sent[0].value("p"), "9999999") << "no player yet";
    const std::string rule(40, '-');
    EXPECT_EQ(textOf(sent[0]), rule + "\n****CLIENT_VERSION**** 1 platform" + varo::platformKind() +
                                   plat::bridge::channelId() + "LUA ERROR: first failure\n\n" + rule);
    EXPECT_TRUE(log.contains("LUA ERROR: second failure")) << "later errors are printed";

    // A new run may report again, with the player known by then.
    report::beginRun();
    varo::global().playerid = 5001;
    report::onError("third");
    ASSERT_EQ(reports().size(), 2u);
    EXPECT_EQ(reports()[1].value("p"), "5001");
}

TEST_F(ErrorReportTest, ErrorsWhileTheLauncherRunsArePrintedAndKeepTheReport) {
    report::setGameLoaded(false);
    report::onError("during the update");
    EXPECT_TRUE(reports().empty());
    // An error during the launcher phase must not consume the run's single report, or the later
    // game error would go unposted.
    EXPECT_FALSE(report::reportSent()) << "no post started, nothing used up";
    report::setGameLoaded(true);
    report::onError("in the game");
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_NE(textOf(reports()[0]).find("LUA ERROR: in the game"), std::string::npos);
}

TEST_F(ErrorReportTest, SecretsAreRemovedAndTheSizeIsCapped) {
    plat::Settings::shared().setString(varo::Launcher::kRequestKeySetting, "mySecretKey9");
    // The key stands once as a parameter and once bare, where only the stored setting can identify
    // it. The 20000 letters push the text over the limit.
    report::onError("GET /CreateZip.php?key=mySecretKey9&datalist=x proof=abc123 token=zzz, also mySecretKey9 " +
                    std::string(20000, 'x') + "é");
    const auto sent = reports();
    ASSERT_EQ(sent.size(), 1u);
    const std::string text = textOf(sent[0]);
    EXPECT_EQ(text.find("mySecretKey9"), std::string::npos);
    EXPECT_EQ(text.find("abc123"), std::string::npos);
    EXPECT_EQ(text.find("zzz"), std::string::npos);
    // Masking stops at the ampersand, so the harmless parameter after the key stays readable.
    EXPECT_NE(text.find("key=***&datalist=x"), std::string::npos);
    EXPECT_LE(text.size(), report::kMaxReportBytes);
    EXPECT_NE(text.find("...(cut)"), std::string::npos);
    // The closing rule of 40 dashes survives the cut, so the message is shortened before the end
    // is added.
    EXPECT_EQ(text.substr(text.size() - 40), std::string(40, '-'));
}

}  // namespace
