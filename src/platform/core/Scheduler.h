#pragma once
// The frame scheduler: per-frame updates, repeating timers and one-shot
// delays. Every registration returns a handle; cancelling is by handle, or
// by owner for everything a node registered. Single-threaded.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace plat {

class TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(uint64_t id) : id_(id) {}
    uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const TimerHandle&) const = default;

private:
    uint64_t id_ = 0;
};

class Scheduler {
public:
    using UpdateFn = std::function<void(double dt)>;

    // Called every frame with the frame's dt; lower priority runs first.
    TimerHandle scheduleUpdate(UpdateFn fn, int priority = 0, const void* owner = nullptr);
    // Called every `interval` seconds (every frame when interval <= 0), with
    // the time since its last call. A long frame fires it once per interval
    // that passed.
    TimerHandle schedule(UpdateFn fn, double interval, const void* owner = nullptr);
    // Called once, `delay` seconds from now (on the next frame for 0).
    TimerHandle performWithDelay(std::function<void()> fn, double delay, const void* owner = nullptr);

    // True when the handle named a live registration.
    bool unschedule(TimerHandle handle);
    void unscheduleAllFor(const void* owner);
    void pauseAllFor(const void* owner);
    void resumeAllFor(const void* owner);
    bool isScheduled(TimerHandle handle) const;
    size_t size() const;

    // Runs one frame of dt seconds.
    void update(double dt);
    // Seconds of scheduler time since start.
    double elapsed() const { return elapsed_; }

private:
    struct Entry {
        uint64_t id = 0;
        enum class Kind { Update, Repeat, Once } kind = Kind::Update;
        UpdateFn fn;
        std::function<void()> once;
        int priority = 0;
        double interval = 0;
        double next = 0;  // scheduler time of the next call (timers)
        double last = 0;  // scheduler time of the last call (timers)
        const void* owner = nullptr;
        bool paused = false;
        double pausedAt = 0;  // a paused timer's due time moves on by the pause
        bool dead = false;
        uint64_t addedFrame = 0;  // added during that frame: waits for the next one
    };

    TimerHandle add(Entry e);
    Entry* find(uint64_t id);
    const Entry* find(uint64_t id) const;
    void runEntry(Entry& e, double dt);
    void sweep();
    void rebuildUpdateOrder();

    // Keyed by id, which is also the registration order.
    std::map<uint64_t, Entry> entries_;
    // The per-frame updates by priority, kept between frames and rebuilt only
    // when one is added or removed.
    std::vector<uint64_t> updateOrder_;
    bool updateOrderDirty_ = false;
    std::vector<uint64_t> due_;  // reused by the outermost frame
    uint64_t frame_ = 0;
    uint64_t nextId_ = 0;
    double elapsed_ = 0;
    bool updating_ = false;
};

}  // namespace plat
