// The book of an owner's queues on the manual clock: every record counted
// down once a second by one timer, a newer record of a queue copied into
// the object the screens hold, a removed queue no longer counted, and a
// queue at 0 kept until its owner drops it.
#include <gtest/gtest.h>

#include "app/models/queue/QueueOwner.h"
#include "platform/core/FrameLoop.h"

namespace {

class TimeQueueBookTest : public ::testing::Test {
protected:
    TimeQueueBookTest() { plat::FrameLoop::shared().reset(); }
    ~TimeQueueBookTest() override { plat::FrameLoop::shared().reset(); }

    static varo::QueueEntry entry(int64_t timeID, int64_t remaining) {
        varo::QueueEntry e;
        e.timeInfo->timeID = timeID;
        e.timeInfo->remaining = remaining;
        return e;
    }
    static size_t timers() { return plat::sharedScheduler().size(); }

    plat::ManualClock clock;
};

TEST_F(TimeQueueBookTest, QueuesCountDownTogetherAndANewerRecordGoesIntoTheHeldOne) {
    varo::TimeQueueBook book;
    EXPECT_TRUE(book.put(entry(1, 10)));
    EXPECT_TRUE(book.put(entry(2, 3)));
    EXPECT_EQ(timers(), 1u);
    const auto first = book.find(1)->timeInfo;
    clock.advance(2.0);
    EXPECT_EQ(first->remaining, 8);
    EXPECT_EQ(book.find(2)->timeInfo->remaining, 1);

    varo::TimeInfo newer;
    newer.timeID = 1;
    newer.remaining = 100;
    newer.interval = 200;
    ASSERT_TRUE(book.update(newer));
    EXPECT_EQ(book.find(1)->timeInfo, first);
    EXPECT_EQ(first->interval, 200);
    clock.advance(3.0);
    EXPECT_EQ(first->remaining, 97);
    // Run out, still held.
    EXPECT_EQ(book.find(2)->timeInfo->remaining, 0);
    EXPECT_EQ(book.size(), 2u);

    // A second put of the same timer replaces the entry, not the record.
    auto again = entry(1, 50);
    again.level = 7;
    EXPECT_FALSE(book.put(again));
    EXPECT_EQ(book.find(1)->timeInfo, first);
    EXPECT_EQ(book.find(1)->level, 7);
    EXPECT_EQ(first->remaining, 50);

    EXPECT_TRUE(book.remove(1));
    EXPECT_FALSE(book.remove(1));
    clock.advance(2.0);
    EXPECT_EQ(first->remaining, 50);
    EXPECT_EQ(timers(), 0u);
    EXPECT_FALSE(book.update(newer));
}

TEST_F(TimeQueueBookTest, KeepOnlyDropsTheQueuesThatLeftAListInOrder) {
    varo::TimeQueueBook book;
    for (int64_t id : {5, 6, 7, 8}) book.put(entry(id, 60));
    EXPECT_EQ(book.keepOnly({6, 8}), (std::vector<int64_t>{5, 7}));
    std::vector<int64_t> left;
    book.forEach([&](const varo::QueueEntry& e) { left.push_back(e.timeID()); });
    EXPECT_EQ(left, (std::vector<int64_t>{6, 8}));
}

}  // namespace
