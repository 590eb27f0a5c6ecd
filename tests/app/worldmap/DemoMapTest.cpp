// The world map against the demo account's kingdom map on the test server:
// the start of play asks for the map and the points; an ended march stops
// and leaves the queues; a reconnect keeps every listener; the demo's moves,
// scouting (by the target asked) and expeditions answer as the account
// says; the other players' and the alliance members' cities come in.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Queues.h"
#include "app/constant/whole/Throne.h"
#include "app/constant/whole/WorldMap.h"
#include "app/models/DataLoadMgr.h"
#include "app/models/battle/ArmyMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/worldmap/MapFixture.h"

namespace maptest {
namespace {

using varo::mgr;
using varo::WorldMapMgr;
namespace gc = varo::globalcmd;
namespace mc = varo::MapBlockCate;

class DemoMapTest : public MapFixture {
protected:
    DemoMapTest() { connectTo(startofplay::demoAccount()); }
    static WorldMapMgr& map() { return mgr<WorldMapMgr>(); }
    void startOfPlay() {
        map().Init();
        ASSERT_TRUE(stepUntil([&] { return noticesOf("WorldMapMgr") == 1; }));
    }
};

TEST_F(DemoMapTest, TheStartOfPlayAsksForTheCitysSurroundingsAndThePlayersPoints) {
    startOfPlay();
    const auto asked = sentBodies(gc::CMD_WORLD_MAP_MODULE, gc::CTS_REQUEST_MAPDATA, "tutorial.MapDataPB");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["point"]["x"], 100);
    EXPECT_EQ(receivedFor(gc::CMD_WORLD_MAP_MODULE, gc::CTS_REQUEST_PLAYER_POINT).size(), 1u);
    EXPECT_EQ(map().GetPlayerPointList().size(), 2u);
    // The answer covers the view's window around the city: its corners are cached.
    map().SetCenterPoint({0, 100, 100});
    const auto window = map().GetCenterPointMapData();
    EXPECT_GT(window.size(), 20u);
    auto own = map().GetPointData({0, 100, 100});
    ASSERT_TRUE(own);
    EXPECT_EQ(own->GetBlockCate(), mc::Block_City);
    auto gathered = map().GetPointData({0, 103, 96});
    ASSERT_TRUE(gathered && gathered->data().gatherData);
    EXPECT_EQ(gathered->data().gatherData->armyInfo.armyID, 1);
    // The marches leaving the city and the one coming home count down.
    EXPECT_EQ(own->GetOutArmyList().size(), 2u);
    EXPECT_EQ(own->GetArriveArmyList().size(), 3u);
}

TEST_F(DemoMapTest, AnEndedMarchStopsItsLineAndLeavesTheMarchQueue) {
    mgr<varo::DataLoadMgr>().dataReady_ = true;
    std::vector<std::string> queueEvents;
    subs += mgr<varo::TimeQueueMgr>().addModuleEventListener([&](const varo::TimeQueueMgr::QueueChanged& e) {
        if (e.queueType == varo::WholeDefine::QueueType::MarchQue) queueEvents.push_back(e.op);
    });
    std::vector<int64_t> stopped;
    subs += varo::mgr<varo::WorldMapMgr>().addEventListener(
        [&](const varo::WorldMapMgr::MarchStop& e) { stopped.push_back(e.queueID); });
    server->setWorldClock(0);
    startOfPlay();
    ASSERT_TRUE(map().marchQueues().contains(3)) << "the march coming home is the player's";
    const size_t before = map().marchQueues().size();
    server->setWorldClock(45);  // the return march of 40 s has ended
    ASSERT_TRUE(stepUntil([&] { return !stopped.empty(); }));
    // Each of its two tiles reports it.
    EXPECT_EQ(std::set<int64_t>(stopped.begin(), stopped.end()), std::set<int64_t>{3});
    EXPECT_FALSE(map().marchQueues().contains(3));
    EXPECT_EQ(map().marchQueues().size(), before - 1);
    EXPECT_EQ(queueEvents.back(), "ADD");
}

TEST_F(DemoMapTest, AReconnectKeepsEveryListener) {
    startOfPlay();
    size_t changes = 0, stops = 0;
    subs += map().addModuleEventListener([&](const WorldMapMgr::BlockChanged&) { ++changes; });
    subs += varo::mgr<varo::WorldMapMgr>().addEventListener([&](const varo::WorldMapMgr::MarchStop&) { ++stops; });
    server->dropConnections();
    ASSERT_TRUE(stepUntil([&] { return server->acceptedConnections() == 2 && conn->state() == "connected"; }));
    ASSERT_TRUE(stepUntil([&] { return server->openConnections() >= 1; }));
    map().ReqMapData({kKingdom, 100, 100});
    ASSERT_TRUE(stepUntil([&] { return changes > 0; }));
    server->setWorldClock(45);
    EXPECT_TRUE(stepUntil([&] { return stops > 0; })) << "the map still hears the pushes";
}

TEST_F(DemoMapTest, TheDemosMovesRefuseATakenTileAndMoveTheCityBlock) {
    startOfPlay();
    map().ReqMoveCity(kCity, {kKingdom, 104, 97});
    ASSERT_TRUE(stepUntil([&] { return !tips.tips.empty(); }));
    EXPECT_EQ(mgr<varo::CityMgr>().GetCurrentCityPos()->x, 100);
    map().ReqMoveCity(kCity, {kKingdom, 130, 130});
    ASSERT_TRUE(stepUntil([&] { return mgr<varo::CityMgr>().GetCurrentCityPos()->x == 130; }));
    ASSERT_TRUE(stepUntil([&] {
        auto block = map().GetPointData({0, 130, 130});
        return block && block->GetBlockCate() == mc::Block_City;
    }));
    auto old = map().GetPointData({0, 100, 100});
    ASSERT_TRUE(old);
    EXPECT_EQ(old->GetBlockCate(), mc::Block_Ldle) << "the old tile is pushed empty";
}

TEST_F(DemoMapTest, AnExpeditionAddsItsArmyAndItsMarchAndTheShieldedCityIsRefused) {
    startOfPlay();
    varo::ArmyCmd::March attack;
    attack.troop = {{80000, 100}};
    attack.targetPos = varo::MapPoint{kKingdom, 95, 101};
    attack.cate = varo::BattleQueue_Cate::BattleQueue_Battle;
    mgr<varo::ArmyMgr>().ReqToBattle(attack);
    ASSERT_TRUE(stepUntil([&] { return mgr<varo::ArmyMgr>().GetArmyData(11) != nullptr; }));
    ASSERT_TRUE(stepUntil([&] {
        auto target = map().GetPointData({0, 95, 101});
        return target && target->GetArriveArmyList().size() == 1;
    }));
    attack.targetPos = varo::MapPoint{kKingdom, 96, 105};
    mgr<varo::ArmyMgr>().ReqToBattle(attack);
    ASSERT_TRUE(stepUntil([&] { return !tips.tips.empty(); }));
}

TEST_F(DemoMapTest, TheDemoScoutsTheTargetAskedAndFeedsTheMiniMapsMembersAndTheKing) {
    // The cache of other players listens from the start, as in the client.
    auto& others = mgr<varo::OtherMgr>();
    startOfPlay();
    // A fortress is answered by its own id: the scouting window waits for it.
    struct Case {
        int64_t fortressID;
        size_t armies;
        bool guards;
    };
    const Case cases[] = {{1, 0, false}, {1002, 2, false}, {1003, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fortressID);
        std::optional<varo::WorldMapMgr::InvestigateFortressArmyInfo> heard;
        auto sub = varo::mgr<varo::WorldMapMgr>().addEventListener(
            [&](const varo::WorldMapMgr::InvestigateFortressArmyInfo& e) { heard = e; });
        map().ReqInvestigateFortressArmyInfo(c.fortressID);
        ASSERT_TRUE(stepUntil([&] { return heard.has_value(); }));
        EXPECT_EQ(heard->fortressID, c.fortressID);
        EXPECT_EQ(heard->armies.size(), c.armies);
        EXPECT_EQ(!heard->npcTroops.empty(), c.guards);
    }
    // The throne answers its king's army, a barracks its guards.
    std::vector<varo::WorldMapMgr::ThroneInvestSuccess> thrones;
    auto sub = varo::mgr<varo::WorldMapMgr>().addEventListener(
        [&](const varo::WorldMapMgr::ThroneInvestSuccess& e) { thrones.push_back(e); });
    map().ReqGetInvestigateThroneArmyInfo(varo::WholeDefine::Thorne::Throne);
    ASSERT_TRUE(stepUntil([&] { return thrones.size() == 1; }));
    EXPECT_EQ(thrones[0].armies.size(), 1u);
    EXPECT_EQ(thrones[0].armies[0].playerID, 5002);
    map().ReqGetInvestigateNpcArmyInfo(30151);
    ASSERT_TRUE(stepUntil([&] { return thrones.size() == 2; }));
    EXPECT_FALSE(thrones[1].npcTroops.empty());

    // The other players' cities as the blocks name them; the members' after
    // the fortress positions; the stranger's gathering.
    ASSERT_TRUE(stepUntil([&] { return others.GetCityData(5004, kCity) != nullptr; }));
    EXPECT_EQ(others.GetCityData(5002, kCity)->point.x, 104);
    map().getFortressAllPointData();
    ASSERT_TRUE(stepUntil([&] { return others.GetCityData(5006, varo::ObjectIdPair{30001, 2}) != nullptr; }));
    EXPECT_EQ(others.GetCityData(5006, varo::ObjectIdPair{30001, 2})->point.x, 150);
    auto gathered = map().GetPointData({0, 110, 95});
    ASSERT_TRUE(gathered && gathered->data().gatherData);
    EXPECT_EQ(gathered->data().gatherData->armyInfo.playerID, 5004);
}

}  // namespace
}  // namespace maptest
