// The rules behind the profile screens: which avatar ids may reach an
// address or a path, the freshness of a downloaded picture, the version
// gate, real picture files checked by decoding, the rename verdicts, the
// more menu per channel, and the profile's numbers.
#include <gtest/gtest.h>

#include <limits>

#include "ProfileFixture.h"
#include "app/models/player/AvatarRules.h"
#include "app/views/player/PlayerInfoController.h"
#include "app/views/player/PlayerMainMessageController.h"
#include "app/views/player/rename/RenameRules.h"
#include "app/views/player/settings/MoreHelpEntries.h"

namespace {

using namespace varo;
namespace fs = std::filesystem;

// The text overload takes plain decimal digits only, so a sign, a space, a dot or a path part such
// as "12/../x" yields no id and cannot end up in a picture's address. The upper bound is the
// largest int64: 9223372036854775807 passes, one more is refused instead of wrapping to a
// negative.
TEST(AvatarIds, OnlyPositive64BitIntegersNameAPicture) {
    struct Case {
        const char* text;
        std::optional<int64_t> id;
    } cases[] = {
        {"424242", 424242},
        {"9223372036854775807", std::numeric_limits<int64_t>::max()},
        {"9223372036854775808", std::nullopt},
        {"0", std::nullopt},
        {"-5", std::nullopt},
        {"+5", std::nullopt},
        {"12.5", std::nullopt},
        {" 12", std::nullopt},
        {"12/../x", std::nullopt},
        {"", std::nullopt},
    };
    // The explicit string_view selects the text overload; the int64_t cast below selects the
    // numeric one, which has to refuse non-positive ids by itself.
    for (const auto& c : cases) EXPECT_EQ(avatar::playerIdOf(std::string_view(c.text)), c.id) << c.text;
    EXPECT_EQ(avatar::playerIdOf(int64_t(-1)), std::nullopt);
    EXPECT_EQ(avatar::downloadUrl("web.example:8080", 77),
              "http://web.example:8080/gamephp/cache/avatar/custom_77.png");
    EXPECT_EQ(avatar::downloadUrl("https://web.example", 77), "https://web.example/gamephp/cache/avatar/custom_77.png");
    // The address is optional: an id of zero or below, or an empty host, gives none, so a caller
    // has to test the result before using it.
    EXPECT_EQ(avatar::downloadUrl("web.example", 0), std::nullopt);
    EXPECT_EQ(avatar::downloadUrl("web.example", -3), std::nullopt);
    EXPECT_EQ(avatar::downloadUrl("", 77), std::nullopt);
}

TEST(AvatarVersions, ComparedAsNumbersPartByPart) {
    struct Case {
        const char* version;
        bool shows;
    } cases[] = {
        {"1.5.7", false},  {"1.5.8", true}, {"1.5.10", true},  {"1.10.0", true}, {"1.5", false},
        {"1.5.7.1", true}, {"2", true},     {"1.4.99", false}, {"1", false},     {"abc", false},
    };
    for (const auto& c : cases) EXPECT_EQ(avatar::versionShowsPictures(c.version), c.shows) << c.version;
}

class AvatarFiles : public profile_test::ProfileTest {};

TEST_F(AvatarFiles, APictureIsFreshForOneDay) {
    const double now = 1800000000;
    EXPECT_TRUE(avatar::needsUpdate(5, now)) << "never fetched";
    avatar::recordModifyTime(5, now - 23 * 3600);
    EXPECT_FALSE(avatar::needsUpdate(5, now));
    // The record for the same id is overwritten, so the age goes from 23 to 25 hours and crosses
    // the one-day limit. The time is kept in the settings as whole seconds in text under "avatar"
    // plus the id, here 1799910000.
    avatar::recordModifyTime(5, now - 25 * 3600);
    EXPECT_TRUE(avatar::needsUpdate(5, now));
    EXPECT_EQ(plat::Settings::shared().getString("avatar5"), std::to_string(int64_t(now - 25 * 3600)));
    plat::Settings::shared().setString("avatar5", "garbage");
    EXPECT_TRUE(avatar::needsUpdate(5, now)) << "an unreadable time counts as never";
}

TEST_F(AvatarFiles, OnlyAPngThatDecodesIsShowable) {
    const fs::path dir = fs::path(kit.writableFolder()) / "pictures";
    const std::string good = profile_test::pngBytes(4, 3);
    std::string badCrc = good;
    // Byte 30 lies in the chunk's stored checksum: 8 bytes of signature, 4 of length, 4 of type
    // and 13 of header data put the checksum at bytes 29 to 32. Size and pixels stay intact, so
    // only a decoder that verifies checksums rejects this file.
    badCrc[30] ^= 0x01;  // inside the IHDR chunk
    std::string shortData = profile_test::pngBytes(4, 3);
    // An IDAT that inflates to fewer rows than the header says.
    const std::string lying =
        std::string("\x89PNG\r\n\x1a\n", 8) +
        profile_test::chunk("IHDR", profile_test::be32(4) + profile_test::be32(9) + std::string{8, 0, 0, 0, 0}) +
        good.substr(8 + 25, good.size() - 8 - 25);
    // Each bad file fails for its own reason. The lying one has correct checksums but holds 3 rows
    // where its header claims 9. The cut one loses the 12-byte IEND chunk and the last 8 bytes of
    // IDAT. The huge one is well formed and only one pixel too wide.
    struct Case {
        const char* name;
        std::string bytes;
        bool valid;
    } cases[] = {
        {"good.png", good, true},
        {"crc.png", badCrc, false},
        {"cut.png", good.substr(0, good.size() - 20), false},
        {"lying.png", lying, false},
        {"huge.png", profile_test::pngBytes(avatar::kMaxSide + 1, 1), false},
        {"text.png", "<html>not found</html>", false},
        {"empty.png", "", false},
    };
    for (const auto& c : cases) {
        profile_test::writeFile(dir / c.name, c.bytes);
        EXPECT_EQ(avatar::checkImageValid((dir / c.name).string()), c.valid) << c.name;
    }
    // A path with no file behind it is an ordinary false, so callers need no existence check
    // first.
    EXPECT_FALSE(avatar::checkImageValid((dir / "missing.png").string()));
}

// Each reserved word becomes exactly two stars whatever its length, so three in a row give six.
// Matching works inside a longer word and leaves the letters around it alone.
TEST(RenameRules, ReservedWordsAreMaskedWhileTyping) {
    EXPECT_EQ(rename::maskReserved("MySystemX"), "My**X");
    EXPECT_EQ(rename::maskReserved("system"), "system") << "case matters";
    EXPECT_EQ(rename::maskReserved("System系统System"), "******");
    EXPECT_EQ(rename::maskReserved("Система"), "**");
}

// Trailing spaces and percent signs are cut, while leading ones refuse the name; a percent sign in
// the middle stays. Length is judged before the leading space, as the nine Chinese characters
// after a space show. It is not a plain character count: those ten characters are too long, yet
// the thirteen of "Big IDIOT Man" pass.
TEST(RenameRules, TheVerdictOnAConfirmedName) {
    const std::string nineChinese = "一二三四五六七八九";
    struct Case {
        std::string typed;
        bool send;
        std::string result;  // the name sent, or the refusal
    } cases[] = {
        {"Commander", true, "Commander"},
        {"", false, "content_nil"},
        {"   ", false, "content_wrong_style"},
        {"  name", false, "content_wrong_style"},
        {"name  ", true, "name"},
        {" " + nineChinese, false, "content_too_long"},
        {"name%%", true, "name"},
        {"%name", false, "content_wrong_style"},
        {"%%%", false, "content_wrong_style"},
        {"a%b", true, "a%b"},
        // A bad word turns the whole name to lower case, the word masked.
        {"Big IDIOT Man", true, "big ** man"},
        {"Big Man", true, "Big Man"},
    };
    for (const auto& c : cases) {
        const auto v = rename::check(c.typed);
        EXPECT_EQ(v.send, c.send) << "[" << c.typed << "]";
        // Only one of the two fields is compared: the name when it is to be sent, otherwise the
        // key of the refusal.
        EXPECT_EQ(v.send ? v.name : v.refusal, c.result) << "[" << c.typed << "]";
    }
}

// The order of the entries is part of the rule, since whole vectors are compared. The dorvik flag
// drops SendToFriend alone; the two _hw channels drop BindEmail as well. Both kakao channels have
// KakaoSettings in place of LogOut, but only the global one keeps SendToFriend and BindEmail.
TEST(MoreMenu, TheEntriesPerChannel) {
    using E = morehelp::Entry;
    struct Case {
        const char* channel;
        bool dorvik;
        std::vector<E> entries;
    } cases[] = {
        {"vandrel_developer_android",
         false,
         {E::Feedback, E::SendToFriend, E::Secretary, E::SetAvatar, E::Enemies, E::Blacklist, E::Settings,
          E::MarchAppearance, E::LogOut, E::BindEmail}},
        {"vandrel_developer_android",
         true,
         {E::Feedback, E::Secretary, E::SetAvatar, E::Enemies, E::Blacklist, E::Settings, E::MarchAppearance, E::LogOut,
          E::BindEmail}},
        {"vandrel_developer_android_hw",
         false,
         {E::Feedback, E::Secretary, E::SetAvatar, E::Enemies, E::Blacklist, E::Settings, E::MarchAppearance,
          E::LogOut}},
        {"vandrel_arb_android_hw",
         false,
         {E::Feedback, E::Secretary, E::SetAvatar, E::Enemies, E::Blacklist, E::Settings, E::MarchAppearance,
          E::LogOut}},
        {"vandrel_kr_kakao",
         false,
         {E::Feedback, E::Secretary, E::SetAvatar, E::Enemies, E::Blacklist, E::Settings, E::MarchAppearance,
          E::KakaoSettings}},
        {"vandrel_kakao_global",
         false,
         {E::Feedback, E::SendToFriend, E::Secretary, E::SetAvatar, E::Enemies, E::Blacklist, E::Settings,
          E::MarchAppearance, E::KakaoSettings, E::BindEmail}},
    };
    for (const auto& c : cases) EXPECT_EQ(morehelp::entriesFor(c.channel, c.dorvik), c.entries) << c.channel;
}

TEST(ProfileNumbers, RatioVitalityAndScales) {
    struct Ratio {
        double value;
        const char* shown;
    } ratios[] = {{0.666, "0.67"}, {2, "2"}, {1.5, "1.5"}, {0, "0"}, {0.005, "0.01"}, {0.004, "0"}, {10.10, "10.1"}};
    // Ratios are rounded to two decimals and lose trailing zeros: 0.005 becomes "0.01", 0.004
    // falls to "0" and 10.10 shows as "10.1". Not-a-number, which zero divided by zero gives, also
    // shows as "0".
    for (const auto& r : ratios) EXPECT_EQ(profile::ratioText(r.value), r.shown) << r.value;
    EXPECT_EQ(profile::ratioText(std::numeric_limits<double>::quiet_NaN()), "0");

    EXPECT_EQ(playerpage::vitalityPercent(30, 60), 50);
    EXPECT_EQ(playerpage::vitalityPercent(59, 60), 98) << "rounded down";
    EXPECT_EQ(playerpage::vitalityPercent(90, 60), 100) << "above the maximum fills the bar";
    EXPECT_EQ(playerpage::vitalityPercent(-3, 60), 0);
    // The scale is a step between 856 and 857, with no values in between.
    EXPECT_FLOAT_EQ(playerpage::blockScale(856), 0.7f);
    EXPECT_FLOAT_EQ(playerpage::blockScale(857), 1.f);
    EXPECT_EQ(playerpage::headPanelScale(0), std::nullopt);
    EXPECT_EQ(playerpage::headPanelScale(400), std::nullopt);
    // The fatal assertion ends the test here if there is no scale, because the next line
    // dereferences the optional.
    ASSERT_TRUE(playerpage::headPanelScale(237));
    EXPECT_FLOAT_EQ(*playerpage::headPanelScale(237), 197.f / 337.f);
}

// The level stays at 5 throughout and only vipBuff changes, so the level alone must not bring up
// the VIP text.
TEST(ProfileNumbers, VipShowsOnlyWhileActive) {
    OtherCmd::PlayerData d;
    d.vipLv = 5;
    d.vipBuff = 1;
    EXPECT_EQ(profile::vipText(d), "VIP5");
    d.vipBuff = 0;
    EXPECT_NE(profile::vipText(d), "VIP5");
    const auto rows = profile::statRows(d);
    // The size is asserted fatally before row 6 is indexed. Rows are found by position, so adding
    // or moving one means updating these numbers. With no battle figures set, the ratio reads "0".
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[6].first, "player_info_battle_ratio");
    EXPECT_EQ(rows[6].second, "0");
}

}  // namespace
