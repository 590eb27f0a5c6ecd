/*
 * Checks the helpers that turn numbers into short display text and text back into numbers, using
 * tables of inputs and expected strings. The helpers are called as plain functions with no
 * fixture, so the cases do not depend on order. Parsing reports bad input as nullopt, while the
 * count and gold formatters clamp negatives to "0". The last tests cover rounding and the
 * splitting of a whole number into shares.
 */
#include <gtest/gtest.h>

#include "app/util/functionCommon/Format.h"

namespace fc = varo::functionCommon;

TEST(NumberUnits, OneAndTwoDecimals) {
    struct Case {
        double n;
        const char* one;
        const char* two;
    };
    // Decimals vanish only when the scaled value is exactly whole: 1000 gives "1k", but 1005 is
    // 1.005 thousand and keeps its zeros as "1.0k" and "1.00k". The two precisions can also pick
    // different units: 999950 rounds to 1000.0k at one decimal and moves up to "1.0m", while at
    // two decimals it is still "999.95k".
    const Case cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {999.5, "999.5", "999.5"},
        {-999, "-999", "-999"},
        {1000, "1k", "1k"},
        {1500, "1.5k", "1.5k"},
        {1234, "1.2k", "1.23k"},
        {1005, "1.0k", "1.00k"},
        {1040000, "1.0m", "1.04m"},
        {999999, "1.0m", "1.00m"},  // the unit follows the rounded value
        {999950, "1.0m", "999.95k"},
        {999999999999, "1000.0b", "1000.00b"},  // no unit above b
        {2000000000, "2b", "2b"},
        {-2500, "-2.5k", "-2.5k"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fc::convertNumberWithUnit(c.n), c.one) << c.n;
        EXPECT_EQ(fc::convertNumberWithUnitKeepTwo(c.n), c.two) << c.n;
    }
}

TEST(NumberUnits, ThousandsDigitGroupsAndGold) {
    EXPECT_EQ(fc::convertSousandToK(10001), "10k");
    // The short form starts above 10000, not at it. Beyond that the thousands are rounded to a
    // whole number, so 15500 is 15.5 and becomes "16k".
    EXPECT_EQ(fc::convertSousandToK(10000), "10000");
    EXPECT_EQ(fc::convertSousandToK(15500), "16k");
    struct Case {
        double n;
        const char* groups;
    };
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1234, "1,234"}, Case{123456, "123,456"},
                          Case{1000000000, "1,000,000,000"}})
        EXPECT_EQ(fc::convertkDecimalStyle(c.n), c.groups) << c.n;
    // A count held or needed never shows below 0.
    EXPECT_EQ(fc::convertkDecimalCount(-5), "0");
    EXPECT_EQ(fc::convertkDecimalCount(1234), "1,234");
    struct Gold {
        long long n;
        const char* text;
    };
    // Gold stays fully grouped at 123456, then loses three digits for K (1040000 is "1,040K") and
    // six for KK (2000000000 is "2,000KK").
    for (const Gold& g : {Gold{999, "999"}, Gold{1000, "1,000"}, Gold{123456, "123,456"}, Gold{1040000, "1,040K"},
                          Gold{2000000000, "2,000KK"}, Gold{-5, "0"}, Gold{0, "0"}})
        EXPECT_EQ(fc::setGoldString(g.n), g.text) << g.n;
}

TEST(Percent, PlainAndFixedDecimals) {
    struct Case {
        double value;
        std::optional<int> decimals;
        const char* text;
    };
    // Without a decimal count the result has at most two decimals and no trailing zeros, so
    // 0.3333333 gives "33.33%" and 0.07 gives "7%", although 0.07 * 100 is not exactly 7 in a
    // double. A given count is kept literally: 0.05 with 1 gives "5.0%".
    const Case cases[] = {
        {0.05, {}, "5%"}, {0.123, {}, "12.3%"}, {0.0125, {}, "1.25%"}, {0.3333333, {}, "33.33%"},
        {1, {}, "100%"},  {0.07, {}, "7%"},     {0.05, 1, "5.0%"},     {0.12345, 0, "12%"},
    };
    for (const auto& c : cases) EXPECT_EQ(fc::convertPercent(c.value, c.decimals), c.text) << c.value;
    EXPECT_EQ(fc::convertPercent("0.5"), "50%");
    EXPECT_EQ(fc::convertPercent(" 0.25 "), "25%");
    EXPECT_EQ(fc::convertPercent("half"), std::nullopt);
    EXPECT_EQ(fc::convertPercent("0.5x"), std::nullopt);
    EXPECT_EQ(fc::convertPercent(""), std::nullopt);
}

// Only decimal numbers are numbers: what strtod also takes (nan, inf, hex)
// would turn a typed or stored text into a nonsense value.
TEST(NumericText, DecimalNumbersOnly) {
    struct Case {
        const char* text;
        std::optional<double> number;
    };
    // Surrounding spaces are allowed, but the rest must be one complete number. "1e" has an
    // exponent without digits, and "1e999" is well formed but too large for a double.
    const Case cases[] = {
        {"12", 12},  {" -3.5 ", -3.5}, {"+7", 7},   {"1e3", 1000},     {".5", 0.5},  {"5.", 5},
        {"nan", {}}, {"NaN", {}},      {"inf", {}}, {"-infinity", {}}, {"0x10", {}}, {"0X1p3", {}},
        {"1e", {}},  {"1e999", {}},    {"", {}},    {".", {}},         {"1 2", {}},  {"12abc", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(fc::toNumber(c.text), c.number) << c.text;
    EXPECT_EQ(fc::convertPercent("nan"), std::nullopt);
    EXPECT_EQ(fc::convertPercent("inf"), std::nullopt);
}

TEST(Rounding, HalfUpAndWholeTest) {
    EXPECT_EQ(fc::round(2.5), 3);
    // Halves go towards positive infinity, so -2.5 becomes -2; std::round would give -3.
    EXPECT_EQ(fc::round(-2.5), -2);
    EXPECT_DOUBLE_EQ(fc::round(1.2345, 2), 1.23);
    EXPECT_TRUE(fc::isInt(3));
    EXPECT_TRUE(fc::isInt(-7));
    EXPECT_FALSE(fc::isInt(2.5));
}

TEST(Shares, LastShareTakesTheRemainder) {
    // Each share but the last is the whole quotient: 10 / 3 gives 3 and 3, and the last takes 10 -
    // 6 = 4. The shares therefore add up to the input, even when the quotient is 0 as in the next
    // case.
    EXPECT_EQ(fc::getANumAverage(10, 3), (std::vector<long long>{3, 3, 4}));
    EXPECT_EQ(fc::getANumAverage(2, 3), (std::vector<long long>{0, 0, 2}));
    EXPECT_EQ(fc::getANumAverage(7, 1), (std::vector<long long>{7}));
    EXPECT_TRUE(fc::getANumAverage(7, 0).empty());
}
