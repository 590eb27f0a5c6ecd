#include "app/util/functionCommon/Time.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

#include "app/config/multiLanguage/I18n.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"

namespace varo::functionCommon {
namespace {

constexpr double kDay = 86400;

// Every non-digit separates; empty pieces count.
std::vector<std::string> splitDigits(std::string_view text) {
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
    if (pieces.size() <= 3) {
        plat::logInfof("functionCommon.convertToSecondByTimeStr 参数格式不正确, strTime = {}", text);
        return std::nullopt;
    }
    auto pieceOr0 = [&](size_t i) { return i < pieces.size() && !pieces[i].empty() ? pieces[i] : std::string("0"); };
    return DateFields{pieces[0], pieces[1], pieces[2], pieceOr0(3), pieceOr0(4), pieceOr0(5)};
}

int toInt(const std::string& digits) { return digits.empty() ? 0 : std::atoi(digits.c_str()); }

}  // namespace

std::string getTimeStringBySeconds(double seconds) {
    double s = std::floor(seconds);
    long long days = static_cast<long long>(std::floor(s / kDay));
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
    if (f->year.empty() || f->month.empty() || f->day.empty()) {
        // Not a date at all ("bad" splits into four empty pieces).
        plat::logInfof("functionCommon.convertToSecondByTimeStr 参数格式不正确, strTime = {}", dateTime);
        return std::nullopt;
    }
    std::tm tm{};
    tm.tm_year = toInt(f->year) - 1900;
    tm.tm_mon = toInt(f->month) - 1;
    tm.tm_mday = toInt(f->day);
    tm.tm_hour = toInt(f->hour);
    tm.tm_min = toInt(f->minute);
    tm.tm_sec = toInt(f->second);
    tm.tm_isdst = 0;
    return static_cast<int64_t>(std::mktime(&tm));
}

std::string convertTimeToTimeBeforeString(double s) {
    if (s <= 0) return i18nText("before_sec", {{"time", 0}});
    if (s < 60) return i18nText("before_sec", {{"time", s}});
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
