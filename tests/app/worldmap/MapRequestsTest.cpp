// The map manager's requests and their replies over loopback: the city move
// chain, the nearby search's order, cool-down and refreshed entries, the
// fortresses' one protection countdown and their loss, the scouting
// replies and the research scouting needs, the titles and tax; and the
// march skins.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/command/items/itemcentercmd.h"
#include "app/config/TableLoader.h"
#include "app/constant/NamedItems.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Throne.h"
#include "app/constant/whole/WorldMap.h"
#include "app/models/DataLoadMgr.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/marchskin/MarchAppearanceMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/worldmap/MapFixture.h"

namespace maptest {
namespace {

using plat::Record;
using varo::mgr;
using varo::WorldMapMgr;
namespace mc = varo::MapBlockCate;
namespace gc = varo::globalcmd;

// Wraps a record in the envelope that the pushed replies in this file share: cmd and action say
// which reply it is, pbtype names the message type of the record.
Record msg(const char* cmd, const char* action, const char* type, Record record) {
    return {{"cmd", cmd}, {"action", action}, {"pbtype", type}, {"record", std::move(record)}};
}
Record mapMsg(const char* action, const char* type, Record record) {
    return msg("CMD_WORLD_MAP_MODULE", action, type, std::move(record));
}

// Connects in the constructor, so each test body starts with the loopback connection asked for.
// Tests feed replies through answer and then read the managers directly, since the reply has been
// handled by the time it returns.
class MapRequestsTest : public MapFixture {
protected:
    MapRequestsTest() { connect(); }
    static WorldMapMgr& map() { return mgr<WorldMapMgr>(); }
    void answer(const Record& message) {
        push(message);
        // A fatal failure here leaves only answer, not the test that called it, so the checks
        // after a failed delivery still run and may fail as well.
        ASSERT_TRUE(handleRepliesSoFar());
    }
};

// Runs the same move twice, once with randMove set and once without, and then a refusal. The two
// moves differ in the item their toast shows; the position, the event and the follow-up request
// must be the same for both.
TEST_F(MapRequestsTest, AMoveMovesTheCityAsksForItsNewSurroundingsAndShowsItsTeleport) {
    struct Case {
        bool random;
        int64_t item;
    } cases[] = {{true, varo::SpecialItem::RANDOM_PORTIAL}, {false, varo::SpecialItem::SENIOR_PORTIAL}};
    int64_t x = 150;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.random ? "random" : "chosen");
        heard.clear();
        feedback.toasts.clear();
        // Each case moves to its own column, 151 and then 152, so a position or request left from
        // the first case cannot satisfy the second.
        ++x;
        // Counted before the reply goes out: the wait further down is for exactly one request more
        // than this.
        const size_t asked = receivedFor(gc::CMD_WORLD_MAP_MODULE, gc::CTS_REQUEST_MAPDATA).size();
        answer(msg("CMD_CITY_MODULE", "STC_MOVE_CITY_BACK", "tutorial.MoveCityPB",
                   {{"randMove", c.random},
                    {"cityID", {{"ObjectID", kCity.ObjectID}, {"PrivateID", kCity.PrivateID}}},
                    {"target", {{"kingdom", kKingdom}, {"x", x}, {"y", 160}}},
                    {"out", {{"kingdom", kKingdom}, {"x", 100}, {"y", 100}}}}));
        EXPECT_EQ(mgr<varo::CityMgr>().GetCurrentCityPos(), (varo::MapPoint{kKingdom, x, 160}));
        EXPECT_EQ(heard, std::vector<std::string>{"event_move_city"});
        // The reply being handled does not mean that the server has read the request that follows
        // from it, so the test steps until it arrives.
        ASSERT_TRUE(stepUntil(
            [&] { return receivedFor(gc::CMD_WORLD_MAP_MODULE, gc::CTS_REQUEST_MAPDATA).size() == asked + 1; }));
        const auto bodies = sentBodies(gc::CMD_WORLD_MAP_MODULE, gc::CTS_REQUEST_MAPDATA, "tutorial.MapDataPB");
        EXPECT_EQ(bodies.back()["point"]["x"], x);
        ASSERT_EQ(feedback.toasts.size(), 1u);
        EXPECT_EQ(feedback.toasts[0].kind, varo::PopInfoKind::CityMove);
        EXPECT_EQ(feedback.toasts[0].objectid, c.item);
        EXPECT_EQ(feedback.toasts[0].point.x, x);
    }
    const int stops = feedback.waitingStopped;
    // The reply carries an error and no target. The city stays at column 152, the waiting display
    // is stopped once more, and a tip appears. The tips are not cleared in this test, so the count
    // of one also shows that the two accepted moves gave none.
    answer(msg("CMD_CITY_MODULE", "STC_MOVE_CITY_BACK", "tutorial.MoveCityPB", {{"err", 101}}));
    EXPECT_EQ(mgr<varo::CityMgr>().GetCurrentCityPos()->x, x) << "a refused move (a taken tile) moves nothing";
    EXPECT_EQ(tips.tips.size(), 1u);
    EXPECT_EQ(feedback.waitingStopped, stops + 1);
}

