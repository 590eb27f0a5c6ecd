// The block cache over loopback pushes: the countdowns a block starts and
// hands over, the centre rule that turns the view's centre into requests,
// the order of the throne event, the march stop, the march queue's event,
// the first-load notice and the player's army list.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/ModuleMgr.h"
#include "app/command/CmdPB.h"
#include "app/command/RecordingConnection.h"
#include "app/command/Svrconn.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Queues.h"
#include "app/constant/whole/WorldMap.h"
#include "app/models/DataLoadMgr.h"
#include "app/models/battle/ArmyMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/worldmap/MapFixture.h"
#include "platform/core/Record.h"
#include "platform/net/CommandMessage.h"

namespace maptest {
namespace {

using plat::Record;
using varo::mgr;
using varo::WorldMapMgr;
namespace mc = varo::MapBlockCate;
namespace bq = varo::BattleQueue_Cate;

// Works over a live loopback connection. Most tests push whole blocks and then compare the cache,
// the block objects and the events raised while they were stored.
class BlockCacheTest : public MapFixture {
protected:
    BlockCacheTest() { connect(); }
    static WorldMapMgr& map() { return mgr<WorldMapMgr>(); }
    // Gives null where nothing is cached. The shared pointer keeps a block alive after a newer row
    // has replaced it, so a test can still look at the old one.
    static std::shared_ptr<varo::BlockData> at(int64_t x, int64_t y) { return map().GetPointData({0, x, y}); }
};

// A large body is stored over frames, a bounded share each, the newest body
// first: a row of an older body whose block a newer one stored is skipped,
// and a body's blocks are announced as they are stored.
TEST_F(BlockCacheTest, ALargeBodyIsStoredOverFramesTheNewestBodyFirst) {
    auto& conn = varo::gModuleMgr().getObject<varo::Svrconn>("svrconn");
    // Hands an encoded message straight to the connection object instead of sending it through the
    // server. The first share is then stored inside the call and can be counted before any frame
    // has run.
    const auto dispatch = [&](const std::vector<Record>& blocks) {
        plat::CommandMessage m;
        m.PutCmd(uint32_t(varo::globalcmd::CMD_WORLD_MAP_MODULE));
        m.PutAction(uint32_t(varo::globalcmd::STC_UPDATE_MAPDATA));
        ASSERT_TRUE(varo::CmdPB::encode("tutorial.MapDataPB", {{"blockData", Record(blocks)}}, m));
        conn.dispatch(m);
    };
    std::vector<size_t> announced;
    // Declared after the vector it writes to, so it is destroyed first and the listener never
    // outlives its target.
    plat::Subscription heardData = varo::mgr<varo::WorldMapMgr>().addEventListener(
        [&](const varo::WorldMapMgr::WorldmapData& e) { announced.push_back(e.pointList.size()); });
    constexpr int64_t kOlder = 1000, kNewer = 100;
    // Lays the index out in rows of 250 from y = 20: index 0 is 0,20, index 900 is 150,23 and
    // index 999 is 249,23.
    const auto tile = [](int64_t i) { return std::pair<int64_t, int64_t>{i % 250, 20 + i / 250}; };
    std::vector<Record> older, newer;
    for (int64_t i = 0; i < kOlder; ++i) older.push_back(block(mc::Block_City, tile(i).first, tile(i).second));
    // The newer body lists the older one's last tiles, which it has not stored yet.
    for (int64_t i = kOlder - kNewer; i < kOlder; ++i)
        newer.push_back(block(mc::Block_Monster, tile(i).first, tile(i).second));
    const size_t share = WorldMapMgr::kBlocksPerFrame;
    dispatch(older);
    EXPECT_EQ(map().blockCount(), share) << "the first share at once";
    EXPECT_EQ(map().pendingBlocks(), size_t(kOlder) - share);
    dispatch(newer);
    // The second dispatch stores a share of its own at once, so two shares are gone from 1,100
    // rows. The count is of rows and not of tiles: the 100 tiles listed twice count twice.
    EXPECT_EQ(map().pendingBlocks(), size_t(kOlder + kNewer) - 2 * share);
    // Ten frames at most, so a queue that no longer drains fails the check below instead of
    // hanging the test.
    for (int frame = 0; frame < 10 && map().pendingBlocks() > 0; ++frame) {
        const size_t before = map().pendingBlocks();
        clock.stepFrames(1);
        // Skipped rows count towards the share too, as the waiting number never falls by more than
        // one share in a frame.
        EXPECT_LE(before - map().pendingBlocks(), share);
    }
    EXPECT_EQ(map().pendingBlocks(), 0u);
    // 1,000 and not 1,100, because the newer body lists the last hundred tiles of the older one
    // again.
    EXPECT_EQ(map().blockCount(), size_t(kOlder));
    // The two ends and both sides of the border: 899 is the last tile only the older body has, 900
    // the first that the newer one took. An older row stored later must not turn it back into a
    // city.
    for (int64_t i : {int64_t(0), kOlder - kNewer - 1, kOlder - kNewer, kOlder - 1}) {
        auto stored = at(tile(i).first, tile(i).second);
        ASSERT_NE(stored, nullptr) << i;
        EXPECT_EQ(stored->GetBlockCate(), i >= kOlder - kNewer ? mc::Block_Monster : mc::Block_City) << i;
    }
    ASSERT_GE(announced.size(), 4u);
    for (size_t n : announced) EXPECT_LE(n, share);
}

// Bodies handed in faster than they are stored wait within a bound: past
// it the oldest body's rest goes, with a warning, and the newer ones are
// stored whole.
TEST_F(BlockCacheTest, WhatWaitsToBeStoredIsBoundedByDroppingTheOldestBodysRest) {
    auto& conn = varo::gModuleMgr().getObject<varo::Svrconn>("svrconn");
    // Each body is as large as a message may be, and five of them are what it takes to pass the
    // bound.
    constexpr int64_t kBodies = 5, kRows = int64_t(varo::WorldMapCmd::kMostBlocks);
    // Numbers the tiles along rows of 351, the width of the map. No two bodies share a tile, so no
    // row is skipped as already stored and the counts below come out exact.
    const auto tile = [](int64_t t) { return std::pair<int64_t, int64_t>{t % 351, t / 351}; };
    for (int64_t b = 0; b < kBodies; ++b) {
        std::vector<Record> rows;
        for (int64_t i = 0; i < kRows; ++i) {
            const auto [x, y] = tile(b * kRows + i);
            rows.push_back(block(mc::Block_Resources, x, y));
        }
        plat::CommandMessage m;
        m.PutCmd(uint32_t(varo::globalcmd::CMD_WORLD_MAP_MODULE));
        m.PutAction(uint32_t(varo::globalcmd::STC_UPDATE_MAPDATA));
        ASSERT_TRUE(varo::CmdPB::encode("tutorial.MapDataPB", {{"blockData", Record(rows)}}, m));
        conn.dispatch(m);
        // Checked after every body, since the bound has to hold at each step and not only once
        // things have settled.
        EXPECT_LE(map().pendingBlocks(), WorldMapMgr::kMostWaitingRows) << b;
    }
    const size_t share = WorldMapMgr::kBlocksPerFrame;
    EXPECT_TRUE(log.contains("more than 24000 map blocks wait to be stored: " + std::to_string(kRows - share) +
                             " of an older body not stored"));
    // Each dispatch stores one share and leaves kRows - share waiting. After four bodies four such
    // rests wait; the fifth would pass the bound, so the rest of the first is dropped and four
    // remain.
    EXPECT_EQ(map().pendingBlocks(), size_t(kBodies - 1) * (kRows - share));
    ASSERT_TRUE(stepUntil([&] { return map().pendingBlocks() == 0; }));
    // Far more distinct tiles were stored than the cache may hold, so it ends exactly at its own
    // bound, which is separate from the one on waiting rows.
    EXPECT_EQ(map().blockCount(), WorldMapMgr::kBlockCap);
}

// The rate is maxGather over the whole time: 100 / 1000 = 0.1 a second, so ten seconds add 1 to
// the 50 already gathered. A whole time of zero or less gives no rate, and the amount stays at 50.
TEST_F(BlockCacheTest, AGatheringGrowsAtItsRateAndARecordWithoutAWholeTimeGrowsNothing) {
    struct Case {
        const char* what;
        int64_t interval;
        int64_t gatherer;
        double after10s;
    } cases[] = {
        {"100 in 1000 s, 10 s in", 1000, kPlayer, 51.0},
        {"a whole time of 0", 0, kPlayer, 50.0},
        {"a negative whole time", -5, kPlayer, 50.0},
        {"nobody gathers", 1000, 0, 50.0},
    };
    // Every case gets a tile and a time id of its own (81 to 84), so no countdown of an earlier
    // case is taken over.
    int64_t x = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting in the middle of a second leaves room on both sides, so the short time spent on
        // the push cannot make ten seconds count as nine or eleven.
        alignToMidSecond();
        ++x;  // before the call: its arguments read x in no set order
        pushBlocks({block(mc::Block_Resources, x, 10,
                          {{"gatherData",
                            {{"armyInfo", {{"armyID", 1}, {"playerID", c.gatherer}}},
                             {"timeInfo", {{"timeID", 70 + x}, {"remaining", 500}, {"interval", c.interval}}},
                             {"resource", 50},
                             {"maxGather", 100}}}})});
        clock.advance(10);
        auto b = at(x, 10);
        ASSERT_TRUE(b);
        EXPECT_DOUBLE_EQ(b->gatheredResource(), c.after10s);
        // The countdown does not need a valid whole time: the cases with 0 and -5 still go from
        // 500 to 490. Only without a gatherer does it stand still.
        EXPECT_EQ(b->data().gatherData->timeInfo->remaining, c.gatherer ? 490 : 500) << "counted only when gathered";
    }
}

TEST_F(BlockCacheTest, DeclaredBattlesCountOnlyWithTimeLeftAndATakenOverMarchKeepsCounting) {
    alignToMidSecond();
    // The time ids 801 to 804 tell the four marches apart. Only 803, a declared battle, has no
    // time left, so it gets no countdown.
    pushBlocks({block(mc::Block_City, 50, 50,
                      {{"battleList",
                        {march(1, 11, kPlayer, bq::BattleQueue_Battle, 801, 100),
                         march(2, 12, kPlayer, bq::BattleQueue_Battle, 802, 100)}},
                       {"declareList",
                        {march(3, 13, kPlayer, bq::BattleQueue_AllianceBattle, 803, 0),
                         march(4, 14, kPlayer, bq::BattleQueue_AllianceBattle, 804, 40)}}})});
    auto first = at(50, 50);
    ASSERT_EQ(first->getTimer().size(), 3u) << "two marches and the declare with time left";
    EXPECT_EQ(first->GetBattleQueue(true).size(), 3u) << "the declare without time is left out";
    EXPECT_EQ(first->getArmyList().size(), 4u) << "the army list still shows it";
    // These are handles on the old row's time data and not snapshots, so they show what happens to
    // it after the row is replaced.
    const auto kept = first->data().battleList[0].timeInfo;     // time id 801, listed again
    const auto dropped = first->data().battleList[1].timeInfo;  // 802, gone from the new row
    // The new row lists 801 again, now with 95 seconds, and leaves the other three out.
    pushBlocks({block(mc::Block_City, 50, 50,
                      {{"battleList", Record::array({march(1, 11, kPlayer, bq::BattleQueue_Battle, 801, 95)})}})});
    clock.advance(5);
    // The old object counts 100 - 5 = 95, and the new row's object counts 95 - 5 = 90. The two run
    // side by side, so whoever still holds the old one sees it move.
    EXPECT_EQ(kept->remaining, 95) << "the old countdown of a march listed again runs on";
    EXPECT_EQ(dropped->remaining, 100) << "a march no longer listed has its old countdown stopped";
    EXPECT_EQ(at(50, 50)->data().battleList[0].timeInfo->remaining, 90);
}

TEST_F(BlockCacheTest, AThroneBlockIsAnnouncedBeforeItEntersTheCache) {
    std::shared_ptr<varo::BlockData> seenInCache;
    int64_t announced = 0;
    subs += varo::mgr<varo::WorldMapMgr>().addEventListener([&](const varo::WorldMapMgr::ThroneBlockUpdate& e) {
        // The cache is read inside the listener, because the order can only be seen at that
        // moment; after the push the block is stored either way.
        seenInCache = at(175, 175);
        announced = e.blockData->getThroneData()->throneID;
    });
    pushBlocks(
        {block(mc::Block_Throne, 175, 175,
               {{"throneData", {{"throneID", 30150}, {"leftNWeaponCoolTime", 0}, {"totalNWeaponCoolTime", 600}}}})});
    EXPECT_EQ(announced, 30150);
    EXPECT_FALSE(seenInCache) << "a listener still finds the old (no) block";
    ASSERT_TRUE(map().getThronePos(30150));
    EXPECT_EQ(map().getThronePos(30150)->x, 175);
    auto throne = at(175, 175);
    // With no cool time left no countdown is started, yet the time data is still filled with the
    // whole 600, so a reader gets a valid total and a remainder of 0.
    EXPECT_FALSE(throne->bombTimerRunning());
    EXPECT_EQ(throne->bombTimInfo()->remaining, 0);
    EXPECT_EQ(throne->bombTimInfo()->interval, 600);
    EXPECT_EQ(throne->getThroneRemainSeconds(), 0);
}

TEST_F(BlockCacheTest, AMarchThatLeavesABlocksListsStopsUnlessItStillLeavesTheCurrentCity) {
    // This march is listed twice: by the city it leaves and by the monster it goes to. March 8
    // below is listed by the monster alone.
    const Record going = march(7, 21, kPlayer, bq::BattleQueue_Battle, 901, 60);
    const Record other = march(8, 22, 6000, bq::BattleQueue_Battle, 902, 60);
    pushBlocks({block(mc::Block_City, 100, 100, {{"playerID", kPlayer}, {"battleList", Record::array({going})}}),
                block(mc::Block_Monster, 120, 120, {{"atkList", {going, other}}})});
    heard.clear();
    std::vector<int64_t> stopped;
    subs += varo::mgr<varo::WorldMapMgr>().addEventListener(
        [&](const varo::WorldMapMgr::MarchStop& e) { stopped.push_back(e.queueID); });
    // The monster's new row lists no attackers, so both marches leave its list at once, but only
    // the one with no other hold on it stops.
    pushBlocks({block(mc::Block_Monster, 120, 120)});
    EXPECT_EQ(stopped, std::vector<int64_t>{8}) << "march 7 still leaves the current city";
    // Now the city's list has dropped it as well, and march 7 stops at last. Stopping it on the
    // first push would remove a march that is still on its way.
    pushBlocks({block(mc::Block_City, 100, 100, {{"playerID", kPlayer}})});
    EXPECT_EQ(stopped, (std::vector<int64_t>{8, 7}));
}

TEST_F(BlockCacheTest, IdleTilesAreListedOnlyWhenTheyHaveJustBecomeEmpty) {
    pushBlocks({block(mc::Block_City, 30, 30), block(mc::Block_Ldle, 31, 31)});
    std::vector<varo::MapPoint> listed;
    subs += varo::mgr<varo::WorldMapMgr>().addEventListener(
        [&](const varo::WorldMapMgr::WorldmapData& e) { listed = e.pointList; });
    // Three idle rows and one change: 30,30 was a city until now, 31,31 was idle before, and 32,32
    // had no block that could have been cleared.
    pushBlocks({block(mc::Block_Ldle, 30, 30), block(mc::Block_Ldle, 31, 31), block(mc::Block_Ldle, 32, 32)});
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0], (varo::MapPoint{kKingdom, 30, 30}));
}

