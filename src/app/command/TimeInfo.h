#pragma once
// A time record as the server sends it: which queue, when it began and ends,
// and the seconds left when it was sent. The countdown over it (TimerItem)
// rewrites `remaining` once a second; every holder of the record reads the
// same value.
#include <cstdint>
#include <string>

namespace varo {

struct TimeInfo {
    int64_t err = 0;        // where the record is itself a reply; 0: success
    int64_t timeID = 0;     // the server's id of the queue; 0: no queue
    std::string beginTime;  // "YYYY-MM-DD hh:mm:ss", server time
    std::string endTime;
    int64_t remaining = 0;  // seconds
    int64_t interval = 0;   // the whole duration, seconds; 0: nothing runs
    int64_t queueCate = 0;  // the queue type

    // No queue: no id, no time left and no duration.
    bool idle() const { return timeID == 0 && remaining == 0 && interval == 0; }
    // Not one field carries a value (a message that did not come).
    bool empty() const { return *this == TimeInfo{}; }
    bool operator==(const TimeInfo&) const = default;
};

}  // namespace varo