TEST_F(MapRequestsTest, ANearbySearchSortsByMarchTimeRestartsItsCoolDownAndDropsChangedEntries) {
    // The cool-downs below are compared as whole seconds, so the test starts away from the edge of
    // a second, where a little run time could change the reading.
    alignToMidSecond();
    map().ReqNearbyMonster({kKingdom, 100, 100}, varo::WholeDefine::blockType::monster_type);
    // Seen from the search point (100, 100) these lie 10 tiles, 1 tile diagonally and 4 tiles
    // away. They are sent as far, near, middle, so neither the order of arrival, its reverse nor
    // the order of the ids matches the expected 30502, 30503, 30501.
    Record found = {block(mc::Block_Monster, 110, 100, {{"blockID", 30501}}),
                    block(mc::Block_Monster, 101, 101, {{"blockID", 30502}}),
                    block(mc::Block_Monster, 104, 100, {{"blockID", 30503}})};
    std::vector<int64_t> order;
    // The listener empties order before filling it, so an event with no monsters leaves it empty
    // while no event at all leaves the previous ids. The check after the empty answer relies on
    // this difference.
    subs += varo::mgr<varo::WorldMapMgr>().addEventListener([&](const varo::WorldMapMgr::FindMonsterRefresh& e) {
        order.clear();
        for (const auto& row : e.monsterList) order.push_back(row.blockID);
    });
    answer(mapMsg("STC_REQUEST_NEARBY_MONSTER_BACK", "tutorial.MapDataPB", {{"blockData", found}}));
    EXPECT_EQ(order, (std::vector<int64_t>{30502, 30503, 30501}));
    EXPECT_EQ(map().getMonsterRefreshTime(), 60);
    clock.advance(20);
    EXPECT_EQ(map().getMonsterRefreshTime(), 40);
    EXPECT_EQ(map().getResourceRefreshTime(), 0) << "the other kind has its own";
    // The same monster reported again only refreshes; another one at a found tile drops it.
    pushBlocks({block(mc::Block_Monster, 101, 101, {{"blockID", 30502}}),
                block(mc::Block_Monster, 104, 100, {{"blockID", 30999}})});
    std::vector<int64_t> left;
    for (const auto& row : map().getMonsterList()) left.push_back(row.blockID);
    // 30503 is gone because its tile (104, 100) now reports 30999, and the newcomer is not put in
    // its place. 30501 was not in the push and stays.
    EXPECT_EQ(left, (std::vector<int64_t>{30502, 30501}));
    // An empty answer still restarts the cool-down.
    answer(mapMsg("STC_REQUEST_NEARBY_MONSTER_BACK", "tutorial.MapDataPB", {{"blockData", Record::array()}}));
    EXPECT_TRUE(order.empty());
    // The cool-down stood at 40 before the empty answer, so 60 can only come from a restart.
    EXPECT_EQ(map().getMonsterRefreshTime(), 60);
}