TEST_F(BlockCacheTest, BlocksOffTheMapOrOfUnknownKindsAreLoggedAndSkipped) {
    // Tiles run from 0 to 350, so 351 is the first one outside. The good row comes last to show
    // that a bad one ends neither the loop nor the message.
    pushBlocks(
        {block(mc::Block_City, -1, -1), block(mc::Block_City, 351, 3), block(999, 5, 5), block(mc::Block_City, 6, 6)});
    EXPECT_EQ(map().blockCount(), 1u);
    EXPECT_TRUE(at(6, 6));
    EXPECT_TRUE(log.contains("a block off the map skipped"));
    EXPECT_TRUE(log.contains("a block of unknown kind 999 skipped"));
}

// Past its bound the cache lets go of what lies farthest from the view (in
// the view's proportions), never the drawing window nor a marked place, and
// a view that moves on gets room at its new centre.
TEST_F(BlockCacheTest, PastItsBoundTheCacheDropsWhatLiesFarthestFromTheView) {
    namespace gc = varo::globalcmd;
    // Reads what the server has received so far, so the numbers below are totals for the whole
    // test.
    const auto mapRequests = [&] {
        return sentBodies(gc::CMD_WORLD_MAP_MODULE, gc::CTS_REQUEST_MAPDATA, "tutorial.MapDataPB");
    };
    // The centre has to be set before the blocks come, since it is the point from which distance
    // is measured when the cache must let go.
    map().SetCenterPoint({0, 100, 10});
    ASSERT_TRUE(stepUntil([&] { return mapRequests().size() == 1; }));
    // The city, a throne far off and a grid of the map's first twenty rows
    // in two messages: 1,022 blocks more than the bound.
    std::vector<Record> first = {
        block(mc::Block_City, 100, 100),
        block(mc::Block_Throne, 175, 175,
              {{"throneData", {{"throneID", 30150}, {"leftNWeaponCoolTime", 0}, {"totalNWeaponCoolTime", 600}}}})};
    std::vector<Record> second;
    // Each half is 10 rows of 351 = 3,510 blocks. With the city and the throne the first message
    // has 3,512, which still fits; the second brings the sum to 7,022.
    for (int64_t y = 0; y < 20; ++y)
        for (int64_t x = 0; x <= varo::kMapMaxTile; ++x)
            (y < 10 ? first : second).push_back(block(mc::Block_Resources, x, y));
    ASSERT_EQ(first.size() + second.size(), WorldMapMgr::kBlockCap + 1022);
    pushBlocks(first);
    // Nothing may go while the cache is below its bound, however far from the view it lies.
    EXPECT_EQ(map().blockCount(), first.size());
    pushBlocks(second);
    EXPECT_EQ(map().blockCount(), WorldMapMgr::kBlockCap);
    EXPECT_TRUE(log.contains("the cache is at its bound of 6000: "));
    // The columns 200 and more from the centre went (51 of 20 blocks), and
    // two blocks of the next; the nearer side, the window and the marked
    // places stay.
    for (auto [x, y] : std::vector<std::pair<int64_t, int64_t>>{
             {100, 10}, {78, 0}, {122, 19}, {0, 0}, {0, 19}, {298, 19}, {100, 100}, {175, 175}})
        EXPECT_TRUE(at(x, y)) << x << "," << y;
    for (auto [x, y] : std::vector<std::pair<int64_t, int64_t>>{{300, 0}, {300, 19}, {350, 19}})
        EXPECT_FALSE(at(x, y)) << x << "," << y;
    // The window covers the columns 78 to 122, which is 45, and all twenty filled rows lie inside
    // it.
    EXPECT_EQ(map().GetCenterPointMapData().size(), size_t(45 * 20)) << "the view draws what it drew";

    // What went lies beyond any view the last request covers: a small move
    // asks nothing, the next far one asks once.
    map().SetCenterPoint({0, 101, 10});
    // The step to 101 is one tile from the last request and asks nothing, while 300 is far past
    // half a screen.
    map().SetCenterPoint({0, 300, 15});
    // Waits for two or more and then asserts exactly two, so a request caused by the small step
    // would be caught and not overlooked.
    ASSERT_TRUE(stepUntil([&] { return mapRequests().size() >= 2; }));
    const auto asked = mapRequests();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1]["point"]["x"], 300);

    // A body around the new centre is taken in whole; the old centre's far
    // side goes for it.
    std::vector<Record> there;
    // The tiles are 101 columns by 20 rows, 2,020 in all, and none is cached yet. The cache is
    // full, so as many old blocks have to make room.
    for (int64_t y = 20; y < 40; ++y)
        for (int64_t x = 250; x <= varo::kMapMaxTile; ++x) there.push_back(block(mc::Block_Monster, x, y));
    pushBlocks(there);
    EXPECT_EQ(map().blockCount(), WorldMapMgr::kBlockCap);
    for (auto [x, y] :
         std::vector<std::pair<int64_t, int64_t>>{{250, 20}, {350, 39}, {298, 0}, {101, 0}, {100, 100}, {175, 175}})
        EXPECT_TRUE(at(x, y)) << x << "," << y;
    // Both were kept while the view stood at 100,10, and 100,19 was even inside the window. What
    // is protected follows the view; only the marked places stay wherever it goes.
    for (auto [x, y] : std::vector<std::pair<int64_t, int64_t>>{{0, 0}, {100, 19}})
        EXPECT_FALSE(at(x, y)) << x << "," << y;

    // A message of more blocks than the bound is not decoded at all.
    const size_t held = map().blockCount();
    std::vector<Record> flood;
    // The end is included, so this makes one block more than the bound: 6,001.
    for (int64_t n = 0; n <= int64_t(WorldMapMgr::kBlockCap); ++n)
        flood.push_back(block(mc::Block_Resources, n % 351, 200 + n / 351));
    // The log line is what the wait can hold on to, since a refused message stores no block and
    // raises nothing to listen for.
    pushAndWait({{"cmd", "CMD_WORLD_MAP_MODULE"},
                 {"action", "STC_UPDATE_MAPDATA"},
                 {"pbtype", "tutorial.MapDataPB"},
                 {"record", {{"blockData", Record(flood)}}}},
                [&] { return log.contains("lists 6001 blockData, more than 6000; not decoded"); });
    EXPECT_EQ(map().blockCount(), held);
}

