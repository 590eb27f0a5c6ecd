/*
 * Puts a map view on the screen kit's scene while the loopback connection keeps running on the
 * kit's frames. Tests open the map, push data to it and read back which screens it opened from a
 * registry shared by the whole process, which is therefore emptied before and after each test.
 * Players and cities go in as server pushes, so they take the same way into the cache as real
 * ones.
 */
#include "app/worldmap/MapViewFixture.h"

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/views/worldmap/WorldIntroducedWindow.h"
#include "platform/core/FrameLoop.h"
#include "platform/store/Settings.h"

namespace maptest {

MapViewFixture::MapViewFixture() {
    // The kit starts its frame loop afresh: the connection's work goes on it.
    connectionWork_ = plat::sharedScheduler().scheduleUpdate([this](double) {
        // This runs on every frame, also before a test has connected, when conn may still be null.
        if (conn) conn->update();
    });
    // The introduction has been seen: its own test clears the flag.
    kit.settings().setBool(varo::WorldIntroducedWindow::settingsKey(kPlayer), true);
    varo::ScreenRegistry::global().clearOpened();
}

// The scene holds the map too, so dropping the fixture's pointer alone would not end it. Without
// clearing the scene the map would live until kit goes, which is after host, and it was given a
// plain pointer to host.
MapViewFixture::~MapViewFixture() {
    map.reset();
    kit.scene().removeAllChildren();
    varo::ScreenRegistry::global().clearOpened();
}

varo::MapLayer& MapViewFixture::open(std::optional<varo::MapPoint> tile) {
    map = varo::MapLayer::create({}, &host, tile);
    kit.show(map);
    kit.advance(0.5);
    return *map;
}

std::vector<std::string> MapViewFixture::opened() {
    std::vector<std::string> names;
    for (const auto& o : varo::ScreenRegistry::global().opened()) names.push_back(o.name);
    varo::ScreenRegistry::global().clearOpened();
    return names;
}

// A city or player that is not an object, such as a null record, leaves the defaults as they are.
// Keep cityID at {1, 0}, because the wait below looks the city up by that id.
void MapViewFixture::cacheCity(int64_t playerID, plat::Record city, plat::Record player) {
    using plat::Record;
    Record c = {{"playerID", playerID},
                {"cityID", {{"ObjectID", 1}, {"PrivateID", 0}}},
                {"cityName", "Town " + std::to_string(playerID)},
                {"cityLv", 3},
                {"point", {{"kingdom", kKingdom}, {"x", 130}, {"y", 130}}}};
    if (city.is_object()) c.update(city);
    Record p = {{"playerID", playerID}, {"kingdom", kKingdom}, {"playerName", "Player " + std::to_string(playerID)}};
    if (player.is_object()) p.update(player);
    auto& other = varo::mgr<varo::OtherMgr>();
    push({{"cmd", "CMD_NOTITY_MODULE"},
          {"action", "STC_NOTITY_CITYDATA"},
          {"pbtype", "tutorial.NotityCityListPB"},
          {"record", {{"listData", Record::array({c})}}}});
    // The city is pushed first without a wait; this one wait covers both.
    pushAndWait({{"cmd", "CMD_NOTITY_MODULE"},
                 {"action", "STC_NOTITY_PLAYERDATA"},
                 {"pbtype", "tutorial.NotityPlayerListPB"},
                 {"record", {{"listData", Record::array({p})}}}},
                [&] {
                    auto record = other.GetPlayerDataNotRequest(playerID);
                    auto cityRecord = other.GetCityData(playerID, varo::ObjectIdPair{1, 0});
                    // Compares with the merged records, so a repeated call with a new name or
                    // level does not end on the entry cached before.
                    return record && cityRecord && record->playerName == p["playerName"].get<std::string>() &&
                           cityRecord->cityLv == c["cityLv"].get<int64_t>();
                });
}

void MapViewFixture::tapAt(plat::Vec2 screen) { kit.tapAt(screen); }

// Needs an opened map. The result holds for the present scroll and zoom only, so ask again after
// either changes.
plat::Vec2 MapViewFixture::onScreen(const varo::MapPoint& tile) const {
    return map->meadowMap().convertToWorldSpace(map->mapPosFromTilePos(tile));
}

}  // namespace maptest
