/*
 * Checks the shared run state behind global(), the web addresses built from it and the numbering
 * of its status enumerations. Run state and settings are both reached through shared objects, so
 * the fixture resets the one and loads an empty file into the other before each of its tests. The
 * address tests then put hosts into gNetAddress or into the settings and compare the finished
 * text. The fillFormat test needs neither and runs without the fixture.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "app/constant/global.h"
#include "platform/core/Assert.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"

namespace varo {
namespace {

namespace fs = std::filesystem;

// Fresh run state and an empty settings file of the test's own.
class GlobalTest : public ::testing::Test {
protected:
    // The old file must go before load, or values left by an earlier test in this process could be
    // read back in. Removing a file that doesn't exist is no error.
    void SetUp() override {
        // The process id keeps test programs running side by side out of each other's directory.
        dir_ = fs::temp_directory_path() / ("varo-consts-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        fs::remove(dir_ / "settings.json");
        plat::Settings::shared().load((dir_ / "settings.json").string());
        resetGlobal();
    }
    void TearDown() override {
        resetGlobal();
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

// Changes three fields first, so that the reset inside the test has something to undo; after SetUp
// alone they would already hold their start values.
TEST_F(GlobalTest, StartValues) {
    global().gameStatus = Global::gameStatusEnum::Home;
    global().playerid = 42;
    global().btnStatus = false;
    resetGlobal();
    const Global& g = global();
    EXPECT_EQ(g.gameStatus, Global::gameStatusEnum::EnterLogin);
    EXPECT_TRUE(g.btnStatus);
    EXPECT_TRUE(g.inMainCity);
    EXPECT_EQ(g.selectServerID, 1);
    // One check for five fields: a single one that is set makes the whole expression true.
    EXPECT_FALSE(g.openid || g.DN || g.IP || g.Port || g.playerid);
    EXPECT_EQ(g.playeridOrUnset(), 9999999);
}

TEST_F(GlobalTest, StatusEnumerations) {
    using G = Global::gameStatusEnum;
    const std::pair<const char*, G> statuses[] = {{"EnterLogin", G::EnterLogin},
                                                  {"Home", G::Home},
                                                  {"Waiting_data", G::Waiting_data},
                                                  {"PlayGame", G::PlayGame},
                                                  {"EnterForeground", G::EnterForeground},
                                                  {"Disconnect", G::Disconnect},
                                                  {"Reconnect", G::Reconnect},
                                                  {"Connecting", G::Connecting}};
    // Counts along with the array, so the entries must stay in numeric order: EnterLogin is 0 and
    // Connecting, the eighth, is 7.
    int64_t expected = 0;
    for (const auto& [name, status] : statuses) {
        EXPECT_EQ(static_cast<int64_t>(status), expected) << name;
        // The increment belongs in this second check; moved to the one above, the table would be
        // compared with the next number.
        EXPECT_EQ(gameStatusTable().valueOf(name), expected++) << name;
    }
    // Looked up as text, since new is a C++ keyword and can't name an enumerator.
    EXPECT_EQ(svStatusTable().valueOf("new"), 1);
    EXPECT_EQ(svStatusTable().valueOf("maintain"), Global::svStatus::maintain);
    EXPECT_EQ(Global::svStatus::maintain, 3);
    EXPECT_EQ(svStatusTable().valueOf("new_default"), 6);
}

TEST_F(GlobalTest, AddressFormatsFilledInOrder) {
    NetAddress& net = global().gNetAddress;
    net.userCenter = "uc.test:9000";
    net.webDomain = "http://web.test/";
    EXPECT_EQ(net.defaultServer(1000123, "acc-9", 17, "A1B2"),
              "http://uc.test:9000/ServerList?cmd=0x1001&action=0x03&appID=1000123&openID=acc-9&szID=17&nss=A1B2");
    EXPECT_EQ(net.shareRewardList("D1"), "http://web.test/gamephp/getcode.php?data=D1");
    EXPECT_EQ(net.shareGetCodeReward("D2"), "http://web.test/gamephp/getcode.php?data=D2");
    EXPECT_EQ(net.shareGetReward("D3"), "http://web.test/gamephp/getcode.php?data=D3");
    EXPECT_EQ(net.bundingEmail("D4"), "http://web.test/gamephp/getbind.php?data=D4");
}

TEST_F(GlobalTest, HostsAndTranslationValuesComeFromSettings) {
    NetAddress& net = global().gNetAddress;
    EXPECT_EQ(net.sendErrorHttp(), "http://127.0.0.1:8090/osticket/upload/getbug.php");

    auto& settings = plat::Settings::shared();
    // No key is built in: without the setting there is none.
    EXPECT_EQ(netSettings::translateSecretKey(), "");
    settings.setString(netSettings::kErrorReportHost, "bugs.test");
    settings.setString(netSettings::kTranslateHost, "trans.test");
    settings.setString(netSettings::kTranslateAppId, "12345678901234567");
    settings.setString(netSettings::kTranslateSalt, "0123456789");
    settings.setString(netSettings::kTranslateSecretKey, "SECRETkey1234567890Z");
    EXPECT_EQ(net.sendErrorHttp(), "http://bugs.test/osticket/upload/getbug.php");

    // Must exist before the call, so that the check for the secret key covers what translateLink
    // logs.
    plat::LogCapture log;
    // The query text is percent-encoded as UTF-8: é becomes the two bytes %C3%A9, and & becomes
    // %26, which would otherwise end the q parameter early.
    EXPECT_EQ(net.translateLink("héllo world&x=1", "en", "d41d8cd98f00b204e9800998ecf8427e"),
              "http://trans.test/api/trans/vip/translate?q=h%C3%A9llo%20world%26x%3D1&from=auto&to=en"
              "&appid=12345678901234567&salt=0123456789&sign=d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(netSettings::translateSecretKey(), "SECRETkey1234567890Z");
    EXPECT_FALSE(log.contains("SECRETkey"));
}

TEST_F(GlobalTest, MissingHostIsLogged) {
    plat::LogCapture log;
    global().gNetAddress.shareRewardList("D");
    EXPECT_TRUE(log.contains("REQUEST_SHARE_REWARD_LIST"));
}

// Each placeholder takes the next argument and needs its type: %d an integer, %s a text. A lone %
// at the end is copied as it is. Too few arguments, too many, or a text for %d all throw.
TEST(FillFormat, FillsInOrderAndRejectsMismatches) {
    EXPECT_EQ(fillFormat("a=%d&b=%s&c=%s", {int64_t{-5}, std::string_view("x"), int64_t{7}}), "a=-5&b=x&c=7");
    EXPECT_EQ(fillFormat("100%", {}), "100%");
    EXPECT_THROW(fillFormat("%s%s", {std::string_view("one")}), plat::AssertionFailure);
    EXPECT_THROW(fillFormat("%s", {std::string_view("a"), std::string_view("b")}), plat::AssertionFailure);
    EXPECT_THROW(fillFormat("%d", {std::string_view("12")}), plat::AssertionFailure);
}

}  // namespace
}  // namespace varo
