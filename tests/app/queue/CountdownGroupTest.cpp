// One timer for many records: each record counts from its own start, stops
// at 0, restarts when started again, and keeps its value when removed; the
// records left after removals in any order go on counting.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "app/models/general/TimerItem.h"
#include "app/models/queue/CountdownGroup.h"
#include "platform/core/FrameLoop.h"

namespace {

std::shared_ptr<varo::TimeInfo> record(int64_t remaining) {
    auto r = std::make_shared<varo::TimeInfo>();
    r->remaining = remaining;
    return r;
}

class CountdownGroupTest : public ::testing::Test {
protected:
    void SetUp() override { plat::FrameLoop::shared().reset(); }
    void TearDown() override { plat::FrameLoop::shared().reset(); }
    plat::ManualClock clock;
};

TEST_F(CountdownGroupTest, EachRecordCountsFromItsStartUntilZero) {
    varo::CountdownGroup group;
    auto a = record(3), b = record(5), c = record(10);
    for (const auto& r : {a, b, c}) group.start(r);
    clock.advance(2);
    EXPECT_EQ(a->remaining, 1);
    EXPECT_EQ(b->remaining, 3);
    group.remove(b.get());  // keeps its last value
    group.start(c);         // a record started again counts from its value now
    EXPECT_EQ(group.size(), 2u);
    clock.advance(2);
    EXPECT_EQ(a->remaining, 0);
    EXPECT_EQ(b->remaining, 3);
    EXPECT_EQ(c->remaining, 6);
    EXPECT_EQ(group.size(), 1u);  // a reached 0
    a->remaining = 4;
    group.start(a);
    clock.advance(1);
    EXPECT_EQ(a->remaining, 3);
    EXPECT_EQ(c->remaining, 5);
    group.remove(a.get());
    group.remove(a.get());  // twice is once
    group.remove(c.get());
    EXPECT_EQ(group.size(), 0u);
}

// A remaining from outside past the clock's range counts down from the
// clock's end without overflowing; a negative one ends at once.
TEST_F(CountdownGroupTest, ARemainingPastTheClocksRangeCountsWithoutOverflow) {
    varo::CountdownGroup group;
    auto huge = record(std::numeric_limits<int64_t>::max()), negative = record(-5);
    group.start(huge);
    group.start(negative);
    clock.advance(2);
    EXPECT_GT(huge->remaining, 0);
    EXPECT_LE(negative->remaining, 0);
    EXPECT_EQ(varo::TimerItem::stopTimeAfter(100, std::numeric_limits<int64_t>::max()),
              std::numeric_limits<int64_t>::max());
    EXPECT_EQ(varo::TimerItem::stopTimeAfter(100, -7), 100);
    EXPECT_EQ(varo::TimerItem::stopTimeAfter(100, 20), 120);
}

TEST_F(CountdownGroupTest, RecordsLeftAfterRemovalsInAnyOrderCountOn) {
    varo::CountdownGroup group;
    std::vector<std::shared_ptr<varo::TimeInfo>> records;
    for (int i = 0; i < 300; ++i) records.push_back(record(100 + i));
    for (const auto& r : records) group.start(r);
    // Every third from the front, every fifth from the back, and those that run out.
    for (size_t i = 0; i < records.size(); i += 3) group.remove(records[i].get());
    for (size_t i = records.size(); i-- > 0;)
        if (i % 5 == 0) group.remove(records[i].get());
    records[1]->remaining = 1;
    group.start(records[1]);
    clock.advance(2);
    for (size_t i = 0; i < records.size(); ++i) {
        const bool removed = i % 3 == 0 || i % 5 == 0;
        const int64_t expected = removed ? 100 + int64_t(i) : i == 1 ? 0 : 98 + int64_t(i);
        EXPECT_EQ(records[i]->remaining, expected) << i;
    }
    size_t left = 0;
    for (size_t i = 0; i < records.size(); ++i) left += i != 1 && i % 3 != 0 && i % 5 != 0;
    EXPECT_EQ(group.size(), left);
}

}  // namespace
