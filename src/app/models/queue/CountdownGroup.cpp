#include "app/models/queue/CountdownGroup.h"

#include "app/models/general/TimerItem.h"
#include "platform/core/FrameLoop.h"

namespace varo {

void CountdownGroup::start(const std::shared_ptr<TimeInfo>& record) {
    if (!record) return;
    const int64_t stoptime = TimerItem::stopTimeAfter(TimerItem::deviceSecond(), record->remaining);
    auto [at, added] = index_.try_emplace(record.get(), counted_.size());
    if (added)
        counted_.push_back({record, stoptime});
    else
        counted_[at->second].stoptime = stoptime;
    if (!timer_.active()) timer_ = plat::sharedScheduler().schedule([this](double) { tick(); }, 1.0);
}

void CountdownGroup::remove(const TimeInfo* record) {
    auto at = index_.find(record);
    if (at == index_.end()) return;
    takeOut(at->second);
    if (counted_.empty()) timer_.cancel();
}

void CountdownGroup::clear() {
    counted_.clear();
    index_.clear();
    timer_.cancel();
}

// The last record takes the place of the one that goes: no order is kept,
// so a removal costs the same however many are counted.
void CountdownGroup::takeOut(size_t i) {
    index_.erase(counted_[i].record.get());
    if (i + 1 != counted_.size()) {
        counted_[i] = std::move(counted_.back());
        index_[counted_[i].record.get()] = i;
    }
    counted_.pop_back();
}

void CountdownGroup::tick() {
    const int64_t now = TimerItem::deviceSecond();
    for (size_t i = 0; i < counted_.size();) {
        Counted& c = counted_[i];
        const bool up = now >= c.stoptime;
        c.record->remaining = up ? 0 : c.stoptime - now;
        if (up)
            takeOut(i);  // the last one moved here is looked at next
        else
            ++i;
    }
    if (counted_.empty()) timer_.cancel();
}

}  // namespace varo
