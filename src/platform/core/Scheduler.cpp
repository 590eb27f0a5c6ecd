#include "platform/core/Scheduler.h"

#include <algorithm>
#include <bit>
#include <exception>

#include "platform/core/ErrorHook.h"

namespace plat {
namespace {
// Frame times are sums of binary fractions; a timer due at 0.1 s must fire
// on the frame that reaches 0.1 s even if the sum lands a hair below it.
constexpr double kSchedulerEpsilon = 1e-7;

// The heap's order: the earliest due first, equal times by registration.
constexpr auto dueLater = [](const auto& a, const auto& b) {
    return a.next > b.next || (a.next == b.next && a.id > b.id);
};

template <class Call>
void guarded(Call&& call) {
    try {
        call();
    } catch (const std::exception& ex) {
        reportError(ex.what());
    }
}
}  // namespace

// --- the owner index ---

size_t Scheduler::OwnerIndex::home(const void* owner) const {
    // Fibonacci hashing: the top bits of the product.
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(owner) * 0x9E3779B97F4A7C15ull) >> shift_);
}

size_t Scheduler::OwnerIndex::slotOf(const void* owner) const {
    const size_t mask = slots_.size() - 1;
    size_t i = home(owner);
    while (slots_[i].owner && slots_[i].owner != owner) i = (i + 1) & mask;
    return i;
}

std::vector<uint64_t>* Scheduler::OwnerIndex::find(const void* owner) {
    if (size_ == 0) return nullptr;
    Slot& s = slots_[slotOf(owner)];
    return s.owner ? &s.ids : nullptr;
}

std::vector<uint64_t>& Scheduler::OwnerIndex::operator[](const void* owner) {
    if (2 * (size_ + 1) > slots_.size()) grow();
    Slot& s = slots_[slotOf(owner)];
    if (!s.owner) {
        s.owner = owner;
        ++size_;
    }
    return s.ids;
}

void Scheduler::OwnerIndex::erase(const void* owner) {
    if (size_ == 0) return;
    const size_t mask = slots_.size() - 1;
    size_t hole = slotOf(owner);
    if (!slots_[hole].owner) return;
    slots_[hole] = Slot{};
    --size_;
    // Moves back the owners that probed past the hole, so that no probe
    // stops short of them.
    for (size_t j = (hole + 1) & mask; slots_[j].owner; j = (j + 1) & mask) {
        const size_t h = home(slots_[j].owner);
        const bool between = hole < j ? (h > hole && h <= j) : (h > hole || h <= j);
        if (between) continue;
        slots_[hole] = std::move(slots_[j]);
        slots_[j] = Slot{};
        hole = j;
    }
}

void Scheduler::OwnerIndex::clear() {
    slots_.clear();
    size_ = 0;
    shift_ = 64;
}

void Scheduler::OwnerIndex::grow() {
    std::vector<Slot> old = std::move(slots_);
    const size_t capacity = std::max<size_t>(16, old.size() * 2);
    slots_.assign(capacity, Slot{});
    shift_ = 64 - std::countr_zero(capacity);
    for (Slot& s : old)
        if (s.owner) slots_[slotOf(s.owner)] = std::move(s);
}

// --- registrations ---

Subscription Scheduler::add(Entry e) {
    const uint64_t id = ++nextId_;
    e.addedFrame = updating_ ? frame_ : 0;
    if (e.owner) byOwner_[e.owner].push_back(id);
    Entry& stored = entries_.emplace(id, std::move(e)).first->second;
    ++live_;
    if (stored.kind == Entry::Kind::Update) {
        updateOrder_.push_back(id);
        stored.inOrder = true;
        updateOrderDirty_ = true;
    } else {
        ++timers_;
        pushDue(id, stored);
    }
    return anchor_.subscription(id);
}

Subscription Scheduler::scheduleUpdate(UpdateFn fn, int priority, const void* owner) {
    Entry e;
    e.kind = Entry::Kind::Update;
    e.fn = std::move(fn);
    e.priority = priority;
    e.owner = owner;
    return add(std::move(e));
}

