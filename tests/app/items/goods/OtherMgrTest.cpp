// The other-players cache over a real connection: a missing player asked
// for once and announced by the pushes in their order, readers that never
// ask, the pushes that replace records, a missed player asked again after
// the time-out or on an explicit open, the own record, and the clearing.
#include "app/command/CmdPB.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/globalcmd.h"
#include "app/items/goods/GoodsFixture.h"
#include "app/logic/OtherLogic.h"
#include "app/models/gViewEvent.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/support/HeardEvents.h"
#include "app/support/PlayerRequests.h"
#include "platform/net/CommandMessage.h"

namespace goods {
namespace {

using plat::Record;
using varo::ObjectIdPair;
using varo::OtherMgr;
namespace gc = varo::globalcmd;
namespace ve = varo::ViewEventEnum;

// The records travel as one list, so a single push can carry several players, or the same player
// twice, and their order in the array is the order in which they are applied.
Record playerPush(Record records) {
    return {{"cmd", "CMD_NOTITY_MODULE"},
            {"action", "STC_NOTITY_PLAYERDATA"},
            {"pbtype", "tutorial.NotityPlayerListPB"},
            {"record", {{"listData", std::move(records)}}}};
}

Record cityPush(Record records) {
    return {{"cmd", "CMD_NOTITY_MODULE"},
            {"action", "STC_NOTITY_CITYDATA"},
            {"pbtype", "tutorial.NotityCityListPB"},
            {"record", {{"listData", std::move(records)}}}};
}

class OtherMgrTest : public GoodsFixture {
protected:
    // Each test starts connected and with 5001 as the own player. That id is what GetPlayerData
    // and GetPlayerDataNotRequest use when they are called without an argument.
    OtherMgrTest() {
        connectTo(demoAccount());
        mgr<varo::PlayerMgr>().SetPayerid(5001);
    }
    OtherMgr& others() { return mgr<OtherMgr>(); }
    // This counts requests that have reached the test server, so the tests run handleRepliesSoFar
    // before they read it; otherwise a request still under way would be missed.
    size_t asked(int64_t playerID) {
        return testutil::timesAskedFor(receivedFor(gc::CMD_GAME_INIT, gc::CTS_GET_PLAYER_BYID), playerID);
    }
    // Everything the cache announces, in order.
    void hearEverything() {
        subs += others().addModuleEventListener([this](const varo::OtherMgr::PlayerChanged& e) {
            heard.push_back("CHANGE " + std::to_string(e.PlayerID));
        });
        // City events are heard by exact pair only: city 7 of player 5002 and city 3 of player
        // 5003. A change to another city, such as the one of player 6001 below, adds no "city"
        // line.
        for (int64_t player : {5002, 5003})
            subs += others().addObjectIDEventListener(
                player, player == 5002 ? 7 : 3, [this](const varo::OtherMgr::CityChanged& e) {
                    // The ObjectID in this event is the player's id and not the 30001 of the
                    // city's own id, hence "city 5002_7".
                    heard.push_back("city " + std::to_string(e.id.ObjectID) + "_" + std::to_string(e.id.PrivateID));
                });
        using varo::OtherMgr;
        // The line keeps the error code and the player, so a found player reads " 0 5002" after
        // the event name and a missed one " 201 777".
        subs += others().addEventListener([this](const OtherMgr::SearchPlayerInfoSuccess& e) {
            heard.push_back(std::string(e.name) + " " + std::to_string(e.err) + " " + std::to_string(e.playerID));
        });
        testutil::hearNames<OtherMgr::OtherPlayerData, OtherMgr::MiniMapRefresh>(others(), heard, subs);
        // The ids are joined as they come, without removing repeats: two records of one player in
        // a push give "[5003,5003]".
        subs += others().addEventListener([this](const OtherMgr::HeroBeArrest& e) {
            std::string list;
            for (int64_t id : e.playerIdList) list += (list.empty() ? "" : ",") + std::to_string(id);
            heard.push_back(std::string(e.name) + " [" + list + "]");
        });
    }