TEST_F(BlockCacheTest, TheMarchQueueIsAnnouncedOnlyWhenItsTimersChangeAfterTheFirstLoad) {
    std::vector<std::string> queueEvents;
    // Collects the operation of the march queue only; changes to other queues would blur the
    // counts.
    subs += mgr<varo::TimeQueueMgr>().addModuleEventListener([&](const varo::TimeQueueMgr::QueueChanged& e) {
        if (e.queueType == varo::WholeDefine::QueueType::MarchQue) queueEvents.push_back(e.op);
    });
    // Always the same tile, so each push replaces the list of marches as a whole and a march left
    // out is gone.
    auto city = [&](std::vector<Record> marches) {
        return block(mc::Block_City, 100, 100, {{"playerID", kPlayer}, {"battleList", marches}});
    };
    pushBlocks({city({march(1, 1, kPlayer, bq::BattleQueue_Battle, 501, 60)})});
    EXPECT_TRUE(queueEvents.empty()) << "before the first data load nothing is checked";
    EXPECT_EQ(map().marchQueues().size(), 0u);
    // Set by hand in place of a finished first load; from here on pushed blocks are compared with
    // the march queue.
    mgr<varo::DataLoadMgr>().dataReady_ = true;
    // The events column is a running total. Time ids are what is compared: 501 with 50 seconds in
    // place of 60 is no change, while 502 in place of 501 is one although the number of marches
    // stays the same. Comparing sizes would miss that.
    struct Step {
        const char* what;
        std::vector<Record> marches;
        size_t events;
    } steps[] = {
        {"the first march seen", {march(1, 1, kPlayer, bq::BattleQueue_Battle, 501, 60)}, 1},
        {"the same timer again", {march(1, 1, kPlayer, bq::BattleQueue_Battle, 501, 50)}, 1},
        {"another timer, as many", {march(2, 1, kPlayer, bq::BattleQueue_Battle, 502, 50)}, 2},
        {"one more", {march(2, 1, kPlayer, bq::BattleQueue_Battle, 502, 50), march(3, 2, kPlayer, 1, 503, 9)}, 3},
        {"a stranger's march is not the player's",
         {march(2, 1, kPlayer, 1, 502, 50), march(3, 2, kPlayer, 1, 503, 9), march(4, 3, 6000, 1, 504, 9)},
         3},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        pushBlocks({city(s.marches)});
        EXPECT_EQ(queueEvents.size(), s.events);
    }
    EXPECT_EQ(queueEvents.back(), "ADD");
    // Left are 502 and 503. The stranger's 504 was in the last push and never entered the queue.
    EXPECT_EQ(map().marchQueues().size(), 2u);
    EXPECT_TRUE(map().marchQueues().contains(503));
}

