// The city's buildings as the pushes leave them: the entries of a building
// push all applied before its events go out, in order; what ADD, CHANGE and
// REMOVE do to the records and the queues; and the queue events of a
// building's time records, on the manual clock.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/city/model/CityFixture.h"
#include "app/models/city/BuildingItem.h"
#include "app/models/queue/QueueLogic.h"
#include "app/models/queue/QueueOwner.h"
#include "app/models/troops/BuildingBatteryItem.h"
#include "app/models/troops/BuildingBattryMgr.h"
#include "platform/core/Assert.h"

namespace citytest {
namespace {

using plat::Record;
using varo::mgr;

class BuildingPushTest : public CityFixture {
protected:
    // This dereferences the current city without a check, so a test must load the city first.
    // After connectTo alone there is no current city.
    varo::CityItem& current() { return *city().GetCurrentCityItem(); }
    // The result is null when no building is stored under the pair, which the tests use to see
    // that a building is gone.
    const varo::BuildingItem* building(int64_t type, int64_t instance) {
        return current().GetBuilding({type, instance});
    }
};

TEST_F(BuildingPushTest, TheDemoCityArrivesWholeFromTheStoreHouse) {
    loadDemoCity();
    varo::CityItem& c = current();
    EXPECT_EQ(c.id(), (varo::ObjectIdPair{30001, 1}));
    EXPECT_EQ(c.GetCityLevel(), 6);
    EXPECT_EQ(c.GetBuildingLevel(20000).first, 6);
    // The three farm queries pick different buildings: the level query finds farm 1 at level 5,
    // the search below level 5 finds farm 3, and the lowest level is 3.
    EXPECT_EQ(c.GetBuildingLevel(21000), (std::pair<int64_t, varo::BuildingID>{5, {21000, 1}}));
    EXPECT_EQ(c.GetBuildingLessThanLv(21000, 5), (varo::BuildingID{21000, 3}));
    EXPECT_EQ(c.GetBuildingLevel_Lowest(21000).first, 3);
    EXPECT_EQ(c.resource(357), 52000);
    EXPECT_EQ(c.GetBuildingResource(21000, 1, 357), 1200);
    EXPECT_EQ(c.GetBuildingResource(21000, 3, 357), 0);
    // The running smithy upgrade is in the building queues.
    ASSERT_TRUE(city().buildingQueues().contains(8101));
    EXPECT_EQ(city().buildingQueues().find(8101)->object, (varo::ObjectIdPair{20007, 1}));
    // With the time it began, as every running queue's record has: the
    // queue panel orders its rows by it.
    EXPECT_EQ(city().buildingQueues().find(8101)->timeInfo->beginTime, "2026-12-31 23:29:58");
    for (const varo::QueueRecord& queue : varo::QueueLogic::GetAllTimeQueue()) {
        EXPECT_TRUE(queue.beginTimestamp.has_value()) << queue.timeID();
    }
    // Turrets are turret records.
    auto* turret = dynamic_cast<const varo::BuildingBatteryItem*>(building(20020, 1));
    // The cast succeeds only if the load built the turret subclass. A plain building record under
    // the same pair would give null here.
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->batteryData().buildHp, 800);
    ASSERT_EQ(c.GetPrisonData().prisoners.size(), 2u);
    // Prisoners are numbered from 1. The pair holds the time left until execution and until
    // release, and both run on the manual clock: after 10 seconds 3600 reads 3590 and 86400 reads
    // 86390.
    EXPECT_EQ(c.getExecutedTimeAndReleaseTimeByIndex(1), (std::pair<int64_t, int64_t>{3600, 86400}));
    clock.advance(10);
    EXPECT_EQ(c.getExecutedTimeAndReleaseTimeByIndex(1), (std::pair<int64_t, int64_t>{3590, 86390}));
    // The second prisoner may be executed already; nothing counts below 0.
    EXPECT_EQ(c.getExecutedTimeAndReleaseTimeByIndex(2), (std::pair<int64_t, int64_t>{0, 29990}));
    // There are two prisoners, so index 3 is past the end and reads as two zeros.
    EXPECT_EQ(c.getExecutedTimeAndReleaseTimeByIndex(3), (std::pair<int64_t, int64_t>{0, 0}));
}

TEST_F(BuildingPushTest, EveryEntryIsInTheRecordsBeforeTheFirstEventAndTheEventsFollowTheList) {
    loadDemoCity();
    listen();
    // The listener below takes its snapshot during the first event and ignores the later ones. If
    // entries were applied one at a time, castle 7 and the missing farm 3 would not show yet when
    // the event for farm 9 goes out.
    std::vector<std::string> seenAtFirst;
    subs += city().addModuleEventListener<varo::CityMgr::BuildingChanged>([&] {
        if (!seenAtFirst.empty()) return;
        seenAtFirst.push_back(building(21000, 9) ? "farm 9 in" : "farm 9 missing");
        seenAtFirst.push_back("castle " + std::to_string(current().GetBuildingLevel(20000).first));
        seenAtFirst.push_back(building(21000, 3) ? "farm 3 still there" : "farm 3 gone");
    });
    // One push carries all three operations, each on a different building, so the state seen at
    // the first event shows whether the later entries were already applied.
    pushAndWait(buildingPush(Record::array({
        buildingEntry("ADD", 21000, 9, 0, 2010, {{"timeInfo", timeRecord(8300, 30)}}),
        buildingEntry("CHANGE", 20000, 1, 7, 1001),
        buildingEntry("REMOVE", 21000, 3, 3, 2003),
    })));
    EXPECT_EQ(cityEvents, (Heard{"ADD 21000 9", "CHANGE 20000 1", "REMOVE 21000 3"}));
    EXPECT_EQ(seenAtFirst, (std::vector<std::string>{"farm 9 in", "castle 7", "farm 3 gone"}));
    // Only the ADD entry carries a time record, so one queue event is heard although three
    // buildings changed.
    EXPECT_EQ(queueEvents, (Heard{"ADD 1 8300"}));
}

TEST_F(BuildingPushTest, APushForACityNeverLoadedMakesItsRecord) {
    connectTo(startofplay::demoAccount());
    // The demo city is deliberately not loaded here, so the manager holds no current city when the
    // push arrives.
    city();
    Record push = buildingPush(Record::array({buildingEntry("ADD", 21000, 1, 1, 2001)}));
    // The push is redirected to a second city of the same ObjectID. Only the PrivateID, 2 instead
    // of 1, tells it from the demo city.
    push["record"]["cityID"] = {{"ObjectID", 30001}, {"PrivateID", 2}};
    pushAndWait(push);
    const varo::CityItem* other = city().GetCityItemByCityID({30001, 2});
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetBuildingLevel(21000).first, 1);
    EXPECT_EQ(city().GetCurrentCityItem(), nullptr) << "it does not become the current city";
}