// Takes two fortresses of the own alliance, 77, through a list, an empty list, a donation and a
// loss. Each step builds on what the one before left in the manager, so the order of the blocks
// matters.
TEST_F(MapRequestsTest, FortressesShareOneProtectionCountdownAndALostOneLeavesTheList) {
    mgr<varo::AllianceBaseMgr>().SetAllianceID(77);
    const Record point = {{"kingdom", kKingdom}, {"x", 200}, {"y", 200}};
    // Fortress 2 comes last with no time left: if each record simply overwrote the shared
    // countdown, it would end at 0 instead of 300. Its level 5 against the 3 of fortress 1 gives
    // the highest level.
    answer(mapMsg("STC_ALLIANCE_REQUEST_FORTRESS_DATA_BACK", "tutorial.FortressListDataPB",
                  {{"fortressList",
                    {{{"fortressID", 1}, {"occupant", 77}, {"lv", 3}, {"leftProtectedTime", 300}, {"point", point}},
                     {{"fortressID", 2}, {"occupant", 77}, {"lv", 5}, {"leftProtectedTime", 0}}}}}));
    EXPECT_EQ(map().GetAllianceFortressList().size(), 2u);
    EXPECT_EQ(map().GetFortressDataMaxLv(), 5);
    EXPECT_EQ(map().getFortressRefreshTime(), 300) << "a record without time left keeps the earlier countdown";
    // An empty list keeps what is held.
    answer(mapMsg("STC_ALLIANCE_REQUEST_FORTRESS_DATA_BACK", "tutorial.FortressListDataPB", Record::object()));
    EXPECT_EQ(map().GetAllianceFortressList().size(), 2u);
    // A donation reply with a lower level keeps the level but takes the experience.
    answer(msg("CMD_THRONE_WAR_PLAYER_MODULE", "STC_DONATE_FORTRESS_BACK", "tutorial.FortressDataPB",
               {{"fortressID", 2}, {"occupant", 77}, {"lv", 1}, {"curExp", 900}}));
    // The reply said level 1 while 5 was held. Levels do not go down through this reply, yet the
    // other fields of the same record are taken.
    EXPECT_EQ(map().GetAllianceFortressData(2)->lv, 5);
    EXPECT_EQ(map().GetAllianceFortressData(2)->curExp, 900);
    // The map shows fortress 1 taken by another alliance (data load complete).
    mgr<varo::DataLoadMgr>().dataReady_ = true;
    // Cleared right before the push, so that the exact list of events checked below holds nothing
    // from the earlier replies.
    heard.clear();
    pushBlocks(
        {block(mc::Block_Fortress, 200, 200,
               {{"fortressData", {{"fortressID", 1}, {"occupant", 88}, {"isInProtected", true}, {"point", point}}}})});
    // The occupant is now 88 and no longer the player's alliance 77, which is what takes fortress
    // 1 off the own list.
    EXPECT_EQ(map().GetAllianceFortressData(1), nullptr);
    // The order is part of the check: the loss is announced before the fortress and the general
    // map data events.
    EXPECT_EQ(heard, (std::vector<std::string>{"event_Lose_Fortress", "event_Map_Fortress", "event_worldmap_data"}));
    EXPECT_TRUE(map().getAllianceFortressPoint(0).empty());
    // Points are looked up by alliance. 88 was never the own alliance in this test, so its point
    // must come from the pushed block and not from the own fortress list.
    EXPECT_EQ(map().getAllianceFortressPoint(88).size(), 1u);
}