TEST_F(BlockCacheTest, TheArmyListTakesEverySourceAndSortsByArmyFromTheHighest) {
    auto& m = map();
    // One army for each way of being on the map: marching from the city, gathering, camping,
    // holding a throne and leaving a throne. Two more rows, 11 and 12, must not show up.
    pushBlocks({
        block(mc::Block_City, 100, 100,
              {{"battleList",
                {march(1, 10, kPlayer, bq::BattleQueue_Battle, 1, 60),
                 march(2, 11, kPlayer, bq::BattleQueue_GatherResource, 2, 60),
                 march(3, 12, 6000, bq::BattleQueue_Battle, 3, 60)}}}),
        block(mc::Block_Resources, 90, 90,
              {{"gatherData",
                {{"armyInfo", {{"armyID", 30}, {"playerID", kPlayer}}},
                 {"timeInfo", {{"timeID", 9}, {"remaining", 100}, {"interval", 200}}},
                 {"resourcePoint", {{"kingdom", kKingdom}, {"x", 90}, {"y", 90}}}}}}),
        block(mc::Block_BeStationed, 91, 91, {{"armyInfo", {{"armyID", 5}, {"playerID", kPlayer}}}}),
        block(mc::Block_Throne, 175, 175,
              {{"throneData", {{"throneID", 30150}, {"throneArmyData", {{{"playerID", kPlayer}, {"armyID", 40}}}}}},
               {"battleList", Record::array({march(4, 20, kPlayer, bq::BattleQueue_Help, 4, 60)})}}),
    });
    ASSERT_TRUE(m.GetArmyList().size() == 2u) << "the player's points are not in yet";
    // The reply tells which tiles away from home hold the player's armies. The point 1,1 has no
    // cached block and adds no row to the list.
    pushAndWait({{"cmd", "CMD_WORLD_MAP_MODULE"},
                 {"action", "STC_REQUEST_PLAYER_POINT_BACK"},
                 {"pbtype", "tutorial.PlayerPointPB"},
                 {"record",
                  {{"pointList",
                    {{{"kingdom", kKingdom}, {"x", 90}, {"y", 90}},
                     {{"kingdom", kKingdom}, {"x", 91}, {"y", 91}},
                     {{"kingdom", kKingdom}, {"x", 175}, {"y", 175}},
                     {{"kingdom", kKingdom}, {"x", 1}, {"y", 1}}}}}}},
                [&] { return m.GetPlayerPointList().size() == 4; });
    std::vector<int64_t> armies;
    for (const auto& row : m.GetArmyList()) armies.push_back(row.armyInfo.armyID);
    // City attack 10 (the gathering march 11 is filtered, 12 is a stranger's), the
    // gathering 30, the camp 5, the throne garrison 40, the throne's leaving march 20.
    EXPECT_EQ(armies, (std::vector<int64_t>{40, 30, 20, 10, 5}));
    // Only the garrison counts here: army 40 holds the throne, while 20, which is marching from
    // the same block, is left out.
    const auto ids = m.GetThroneArmyIdList();
    ASSERT_EQ(ids.count(30150), 1u);
    EXPECT_EQ(ids.at(30150), std::vector<int64_t>{40});
}

