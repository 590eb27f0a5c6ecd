// The content forms of chat lines: expressions, voice, red packs, the
// comma and position forms, the shared report and its alliance tag.
#include <gtest/gtest.h>

#include "app/models/chat/ChatContent.h"

namespace chat_test {
namespace {

namespace cc = varo::chatcontent;

// The form is a number sign and digits alone, with a value from 1 to 48. Leading zeros are fine,
// so "#0007" is 7, while a space, sign or letter anywhere refuses the line. A number too long for
// 64 bits is refused too and does not wrap into the range.
TEST(ChatContent, ExpressionsAreANumberSignAndOneToFortyEightOnly) {
    struct Case {
        const char* content;
        std::optional<int64_t> number;
    } cases[] = {
        {"#7", 7},
        {"#07", 7},
        {"#48", 48},
        {"#1", 1},
        {"#0007", 7},
        {"#0", std::nullopt},
        {"#49", std::nullopt},
        {"# 7", std::nullopt},
        {"#7 ", std::nullopt},
        {"#", std::nullopt},
        {"7", std::nullopt},
        {"#7a", std::nullopt},
        {"#-7", std::nullopt},
        {"#99999999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(cc::expressionNumber(c.content), c.number) << c.content;
    EXPECT_EQ(cc::expressionStill(7), "icon_gif7.png");
    EXPECT_EQ(cc::expressionAnimated(48), "gif48.gif");
}

// "_time_" parts the file from its length, and underscores before it stay in the name. 3.2 s
// rounds up to 4. A length that is missing, negative or not a number leaves the seconds unset but
// still yields the file.
TEST(ChatContent, VoiceLinesNameTheirFileAndRoundTheirLengthUp) {
    struct Case {
        const char* content;
        const char* file;
        std::optional<int64_t> seconds;
    } cases[] = {
        {"rec_5001_1_time_3.2", "rec_5001_1", 4}, {"a_b_time_3", "a_b", 3},
        {"clip_time_", "clip", std::nullopt},     {"clip", "clip", std::nullopt},
        {"clip_time_x", "clip", std::nullopt},    {"clip_time_-2", "clip", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto v = cc::voiceOf(c.content);
        EXPECT_EQ(v.file, c.file) << c.content;
        EXPECT_EQ(v.seconds, c.seconds) << c.content;
    }
}

// Commas after the first belong to the message, so "88,a,b" gives id "88" and message "a,b".
// Without a comma the whole content is the id.
TEST(ChatContent, RedPacksSplitAtTheFirstCommaAndKeepAWholeContentWithoutOne) {
    struct Case {
        const char* content;
        const char* id;
        const char* message;
    } cases[] = {
        {"88,good luck", "88", "good luck"}, {"88,", "88", ""}, {"88,a,b", "88", "a,b"}, {"88", "88", ""}, {"", "", ""},
    };
    for (const auto& c : cases) {
        const auto r = cc::redPackOf(c.content);
        EXPECT_EQ(r.id, c.id) << c.content;
        EXPECT_EQ(r.message, c.message) << c.content;
    }
}

// The name is the last field and takes the rest of the line, commas included.
TEST(ChatContent, SharedReportsNeedFiveFieldsWithWholeNumbers) {
    auto r = cc::sharedReportOf("5001,77,12,6001,XYZBob,the,Bold");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->sharer, 5001);
    EXPECT_EQ(r->mailId, "77");
    EXPECT_EQ(r->result, 12);
    EXPECT_EQ(r->enemyId, 6001);
    EXPECT_EQ(r->enemyName, "XYZBob,the,Bold");
    // The closing comma matters: it makes an empty fifth field, which is a valid name, whereas
    // four fields alone are refused below.
    EXPECT_EQ(cc::sharedReportOf("5001,77,2,-1,")->enemyName, "");
    for (const char* bad : {"5001,77,12,6001", "5001,77,12", "", "5001,77,1x,6001,Bob", "5001,7 7,2,0,Bob",
                            "5001,77,2,0x10,Bob", "5001,,2,0,Bob"})
        EXPECT_FALSE(cc::sharedReportOf(bad)) << bad;
}

// After the leading letter come three digits for x, three for y and a comma as the eighth
// character: "F012034," reads as 12 and 34. The name must not be empty, and a letter among the
// digits refuses the whole form.
TEST(ChatContent, PositionFormsReadThreeDigitsEachAndTheNameFromTheNinthCharacter) {
    auto p = cc::positionOf("F012034,ABC Legion");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x, 12);
    EXPECT_EQ(p->y, 34);
    EXPECT_EQ(p->name, "ABC Legion");
    EXPECT_FALSE(cc::positionOf("F012034,"));
    EXPECT_FALSE(cc::positionOf("F01203"));
    EXPECT_FALSE(cc::positionOf("F0a2034,AB"));
}

// In UTF-8 each character of "狼牙团" takes three bytes, so a cut after three bytes would leave "狼"
// alone as the tag. A text shorter than the tag goes to it whole and the rest is empty.
TEST(ChatContent, AllianceTagsAreCutByCodePoints) {
    struct Case {
        const char* text;
        const char* tag;
        const char* rest;
    } cases[] = {
        {"XYZBob", "XYZ", "Bob"},
        {"狼牙团Bob", "狼牙团", "Bob"},
        {"ÄÖÜMax", "ÄÖÜ", "Max"},
        {"AB", "AB", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        auto [tag, rest] = cc::splitCodePoints(c.text, 3);
        EXPECT_EQ(tag, c.tag) << c.text;
        EXPECT_EQ(rest, c.rest) << c.text;
    }
}

// Only an optional minus and decimal digits are taken, and the whole text must fit: a trailing
// space refuses it, and so do 22 digits, which overflow 64 bits.
TEST(ChatContent, NumbersAreStrict) {
    EXPECT_EQ(cc::strictNumber("-2"), -2);
    EXPECT_EQ(cc::strictNumber("007"), 7);
    for (const char* bad : {"", "-", "1e3", " 1", "1 ", "+1", "0x1", "1234567890123456789012"})
        EXPECT_FALSE(cc::strictNumber(bad)) << bad;
}

}  // namespace
}  // namespace chat_test
