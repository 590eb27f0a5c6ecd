#pragma once
// The server's wall clock. The server sends its date and time as text; the
// client counts on from it with the device clock. The text is read as a time
// of the device's zone in its standard time (no daylight saving), like the
// other dates the server sends, and written back in that same zone, so the
// clock shows the server's wall time in every device zone, also across a
// daylight-saving change.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varo {

class ServerClock {
public:
    // Calendar seconds of "year-month-day hour:minute:second" (the date
    // pieces split by any non-digit); no value for any other form.
    static std::optional<int64_t> wallSecondsOf(std::string_view text);
    // Calendar seconds of a date-time text of the looser form the server
    // uses for end dates (at least four pieces, missing time pieces 0).
    static std::optional<int64_t> wallSecondsOfDate(std::string_view text);
    // "%Y-%m-%d %H:%M:%S" of calendar seconds.
    static std::string wallText(int64_t seconds);
    // Seconds from that wall time to the next midnight, at least 3.
    static int64_t secondsToMidnight(int64_t wallSeconds);
    // Calendar seconds minus epoch seconds of a wall time read in the
    // device's zone at its standard time (east of Greenwich positive).
    static int64_t standardZoneOffset(int64_t wallSeconds);

    // Takes the server's text; false (the clock unchanged) when it cannot
    // be read.
    bool take(std::string_view beginTime, int64_t deviceNow);
    void reset();

    bool isBack() const { return back_; }
    // The server clock in epoch seconds; the device clock until a text came.
    int64_t seconds(int64_t deviceNow) const;
    // The server clock as calendar seconds of its wall time.
    int64_t wallSeconds(int64_t deviceNow) const { return seconds(deviceNow) + zoneOffset_; }
    // The server's wall time as text; the device's local time until a text
    // came.
    std::string text(int64_t deviceNow) const;

private:
    int64_t serverRemain_ = 0;
    int64_t locServerTime_ = 0;
    int64_t zoneOffset_ = 0;
    bool back_ = false;
};

}  // namespace varo
