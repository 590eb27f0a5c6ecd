#pragma once
// The countdown of a time record. The record belongs to its owner (a queue,
// a buff, an item's validity) and is shared with every screen that shows it;
// the countdown rewrites its remaining seconds in place once a second, from
// the device clock, and calls one stop callback when the time is up.
//
// Owners start it when a record arrives and start it again with the newer
// record of the same queue; they call stop (which calls the callback) or
// removeTime (which does not) when the queue goes away. An owner that drops
// a countdown without wanting its callback clears the callback first.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/command/TimeInfo.h"
#include "platform/core/Subscription.h"

namespace varo {

class TimerItem {
public:
    using Callback = std::function<void()>;
    // A field that moves linearly while the time runs down, by `rate` per
    // second: a gathering march's load. It reaches its stop value at the end.
    struct MovingField {
        std::shared_ptr<double> value;
        double rate = 0;
    };

    TimerItem() = default;
    virtual ~TimerItem();
    TimerItem(const TimerItem&) = delete;
    TimerItem& operator=(const TimerItem&) = delete;

    // Starts, or restarts, the countdown of the record's `remaining`: the end
    // is the device clock's second now plus the seconds left.
    void start(std::shared_ptr<TimeInfo> record, std::vector<MovingField> moving = {});
    // The same over any whole-seconds field of a record of its owner's own
    // making, held by an aliasing pointer into that record.
    void start(std::shared_ptr<int64_t> remaining, std::vector<MovingField> moving = {});
    // Releases the timer, then calls the stop callback when one is set, also
    // before the end.
    void stop();
    // Releases the timer and calls nothing; the record keeps its last value.
    void removeTime();
    // Replaces any earlier callback.
    void addStopEventListener(Callback callback) { callback_ = std::move(callback); }
    void removeStopEventListener() { callback_ = nullptr; }

    bool isRunning() const { return timer_.active(); }
    // The device-clock second at which the countdown ends.
    int64_t stoptime() const { return stoptime_; }
    // The record counted down; nothing when a bare field is counted.
    const std::shared_ptr<TimeInfo>& timeInfo() const { return record_; }
    // The counted field's present value (0 before any start).
    int64_t remaining() const { return remaining_ ? *remaining_ : 0; }

    // The device clock in whole seconds.
    static int64_t deviceSecond();
    // The device second a countdown of `remaining` seconds from `now` ends:
    // a remaining from outside past the clock's range ends at its last
    // second, a negative one at once.
    static int64_t stopTimeAfter(int64_t now, int64_t remaining);

protected:
    // The tick, once a second.
    virtual void onInterval();
    // Writes every field for the present second; when the time is up writes
    // 0, stops and returns true. Nothing of this object may be touched after
    // a true result: the stop callback may have dropped it.
    bool tick();

private:
    struct Moving {
        MovingField field;
        double stopValue = 0;
    };
    void startCounting(std::shared_ptr<int64_t> remaining, std::vector<MovingField> moving);
    void writeMoving(int64_t now);
    void release();

    std::shared_ptr<TimeInfo> record_;
    std::shared_ptr<int64_t> remaining_;
    std::vector<Moving> moving_;
    int64_t stoptime_ = 0;
    plat::Subscription timer_;
    Callback callback_;
};

// A countdown with one more callback, tried once the time left falls below a
// given number of seconds.
class TimerItemExtend : public TimerItem {
public:
    // Call after start. When less than `seconds` are left already, the
    // threshold is 5 seconds below what is left; nothing is armed unless the
    // threshold is above 0. The function returns true when it has done its
    // work; a false result tries it again 5 seconds later, until the end.
    void addDispatcherByGivenTime(int64_t seconds, std::function<bool()> fn);
    bool armed() const { return static_cast<bool>(givenDispatherCallBack_); }
    int64_t threshold() const { return givenDispatherRemainSeconds_; }

protected:
    void onInterval() override;

private:
    int64_t givenDispatherRemainSeconds_ = 0;
    std::function<bool()> givenDispatherCallBack_;
};

}  // namespace varo
