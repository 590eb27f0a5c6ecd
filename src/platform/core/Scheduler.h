#pragma once
// The frame scheduler: per-frame updates, repeating timers and one-shot
// delays. Every registration returns a Subscription that cancels it when it
// ends. An owner groups registrations for pausing, resuming and cancelling
// together (a node's timers); those cost the owner's own entries only, since
// entries are indexed by owner and due timers wait in a heap.
// Single-threaded.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/core/Subscription.h"

namespace plat {

class Scheduler final : public SubscriptionSource {
public:
    using UpdateFn = std::function<void(double dt)>;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Called every frame with the frame's dt; lower priority runs first,
    // equal priorities in registration order.
    Subscription scheduleUpdate(UpdateFn fn, int priority = 0, const void* owner = nullptr);
    // Called every `interval` seconds (every frame when interval <= 0), with
    // the time since its last call. A long frame fires it once per interval
    // that passed.
    Subscription schedule(UpdateFn fn, double interval, const void* owner = nullptr);
    // Called once, `delay` seconds from now (on the next frame for 0).
    Subscription performWithDelay(std::function<void()> fn, double delay, const void* owner = nullptr);

    void unscheduleAllFor(const void* owner);
    // A paused timer keeps the time it had left.
    void pauseAllFor(const void* owner);
    void resumeAllFor(const void* owner);
    // Holds the owner's per-frame updates (not its timers), apart from any
    // pause: a held one costs no frame any work and goes on where it was
    // once let go (a node's animation while it is out of view).
    void holdUpdatesFor(const void* owner, bool held);
    size_t size() const { return live_; }

    // Runs one frame of dt seconds: the updates by priority, then the timers
    // that are due, earliest first (equal times in registration order).
    // Registrations made during a frame start on the next one.
    void update(double dt);
    // Seconds of scheduler time since start.
    double elapsed() const { return elapsed_; }
    // Drops every registration and starts time over; subscriptions made so
    // far no longer reach this scheduler.
    void clear();

    void cancelSubscription(uint64_t id) override;
    bool hasSubscription(uint64_t id) const override { return find(id) != nullptr; }

private:
    struct Entry {
        enum class Kind { Update, Repeat, Once } kind = Kind::Update;
        UpdateFn fn;
        std::function<void()> once;
        int priority = 0;
        double interval = 0;
        double next = 0;  // scheduler time of the next call (timers)
        double last = 0;  // scheduler time of the last call (timers)
        const void* owner = nullptr;
        bool paused = false;
        bool held = false;     // holdUpdatesFor
        bool inOrder = false;  // listed in updateOrder_
        double pausedAt = 0;   // a paused timer's due time moves on by the pause
        bool dead = false;
        uint64_t addedFrame = 0;  // added during that frame: waits for the next one
        uint64_t dueSeq = 0;      // the heap item that speaks for this timer
    };
    // A timer's place in the heap; stale once its entry has a newer one.
    struct Due {
        double next;
        uint64_t id;
        uint64_t seq;
    };
    // Owner -> the ids of its entries. Every node asks it on entering and
    // leaving the stage, most of them in vain, so a lookup is a multiply and
    // a probe or two (open addressing on the pointer), not a division.
    class OwnerIndex {
    public:
        // Null when the owner has no entries.
        std::vector<uint64_t>* find(const void* owner);
        std::vector<uint64_t>& operator[](const void* owner);
        void erase(const void* owner);
        void clear();

    private:
        struct Slot {
            const void* owner = nullptr;
            std::vector<uint64_t> ids;
        };
        size_t home(const void* owner) const;
        size_t slotOf(const void* owner) const;  // its slot, or the empty one where it would go
        void grow();

        std::vector<Slot> slots_;  // a power of two, at most half full
        size_t size_ = 0;
        int shift_ = 64;
    };

    Subscription add(Entry e);
    Entry* find(uint64_t id);
    const Entry* find(uint64_t id) const;
    void kill(uint64_t id, Entry& e);
    void erase(uint64_t id);
    void pushDue(uint64_t id, Entry& e);
    void rebuildHeap();
    void runUpdates(double dt, bool outer);
    void runDueTimers(bool outer);
    void runTimer(uint64_t id, Entry& e);
    void sweep();
    void rebuildUpdateOrder();

    // Node-based: entries stay in place while callbacks add others, so every
    // callback runs where it is stored.
    std::unordered_map<uint64_t, Entry> entries_;
    OwnerIndex byOwner_;
    // The per-frame updates by priority, rebuilt only when one is added or
    // removed.
    std::vector<uint64_t> updateOrder_;
    bool updateOrderDirty_ = false;
    std::vector<Due> heap_;       // the timers, earliest first
    size_t timers_ = 0;           // live timers (repeating and one-shot)
    std::vector<uint64_t> dead_;  // cancelled during a frame, erased after it
    std::vector<uint64_t> updateScratch_;
    std::vector<Due> laterScratch_;
    size_t live_ = 0;
    uint64_t frame_ = 0;
    uint64_t nextId_ = 0;
    uint64_t nextSeq_ = 0;
    double elapsed_ = 0;
    bool updating_ = false;
    SubscriptionAnchor anchor_{this};
};

}  // namespace plat
