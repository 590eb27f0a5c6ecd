/*
 * Sets up player, city, language and managers for map tests, then turns test data into server
 * pushes and steps frames until the game has taken them in. The constructor installs the recorders
 * and subscribes to manager events, whose names collect in heard in order of arrival. The block
 * and march builders make rows that pushBlocks wraps into one map message. That goes through
 * pushAndWait, which cachePlayer also uses for its last push, while setIdleTroops pushes and then
 * handles the replies so far. The destructor undoes the subscriptions and the global hooks.
 */
#include "app/worldmap/MapFixture.h"

#include <cmath>

#include "app/Mgr.h"
#include "app/constant/Build_Cate.h"
#include "app/models/ErrHandle.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/battle/ArmyMgr.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/models/marchskin/MarchAppearanceMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/support/HeardEvents.h"
#include "app/util/Localize.h"
#include "app/util/functionCommon/Language.h"

namespace maptest {

using plat::Record;

Record pushOnlyScenario() {
    return {{"descriptorSets",
             {"ObjectID.pb", "TimeInfoPB.pb", "SingleDataPB.pb", "BuffPB.pb", "TroopPB.pb", "BuildPB.pb", "ArmyPB.pb",
              "WorldMapPB.pb", "BattleRecord.pb", "AllianceThroneWarPB.pb", "InvestigatePB.pb", "NotityDataPB.pb",
              "AllianceBasePB.pb"}},
            {"rules", Record::array()}};
}

// The values in extra are applied last, so a test can replace a default such as blockID as well as
// add fields.
Record block(int64_t cate, int64_t x, int64_t y, Record extra) {
    Record b = {{"cate", cate}, {"blockID", 30300}, {"point", {{"kingdom", kKingdom}, {"x", x}, {"y", y}}}};
    b.update(extra);
    return b;
}

Record march(int64_t queueID, int64_t armyID, int64_t playerID, int64_t cate, int64_t timeID, int64_t remaining,
             Record extra) {
    // The interval is twice the remaining time, so a march starts out half done: remaining 30
    // gives interval 60, with 30 already elapsed. The target is fixed at (120, 120) unless extra
    // replaces it.
    Record m = {{"queueID", queueID},
                {"armyInfo", {{"armyID", armyID}, {"playerID", playerID}}},
                {"cate", cate},
                {"target", {{"kingdom", kKingdom}, {"x", 120}, {"y", 120}}},
                {"timeInfo", {{"timeID", timeID}, {"remaining", remaining}, {"interval", remaining * 2}}}};
    m.update(extra);
    return m;
}

MapFixture::MapFixture() {
    varo::localize::registerStringTables();
    varo::functionCommon::setGameLanguage(varo::LanguageType::ENGLISH);
    varo::functionCommon::setMultiLanguagePostfix();
    // These hooks keep plain pointers to members of this fixture, so the destructor has to reset
    // them.
    varo::ErrHandle::setTipWindow(&tips);
    varo::Feedback::setHost(&feedback);
    auto& player = varo::mgr<varo::PlayerMgr>();
    player.SetPayerid(kPlayer);
    player.SetKingdom(kKingdom);
    varo::CityItem city(kCity);
    city.setBuilding(varo::Build_Cate::Build_Castle, 1, 10);
    city.mapBlock_.posInfo = {kKingdom, 100, 100};
    varo::mgr<varo::CityMgr>().SetCurrentCityItem(city);
    // The managers that hear the pushes, made before any push comes.
    varo::mgr<varo::WorldMapMgr>();
    varo::mgr<varo::ArmyMgr>();
    varo::mgr<varo::MarchAppearanceMgr>();
    varo::mgr<varo::BarracksMgr>();
    using varo::ArmyMgr, varo::MarchAppearanceMgr, varo::WorldMapMgr;
    auto& map = varo::mgr<varo::WorldMapMgr>();
    testutil::hearNames<WorldMapMgr::MarchStop, WorldMapMgr::ThroneBlockUpdate, WorldMapMgr::InvestigateSuccess,
                        WorldMapMgr::MoveCity, WorldMapMgr::ThroneInvestSuccess, WorldMapMgr::ThroneGetinfoSuccess,
                        WorldMapMgr::ThroneInvestLost, WorldMapMgr::FindMonsterRefresh,
                        WorldMapMgr::FindResourceRefresh, WorldMapMgr::LoseFortress, WorldMapMgr::LegionFortress,
                        WorldMapMgr::AgainFortressArmy, WorldMapMgr::IncreaseFortress, WorldMapMgr::GradeFortressUp,
                        WorldMapMgr::MapFortress, WorldMapMgr::InvestigateFortressArmyInfo,
                        WorldMapMgr::TurretInvestInfoRefresh>(map, heard, subs);
    testutil::hearNames<ArmyMgr::ArmyDataRefresh, ArmyMgr::MarchSpeedup, ArmyMgr::CallbackArmy>(
        varo::mgr<varo::ArmyMgr>(), heard, subs);
    testutil::hearNames<MarchAppearanceMgr::MarchAppearanceDataBack>(varo::mgr<varo::MarchAppearanceMgr>(), heard,
                                                                     subs);
    // WorldmapData gets its own listener because it must be counted as well as named; pushBlocks
    // compares that count to tell a new event from earlier ones.
    subs += map.addEventListener([this](const varo::WorldMapMgr::WorldmapData&) {
        ++mapDataEvents;
        heard.emplace_back(varo::WorldMapMgr::WorldmapData::name);
    });
}

MapFixture::~MapFixture() {
    // Listeners go first, since they write to heard and mapDataEvents, which end with this object.
    subs.clear();
    varo::Feedback::setHost(nullptr);
    varo::ErrHandle::setTipWindow(nullptr);
}

void MapFixture::pushAndWait(const Record& message, const std::function<bool()>& done) {
    push(message);
    // A fatal assertion leaves only this function, so the calling test runs on after a timeout
    // unless it checks for failure itself. The condition should be false before the push, or it
    // says nothing about the new message.
    ASSERT_TRUE(stepUntil(done));
}

void MapFixture::pushBlocks(const std::vector<Record>& blocks, const char* action) {
    // Taken before the push: with 3 events heard so far, the wait needs a fourth as well as an
    // empty queue. An empty queue alone could also mean that the message has not arrived yet.
    const size_t before = mapDataEvents;
    pushAndWait({{"cmd", "CMD_WORLD_MAP_MODULE"},
                 {"action", action},
                 {"pbtype", "tutorial.MapDataPB"},
                 {"record", {{"blockData", Record(blocks)}}}},
                // A large body is stored over several frames: wait for its last row.
                [&] { return mapDataEvents > before && varo::mgr<varo::WorldMapMgr>().pendingBlocks() == 0; });
}

void MapFixture::alignToMidSecond() {
    const double wall = plat::FrameLoop::shared().wallTime();
    const double frac = wall - std::floor(wall);
    // The clock only moves forward. A fraction of 0.2 advances 0.3 s, 0.7 advances 0.8 s into the
    // next second, and exactly 0.5 advances a full second.
    clock.advance(frac < 0.5 ? 0.5 - frac : 1.5 - frac);
}

void MapFixture::setIdleTroops(const std::vector<std::pair<int64_t, int64_t>>& troops) {
    Record idle = Record::array();
    for (auto [id, count] : troops) idle.push_back({{"troopID", id}, {"count", count}});
    Record groups = Record::array();
    // With no troops the group is left out, and the message carries an empty troopData list rather
    // than a group without troops.
    if (!idle.empty()) groups.push_back({{"state", 1}, {"troopData", idle}});
    push({{"cmd", "CMD_TROOP_MODULE"},
          {"action", "STC_UPDATE_TROOP_CENTER"},
          {"pbtype", "tutorial.CityDataPB"},
          {"record",
           {{"cityID", {{"ObjectID", kCity.ObjectID}, {"PrivateID", kCity.PrivateID}}}, {"troopData", groups}}}});
    ASSERT_TRUE(handleRepliesSoFar());
}

void MapFixture::cachePlayer(int64_t playerID, int64_t aid, int64_t warFree) {
    auto& other = varo::mgr<varo::OtherMgr>();
    // The city goes out first without a wait of its own; the condition after the second push
    // covers both. It looks the city up by the pair {1, 0}, which must match the cityID sent here.
    push({{"cmd", "CMD_NOTITY_MODULE"},
          {"action", "STC_NOTITY_CITYDATA"},
          {"pbtype", "tutorial.NotityCityListPB"},
          {"record",
           {{"listData",
             {{{"playerID", playerID},
               {"cityID", {{"ObjectID", 1}, {"PrivateID", 0}}},
               {"warFree", warFree},
               {"point", {{"kingdom", kKingdom}, {"x", 130}, {"y", 130}}}}}}}}});
    pushAndWait(
        {{"cmd", "CMD_NOTITY_MODULE"},
         {"action", "STC_NOTITY_PLAYERDATA"},
         {"pbtype", "tutorial.NotityPlayerListPB"},
         {"record",
          {{"listData",
            {{{"playerID", playerID}, {"aid", aid}, {"playerName", "Player " + std::to_string(playerID)}}}}}}},
        [&] {
            return other.GetPlayerDataNotRequest(playerID) && other.GetCityData(playerID, varo::ObjectIdPair{1, 0});
        });
}

}  // namespace maptest