TEST_F(MapRequestsTest, ScoutingRepliesAlwaysAnnounceTheTroopsSoNoWindowWaits) {
    // One row for each reply, with the first event it must raise and what that event must carry.
    // Guards make the type NPC; without guards it is Player, even when there are no armies either.
    // In the throne row both kinds are sent and the expected army count is 0, as guards hide the
    // armies.
    struct Case {
        const char* what;
        Record message;
        const char* event;
        int64_t type;
        size_t npc, armies;
    } cases[] = {
        {"a turret without guards", mapMsg("STC_GET_TURRET_ARMY_INFO_BACK", "tutorial.TurretDataPB", Record::object()),
         "event_turret_invest_info_refresh", varo::WholeDefine::throneOccupyState::Player, 0, 0},
        {"a turret with guards",
         mapMsg("STC_GET_TURRET_ARMY_INFO_BACK", "tutorial.TurretDataPB",
                {{"npcTroopList", {{{"troopID", 1}, {"count", 2}}}}}),
         "event_turret_invest_info_refresh", varo::WholeDefine::throneOccupyState::NPC, 1, 0},
        {"a fortress with neither",
         mapMsg("STC_GET_FORTRESS_ARMY_INFO_BACK", "tutorial.FortressDataPB", {{"fortressID", 3}}),
         "event_Investigate_Fortress_ArmyInfo", varo::WholeDefine::throneOccupyState::Player, 0, 0},
        {"a throne with guards and armies: the guards",
         mapMsg("STC_GET_THRONE_ARMY_INFO_BACK", "tutorial.ThroneDataPB",
                {{"npcTroopList", {{{"troopID", 1}, {"count", 2}}}},
                 {"throneArmyData", {{{"playerID", 6000}, {"armyID", 4}}}}}),
         "event_throne_invest_success", varo::WholeDefine::throneOccupyState::NPC, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Start values that no row expects: if the event never comes, the comparisons below fail
        // instead of passing on zeros.
        int64_t type = -1;
        size_t npc = 99, armies = 99;
        // Made anew for each case and declared after the three values its handlers write to, so it
        // goes out of scope before they do.
        plat::Subscriptions hear;
        // The three events can all be read as a TroopListInfo, so one function records whichever
        // arrives. Which event it was is checked through heard.
        auto note = [&](const varo::WorldMapMgr::TroopListInfo& e) {
            type = e.mType;
            npc = e.npcTroops.size();
            armies = e.armies.size();
        };
        hear += varo::mgr<varo::WorldMapMgr>().addEventListener(
            [&](const varo::WorldMapMgr::TurretInvestInfoRefresh& e) { note(e); });
        hear += varo::mgr<varo::WorldMapMgr>().addEventListener(
            [&](const varo::WorldMapMgr::InvestigateFortressArmyInfo& e) { note(e); });
        hear += varo::mgr<varo::WorldMapMgr>().addEventListener(
            [&](const varo::WorldMapMgr::ThroneInvestSuccess& e) { note(e); });
        heard.clear();
        answer(c.message);
        ASSERT_FALSE(heard.empty());
        // Only the first event is compared; others may follow it.
        EXPECT_EQ(heard[0], c.event);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(npc, c.npc);
        EXPECT_EQ(armies, c.armies);
    }
    heard.clear();
    answer(mapMsg("STC_GET_TURRET_ARMY_INFO_BACK", "tutorial.TurretDataPB", {{"err", 7}}));
    // A refused turret scouting raises the throne's event for a lost scouting and nothing else, so
    // the turret event must not appear here.
    EXPECT_EQ(heard, std::vector<std::string>{"event_throne_invest_lost"});
}

// Scouting a plain tile depends on a research entry held by another manager. The test checks the
// closed state twice: before the entry is offered and after it was offered but not taken.
TEST_F(MapRequestsTest, APlainTileMayNotBeScoutedWithoutItsResearch) {
    auto& research = mgr<varo::ResearchInstituteMgr>();
    varo::itemcentercmd::StoreEntry row;
    row.objectid = {varo::WholeDefine::InvestigateTec, 0};
    row.Count = 1;
    row.technologyData.lv = 1;
    row.technologyData.state = 1;
    EXPECT_FALSE(map().CheckCanInvestigate()) << "not researched at the start";
    // The technology table holds no scouting research yet, so its row is
    // skipped (logged) and scouting stays closed rather than open by default.
    research.UpdateData(row);
    // Shows why the next answer is false: there is no entry at all, rather than one that was
    // judged too low. If the technology table gains this research, both expectations have to be
    // looked at again.
    EXPECT_EQ(research.technology(varo::WholeDefine::InvestigateTec), nullptr);
    EXPECT_FALSE(map().CheckCanInvestigate());
}

TEST_F(MapRequestsTest, TheTaxCountIsZeroAfterARefreshAndTheServersAfterATitleOrTaxReply) {
    EXPECT_EQ(map().getThroneTaxCount(), 0);
    // In titleList the key is the player and the value the title, so player 6000 holds title 3.
    // The lookup by title goes the other way, from 3 to 6000, and gives nothing for title 4, which
    // nobody holds.
    answer(mapMsg("STC_REQUEST_THRONE_WAR_TITLE_LIST_BACK", "tutorial.AllianceThroneWarPB",
                  {{"titleData", {{"titleList", {{{"key", 6000}, {"value", 3}}}}}}, {"taxCount", 4}}));
    EXPECT_EQ(map().getThroneTaxCount(), 4);
    EXPECT_EQ(map().getPlayerIdByTitle(3), 6000);
    EXPECT_FALSE(map().getPlayerIdByTitle(4));
    EXPECT_FALSE(map().getPlayerNameByTitleID(3)) << "the holder is not cached yet";
    // The title list brings only the player's id. The name is found through the cached player, so
    // the same lookup succeeds once the player is there.
    cachePlayer(6000, 0);
    EXPECT_EQ(map().getPlayerNameByTitleID(3), "Player 6000");
    answer(msg("CMD_THRONE_WAR_PLAYER_MODULE", "STC_THRONE_WAR_TAX_BACK", "tutorial.AllianceThroneWarPB",
               {{"taxCount", 2}}));
    // The count in the reply replaces the held one: 4 becomes 2, with no adding or subtracting.
    EXPECT_EQ(map().getThroneTaxCount(), 2);
    map().Refresh();
    EXPECT_EQ(map().getThroneTaxCount(), 0);
    EXPECT_TRUE(map().getTitleListData().empty());
}

// A missing count and a count of zero have to stay apart. Reading the field with a default of
// zero, or treating zero as missing, would break one of the first two rows.
TEST_F(MapRequestsTest, AReplyWithoutATaxCountMeansTenAndASentZeroStaysZero) {
    struct Case {
        const char* what;
        Record body;
        int64_t count;
    } cases[] = {
        {"absent", Record::object(), 10},
        {"zero", {{"taxCount", 0}}, 0},
        {"seven", {{"taxCount", 7}}, 7},
    };
    // The title list, a conferred title and a tax collected all carry the count.
    const std::pair<const char*, const char*> replies[] = {
        {"CMD_WORLD_MAP_MODULE", "STC_REQUEST_THRONE_WAR_TITLE_LIST_BACK"},
        {"CMD_THRONE_WAR_PLAYER_MODULE", "STC_CONFER_THRONE_WAR_TITLE_BACK"},
        {"CMD_THRONE_WAR_PLAYER_MODULE", "STC_THRONE_WAR_TAX_BACK"},
    };
    for (const auto& c : cases) {
        // Every body goes through every reply, nine runs in all, so a reply that reads the count
        // in its own way shows up by name in the trace.
        for (const auto& [module, reply] : replies) {
            SCOPED_TRACE(std::string(c.what) + " in " + reply);
            // Sets the count back to 0, so a run cannot pass on the value of the one before: 10 in
            // the absent row must come from the reply itself.
            map().Refresh();
            answer(msg(module, reply, "tutorial.AllianceThroneWarPB", c.body));
            EXPECT_EQ(map().getThroneTaxCount(), c.count);
        }
    }
}

// Builds the skin list reply. The default err of 0 is an accepted answer; any other value passed
// here is a refusal, whatever the list holds.
Record iconList(Record list, int64_t err = 0) {
    return msg("CMD_BUFF_MODULE", "STC_REQUEST_MARCHICON_DATA_BACK", "tutorial.MarchIconListPB",
               {{"err", err}, {"list", std::move(list)}});
}

// Follows one skin, 8003, through a list, a new request, a list without its time and a refused
// list. Its state must survive all of them, as the screen would otherwise fall back to 8000 in
// between.
TEST_F(MapRequestsTest, SkinsKeepTheirStatesUntilTheListComesAndAPurchaseAsksAgain) {
    auto& skins = mgr<varo::MarchAppearanceMgr>();
    EXPECT_EQ(skins.getCurAppearanceID(), 8000) << "none in use: the default column";
    ASSERT_EQ(skins.getAppearanceList().size(), 5u);
    alignToMidSecond();
    // Status 3 makes 8003 the current skin, while 8100 with status 1 only joins the list. The five
    // skins of the table plus this unknown one give six.
    answer(iconList({{{"iconID", 8003}, {"status", 3}, {"timeInfo", {{"timeID", 5}, {"remaining", 100}}}},
                     {{"iconID", 8100}, {"status", 1}}}));
    EXPECT_EQ(skins.getCurAppearanceID(), 8003);
    ASSERT_EQ(skins.getAppearanceList().size(), 6u) << "an id the table lacks gets an item";
    EXPECT_FALSE(skins.getAppearanceList().back()->getIsFree());
    skins.ReqAppearanceData();
    EXPECT_EQ(skins.getCurAppearanceID(), 8003) << "asking again keeps the states until the answer";
    clock.advance(10);
    answer(iconList({{{"iconID", 8003}, {"status", 3}}}));
    // 100 seconds were left and the clock moved on by 10. Index 3 is 8003, as the table's skins
    // come first, starting with 8000.
    EXPECT_EQ(skins.getAppearanceList()[3]->timeInfo()->remaining, 90) << "no new time: the countdown runs on";
    answer(iconList(Record::array(), 7));
    EXPECT_EQ(skins.getCurAppearanceID(), 8003) << "a refused list changes nothing";
    const size_t asked = receivedFor(gc::CMD_BUFF_MODULE, gc::CTS_REQUEST_MARCHICON_DATA).size();
    // The shop's event is raised directly, without a purchase on the server: only the skins'
    // reaction to it, one more request for the list, is under test.
    mgr<varo::ShopMgr>().dispatchModuleEvent(varo::ShopMgr::ShopChanged{"CHANGE", 2567, 3});
    ASSERT_TRUE(stepUntil(
        [&] { return receivedFor(gc::CMD_BUFF_MODULE, gc::CTS_REQUEST_MARCHICON_DATA).size() == asked + 1; }));
}

TEST_F(MapRequestsTest, TheSkinsAreTheSkinTablesIdsEachFreeByItsFirstRow) {
    auto& skins = mgr<varo::MarchAppearanceMgr>();
    // Reduces the list to pairs of id and free flag, so that a comparison covers the order, the
    // ids and the flags at once.
    const auto listed = [&] {
        std::vector<std::pair<int64_t, bool>> out;
        for (const auto* item : skins.getAppearanceList()) out.emplace_back(item->getAppearanceID(), item->getIsFree());
        return out;
    };
    using List = std::vector<std::pair<int64_t, bool>>;
    EXPECT_EQ(listed(), (List{{8000, true}, {8001, true}, {8002, false}, {8003, false}, {8004, false}}))
        << "the shipped table";
    // A changed table: a new skin, an offer row repeating an id, a second
    // free skin, a row without an id (skipped, logged), one skin dropped.
    const auto changed = varo::config::parseTable("L_MarchIcon", "changed.json", R"([
        {"Index": 1, "id": 8000, "Free": 0},
        {"Index": 2, "id": 8003, "Free": 1},
        {"Index": 3, "id": 8003, "Free": 0},
        {"Index": 4, "Free": 0},
        {"Index": 5, "id": 8009, "Free": 0},
        {"Index": 6, "id": 8002, "Free": 1}])");
    skins.initAppearanceList(changed);
    // A Free of 0 means free, so 8000 and 8009 are. 8003 has a 1 in its first row and a 0 in its
    // second, and the first decides: not free. The rows came as 8000, 8003, 8009, 8002, so the
    // result is also sorted by id, and ids that the new table lacks are gone.
    EXPECT_EQ(listed(), (List{{8000, true}, {8002, false}, {8003, false}, {8009, true}}));
    // The log line names the file as it was given to parseTable, with the row and the column, so a
    // bad row can be found in the table.
    EXPECT_TRUE(log.contains("changed.json row 4 column id"));
    EXPECT_EQ(skins.getCurAppearanceID(), 8000);
}

}  // namespace
}  // namespace maptest
