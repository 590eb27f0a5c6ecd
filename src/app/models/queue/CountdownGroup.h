#pragma once
// Many time records counted down by one timer: once a second each record's
// remaining seconds are rewritten from the device clock, as a TimerItem does
// for one record. The owners of many records (the queue books, the buffs)
// use it so that a second costs one timer, not one per record. A record
// that has reached 0 is no longer counted; starting it again counts it anew.
// Starting and stopping a record find it by an index, so a group of n
// records costs O(n) to fill, whatever n.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "app/command/TimeInfo.h"
#include "platform/core/Subscription.h"

namespace varo {

class CountdownGroup {
public:
    CountdownGroup() = default;
    CountdownGroup(const CountdownGroup&) = delete;
    CountdownGroup& operator=(const CountdownGroup&) = delete;

    // Counts the record down from its `remaining` now; a record already
    // counted starts again.
    void start(const std::shared_ptr<TimeInfo>& record);
    // Stops counting the record; it keeps its last value.
    void remove(const TimeInfo* record);
    void clear();
    // The records still counted.
    size_t size() const { return counted_.size(); }

private:
    struct Counted {
        std::shared_ptr<TimeInfo> record;
        int64_t stoptime = 0;  // device-clock second of the end
    };
    void tick();
    void takeOut(size_t i);

    std::vector<Counted> counted_;
    std::unordered_map<const TimeInfo*, size_t> index_;  // record -> its place in counted_
    plat::Subscription timer_;
};

}  // namespace varo