TEST_F(BlockCacheTest, TheFirstLoadNoticeComesOncePerRefreshWhenBothRepliesAreInEitherOrder) {
    const Record mapReply = {{"cmd", "CMD_WORLD_MAP_MODULE"},
                             {"action", "STC_REQUEST_MAPDATA_BACK"},
                             {"pbtype", "tutorial.MapDataPB"},
                             {"record", {{"blockData", Record::array({block(mc::Block_City, 2, 2)})}}}};
    const Record pointsReply = {{"cmd", "CMD_WORLD_MAP_MODULE"},
                                {"action", "STC_REQUEST_PLAYER_POINT_BACK"},
                                {"pbtype", "tutorial.PlayerPointPB"},
                                {"record", {{"pointList", Record::array()}}}};
    // Both orders are tried, because the two replies are independent and either may come first.
    for (bool pointsFirst : {false, true}) {
        SCOPED_TRACE(pointsFirst ? "points first" : "map first");
        // Starts a new load, which makes one more notice possible. Without it the second round
        // would still be in the state the first one left.
        map().Refresh();
        notices.clear();
        const Record& a = pointsFirst ? pointsReply : mapReply;
        const Record& b = pointsFirst ? mapReply : pointsReply;
        push(a);
        // The same reply twice must not pass for both replies; each kind has to be remembered by
        // itself and not merely counted.
        push(a);
        ASSERT_TRUE(handleRepliesSoFar());
        EXPECT_EQ(noticesOf("WorldMapMgr"), 0u);
        push(b);
        ASSERT_TRUE(stepUntil([&] { return noticesOf("WorldMapMgr") == 1; }));
        // Later replies of both kinds are ordinary updates. Without a refresh in between they must
        // not raise the notice a second time.
        push(mapReply);
        push(pointsReply);
        ASSERT_TRUE(handleRepliesSoFar());
        EXPECT_EQ(noticesOf("WorldMapMgr"), 1u);
    }
}

