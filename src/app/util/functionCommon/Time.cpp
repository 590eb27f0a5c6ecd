/*
 * Formats countdowns and ages, and reads date-time texts by splitting them at every non-digit.
 * Both readers go through parseDateTime; one returns the pieces as written, the other checks their
 * bounds and builds a local time. That time, subtracted from the frame loop's wall clock, feeds
 * the "time ago" wording, whose texts come from the i18n catalogue.
 */
#include "app/util/functionCommon/Time.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

#include "app/util/I18n.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"

namespace varo::functionCommon {
namespace {

constexpr double kDay = 86400;

// Every non-digit separates; empty pieces count.
std::vector<std::string> splitDigits(std::string_view text) {
    // Starts with one empty piece, so "2027-01-01 01:29:58" gives six pieces, and two separators
    // in a row leave an empty one between them.
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c >= '0' && c <= '9')
            pieces.back() += c;
        else
            pieces.emplace_back();
    }
    return pieces;
}

struct DateFields {
    std::string year, month, day, hour, minute, second;
};

std::optional<DateFields> parseDateTime(std::string_view text) {
    auto pieces = splitDigits(text);
    // A date alone has three pieces and fails; "2027-01-01 01:29" has five, and its seconds become
    // "0".
    if (pieces.size() <= 3) {
        plat::logInfof("functionCommon.convertToSecondByTimeStr 参数格式不正确, strTime = {}", text);
        return std::nullopt;
    }
    auto pieceOr0 = [&](size_t i) { return i < pieces.size() && !pieces[i].empty() ? pieces[i] : std::string("0"); };
    return DateFields{pieces[0], pieces[1], pieces[2], pieceOr0(3), pieceOr0(4), pieceOr0(5)};
}

// A date piece in its bounds; digits that overflow or leave them give nothing.
std::optional<int> bounded(const std::string& digits, int low, int high) {
    // Six digits at most keep v from overflowing int; an empty year, month or day is refused here
    // too.
    if (digits.empty() || digits.size() > 6) return std::nullopt;
    int v = 0;
    for (char c : digits) v = v * 10 + (c - '0');
    if (v < low || v > high) return std::nullopt;
    return v;
}

// The longest countdown shown: 999999 days.
constexpr double kMaxCountdown = 1000000.0 * kDay - 1;

}  // namespace

std::string getTimeStringBySeconds(double seconds) {
    // Nothing left (or a nonsense count) shows as zero; the days are bounded.
    if (!(seconds > 0)) seconds = 0;
    // Bounded before the cast below, since converting a double too large for long long is
    // undefined.
    double s = std::floor(std::min(seconds, kMaxCountdown));
    long long days = static_cast<long long>(std::floor(s / kDay));
    // 90061 seconds give 1 day and a rest of 3661, shown as "1d 01:01:01".
    long long rest = static_cast<long long>(s - double(days) * kDay);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2lld:%.2lld:%.2lld", rest / 3600, rest % 3600 / 60, rest % 60);
    if (days > 0) return std::to_string(days) + "d " + buf;
    return buf;
}

std::string convertToDataByTimeStr(std::string_view dateTime, int kind) {
    auto f = parseDateTime(dateTime);
    if (!f) return std::string(dateTime);
    if (kind == 1) return f->month + "/" + f->day + " " + f->hour + ":" + f->minute + ":" + f->second;
    return f->year + "-" + f->month + "-" + f->day;
}

std::optional<int64_t> convertToSecondByTimeStr(std::string_view dateTime) {
    auto f = parseDateTime(dateTime);
    if (!f) return std::nullopt;
    auto year = bounded(f->year, 1970, 9999);
    auto month = bounded(f->month, 1, 12);
    auto day = bounded(f->day, 1, 31);
    auto hour = bounded(f->hour, 0, 23);
    auto minute = bounded(f->minute, 0, 59);
    // 60 admits a leap second, which mktime carries into the next minute.
    auto second = bounded(f->second, 0, 60);
    if (!year || !month || !day || !hour || !minute || !second) {
        plat::logInfof("functionCommon.convertToSecondByTimeStr 参数格式不正确, strTime = {}", dateTime);
        return std::nullopt;
    }
    std::tm tm{};
    tm.tm_year = *year - 1900;
    tm.tm_mon = *month - 1;
    tm.tm_mday = *day;
    tm.tm_hour = *hour;
    tm.tm_min = *minute;
    tm.tm_sec = *second;
    // With 0, mktime reads the fields as standard time, whatever the season.
    tm.tm_isdst = 0;
    return static_cast<int64_t>(std::mktime(&tm));
}

std::string convertTimeToTimeBeforeString(double s) {
    // A moment still ahead, as when two clocks differ, reads as 0 seconds ago.
    if (s <= 0) return i18nText("before_sec", {{"time", 0}});
    if (s < 60) return i18nText("before_sec", {{"time", s}});
    // Units round down: 3599 seconds are 59 minutes, 90000 are 1 day.
    if (s < 3600) return i18nText("before_min", {{"time", std::floor(s / 60)}});
    if (s < kDay) return i18nText("before_hour", {{"time", std::floor(s / 3600)}});
    return i18nText("before_day", {{"time", std::floor(s / kDay)}});
}

std::string convertTimeStringToTimeBeforeString(std::string_view dateTime) {
    auto then = convertToSecondByTimeStr(dateTime);
    if (!then) return std::string(dateTime);
    return convertTimeToTimeBeforeString(std::floor(plat::FrameLoop::shared().wallTime()) - double(*then));
}

}  // namespace varo::functionCommon
