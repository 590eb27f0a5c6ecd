/*
 * Drives the choice of the game's language from a played kind, a stored setting, a device language
 * or a bare locale, and checks that the locale, table postfix, web code and translation code come
 * out as one matching set. The tests work on state shared by the whole process: the text
 * catalogue, the settings, the platform info and the environment. The locale has to be set before
 * the postfix, because the postfix follows it. Helpers that depend on the language, such as image
 * names and percent signs, are then called under a played language, and the channel and account
 * checks read the platform info alone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "TextFixture.h"
#include "app/util/I18n.h"
#include "app/util/TextCatalogue.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Language.h"
#include "platform/store/Settings.h"

namespace varo {
namespace fc = functionCommon;
namespace {

class LanguageState : public testing::TextFixture {
protected:
    // Builds a new PlatformInfo with just these two fields set, so a test that needs a device and
    // a channel together cannot get them by calling this and setChannel in turn.
    static void setDevice(int kind, std::string defaultLocale = "en_us") {
        fc::PlatformInfo info;
        // Captured by value, since the function is called long after this helper's parameters are
        // gone.
        info.deviceLanguage = [kind] { return kind; };
        info.defaultLocale = std::move(defaultLocale);
        fc::setPlatformInfo(info);
    }
    static void setChannel(std::string channel, std::string account = {}) {
        fc::PlatformInfo info;
        info.channelId = [channel] { return channel; };
        info.loginAccountName = [account] { return account; };
        fc::setPlatformInfo(info);
    }
};

TEST_F(LanguageState, FourLanguageCodeTable) {
    struct Row {
        int kind;
        const char* locale;
        const char* postfix;
        const char* webCode;
        const char* translation;
        bool arab, english, russia;
    };
    // The codes cannot be derived from one another: Arabic is "arab" as a locale, "_AR" on tables,
    // "alb" on the web and "ara" for translation. Chinese has an empty postfix, so its tables
    // carry the plain name, and it sets none of the three version flags.
    const Row rows[] = {
        {LanguageType::CHINESE, "zh_cn", "", "cn", "zh", false, false, false},
        {LanguageType::ENGLISH, "en_us", "_EN", "en", "en", false, true, false},
        {LanguageType::ARABIC, "arab", "_AR", "alb", "ara", true, false, false},
        {LanguageType::RUSSIAN, "russia", "_RU", "ru", "ru", false, false, true},
    };
    for (const auto& r : rows) {
        // Each row switches the shared state again, so a code left over from the row before shows
        // up as a mismatch.
        playLanguage(r.kind);
        EXPECT_EQ(TextCatalogue::shared().locale(), r.locale);
        EXPECT_EQ(gMultiLanguagePostfix(), r.postfix);
        EXPECT_EQ(fc::getGameLanguage(), r.webCode);
        EXPECT_EQ(fc::getGoogleChatLanguageSubfix(), r.translation);
        EXPECT_EQ(fc::isArabLanguageVersion(), r.arab);
        EXPECT_EQ(fc::isEnglishLanguageVersion(), r.english);
        EXPECT_EQ(fc::isRussiaLanguageVersion(), r.russia);
    }
}

TEST_F(LanguageState, StartUpLanguageFromSettingDeviceAndChannel) {
    struct Case {
        const char* what;
        // nullopt stands for no stored setting at all, which is what lets the device decide.
        std::optional<int> stored;
        int device;
        const char* channelDefault;
        const char* locale;
        const char* postfix;
        const char* webCode;
        const char* translation;
    };
    // A stored kind the game does not play does not fall through to the device: JAPANESE stored on
    // a CHINESE device gives English, not Chinese. A device language that is not played goes to
    // the channel's default, and a default outside the four ends in English.
    const Case cases[] = {
        {"stored choice wins", LanguageType::ARABIC, LanguageType::CHINESE, "en_us", "arab", "_AR", "alb", "ara"},
        {"device stands in", std::nullopt, LanguageType::RUSSIAN, "en_us", "russia", "_RU", "ru", "ru"},
        {"unplayed device language", std::nullopt, LanguageType::FRENCH, "en_us", "en_us", "_EN", "en", "en"},
        // English texts with English tables, never English texts beside Chinese tables.
        {"channel default outside the four", std::nullopt, LanguageType::KOREAN, "ko_kr", "en_us", "_EN", "en", "en"},
        {"unplayed stored kind", LanguageType::JAPANESE, LanguageType::CHINESE, "en_us", "en_us", "_EN", "en", "en"},
    };
    for (const auto& c : cases) {
        setDevice(c.device, c.channelDefault);
        // The setting outlives a pass of the loop. Without the removal, the second case would
        // still find the ARABIC stored by the first and never ask the device.
        if (c.stored)
            plat::Settings::shared().setInteger(fc::kDefaultLanguageKey, *c.stored);
        else
            plat::Settings::shared().remove(fc::kDefaultLanguageKey);
        // The language comes first, as the postfix is worked out from the locale it sets; the
        // other way round, a case would be checked against the postfix of the one before.
        fc::setGameLanguage();
        fc::setMultiLanguagePostfix();
        EXPECT_EQ(TextCatalogue::shared().locale(), c.locale) << c.what;
        EXPECT_EQ(gMultiLanguagePostfix(), c.postfix) << c.what;
        EXPECT_EQ(fc::getGameLanguage(), c.webCode) << c.what;
        EXPECT_EQ(fc::getGoogleChatLanguageSubfix(), c.translation) << c.what;
    }
}

// A desktop's device language is its environment's: LC_ALL before
// LC_MESSAGES before LANG, the language code before the country and the
// character set; what the numbering lacks, "C" and none read English.
TEST_F(LanguageState, ADesktopsDeviceLanguageIsItsEnvironments) {
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // An empty optional records that a variable was not set, which differs from set but empty, so
    // that the end of the test can unset it again. The text is copied because setenv may
    // invalidate what getenv returned.
    std::optional<std::string> kept[3];
    for (int i = 0; i < 3; ++i)
        if (const char* v = std::getenv(names[i])) kept[i] = v;
    const struct {
        const char* all;
        const char* messages;
        const char* lang;
        int64_t kind;
    } cases[] = {
        {"", "", "zh_CN.UTF-8", LanguageType::CHINESE},
        {"", "", "ru_RU.UTF-8", LanguageType::RUSSIAN},
        {"", "", "ar_EG", LanguageType::ARABIC},
        {"", "", "en_GB.UTF-8", LanguageType::ENGLISH},
        {"", "", "fr_FR@euro", LanguageType::FRENCH},
        {"", "", "C.UTF-8", LanguageType::ENGLISH},
        {"", "", "xx_YY", LanguageType::ENGLISH},
        {"", "", "", LanguageType::ENGLISH},
        {"", "ar_SA.UTF-8", "zh_CN.UTF-8", LanguageType::ARABIC},
        {"ru_RU.UTF-8", "ar_SA.UTF-8", "zh_CN.UTF-8", LanguageType::RUSSIAN},
    };
    // A default PlatformInfo keeps the built-in deviceLanguage, the one that reads the
    // environment.
    fc::setPlatformInfo(fc::PlatformInfo{});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.all) + "|" + c.messages + "|" + c.lang);
        // In the same order as names, so one index pairs a variable with its value.
        const char* values[] = {c.all, c.messages, c.lang};
        // Variables are set to empty, not unset: an empty one must be passed over like a missing
        // one, as when an empty LC_ALL lets "ar_SA.UTF-8" in LC_MESSAGES decide.
        for (int i = 0; i < 3; ++i) ::setenv(names[i], values[i], 1);
        // The environment is read at each call; the platform info is not set again between cases.
        EXPECT_EQ(fc::platformInfo().deviceLanguage(), c.kind);
    }
    // With no stored choice the game plays it.
    ::setenv("LANG", "ru_RU.UTF-8", 1);
    ::setenv("LC_ALL", "", 1);
    ::setenv("LC_MESSAGES", "", 1);
    // A stored choice would win over the device language and hide it.
    plat::Settings::shared().remove(fc::kDefaultLanguageKey);
    fc::setGameLanguage();
    EXPECT_EQ(TextCatalogue::shared().locale(), "russia");
    // The environment belongs to the whole process, so later tests would see the changes. The
    // checks above are EXPECT, not ASSERT, so a failed one still reaches this restore.
    for (int i = 0; i < 3; ++i) {
        if (kept[i])
            ::setenv(names[i], kept[i]->c_str(), 1);
        else
            ::unsetenv(names[i]);
    }
}

TEST_F(LanguageState, ALocaleOutsideTheFourReadsEnglishTablesWithItsEnglishTexts) {
    // Sets the locale directly, past the choice setGameLanguage makes, so the codes have to fall
    // back to English by themselves.
    TextCatalogue::shared().setLocale("ko_kr");
    fc::setMultiLanguagePostfix();
    EXPECT_EQ(gMultiLanguagePostfix(), "_EN");
    EXPECT_EQ(fc::getGameLanguage(), "en");
    EXPECT_EQ(fc::getGoogleChatLanguageSubfix(), "en");
}

TEST_F(LanguageState, ImagesAndListSeparatorFollowTheLanguage) {
    playLanguage(LanguageType::ARABIC);
    EXPECT_EQ(fc::getImageByLanguage("logo.png"), "logo_AR.png");
    EXPECT_EQ(fc::getImageByLanguage("a.b.png"), "a.b_AR.png");  // before the last point
    // Arabic joins list items with the conjunction "and", not with a comma.
    EXPECT_EQ(fc::getLanguageComma(), "و");
    EXPECT_EQ(fc::getTextAlign(), fc::TextAlign::Right);
    playLanguage(LanguageType::CHINESE);
    // Chinese has an empty postfix, so the name comes back unchanged, with or without an
    // extension.
    EXPECT_EQ(fc::getImageByLanguage("logo.png"), "logo.png");
    EXPECT_EQ(fc::getImageByLanguage("noextension"), "noextension");
    EXPECT_EQ(fc::getLanguageComma(), ",");
    EXPECT_EQ(fc::getTextAlign(), fc::TextAlign::Left);
}

TEST_F(LanguageState, MirroringHelpers) {
    // The mirrored position is the width less x, 640 - 100 = 540, and the mirrored anchor is 1 -
    // 0.25 = 0.75.
    EXPECT_DOUBLE_EQ(fc::mirroredX(640, 100), 540);
    EXPECT_DOUBLE_EQ(fc::mirroredAnchorX(0.25), 0.75);
    EXPECT_DOUBLE_EQ(fc::mirroredX(640, fc::mirroredX(640, 100)), 100);  // twice mirrors back
}

TEST_F(LanguageState, PercentSignStandsInFrontInArabic) {
    playLanguage(LanguageType::ARABIC);
    // Both take a fraction, so 0.05 reads as 5. Only convertPercent1 moves the sign for Arabic;
    // convertPercent leaves it behind the number.
    EXPECT_EQ(fc::convertPercent1(0.05), "%5");
    EXPECT_EQ(fc::convertPercent(0.05), "5%");
    playLanguage(LanguageType::ENGLISH);
    EXPECT_EQ(fc::convertPercent1(0.05), "5%");
}

TEST_F(LanguageState, ChannelChecks) {
    struct Case {
        const char* channel;
        bool korean, ps, dorvik;
    };
    // "kr" and "ps" count only as whole words of the id, set off by its ends or by "_", "-" or
    // ".". The "kr" inside "ukraine" and the "ps" inside "apps" therefore do not match.
    const Case cases[] = {
        {"vandrel_kr_kakao", true, false, false},
        {"kr", true, false, false},
        {"kr-google.v2", true, false, false},
        {"krx", false, false, false},  // a word that only starts with "kr"
        {"vandrel_ukraine", false, false, false},
        {"vandrel_ps_android", false, true, false},
        {"apps_store", false, false, false},
        {"vandrel_dorvik_ios", false, false, true},
        {"vandrel_dorvik_ios_2", false, false, false},  // the whole id must match
        {"", false, false, false},
    };
    for (const auto& c : cases) {
        setChannel(c.channel);
        EXPECT_EQ(fc::isKoreanLanguageVersion(), c.korean) << c.channel;
        EXPECT_EQ(fc::isPSLanguageVersion(), c.ps) << c.channel;
        EXPECT_EQ(fc::isDorvikChannel(), c.dorvik) << c.channel;
    }
    // The word looked for can be passed in: this id holds "kakao" but no "kr", so the call without
    // an argument says no.
    setChannel("vandrel_kakao");
    EXPECT_TRUE(fc::isKoreanLanguageVersion("kakao"));
    EXPECT_FALSE(fc::isKoreanLanguageVersion());
}

// No account is a GM account by a marker built into the client: the marker
// is a setting, empty unless an operator sets it.
TEST_F(LanguageState, GmAccountAndDeviceInfo) {
    setChannel("c", "player_zuvi_01");
    EXPECT_EQ(fc::isWhiteGMAccount(), 0);
    // The marker may stand anywhere in the account name, here in the middle of "player_zuvi_01".
    // It stays set for the next account, which lacks it and so gives 0.
    plat::Settings::shared().setString(fc::kGmMarkerKey, "zuvi");
    EXPECT_EQ(fc::isWhiteGMAccount(), 1);
    setChannel("c", "player_01");
    EXPECT_EQ(fc::isWhiteGMAccount(), 0);
    // setChannel supplies no deviceVersionInfo, so each field reads "unknown"; a supplied text is
    // passed on as it is.
    EXPECT_EQ(fc::getDeviceVersionInfo(), "device=unknown&osType=unknown&osVersion=unknown");
    fc::PlatformInfo info;
    info.deviceVersionInfo = [] { return std::optional<std::string>("device=p&osType=android&osVersion=9"); };
    fc::setPlatformInfo(info);
    EXPECT_EQ(fc::getDeviceVersionInfo(), "device=p&osType=android&osVersion=9");
}

}  // namespace
}  // namespace varo