// ---- ADD, CHANGE and REMOVE ----

struct EntryCase {
    // The name serves as the test's name suffix as well as its printed form, so it has to be
    // unique in the table and hold only letters, digits and underscores.
    const char* name;
    Record entry;
    int64_t type;
    int64_t instance;
    int64_t level;  // -1: no building afterwards
    // The events are compared whole and in order, so an empty list demands that no queue event is
    // heard.
    Heard queueEvents;
    // It may be null when level and events say enough, and the test checks for that before calling
    // it.
    std::function<void(const varo::CityItem&)> check;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EntryCase. It prints the case's name in place of the raw bytes of the struct.
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class EntryTable : public BuildingPushTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryTable, LeavesTheRecordsAndTheQueuesAsTheServerSaid) {
    const EntryCase& c = GetParam();
    loadDemoCity();
    // Listening starts after the load, so queues announced while the demo city arrives, such as
    // the smithy's 8101, do not mix with the events of the entry.
    listen();
    pushAndWait(buildingPush(Record::array({c.entry})));
    const varo::BuildingItem* b = building(c.type, c.instance);
    if (c.level < 0) {
        EXPECT_EQ(b, nullptr);
    } else {
        // This is an ASSERT because the level is read through the pointer on the next line.
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->level(), c.level);
    }
    EXPECT_EQ(queueEvents, c.queueEvents);
    if (c.check) c.check(current());
}

// The result is meant as the extra fields of a building entry. Without a repair record repairTime
// is sent as an empty object, and the cases that do so expect no queue event.
Record battery(int64_t hp, Record repair = Record::object()) {
    return {{"batteryData", {{"buildHp", hp}, {"repairTime", std::move(repair)}}}};
}

// Null comes back both for a pair not stored and for a building that is not a turret.
const varo::BuildingBatteryItem* turretOf(const varo::CityItem& c, int64_t type, int64_t instance) {
    return dynamic_cast<const varo::BuildingBatteryItem*>(c.GetBuilding({type, instance}));
}

