/*
 * Checks countdown texts, the rewriting of date texts, the conversion of local dates to epoch
 * seconds and the "time ago" texts. Results that depend on process-wide state have it fixed first:
 * UtcZone sets the time zone and puts it back, TimeAgo registers the unit templates, and a manual
 * clock supplies the present moment. The countdown tests need none of these.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "TextFixture.h"
#include "app/util/I18n.h"
#include "app/util/TextCatalogue.h"
#include "app/util/functionCommon/Time.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"

namespace varo {
namespace fc = functionCommon;
namespace {

TEST(Countdown, HoursMinutesSecondsWithDays) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Fractions are cut off and the day part appears from 86400 on: 200000 is 2 days and 27200
    // seconds, which is 7 h 33 min 20 s.
    const Case cases[] = {
        {0, "00:00:00"},         {61, "00:01:01"},    {59.9, "00:00:59"},
        {3599, "00:59:59"},      {86399, "23:59:59"}, {86400, "1d 00:00:00"},
        {200000, "2d 07:33:20"}, {-5, "00:00:00"},    {864000, "10d 00:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(fc::getTimeStringBySeconds(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(fc::getTimeStringBySeconds(), "00:00:00");
}

// A countdown past its end, or a nonsense count, shows nothing left; a huge
// one stops at the longest countdown instead of overflowing.
TEST(Countdown, NothingLeftAndHugeCountsAreBounded) {
    EXPECT_EQ(fc::getTimeStringBySeconds(-86400 * 3 - 1), "00:00:00");
    // NaN compares false with every number, so a plain check for less than zero wouldn't catch it.
    EXPECT_EQ(fc::getTimeStringBySeconds(std::nan("")), "00:00:00");
    EXPECT_EQ(fc::getTimeStringBySeconds(-INFINITY), "00:00:00");
    EXPECT_EQ(fc::getTimeStringBySeconds(INFINITY), "999999d 23:59:59");
    EXPECT_EQ(fc::getTimeStringBySeconds(1e300), "999999d 23:59:59");
}

TEST(DateTexts, PiecesAsWritten) {
    EXPECT_EQ(fc::convertToDataByTimeStr("2026-05-23 08:04:09", 1), "05/23 08:04:09");
    EXPECT_EQ(fc::convertToDataByTimeStr("2026-05-23 08:04:09", 2), "2026-05-23");
    // Missing minutes and seconds become a bare 0, and no piece is padded.
    EXPECT_EQ(fc::convertToDataByTimeStr("2026-05-23 8", 1), "05/23 8:0:0");
    EXPECT_EQ(fc::convertToDataByTimeStr("2026/5/23 8", 0), "2026-5-23");
    plat::LogCapture log;
    // A date without an hour comes back unchanged, and each call logs one line, hence the two
    // counted below.
    for (int kind : {1, 2}) EXPECT_EQ(fc::convertToDataByTimeStr("2026-05-23", kind), "2026-05-23");
    EXPECT_EQ(log.count("functionCommon.convertToSecondByTimeStr 参数格式不正确, strTime = 2026-05-23"), 2u);
}

// The device's local time is UTC while it lives.
class UtcZone {
public:
    UtcZone() {
        const char* tz = std::getenv("TZ");
        // Copied into a string because the setenv below may invalidate the pointer getenv
        // returned.
        saved_ = tz ? std::optional<std::string>(tz) : std::nullopt;
        setenv("TZ", "UTC", 1);
        // Makes the C library read the changed variable before any local time is worked out.
        tzset();
    }
    ~UtcZone() {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ wasn't set at all, so that the destructor removes the variable instead of
    // giving it a value.
    std::optional<std::string> saved_;
};

TEST(LocalTime, SecondsOfALocalDateTime) {
    UtcZone utc;
    EXPECT_EQ(fc::convertToSecondByTimeStr("1970-01-01 00:00:00"), 0);
    EXPECT_EQ(fc::convertToSecondByTimeStr("2027-01-15 08:00:00"), 1800000000);
    EXPECT_EQ(fc::convertToSecondByTimeStr("2027-01-15 8"), fc::convertToSecondByTimeStr("2027-01-15 08:00:00"));
    plat::LogCapture log;
    // Refusal is nullopt and not 0, since 0 is the valid result for the start of 1970.
    EXPECT_EQ(fc::convertToSecondByTimeStr("2027-01-15"), std::nullopt);
    EXPECT_EQ(fc::convertToSecondByTimeStr("bad"), std::nullopt);
    EXPECT_EQ(log.count("参数格式不正确"), 2u);
}

// Each piece is read within its bounds: a month 13 or a year of twenty digits
// is refused, never wrapped or overflowed into another date.
TEST(LocalTime, PiecesOutsideTheirBoundsAreRefused) {
    UtcZone utc;
    plat::LogCapture log;
    // Besides pieces out of range, the list holds a year before 1970 and an empty month. Each text
    // must log exactly one line to reach the count of 8.
    for (const char* text :
         {"2027-13-01 00:00:00", "2027-00-10 00:00:00", "2027-01-32 00:00:00", "2027-01-15 24:00:00",
          "2027-01-15 08:60:00", "99999999999999999999-01-01 00:00:00", "1969-12-31 23:59:59", "2027--15 08:00:00"})
        EXPECT_EQ(fc::convertToSecondByTimeStr(text), std::nullopt) << text;
    EXPECT_EQ(log.count("参数格式不正确"), 8u);
    // Second 60 is accepted and carries into the next minute, giving the same value as 08:01:00.
    EXPECT_EQ(fc::convertToSecondByTimeStr("2027-01-15 08:00:60"), 1800000060);  // a leap second
}

class TimeAgo : public testing::TextFixture {
protected:
    void SetUp() override {
        // Must run first: it resets the catalogue, so templates registered before it would be
        // lost.
        TextFixture::SetUp();
        TextCatalogue::shared().registerLocale("en_us", {{"before_sec", "%{time}s"},
                                                         {"before_min", "%{time}m"},
                                                         {"before_hour", "%{time}h"},
                                                         {"before_day", "%{time}d"}});
    }
};

TEST_F(TimeAgo, UnitByElapsedSeconds) {
    struct Case {
        double s;
        const char* text;
    };
    // Units round down, so 3599 seconds are 59 minutes and 86399 are 23 hours; a negative age
    // reads as 0s.
    const Case cases[] = {{-10, "0s"},   {0, "0s"},    {30, "30s"},    {59, "59s"},   {60, "1m"},
                          {3599, "59m"}, {3600, "1h"}, {86399, "23h"}, {86400, "1d"}, {200000, "2d"}};
    for (const auto& c : cases) EXPECT_EQ(fc::convertTimeToTimeBeforeString(c.s), c.text) << c.s;
}

TEST_F(TimeAgo, FromADateTextToNow) {
    // The date texts are read as local time, so the zone has to be UTC for them to line up with
    // the clock's epoch value.
    UtcZone utc;
    plat::FrameLoop::shared().reset();
    plat::ManualClock clock(plat::FrameLoop::shared(), 1800000000.0);  // 2027-01-15 08:00:00 UTC
    EXPECT_EQ(fc::convertTimeStringToTimeBeforeString("2027-01-15 07:00:00"), "1h");
    // The extra half second takes the age past 7200 seconds, so the step to two hours doesn't hang
    // on frame rounding.
    clock.advance(3600.5);  // the frame clock steps whole frames
    EXPECT_EQ(fc::convertTimeStringToTimeBeforeString("2027-01-15 07:00:00"), "2h");
    // Text that can't be read as a date is handed back as it came.
    EXPECT_EQ(fc::convertTimeStringToTimeBeforeString("bad"), "bad");
}

}  // namespace
}  // namespace varo
