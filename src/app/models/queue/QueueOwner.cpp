/*
 * Keeps an owner's queues in books and applies the server's answers to them. A book pairs its
 * entries with a countdown group over the same shared records, so a queue that comes, changes or
 * goes is started or stopped there in the same call. The holder finds the book by timer id,
 * changes it first and announces afterwards, so a listener that reads back sees the new state. The
 * book itself announces nothing, which leaves that to whoever calls it directly.
 */
#include "app/models/queue/QueueOwner.h"

#include <algorithm>

#include "app/constant/whole/Modules.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "platform/core/Log.h"

namespace varo {

QueueEntry* TimeQueueBook::findHeld(int64_t timeID) {
    auto it = std::find_if(held_.begin(), held_.end(), [&](const QueueEntry& e) { return e.timeID() == timeID; });
    return it == held_.end() ? nullptr : &*it;
}

const QueueEntry* TimeQueueBook::find(int64_t timeID) const {
    for (const auto& e : held_)
        if (e.timeID() == timeID) return &e;
    return nullptr;
}

bool TimeQueueBook::put(QueueEntry entry) {
    if (!entry.timeInfo) entry.timeInfo = std::make_shared<TimeInfo>();
    if (QueueEntry* held = findHeld(entry.timeID())) {
        // The screens hold the old record object: it takes the new values.
        *held->timeInfo = *entry.timeInfo;
        // The entry takes over the old pointer before it is moved in; otherwise the move would put
        // the new object in the book, and the screens would keep one that gets no further updates.
        entry.timeInfo = held->timeInfo;
        *held = std::move(entry);
        countdown_.start(held->timeInfo);
        return false;
    }
    held_.push_back(std::move(entry));
    countdown_.start(held_.back().timeInfo);
    return true;
}

bool TimeQueueBook::update(const TimeInfo& record) {
    QueueEntry* held = findHeld(record.timeID);
    if (!held) return false;
    *held->timeInfo = record;
    countdown_.start(held->timeInfo);
    return true;
}

bool TimeQueueBook::remove(int64_t timeID) {
    auto it = std::find_if(held_.begin(), held_.end(), [&](const QueueEntry& e) { return e.timeID() == timeID; });
    if (it == held_.end()) return false;
    // The group is given the record's address, so this comes before the erase, which may free the
    // record.
    countdown_.remove(it->timeInfo.get());
    held_.erase(it);
    return true;
}

std::vector<int64_t> TimeQueueBook::keepOnly(const std::set<int64_t>& keep) {
    std::vector<int64_t> dropped;
    std::erase_if(held_, [&](const QueueEntry& e) {
        if (keep.count(e.timeID())) return false;
        dropped.push_back(e.timeID());
        countdown_.remove(e.timeInfo.get());
        return true;
    });
    return dropped;
}

TimeQueueBook* QueueHolder::bookOf(int64_t timeID) const {
    for (TimeQueueBook* book : books_)
        if (book->contains(timeID)) return book;
    return nullptr;
}

void QueueHolder::UpdateTimeQueue(const TimeInfo& record) {
    TimeQueueBook* book = bookOf(record.timeID);
    if (!book) {
        plat::logWarnf("queue: no queue holds timer {} of type {}", record.timeID, record.queueCate);
        return;
    }
    if (options_.endsOnZero && record.remaining <= 0) {
        book->remove(record.timeID);
        TimeQueueMgr::announce(WholeDefine::OperateType::REMOVE, record.queueCate, record.timeID);
        return;
    }
    book->update(record);
    TimeQueueMgr::announce(WholeDefine::OperateType::CHANGE, record.queueCate, record.timeID);
}

void QueueHolder::RemoveTimeQueue(int64_t timeID, int64_t queueType) {
    TimeQueueBook* book = bookOf(timeID);
    if (!book || !book->remove(timeID)) return;
    TimeQueueMgr::announce(WholeDefine::OperateType::REMOVE, queueType, timeID);
}

}  // namespace varo
