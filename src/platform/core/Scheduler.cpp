#include "platform/core/Scheduler.h"

#include <algorithm>
#include <exception>

#include "platform/core/ErrorHook.h"

namespace plat {
namespace {
// Frame times are sums of binary fractions; a timer due at 0.1 s must fire
// on the frame that reaches 0.1 s even if the sum lands a hair below it.
constexpr double kEpsilon = 1e-7;
}  // namespace

TimerHandle Scheduler::add(Entry e) {
    e.id = ++nextId_;
    e.addedFrame = updating_ ? frame_ : 0;
    if (e.kind == Entry::Kind::Update) updateOrderDirty_ = true;
    TimerHandle h(e.id);
    entries_.emplace(e.id, std::move(e));
    return h;
}

TimerHandle Scheduler::scheduleUpdate(UpdateFn fn, int priority, const void* owner) {
    Entry e;
    e.kind = Entry::Kind::Update;
    e.fn = std::move(fn);
    e.priority = priority;
    e.owner = owner;
    return add(std::move(e));
}

TimerHandle Scheduler::schedule(UpdateFn fn, double interval, const void* owner) {
    Entry e;
    e.kind = Entry::Kind::Repeat;
    e.fn = std::move(fn);
    e.interval = interval;
    e.last = elapsed_;
    e.next = elapsed_ + std::max(0.0, interval);
    e.owner = owner;
    return add(std::move(e));
}

TimerHandle Scheduler::performWithDelay(std::function<void()> fn, double delay, const void* owner) {
    Entry e;
    e.kind = Entry::Kind::Once;
    e.once = std::move(fn);
    e.interval = delay;
    e.last = elapsed_;
    e.next = elapsed_ + std::max(0.0, delay);
    e.owner = owner;
    return add(std::move(e));
}

Scheduler::Entry* Scheduler::find(uint64_t id) {
    auto it = entries_.find(id);
    return it != entries_.end() && !it->second.dead ? &it->second : nullptr;
}

const Scheduler::Entry* Scheduler::find(uint64_t id) const {
    auto it = entries_.find(id);
    return it != entries_.end() && !it->second.dead ? &it->second : nullptr;
}

bool Scheduler::unschedule(TimerHandle handle) {
    if (!handle) return false;
    Entry* e = find(handle.id());
    if (!e) return false;
    e->dead = true;
    if (!updating_) sweep();
    return true;
}

void Scheduler::unscheduleAllFor(const void* owner) {
    if (!owner) return;
    for (auto& [id, e] : entries_)
        if (e.owner == owner) e.dead = true;
    if (!updating_) sweep();
}

void Scheduler::pauseAllFor(const void* owner) {
    for (auto& [id, e] : entries_) {
        if (owner && e.owner == owner && !e.paused) {
            e.paused = true;
            e.pausedAt = elapsed_;
        }
    }
}

void Scheduler::resumeAllFor(const void* owner) {
    for (auto& [id, e] : entries_) {
        if (owner && e.owner == owner && e.paused) {
            e.paused = false;
            // Time spent paused does not count towards the next call.
            const double pausedFor = elapsed_ - e.pausedAt;
            e.next += pausedFor;
            e.last += pausedFor;
        }
    }
}

bool Scheduler::isScheduled(TimerHandle handle) const { return handle && find(handle.id()) != nullptr; }

size_t Scheduler::size() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const auto& kv) { return !kv.second.dead; });
}

void Scheduler::sweep() {
    std::erase_if(entries_, [this](const auto& kv) {
        if (kv.second.dead && kv.second.kind == Entry::Kind::Update) updateOrderDirty_ = true;
        return kv.second.dead;
    });
}

void Scheduler::rebuildUpdateOrder() {
    std::vector<std::pair<int, uint64_t>> updates;
    for (auto& [id, e] : entries_)
        if (e.kind == Entry::Kind::Update && !e.dead) updates.emplace_back(e.priority, id);
    // Equal priorities keep registration order (ids ascend).
    std::stable_sort(updates.begin(), updates.end(), [](auto& a, auto& b) { return a.first < b.first; });
    updateOrder_.clear();
    for (auto& u : updates) updateOrder_.push_back(u.second);
    updateOrderDirty_ = false;
}

void Scheduler::runEntry(Entry& e, double dt) {
    // Entries live in a map: adding one does not move the others, and a
    // cancelled one is only marked until the frame ends, so callbacks run in
    // place. A repeating timer is re-found by id after each call.
    const uint64_t id = e.id;
    auto guarded = [&](auto&& call) {
        try {
            call();
        } catch (const std::exception& ex) {
            reportError(ex.what());
        }
    };
    switch (e.kind) {
        case Entry::Kind::Update:
            guarded([&] { e.fn(dt); });
            break;
        case Entry::Kind::Once: {
            if (elapsed_ + kEpsilon < e.next) return;
            e.dead = true;
            auto fn = std::move(e.once);
            guarded([&] { fn(); });
            break;
        }
        case Entry::Kind::Repeat: {
            // One call per interval that has passed; stops as soon as the
            // timer is cancelled from inside its own callback.
            for (int guard = 0; guard < 10000; ++guard) {
                Entry* cur = find(id);
                if (!cur || cur->paused) return;
                if (elapsed_ + kEpsilon < cur->next) return;
                double since = elapsed_ - cur->last;
                if (cur->interval > 0) {
                    since = std::min(since, cur->interval);
                    cur->last = cur->next;
                    cur->next += cur->interval;
                } else {
                    cur->last = elapsed_;
                    cur->next = elapsed_;
                }
                guarded([&] { cur->fn(since); });
                if (cur->interval <= 0) return;
            }
            break;
        }
    }
}

void Scheduler::update(double dt) {
    const bool outer = !updating_;
    updating_ = true;
    elapsed_ += dt;
    if (outer) {
        ++frame_;
        if (updateOrderDirty_) rebuildUpdateOrder();
    }

    // Per-frame updates by priority, then the timers that are due, in
    // registration order. A frame nested in a callback works on a copy.
    std::vector<uint64_t> nested;
    std::vector<uint64_t>& order = outer ? due_ : nested;
    order.assign(updateOrder_.begin(), updateOrder_.end());
    for (auto& [id, e] : entries_)
        if (e.kind != Entry::Kind::Update && !e.dead && elapsed_ + kEpsilon >= e.next) order.push_back(id);

    for (size_t i = 0; i < order.size(); ++i) {
        Entry* e = find(order[i]);
        if (!e || e->paused || e->addedFrame == frame_) continue;
        runEntry(*e, dt);
    }
    if (outer) {
        updating_ = false;
        sweep();
    }
}
}  // namespace plat