INSTANTIATE_TEST_SUITE_P(
    Operations, EntryTable,
    ::testing::Values(
        EntryCase{"add_with_queue_and_output",
                  buildingEntry("ADD", 21000, 9, 0, 2010,
                                {{"timeInfo", timeRecord(8300, 30)},
                                 {"resource", {{"resourceList", Record::array({{{"key", 357}, {"value", 40}}})}}}}),
                  21000, 9, 0, Heard{"ADD 1 8300"},
                  // The entry's stored output is taken as with every other field.
                  [](const varo::CityItem& c) { EXPECT_EQ(c.GetBuildingResource(21000, 9, 357), 40); }},
        EntryCase{"add_replaces_the_building_there", buildingEntry("ADD", 21000, 1, 1, 2001), 21000, 1, 1, Heard{},
                  [](const varo::CityItem& c) { EXPECT_EQ(c.GetBuildingResource(21000, 1, 357), 0); }},
        EntryCase{"add_of_a_turret_makes_a_turret_record",
                  buildingEntry("ADD", 20020, 2, 1, 1011, battery(500, timeRecord(8401, 60, 22))), 20020, 2, 1,
                  Heard{"ADD 22 8401"},
                  [](const varo::CityItem& c) {
                      // The turret's repair time was sent with queue category 22, which is why the
                      // expected event reads "ADD 22 8401" and not the 1 of a building queue.
                      const auto* t = turretOf(c, 20020, 2);
                      // Inside a lambda a failed ASSERT returns from the lambda only, which is
                      // enough to keep the null pointer from being used below.
                      ASSERT_NE(t, nullptr);
                      EXPECT_EQ(t->batteryData().buildHp, 500);
                      EXPECT_EQ(t->getRepairTime(), 60);
                      // A repair is booked with the battery manager, not among the city's building
                      // queues where upgrades are found.
                      EXPECT_TRUE(varo::mgr<varo::BuildingBattryMgr>().repairQueues().contains(8401));
                  }},
        EntryCase{"change_takes_block_time_and_output",
                  buildingEntry("CHANGE", 21000, 2, 6, 2002,
                                {{"timeInfo", timeRecord(8310, 100)},
                                 {"resource", {{"resourceList", Record::array({{{"key", 357}, {"value", 5}}})}}}}),
                  21000, 2, 6, Heard{"ADD 1 8310"},
                  [](const varo::CityItem& c) {
                      EXPECT_EQ(c.GetBuildingResource(21000, 2, 357), 5);
                      // Farm 2 had no running queue, so a CHANGE of the building gives an ADD of
                      // its queue. The operation on the building and the one on the queue are
                      // separate things.
                      EXPECT_TRUE(c.GetBuilding({21000, 2})->busy());
                  }},
        EntryCase{"change_of_a_running_queue", buildingEntry("CHANGE", 20007, 1, 1, 1008, {{"timeInfo", timeRecord(8101, 900)}}),
                  20007, 1, 1, Heard{"CHANGE 1 8101"},
                  [](const varo::CityItem&) {
                      // Timer 8101 was already running from the load, so here the same kind of
                      // entry gives a queue CHANGE, and the booked record takes the new remaining
                      // time of 900.
                      EXPECT_EQ(varo::mgr<varo::CityMgr>().buildingQueues().find(8101)->timeInfo->remaining, 900);
                  }},
        EntryCase{"change_of_a_pair_not_stored_is_skipped", buildingEntry("CHANGE", 21000, 7, 4, 2008), 21000, 7, -1,
                  Heard{}, nullptr},
        EntryCase{"change_without_turret_data_keeps_the_hit_points", buildingEntry("CHANGE", 20020, 1, 3, 1009), 20020,
                  1, 3, Heard{},
                  [](const varo::CityItem& c) { EXPECT_EQ(turretOf(c, 20020, 1)->batteryData().buildHp, 800); }},
        EntryCase{"change_with_turret_data_replaces_it", buildingEntry("CHANGE", 20020, 1, 2, 1009, battery(1000)),
                  20020, 1, 2, Heard{},
                  [](const varo::CityItem& c) { EXPECT_EQ(turretOf(c, 20020, 1)->batteryData().buildHp, 1000); }},
        EntryCase{"remove_without_a_time_record_ends_the_running_queue", buildingEntry("REMOVE", 20007, 1, 1, 1008),
                  20007, 1, -1, Heard{"REMOVE 1 8101"},
                  [](const varo::CityItem&) {
                      // The entry has no time record to name the timer, so 8101 must come from the
                      // building's own record. Otherwise the queue would stay booked with its
                      // building gone.
                      EXPECT_FALSE(varo::mgr<varo::CityMgr>().buildingQueues().contains(8101));
                  }},
        EntryCase{"remove_of_a_pair_not_stored_changes_nothing", buildingEntry("REMOVE", 21000, 8, 1, 2009), 21000, 1,
                  5, Heard{}, nullptr},
        EntryCase{"another_operation_is_skipped", buildingEntry("NONE", 21000, 1, 9, 2001), 21000, 1, 5, Heard{},
                  nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the queue events of a building's time records ----

struct TimeStep {
    // A value above 0 means a running queue and 0 an idle one. The timer id alone starts nothing:
    // the step {0, 5} gives no event.
    int64_t remaining;
    int64_t timeID;
};
struct TimeCase {
    const char* name;
    std::vector<TimeStep> steps;
    Heard events;
    std::vector<int64_t> booked;  // the timer ids in the book afterwards
};
void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.name; }

class TimeTable : public CityFixture, public ::testing::WithParamInterface<TimeCase> {};

// A single building with its own book is driven here without any city, so events and bookings come
// from SetTimeInfo alone. For the steps {100, 1}, {0, 1}, {50, 2} it announces ADD 1, REMOVE 1 and
// ADD 2, and timer 2 is left in the book.
TEST_P(TimeTable, AnnouncesEachChangeOfTheQueueOnce) {
    const TimeCase& c = GetParam();
    listen();
    // The building is given the address of the book, so the book is declared first and is
    // destroyed last.
    varo::TimeQueueBook book;
    varo::BuildingItem b({21000, 1}, &book, 30001);
    for (const auto& s : c.steps) {
        varo::TimeInfo t;
        t.timeID = s.timeID;
        t.remaining = s.remaining;
        // The category is the first number of the expected events, so in "CHANGE 1 2" the 1 is
        // this value and the 2 is the timer id.
        t.queueCate = 1;
        b.SetTimeInfo(t);
    }
    // Events are compared before StopTimer is called below, so the table says nothing about what
    // stopping announces.
    EXPECT_EQ(queueEvents, c.events);
    std::vector<int64_t> booked;
    book.forEach([&](const varo::QueueEntry& e) { booked.push_back(e.timeID()); });
    EXPECT_EQ(booked, c.booked);
    // Stopping must take the building's entry out of the book, whichever state the steps ended in,
    // including those where nothing was booked.
    b.StopTimer();
    EXPECT_TRUE(book.empty());
}

// A newer id on a running queue is a CHANGE that names the new timer. With {100, 1} followed by
// {90, 2} the book ends with timer 2 alone, and no REMOVE is heard for timer 1.
INSTANTIATE_TEST_SUITE_P(
    Records, TimeTable,
    ::testing::Values(TimeCase{"idle_to_running", {{100, 1}}, Heard{"ADD 1 1"}, {1}},
                      TimeCase{"running_with_a_newer_id", {{100, 1}, {90, 2}}, Heard{"ADD 1 1", "CHANGE 1 2"}, {2}},
                      TimeCase{"running_with_the_same_id", {{100, 1}, {40, 1}}, Heard{"ADD 1 1", "CHANGE 1 1"}, {1}},
                      TimeCase{"running_to_idle", {{100, 1}, {0, 1}}, Heard{"ADD 1 1", "REMOVE 1 1"}, {}},
                      TimeCase{"idle_again_is_not_announced_again",
                               {{100, 1}, {0, 1}, {0, 1}, {0, 0}},
                               Heard{"ADD 1 1", "REMOVE 1 1"},
                               {}},
                      TimeCase{"idle_with_no_queue", {{0, 0}}, Heard{}, {}},
                      TimeCase{"idle_with_an_id_that_never_ran", {{0, 5}}, Heard{}, {}},
                      TimeCase{"a_second_queue_after_the_first",
                               {{100, 1}, {0, 1}, {50, 2}},
                               Heard{"ADD 1 1", "REMOVE 1 1", "ADD 1 2"},
                               {2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuildingPushTest, TheQueueCountsDownInTheRecordTheListsHoldAndAnItemSpeedUpMovesIt) {
    loadDemoCity();
    listen();
    // The shared record is held here for the whole test, so the lines below can look at it even
    // after the queue has left the book.
    const auto shared = city().buildingQueues().find(8101)->timeInfo;
    // Equal pointers are the point: building and queue list share one record, so a countdown or a
    // speed-up shows in both without copying.
    EXPECT_EQ(building(20007, 1)->sharedTimeInfo(), shared);
    clock.advance(100);
    // The demo's smithy queue starts with 1800 left, so 100 seconds on the manual clock leave
    // 1700.
    EXPECT_EQ(shared->remaining, 1700);
    // The item speed-up reply hands the record to the building.
    varo::TimeInfo faster = *shared;
    // The edit is made on a copy. Changing the shared record directly would make the next check
    // pass without UpdateTimeQueue doing anything.
    faster.remaining = 30;
    city().UpdateTimeQueue(faster);
    // The update has to be written into the existing record. If a new one were put in its place,
    // the pointer held here would still read 1700.
    EXPECT_EQ(shared->remaining, 30);
    // A remaining time of 0 finishes the queue: the REMOVE event is sent, the timer leaves the
    // list and the building is no longer busy.
    faster.remaining = 0;
    city().UpdateTimeQueue(faster);
    EXPECT_EQ(queueEvents, (Heard{"CHANGE 1 8101", "REMOVE 1 8101"}));
    EXPECT_FALSE(city().buildingQueues().contains(8101));
    EXPECT_FALSE(building(20007, 1)->busy());
}

}  // namespace
}  // namespace citytest
