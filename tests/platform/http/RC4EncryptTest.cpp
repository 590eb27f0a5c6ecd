/*
 * Checks the hex cipher text, the choice between the key in the settings and the platform's key,
 * and the channel id setting. The settings, the cipher and the platform's key are shared by the
 * whole process, so a test that sets the platform's key empties it again at its end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "platform/bridge/PlatformBridge.h"
#include "platform/bridge/RC4Encrypt.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"

namespace {

using plat::RC4Encrypt;

class RC4EncryptTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir_);
        // The test without a key relies on this load leaving no key setting from an earlier test.
        plat::Settings::shared().load((dir_ / "settings.json").string());
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() / ("varo_rc4_test-" + std::to_string(::getpid()));
};

TEST_F(RC4EncryptTest, EncryptsWithTheKeySettingAsLowercaseHex) {
    // The classic published RC4 test vectors.
    const struct {
        const char* key;
        const char* plain;
        const char* cipher;
    } cases[] = {
        {"Key", "Plaintext", "bbf316e8d940af0ad3"},
        {"Wiki", "pedia", "1021bf0420"},
        {"Secret", "Attack at dawn", "4543cb48deea40ac797757fb1333"},
    };
    for (const auto& c : cases) {
        plat::Settings::shared().setString(RC4Encrypt::kKeySetting, c.key);
        // Decrypt right after Encrypt gives the plain text back only if the key stream starts
        // afresh at every call.
        EXPECT_EQ(RC4Encrypt::shared().Encrypt(c.plain), c.cipher) << c.key;
        EXPECT_EQ(RC4Encrypt::shared().Decrypt(c.cipher), c.plain) << c.key;
    }
}

TEST_F(RC4EncryptTest, ThePlatformsKeyServesUnlessTheSettingIsUsableAndBadCipherTextIsRefused) {
    RC4Encrypt::setPlatformKey("Key");
    EXPECT_EQ(RC4Encrypt::shared().Encrypt("Plaintext"), "bbf316e8d940af0ad3");
    const std::string proof = RC4Encrypt::shared().Encrypt("700acc1121800000000");
    EXPECT_EQ(RC4Encrypt::shared().Decrypt(proof), "700acc1121800000000");
    // An odd number of digits, no hex digit at all, and a bad second digit.
    for (const char* bad : {"abc", "zz", "0g"}) EXPECT_FALSE(RC4Encrypt::shared().Decrypt(bad)) << bad;

    // A setting of an unusable length is refused without logging it.
    const std::string longKey(300, 'q');
    // RC4 takes keys of at most 256 bytes, so these 300 are refused and the platform's key serves.
    plat::Settings::shared().setString(RC4Encrypt::kKeySetting, longKey);
    plat::LogCapture log;
    EXPECT_EQ(RC4Encrypt::shared().Encrypt("Plaintext"), "bbf316e8d940af0ad3");
    EXPECT_TRUE(log.contains("RC4EncryptKey"));
    // Looking for a short piece also catches a shortened key in the log.
    EXPECT_FALSE(log.contains("qqqq"));
    RC4Encrypt::setPlatformKey("");
}

TEST_F(RC4EncryptTest, WithoutAKeyNothingIsEnciphered) {
    RC4Encrypt::setPlatformKey("");
    plat::LogCapture log;
    EXPECT_FALSE(RC4Encrypt::shared().hasKey());
    // Without a key the result is empty, not the plain text.
    EXPECT_EQ(RC4Encrypt::shared().Encrypt("text"), "");
    EXPECT_FALSE(RC4Encrypt::shared().Decrypt("bbf316"));
    EXPECT_TRUE(log.contains("no cipher key"));
}

TEST_F(RC4EncryptTest, ChannelIdIsASettingWithTheMakersChannelAsDefault) {
    EXPECT_EQ(plat::bridge::channelId(), plat::bridge::kChannelIdDefault);
    plat::Settings::shared().setString(plat::bridge::kChannelIdKey, "vandrel_kr_android");
    EXPECT_EQ(plat::bridge::channelId(), "vandrel_kr_android");
}

}  // namespace
