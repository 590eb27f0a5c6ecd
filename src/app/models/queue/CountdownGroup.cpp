#include "app/models/queue/CountdownGroup.h"

#include <algorithm>

#include "app/models/general/TimerItem.h"
#include "platform/core/FrameLoop.h"

namespace varo {

void CountdownGroup::start(const std::shared_ptr<TimeInfo>& record) {
    if (!record) return;
    const int64_t stoptime = TimerItem::deviceSecond() + record->remaining;
    auto it = std::find_if(counted_.begin(), counted_.end(), [&](const Counted& c) { return c.record == record; });
    if (it != counted_.end())
        it->stoptime = stoptime;
    else
        counted_.push_back({record, stoptime});
    if (!timer_.active()) timer_ = plat::sharedScheduler().schedule([this](double) { tick(); }, 1.0);
}

void CountdownGroup::remove(const TimeInfo* record) {
    std::erase_if(counted_, [&](const Counted& c) { return c.record.get() == record; });
    if (counted_.empty()) timer_.cancel();
}

void CountdownGroup::clear() {
    counted_.clear();
    timer_.cancel();
}

void CountdownGroup::tick() {
    const int64_t now = TimerItem::deviceSecond();
    std::erase_if(counted_, [now](Counted& c) {
        const bool up = now >= c.stoptime;
        c.record->remaining = up ? 0 : c.stoptime - now;
        return up;
    });
    if (counted_.empty()) timer_.cancel();
}

}  // namespace varo
