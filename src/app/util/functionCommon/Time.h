#pragma once
// Countdowns, date-time texts and "time ago" texts.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varo::functionCommon {

// "hh:mm:ss", preceded by "<days>d " when there is a whole day; nothing left
// (a negative count, NaN) shows "00:00:00", and the days stop at 999999.
std::string getTimeStringBySeconds(double seconds = 0);

// "month/day hour:minute:second" for kind 1, else "year-month-day"; the
// pieces as written. A text of three pieces or fewer is logged and returned.
std::string convertToDataByTimeStr(std::string_view dateTime, int kind);
// Seconds since the epoch of the local date and time (daylight saving off);
// no value (and a log line) for a text of three pieces or fewer, or a piece
// outside its bounds (year 1970 to 9999, month 1 to 12, ...).
std::optional<int64_t> convertToSecondByTimeStr(std::string_view dateTime);

// Localised "time ago" text of an elapsed number of seconds.
std::string convertTimeToTimeBeforeString(double elapsedSeconds);
// The "time ago" text from that moment to now; a bad text comes back as it is.
std::string convertTimeStringToTimeBeforeString(std::string_view dateTime);

}  // namespace varo::functionCommon
