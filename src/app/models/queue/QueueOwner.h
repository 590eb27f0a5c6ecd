#pragma once
// What the owners of time queues share: the queue as an owner holds it
// (QueueEntry), the book of one owner's queues with their countdowns
// (TimeQueueBook), and the two operations that the time-queue manager asks
// of an owner when the server answers a speed-up or a cancel (QueueOwner;
// QueueHolder is their usual form over the owner's books).
#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/command/TimeInfo.h"
#include "app/command/march/ArmyData.h"
#include "app/models/queue/CountdownGroup.h"

namespace varo {

// A march's target tile.
struct MarchTarget {
    int64_t kingdom = 0;
    int64_t x = 0;
    int64_t y = 0;
};

// One running queue: the server's time record (shared with every screen,
// rewritten by the countdown) and what the queue lists show of it. Each kind
// fills the fields it has.
struct QueueEntry {
    std::shared_ptr<TimeInfo> timeInfo = std::make_shared<TimeInfo>();
    int64_t cityID = 0;  // the city the queue runs in; 0: the player's (research)
    // Buildings and turrets: type and instance; research: the technology id;
    // crafting: the recipe id.
    ObjectIdPair object;
    int64_t level = 0;  // buildings and research: the present level
    bool demolishing = false;
    std::vector<std::pair<int64_t, int64_t>> units;      // troops or titans: (id, amount)
    std::vector<std::pair<int64_t, int64_t>> materials;  // crafting: (material id, amount)
    int64_t cate = 0;                                    // quests: the quest category; marches: the march category
    MarchTarget target;
    ArmyData armyInfo;

    int64_t timeID() const { return timeInfo->timeID; }
};

// The queues of one kind of one owner, in the order they came, counted down
// together. A queue keeps its record object for its whole life: a newer
// record of the same timer is copied into it, so every holder sees the new
// time.
class TimeQueueBook {
public:
    TimeQueueBook() = default;
    TimeQueueBook(const TimeQueueBook&) = delete;
    TimeQueueBook& operator=(const TimeQueueBook&) = delete;

    // Holds the entry, or takes it in place of the queue with its timer id;
    // either way its countdown (re)starts. True when the queue is new.
    bool put(QueueEntry entry);
    // Copies a newer record into the queue of its timer id and restarts the
    // countdown; false when no queue has that id.
    bool update(const TimeInfo& record);
    // Stops and drops the queue; false when no queue has that id.
    bool remove(int64_t timeID);
    // Drops every queue whose timer id is not in `keep`; their ids, in order.
    std::vector<int64_t> keepOnly(const std::set<int64_t>& keep);
    void clear() {
        held_.clear();
        countdown_.clear();
    }

    const QueueEntry* find(int64_t timeID) const;
    bool contains(int64_t timeID) const { return find(timeID) != nullptr; }
    size_t size() const { return held_.size(); }
    bool empty() const { return held_.empty(); }
    // Calls fn(const QueueEntry&) for each queue in order.
    template <class F>
    void forEach(F&& fn) const {
        for (const auto& e : held_) fn(e);
    }

private:
    QueueEntry* findHeld(int64_t timeID);

    std::vector<QueueEntry> held_;
    CountdownGroup countdown_;
};

// The two operations of a queue's owner that the time-queue manager calls.
class QueueOwner {
public:
    virtual ~QueueOwner() = default;
    // A newer full record of one of the owner's queues (a speed-up reply).
    virtual void UpdateTimeQueue(const TimeInfo& record) = 0;
    // Whether the owner drops a cancelled queue when the cancel reply comes.
    virtual bool offersRemoval() const { return false; }
    virtual void RemoveTimeQueue(int64_t timeID, int64_t queueType) {
        (void)timeID;
        (void)queueType;
    }
};

// An owner over one or more books, announcing through the time-queue
// manager: a newer record gives CHANGE (REMOVE, and the queue dropped, when
// `endsOnZero` and no time is left), a removal gives REMOVE.
class QueueHolder : public QueueOwner {
public:
    struct Options {
        bool offersRemoval = false;
        bool endsOnZero = false;
    };
    QueueHolder(std::vector<TimeQueueBook*> books, Options options) : books_(std::move(books)), options_(options) {}

    void UpdateTimeQueue(const TimeInfo& record) override;
    bool offersRemoval() const override { return options_.offersRemoval; }
    void RemoveTimeQueue(int64_t timeID, int64_t queueType) override;

protected:
    // The book holding the timer id, or nullptr.
    TimeQueueBook* bookOf(int64_t timeID) const;

private:
    std::vector<TimeQueueBook*> books_;
    Options options_;
};

}  // namespace varo
