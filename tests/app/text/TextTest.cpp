/*
 * Pins the text helpers with literal inputs and expected results: trimming, UTF-8 counting and
 * cutting, emoji detection, script ranges, shortening to a width and finding a number in a name.
 * The tests use no fixture and hand no state to each other. Shortening takes its measurer as an
 * argument, so widths follow from character counts and need no font.
 */
#include <gtest/gtest.h>

#include "app/util/functionCommon/Text.h"

namespace fc = varo::functionCommon;

namespace {

// The fixed measurer of the text tests: every character is half the font
// size wide, whatever its script.
double halfEmPerCharacter(const std::string& text, double fontSize, const std::string&) {
    // Counts characters, not bytes: ten Chinese characters take 30 bytes yet measure 10 * 20 / 2 =
    // 100 at size 20, the same as ten Latin letters.
    return double(fc::calcCharCount(text)) * fontSize / 2;
}

}  // namespace

TEST(Trim, LeadingBlankRefusesTrailingBlanksGo) {
    using R = fc::TrimResult;
    struct Case {
        const char* in;
        R out;
    };
    // A leading blank gives false and the text untouched, while trailing blanks and line ends are
    // dropped with true. Empty text also gives false.
    const Case cases[] = {
        {" hello", {false, " hello"}},
        {"\thello", {false, "\thello"}},
        {"hello  ", {true, "hello"}},
        {"hello\r\n", {true, "hello"}},
        {"", {false, ""}},
        {"a b", {true, "a b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(fc::trimStr(c.in), c.out) << '[' << c.in << ']';
    // Here the percent sign plays the part of the blank: a leading one refuses before any trailing
    // one is cut, and real blanks stay.
    EXPECT_EQ(fc::trimStrS("%50%%"), (R{false, "%50%%"}));
    EXPECT_EQ(fc::trimStrS("50%%"), (R{true, "50"}));
    EXPECT_EQ(fc::trimStrS("%"), (R{false, "%"}));
    EXPECT_EQ(fc::trimStrS("a b "), (R{true, "a b "}));
}

TEST(Utf8, CountAndCut) {
    EXPECT_EQ(fc::calcCharCount("中文a"), 3u);
    EXPECT_EQ(fc::calcCharCount(""), 0u);
    EXPECT_EQ(fc::calcCharCount("مرحبا"), 5u);
    // The start is a character position counted from 1, followed by a character count; a count
    // past the end stops at the end.
    EXPECT_EQ(fc::utf8sub("中文abc", 2, 2), "文a");
    EXPECT_EQ(fc::utf8sub("中文abc", 1, 10), "中文abc");
    EXPECT_EQ(fc::utf8sub("Привет", 3, 3), "иве");
    EXPECT_EQ(fc::utf8sub("abc", 4, 1), "");
    // The literal is split because a hex escape swallows every hex digit after it, so a "b"
    // written straight after \x80 would join the escape.
    EXPECT_EQ(fc::utf8sub("a\xF0\x9F\x98\x80"
                          "b",
                          2, 1),
              "\xF0\x9F\x98\x80");
}

TEST(Emoji, ByteRuleAndCodeRanges) {
    struct Case {
        const char* text;
        bool emoji;
    };
    // The lead byte alone can't decide: the check mark and the dash both begin with E2, the
    // grinning face and the rare ideograph both with F0.
    const Case cases[] = {
        {"hi \xF0\x9F\x98\x80", true},               // grinning face
        {"\xE2\x9C\x85", true},                      // check mark
        {"\xE2\x98\x80 sun", true},                  // sun, miscellaneous symbols
        {"\xE2\xAD\x90", true},                      // star
        {"\xF0\x9F\x87\xB0\xF0\x9F\x87\xB7", true},  // a flag
        {"\xE2\x80\x94 dash", false},                // punctuation
        {"\xE2\x82\xAC 5", false},                   // the euro sign
        {"\xE2\x86\x92 \xE2\x87\x90", false},        // arrows
        {"\xE2\x86\x86", false},                     // a number form
        {"中文 Русский عربي", false},                // CJK, Cyrillic, Arabic
        {"\xF0\xA0\x80\x80", false},                 // a CJK ideograph beyond the first plane
        {"\xF0\x9F", false},                         // a cut sequence
    };
    for (const auto& c : cases) EXPECT_EQ(fc::haveEmoji(c.text), c.emoji) << c.text;
    EXPECT_EQ(fc::filterEmoji("a\xF0\x9F\x98\x80"), "a\xF0\x9F\x98\x80");
    using P = std::pair<int, int>;
    // The result is the range that holds the first byte, and capitals share the range of small
    // letters.
    EXPECT_EQ(fc::getCodeByStr("abc"), P(97, 122));
    EXPECT_EQ(fc::getCodeByStr("Zed"), P(97, 122));
    EXPECT_EQ(fc::getCodeByStr("Привет"), P(201, 217));  // 0xD0
    EXPECT_EQ(fc::getCodeByStr("中"), P(228, 233));      // 0xE4
    EXPECT_EQ(fc::getCodeByStr("1"), P(0, 0));
    EXPECT_EQ(fc::getCodeByStr(""), P(0, 0));
    EXPECT_TRUE(fc::compareIsSameCode("a", "Z"));
    EXPECT_FALSE(fc::compareIsSameCode("a", "中"));
    // Both texts yield (0, 0), but having no range doesn't count as having the same one.
    EXPECT_FALSE(fc::compareIsSameCode("1", "2"));
}

TEST(Omission, CutsAtCharacterBoundaries) {
    // 10 characters at size 20 measure 100.
    const std::string latin = "abcdefghij";
    EXPECT_EQ(fc::convertOmissionText(101, latin, 20, "font", halfEmPerCharacter), latin);
    // As wide as the width: cut. pos = floor(10 * 100 / 100) - 3 = 7.
    EXPECT_EQ(fc::convertOmissionText(100, latin, 20, "font", halfEmPerCharacter), "abcdef ...");
    // pos = floor(10 * 50 / 100) - 3 = 2, and the characters before that position stay, here one.
    EXPECT_EQ(fc::convertOmissionText(50, latin, 20, "font", halfEmPerCharacter), "a ...");
    EXPECT_EQ(fc::convertOmissionText(20, latin, 20, "font", halfEmPerCharacter), latin);  // pos < 1
    EXPECT_EQ(fc::convertOmissionText(0, latin, 20, "font", halfEmPerCharacter), latin);
    EXPECT_EQ(fc::convertOmissionText(50, latin, 20, "font", {}), latin);

    const std::string chinese = "一二三四五六七八九十";  // 30 bytes, measures 100 at size 20
    // The length in the formula is in bytes: width 30 gives floor(30 * 30 / 100) - 3 = 6, where
    // ten characters would give 0 and leave the text whole. Width 45 gives 10, which isn't a
    // multiple of 3.
    for (double width : {30.0, 45.0, 60.0, 75.0, 99.0}) {
        std::string cut = fc::convertOmissionText(width, chinese, 20, "font", halfEmPerCharacter);
        // Below four bytes the subtraction would wrap around and substr would throw.
        ASSERT_GE(cut.size(), 4u);
        std::string head = cut.substr(0, cut.size() - 4);
        EXPECT_EQ(cut.substr(cut.size() - 4), " ...");
        EXPECT_EQ(head.size() % 3, 0u) << width;  // whole characters only
        EXPECT_EQ(chinese.compare(0, head.size(), head), 0) << width;
    }
}

// A name carries a level when one of its digit runs, whole, is the level.
TEST(CarriesNumber, AWholeRunOfDigitsInAnyLanguage) {
    // Later runs count as well as the first, and a name without digits doesn't pass for level 0.
    const struct {
        const char* text;
        int64_t number;
        bool carries;
    } cases[] = {
        {"Rebels Lv.3", 3, true},       {"2级叛军", 2, true},       {"المتمردون مستوى 2", 2, true},
        {"Мятежники ур. 12", 12, true}, {"Rebels Lv.12", 2, false}, {"Rebels Lv.12", 1, false},
        {"Rebels", 0, false},           {"Camp 3 Lv.10", 10, true}, {"", 1, false},
    };
    for (const auto& c : cases) EXPECT_EQ(fc::carriesNumber(c.text, c.number), c.carries) << c.text << " " << c.number;
}