// The centre rule needs no server: the requests are read off the wire.
class CentreRuleTest : public MapFixture {
protected:
    // Commands go into a recorder from here on. It belongs to this fixture, so each test has to
    // point the sender elsewhere before it ends.
    CentreRuleTest() { varo::CmdPB::setSvrConn(&recording); }
    // Compares module and action together, since an action number by itself need not be unique
    // across modules.
    size_t mapRequests() const {
        size_t n = 0;
        for (const auto& m : recording.sent)
            if (m.Cmd() == varo::globalcmd::CMD_WORLD_MAP_MODULE && m.Action() == varo::globalcmd::CTS_REQUEST_MAPDATA)
                ++n;
        return n;
    }
    commandtest::RecordingConnection recording;
};

TEST_F(CentreRuleTest, TheViewAsksOnlyWhenItsCentreLeavesHalfAScreenOfTheLastRequest) {
    // The cases are worked out for a screen of 11 by 17 tiles, with halves of 5.5 and 8.5. If the
    // constants change, the build stops here instead of the numbers failing without a hint.
    static_assert(varo::WholeDefine::ScreenX == 11 && varo::WholeDefine::ScreenY == 17);
    auto& m = mgr<WorldMapMgr>();
    m.SetCenterPoint({0, 100, 100});
    EXPECT_EQ(mapRequests(), 1u) << "the first centre asks at once";
    // Distance is measured from the last request and not from the last centre, and requests is a
    // running total. After 106,100 has asked, 101,100 is 5 away from it and asks nothing, and
    // 106,109 is 9 along y and asks. The kingdom plays no part.
    struct Case {
        const char* what;
        varo::MapPoint centre;
        size_t requests;
    } cases[] = {
        {"5 along x (half is 5.5)", {0, 105, 100}, 1},          {"8 along y (half is 8.5)", {0, 100, 108}, 1},
        {"another kingdom at the same tile", {9, 100, 100}, 1}, {"6 along x", {0, 106, 100}, 2},
        {"then 5 back from the new request", {0, 101, 100}, 2}, {"9 along y from it", {0, 106, 109}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m.SetCenterPoint(c.centre);
        EXPECT_EQ(mapRequests(), c.requests);
    }
    m.RemoveCenterPoint();
    // This is the very tile of the last request. Only closing the view, which forgets that
    // request, can make it ask again.
    m.SetCenterPoint({0, 106, 109});
    EXPECT_EQ(mapRequests(), 4u) << "after the view closed, the next centre asks again";
    // The recorder is destroyed before the base fixture is, so the sender is turned away from it
    // first; a command sent during the rest of the teardown would otherwise reach a dead object.
    varo::CmdPB::setSvrConn(&sink);
}

TEST_F(CentreRuleTest, ARefreshAsksForTheFortressesOnlyOverALiveConnection) {
    // A logout has shut the socket before the managers are refreshed.
    mgr<WorldMapMgr>().Refresh();
    // Only the fortress request is ruled out; what else a refresh may send is left open.
    for (const auto& m : recording.sent)
        EXPECT_NE(m.Action(), static_cast<uint32_t>(varo::globalcmd::CTS_ALLIANCE_REQUEST_FORTRESS_DATA));
    EXPECT_TRUE(log.contains("no connection; the fortress list is asked at the next game start"));
    varo::CmdPB::setSvrConn(&sink);
}

TEST_F(BlockCacheTest, ARefreshAtAGameStartAsksForTheFortresses) {
    // This fixture is connected, so the same call that only logs a line without a connection now
    // sends the request.
    map().Refresh();
    ASSERT_TRUE(stepUntil([&] {
        return receivedFor(varo::globalcmd::CMD_WORLD_MAP_MODULE, varo::globalcmd::CTS_ALLIANCE_REQUEST_FORTRESS_DATA)
                   .size() == 1;
    }));
}

}  // namespace
}  // namespace maptest
