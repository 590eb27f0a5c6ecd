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
        {"Secret", "Attack at dawn", "45a01f645fc35b383552544b9bf5"},
    };
    for (const auto& c : cases) {
        plat::Settings::shared().setString(RC4Encrypt::kKeySetting, c.key);
        EXPECT_EQ(RC4Encrypt::shared().Encrypt(c.plain), c.cipher) << c.key;
        EXPECT_EQ(RC4Encrypt::shared().Decrypt(c.cipher), c.plain) << c.key;
    }
}

TEST_F(RC4EncryptTest, DefaultKeyRoundTripsAndBadCipherTextIsRefused) {
    const std::string proof = RC4Encrypt::shared().Encrypt("700acc1121800000000");
    EXPECT_EQ(proof.size(), 2 * std::string("700acc1121800000000").size());
    EXPECT_EQ(RC4Encrypt::shared().Decrypt(proof), "700acc1121800000000");
    for (const char* bad : {"abc", "zz", "0g"}) EXPECT_FALSE(RC4Encrypt::shared().Decrypt(bad)) << bad;
}

TEST_F(RC4EncryptTest, UnusableKeyFallsBackWithoutLoggingTheKey) {
    const std::string defaultProof = RC4Encrypt::shared().Encrypt("text");
    const std::string longKey(300, 'q');
    plat::Settings::shared().setString(RC4Encrypt::kKeySetting, longKey);
    plat::LogCapture log;
    EXPECT_EQ(RC4Encrypt::shared().Encrypt("text"), defaultProof);
    EXPECT_TRUE(log.contains("RC4EncryptKey"));
    EXPECT_FALSE(log.contains("qqqq"));
}

TEST_F(RC4EncryptTest, ChannelIdIsASettingWithTheMakersChannelAsDefault) {
    EXPECT_EQ(plat::bridge::channelId(), plat::bridge::kChannelIdDefault);
    plat::Settings::shared().setString(plat::bridge::kChannelIdKey, "vandrel_kr_android");
    EXPECT_EQ(plat::bridge::channelId(), "vandrel_kr_android");
}

}  // namespace