    std::vector<std::string> heard;
};

TEST_F(OtherMgrTest, AMissingPlayerIsAskedOnceAndAnnouncedByThePushesInOrder) {
    hearEverything();
    // The first read returns null at once and sends the request; the record can only be there
    // after the replies have been handled.
    EXPECT_EQ(others().GetPlayerData(5002), nullptr);
    EXPECT_EQ(others().GetPlayerData(5002), nullptr);
    EXPECT_EQ(others().GetPlayerDataNotRequest(5003), nullptr);
    EXPECT_EQ(others().GetCityData(5003, {30001, 3}), nullptr);
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(asked(5002), 1u) << "a second read before the record came asks nothing";
    EXPECT_EQ(asked(5003), 0u) << "the readers that never ask";

    // The whole list is compared, so order and number both count. The answer to the request comes
    // first, then the four lines of the player push, from CHANGE to the arrest event, then the
    // three of the city push. The arrest event therefore appears twice, once for each push.
    EXPECT_EQ(heard,
              (std::vector<std::string>{
                  ve::event_search_playerinfo_success + std::string(" 0 5002"), "CHANGE 5002",
                  ve::event_request_other_player_data, ve::event_hero_be_arrest + std::string(" [5002]"), "city 5002_7",
                  ve::event_refresh_mini_map, ve::event_hero_be_arrest + std::string(" [5002]")}));
    auto brannoc = others().GetPlayerData(5002);
    ASSERT_NE(brannoc, nullptr);
    EXPECT_EQ(brannoc->playerName, "Brannoc");
    EXPECT_EQ(brannoc->aid, 71);
    EXPECT_DOUBLE_EQ(brannoc->BattleRatio, 0.8);
    // A city is found by its player and its own id together; its point reads as kingdom 2, x 120,
    // y 96.
    auto wolfden = others().GetCityData(5002, {30001, 7});
    ASSERT_NE(wolfden, nullptr);
    EXPECT_EQ(wolfden->point, (varo::MapPoint{2, 120, 96}));
    EXPECT_EQ(varo::OtherLogic::GetAllianceNameWithSign(5002), "(IW)Iron Wolves");
    // The reads above found their data in the cache, so the count of requests has not moved.
    EXPECT_EQ(asked(5002), 1u);
}

TEST_F(OtherMgrTest, PushesReplaceRecordsAndStoreCitiesOfUncachedPlayers) {
    hearEverything();
    // Both records of this one push belong to player 5003. Each is announced with its own CHANGE,
    // while the two events that close the push come once for the whole list.
    push(playerPush(Record::array({{{"playerID", 5003}, {"playerName", "Old"}},
                                   {{"playerID", 5003}, {"playerName", "Isolde"}, {"power", 9100}}})));
    push(cityPush(Record::array({{{"playerID", 5003},
                                  {"cityID", {{"ObjectID", 30001}, {"PrivateID", 3}}},
                                  {"cityName", "Lakeside"},
                                  {"point", {{"kingdom", 2}, {"x", 88}, {"y", 131}}}}})));
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(others().GetPlayerDataNotRequest(5003)->playerName, "Isolde") << "the later record stays";
    EXPECT_EQ(heard, (std::vector<std::string>{"CHANGE 5003", "CHANGE 5003", ve::event_request_other_player_data,
                                               ve::event_hero_be_arrest + std::string(" [5003,5003]"), "city 5003_3",
                                               ve::event_refresh_mini_map,
                                               ve::event_hero_be_arrest + std::string(" [5003]")}));

    // A city of a player whose record is not cached is kept all the same.
    push(cityPush(Record::array({{{"playerID", 6001},
                                  {"cityID", {{"ObjectID", 30001}, {"PrivateID", 1}}},
                                  {"cityName", "Nowhere"},
                                  {"point", {{"kingdom", 2}, {"x", 5}, {"y", 6}}}}})));
    ASSERT_TRUE(handleRepliesSoFar());
    // The point is found through the cached city alone, without a player record, and so no request
    // goes out for 6001. Player 6002 has neither, and there the same call sends one.
    auto point = others().getCityPoint(6001);
    ASSERT_TRUE(point);
    EXPECT_EQ(point->point, (varo::MapPoint{2, 5, 6}));
    EXPECT_EQ(point->cityName, "Nowhere");
    EXPECT_EQ(asked(6001), 0u);
    EXPECT_FALSE(others().getCityPoint(6002)) << "no cached city: asked for";
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(asked(6002), 1u);
}

TEST_F(OtherMgrTest, AMissedPlayerIsAskedAgainAfterTheTimeOutOrOnAnExplicitOpen) {
    hearEverything();
    // The server answers 777 with error 201 and sends no pushes, so the search event is the only
    // thing heard.
    EXPECT_EQ(others().GetPlayerData(777), nullptr);
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(heard, (std::vector<std::string>{ve::event_search_playerinfo_success + std::string(" 201 777")}));
    others().GetPlayerData(777);
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(asked(777), 1u) << "not on every redraw";

    // The second argument skips the wait that has just held back the plain read, so a second
    // request goes out although no time-out has passed.
    others().reqPlayerByID(777, true);  // its profile opened
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(asked(777), 2u);

    // Moving the manual clock by the full waiting time lets an ordinary read ask again, this time
    // without the explicit flag.
    clock.advance(OtherMgr::kAskAgainAfter);
    others().GetPlayerData(777);
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(asked(777), 3u);

    // A player whose record came is not asked again: the pushes keep it.
    others().GetPlayerData(5003);
    ASSERT_TRUE(handleRepliesSoFar());
    clock.advance(OtherMgr::kAskAgainAfter);
    // Neither the elapsed time nor the explicit flag leads to another request once the record is
    // cached.
    others().reqPlayerByID(5003, true);
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(asked(5003), 1u);
}

TEST_F(OtherMgrTest, TheOwnRecordTakesRenamesAndTheAllianceEnd) {
    // A rename changes an existing own record and does not create one, so the cache is still empty
    // afterwards.
    others().updatePlayerName("Nobody");
    EXPECT_EQ(others().GetPlayerDataNotRequest(), nullptr) << "nothing cached: nothing happens";
    // For a player who is not cached the brackets are still there, around an empty sign and
    // followed by an empty name.
    EXPECT_EQ(varo::OtherLogic::GetAllianceNameWithSign(9999999), "()");

    mgr<varo::PlayerMgr>().PlayerProperty();  // the demo sends the own record with it
    push(playerPush(Record::array({{{"playerID", 5001},
                                    {"playerName", "Aurelia"},
                                    {"aid", 71},
                                    {"allianceName", "Iron Wolves"},
                                    {"allianceTay", "IW"}}})));
    ASSERT_TRUE(handleRepliesSoFar());
    int changes = 0;
    // Registered only after the replies have been handled, so the arrival of the own record is not
    // counted. The comparison adds 1 for player 5001 and 0 for others.
    subs +=
        others().addModuleEventListener([&](const varo::OtherMgr::PlayerChanged& e) { changes += e.PlayerID == 5001; });
    others().updatePlayerName("Marcella");
    EXPECT_EQ(others().GetPlayerData()->playerName, "Marcella");
    EXPECT_EQ(changes, 1);
    // This sets aid to 0 in the cached record without a change event, so a caller that needs the
    // views redrawn has to announce it some other way.
    others().SetPlayerAllianceZero();
    EXPECT_EQ(others().GetPlayerData()->aid, 0);
    EXPECT_EQ(changes, 1) << "the alliance manager announces that itself";
}

TEST_F(OtherMgrTest, ClearingAndAGameStartAskAgainAndKeepTheListeners) {
    others().GetPlayerData(5002);
    ASSERT_TRUE(handleRepliesSoFar());
    int changes = 0;
    // Added after the first record of 5002 arrived, so the counter starts with the arrival that
    // follows the clearing.
    subs += others().addModuleEventListener<varo::OtherMgr::PlayerChanged>([&] { ++changes; });

    // The record goes, and so does whatever would hold back a new request: the next read asks at
    // once, with no time passed on the clock.
    others().clearData();  // a server switch
    EXPECT_EQ(others().GetPlayerData(5002), nullptr);
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(asked(5002), 2u);
    EXPECT_EQ(changes, 1) << "the listeners stay over a server switch";

    others().Refresh();  // a game start
    // The reader that never asks comes first, to see the empty cache without starting a request;
    // the third request then belongs to the plain read below.
    EXPECT_EQ(others().GetPlayerDataNotRequest(5002), nullptr);
    others().GetPlayerData(5002);
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(asked(5002), 3u);
    EXPECT_EQ(changes, 2) << "the main scene outlives a game start";
}

}  // namespace
}  // namespace goods