Subscription Scheduler::schedule(UpdateFn fn, double interval, const void* owner) {
    Entry e;
    e.kind = Entry::Kind::Repeat;
    e.fn = std::move(fn);
    e.interval = interval;
    e.last = elapsed_;
    e.next = elapsed_ + std::max(0.0, interval);
    e.owner = owner;
    return add(std::move(e));
}

Subscription Scheduler::performWithDelay(std::function<void()> fn, double delay, const void* owner) {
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

void Scheduler::kill(uint64_t id, Entry& e) {
    if (e.dead) return;
    e.dead = true;
    --live_;
    if (e.kind != Entry::Kind::Update) --timers_;
    // A callback may be running: during a frame the entry stays until the
    // frame ends.
    if (updating_)
        dead_.push_back(id);
    else
        erase(id);
}

void Scheduler::erase(uint64_t id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    if (it->second.owner) {
        if (auto* ids = byOwner_.find(it->second.owner)) {
            std::erase(*ids, id);
            if (ids->empty()) byOwner_.erase(it->second.owner);
        }
    }
    if (it->second.kind == Entry::Kind::Update) updateOrderDirty_ = true;
    // Out of the table before it is destroyed: its captures may cancel
    // other registrations.
    Entry gone = std::move(it->second);
    entries_.erase(it);
}

void Scheduler::cancelSubscription(uint64_t id) {
    if (Entry* e = find(id)) kill(id, *e);
}

void Scheduler::unscheduleAllFor(const void* owner) {
    if (!owner) return;
    auto* owned = byOwner_.find(owner);
    if (!owned) return;
    const std::vector<uint64_t> ids = *owned;  // cancelling edits the index
    for (uint64_t id : ids)
        if (Entry* e = find(id)) kill(id, *e);
}

void Scheduler::pauseAllFor(const void* owner) {
    if (!owner) return;
    auto* owned = byOwner_.find(owner);
    if (!owned) return;
    for (uint64_t id : *owned) {
        Entry* e = find(id);
        if (!e || e->paused) continue;
        e->paused = true;
        e->pausedAt = elapsed_;
    }
}

void Scheduler::resumeAllFor(const void* owner) {
    if (!owner) return;
    auto* owned = byOwner_.find(owner);
    if (!owned) return;
    // Resuming a timer only pushes onto the heap, never touches the owner list.
    for (uint64_t id : *owned) {
        Entry* e = find(id);
        if (!e || !e->paused) continue;
        e->paused = false;
        // Time spent paused does not count towards the next call.
        const double pausedFor = elapsed_ - e->pausedAt;
        e->next += pausedFor;
        e->last += pausedFor;
        if (e->kind != Entry::Kind::Update) pushDue(id, *e);
    }
}

void Scheduler::holdUpdatesFor(const void* owner, bool held) {
    if (!owner) return;
    auto* owned = byOwner_.find(owner);
    if (!owned) return;
    for (uint64_t id : *owned) {
        Entry* e = find(id);
        if (!e || e->kind != Entry::Kind::Update || e->held == held) continue;
        e->held = held;
        // Held ones leave the order at its next rebuild; one let go before
        // then is still in it.
        if (!held && !e->inOrder) {
            updateOrder_.push_back(id);
            e->inOrder = true;
        }
        updateOrderDirty_ = true;
    }
}

void Scheduler::pushDue(uint64_t id, Entry& e) {
    e.dueSeq = ++nextSeq_;
    heap_.push_back(Due{e.next, id, e.dueSeq});
    std::push_heap(heap_.begin(), heap_.end(), dueLater);
    // Items of cancelled or resumed timers stay until they come up; start
    // over when they outnumber the live ones. Not during a frame: the frame
    // holds items it will give back.
    if (!updating_ && heap_.size() > 2 * timers_ + 64) rebuildHeap();
}

void Scheduler::rebuildHeap() {
    heap_.clear();
    for (auto& [id, e] : entries_) {
        if (e.dead || e.paused || e.kind == Entry::Kind::Update) continue;
        e.dueSeq = ++nextSeq_;
        heap_.push_back(Due{e.next, id, e.dueSeq});
    }
    std::make_heap(heap_.begin(), heap_.end(), dueLater);
}

void Scheduler::rebuildUpdateOrder() {
    std::erase_if(updateOrder_, [this](uint64_t id) {
        Entry* e = find(id);
        if (e && e->held) e->inOrder = false;
        return !e || e->held;
    });
    // Equal priorities keep registration order (ids grow with it), those
    // let go after a hold too.
    std::sort(updateOrder_.begin(), updateOrder_.end(), [this](uint64_t a, uint64_t b) {
        const int pa = entries_.at(a).priority, pb = entries_.at(b).priority;
        return pa != pb ? pa < pb : a < b;
    });
    updateOrderDirty_ = false;
}

void Scheduler::runTimer(uint64_t id, Entry& e) {
    if (e.kind == Entry::Kind::Once) {
        kill(id, e);  // kept until the frame ends, so it runs in place
        guarded([&] { e.once(); });
        return;
    }
    // One call per interval that has passed; stops as soon as the timer is
    // cancelled or paused from inside its own callback.
    for (int guard = 0; guard < 10000; ++guard) {
        Entry* cur = find(id);
        if (!cur || cur->paused) return;
        if (elapsed_ + kSchedulerEpsilon < cur->next) return;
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
}

void Scheduler::runUpdates(double dt, bool outer) {
    // A frame nested in a callback works on a copy of its own.
    std::vector<uint64_t> nested;
    std::vector<uint64_t>& order = outer ? updateScratch_ : nested;
    order.assign(updateOrder_.begin(), updateOrder_.end());
    for (uint64_t id : order) {
        Entry* e = find(id);
        if (!e || e->paused || e->held || e->addedFrame == frame_) continue;
        guarded([&] { e->fn(dt); });
    }
}

void Scheduler::runDueTimers(bool outer) {
    // Items put back after the loop: timers added during this frame, and
    // those still due after their call (every-frame timers).
    std::vector<Due> nested;
    std::vector<Due>& later = outer ? laterScratch_ : nested;
    later.clear();
    while (!heap_.empty() && elapsed_ + kSchedulerEpsilon >= heap_.front().next) {
        std::pop_heap(heap_.begin(), heap_.end(), dueLater);
        const Due due = heap_.back();
        heap_.pop_back();
        Entry* e = find(due.id);
        if (!e || e->dueSeq != due.seq || e->paused) continue;  // stale
        if (e->addedFrame == frame_) {
            later.push_back(due);
            continue;
        }
        runTimer(due.id, *e);
        e = find(due.id);
        if (!e || e->paused || e->dueSeq != due.seq) continue;
        e->dueSeq = ++nextSeq_;
        const Due again{e->next, due.id, e->dueSeq};
        if (elapsed_ + kSchedulerEpsilon >= e->next) {
            later.push_back(again);
        } else {
            heap_.push_back(again);
            std::push_heap(heap_.begin(), heap_.end(), dueLater);
        }
    }
    for (const Due& d : later) {
        heap_.push_back(d);
        std::push_heap(heap_.begin(), heap_.end(), dueLater);
    }
    later.clear();
}

void Scheduler::update(double dt) {
    const bool outer = !updating_;
    updating_ = true;
    elapsed_ += dt;
    if (outer) {
        ++frame_;
        if (updateOrderDirty_) rebuildUpdateOrder();
    }
    runUpdates(dt, outer);
    runDueTimers(outer);
    if (outer) {
        updating_ = false;
        sweep();
    }
}

void Scheduler::sweep() {
    std::vector<uint64_t> ids;
    ids.swap(dead_);
    for (uint64_t id : ids) erase(id);
    ids.clear();
    if (dead_.empty()) dead_.swap(ids);  // keeps the storage
}

void Scheduler::clear() {
    anchor_.renew();
    if (updating_) {
        for (auto& [id, e] : entries_) kill(id, e);
    } else {
        auto gone = std::move(entries_);
        entries_.clear();
        dead_.clear();
    }
    byOwner_.clear();
    updateOrder_.clear();
    updateOrderDirty_ = false;
    heap_.clear();
    live_ = 0;
    timers_ = 0;
    elapsed_ = 0;
}

}  // namespace plat
