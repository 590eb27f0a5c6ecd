/*
 * Reads the server's date text, turns it into epoch seconds in the device's zone and lets that
 * time run on with the device clock. take() stores the server time together with the device time
 * of the same moment; seconds() adds the device time passed since, and text() puts the zone offset
 * back to show the server's wall time. The calendar arithmetic is done by hand on wall seconds,
 * which count as if the wall time were UTC, so the device's zone enters only through
 * standardZoneOffset and the fallback in text().
 */
#include "app/models/activity/ServerClock.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace varo {
namespace {

constexpr int64_t kDay = 86400;

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, which puts the leap day at the very end of the year, where it
    // shifts no other month.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // March is month 0 and February month 11; the fraction gives the days before the month. For 1
    // April it is (153 * 1 + 2) / 5 = 31, the length of March.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01, so that
    // date gives 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    int64_t y, m, d;
};

Civil civilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days passed so far, so that dividing by 365 cannot run into the next year
    // early.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp + (mp < 10 ? 3 : -9);
    return {yoe + era * 400 + (m <= 2), m, d};
}

struct WallTime {
    Civil date;
    int64_t ofDay;  // seconds since that day's midnight
};

WallTime wallTimeOf(int64_t seconds) {
    int64_t days = seconds / kDay;
    int64_t rest = seconds % kDay;
    // Division rounds toward zero, so a time before 1970 needs a step back: -1 becomes day -1 with
    // 86399 seconds.
    if (rest < 0) {
        rest += kDay;
        --days;
    }
    return {civilFromDays(days), rest};
}

// Collects the runs of digits. Only the character directly after a number is noted as a separator,
// so "12:30:05" gives 12, 30, 5 and two colons. An overlong number empties the result, which
// callers refuse by its size.
std::vector<int64_t> numbersOf(std::string_view text, std::vector<char>* separators) {
    std::vector<int64_t> numbers;
    bool inNumber = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            if (!inNumber) numbers.push_back(0);
            inNumber = true;
            if (numbers.back() > 100000) return {};  // no field is that long
            numbers.back() = numbers.back() * 10 + (c - '0');
        } else {
            if (separators && inNumber) separators->push_back(c);
            inNumber = false;
        }
    }
    return numbers;
}

// The lower bounds of the time are not tested because numbersOf yields no negative numbers. A
// second of 60 is accepted and counts as the start of the next minute.
std::optional<int64_t> secondsOf(int64_t y, int64_t mo, int64_t d, int64_t h, int64_t mi, int64_t s) {
    if (y < 1970 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60)
        return std::nullopt;
    return daysFromCivil(y, mo, d) * kDay + h * 3600 + mi * 60 + s;
}

}  // namespace

std::optional<int64_t> ServerClock::wallSecondsOf(std::string_view text) {
    // The date, a blank, then three numbers joined by colons.
    const auto blank = text.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    std::vector<char> timeSeparators;
    const auto date = numbersOf(text.substr(0, blank), nullptr);
    const auto time = numbersOf(text.substr(blank + 1), &timeSeparators);
    if (date.size() != 3 || time.size() != 3) return std::nullopt;
    for (char c : timeSeparators)
        if (c != ':') return std::nullopt;
    // A character after the seconds would be a third separator, so trailing text is refused.
    if (timeSeparators.size() != 2) return std::nullopt;
    return secondsOf(date[0], date[1], date[2], time[0], time[1], time[2]);
}

// More lenient than wallSecondsOf: any separators do, and minutes and seconds may be missing.
// "2024-5-1 8" is read as 08:00:00, while a date without an hour is refused.
std::optional<int64_t> ServerClock::wallSecondsOfDate(std::string_view text) {
    auto n = numbersOf(text, nullptr);
    if (n.size() < 4) return std::nullopt;
    n.resize(6, 0);
    return secondsOf(n[0], n[1], n[2], n[3], n[4], n[5]);
}

std::string ServerClock::wallText(int64_t seconds) {
    const WallTime w = wallTimeOf(seconds);
    const Civil& c = w.date;
    const int64_t rest = w.ofDay;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04lld-%02lld-%02lld %02lld:%02lld:%02lld", static_cast<long long>(c.y),
                  static_cast<long long>(c.m), static_cast<long long>(c.d), static_cast<long long>(rest / 3600),
                  static_cast<long long>(rest % 3600 / 60), static_cast<long long>(rest % 60));
    return buf;
}

// Exactly at midnight the result is a whole day, 86400, not 0.
int64_t ServerClock::secondsToMidnight(int64_t wallSeconds) {
    int64_t ofDay = wallSeconds % kDay;
    if (ofDay < 0) ofDay += kDay;
    // A timer of a second or two could fire before the server's day turned.
    return std::max<int64_t>(kDay - ofDay, 3);
}

int64_t ServerClock::standardZoneOffset(int64_t wallSeconds) {
    const WallTime w = wallTimeOf(wallSeconds);
    const Civil& c = w.date;
    const int64_t rest = w.ofDay;
    std::tm tm{};
    tm.tm_year = static_cast<int>(c.y - 1900);
    tm.tm_mon = static_cast<int>(c.m - 1);
    tm.tm_mday = static_cast<int>(c.d);
    tm.tm_hour = static_cast<int>(rest / 3600);
    tm.tm_min = static_cast<int>(rest % 3600 / 60);
    tm.tm_sec = static_cast<int>(rest % 60);
    tm.tm_isdst = 0;  // the zone's standard time, the same all year
    // mktime reads the fields as local time, so the difference is the zone's offset: at UTC+8 it
    // is 28800. A failed conversion counts as no offset.
    const std::time_t epoch = std::mktime(&tm);
    if (epoch == static_cast<std::time_t>(-1)) return 0;
    return wallSeconds - static_cast<int64_t>(epoch);
}

// An unreadable text changes nothing, so an earlier server time goes on running. With wall second
// 100000 at UTC+8, serverRemain_ becomes 71200; 60 device seconds later seconds() gives 71260 and
// text() shows wall second 100060.
bool ServerClock::take(std::string_view beginTime, int64_t deviceNow) {
    const auto wall = wallSecondsOf(beginTime);
    if (!wall) return false;
    // Read in the device's zone, as every other server date is, so the
    // seconds run on from the device clock without a jump by the zone.
    zoneOffset_ = standardZoneOffset(*wall);
    serverRemain_ = *wall - zoneOffset_;
    locServerTime_ = deviceNow;
    back_ = true;
    return true;
}

void ServerClock::reset() {
    serverRemain_ = 0;
    locServerTime_ = 0;
    zoneOffset_ = 0;
    back_ = false;
}

// Only the difference between two device readings counts, so a device clock that is wrong by a
// constant amount cancels out. After reset() this is the device time itself.
int64_t ServerClock::seconds(int64_t deviceNow) const { return deviceNow - locServerTime_ + serverRemain_; }

std::string ServerClock::text(int64_t deviceNow) const {
    // Written back in the zone the text was read in: the server's wall time.
    if (back_) return wallText(seconds(deviceNow) + zoneOffset_);
    // Until a server time is taken, the device's local time stands in, in the same layout.
    const std::time_t now = static_cast<std::time_t>(deviceNow);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[64];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    return buf;
}

}  // namespace varo
