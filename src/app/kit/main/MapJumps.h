#pragma once
// MapJumps stands between the callers and the world map: a jump asked while
// the map is being loaded waits for it, one asked while there is no map is
// dropped, and nothing is ever sent to a map that is not there. The bottom
// bar holds it (it owns the city/world switch); the map is what the world
// map feature makes, seen here through the jumps it takes.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/command/MapPoint.h"

namespace varo {

// What the callers ask of the world map.
class MapJumpTarget {
public:
    virtual ~MapJumpTarget() = default;
    // Centres the map on the tile (none: the own city).
    virtual void jumpToTilePos(std::optional<MapPoint> tile) = 0;
    virtual void jumpToHome() = 0;
    // Turns the home pointer toward the own city.
    virtual void buttonDirectSet() = 0;
    // Centres the map on the march of that queue, when its line is drawn.
    virtual void gotoArmyPos(int64_t queueID) = 0;
};

// One jump asked of the map.
struct MapJump {
    enum class Kind { Tile, Army };
    Kind kind = Kind::Tile;
    std::optional<MapPoint> tile;  // Tile: none is the own city
    int64_t queueID = 0;           // Army: the march's queue
    bool operator==(const MapJump&) const = default;
};

// The one way callers reach the world map. The bottom bar tells it when a
// switch to the world begins (expectMap), when the map is in (attach) and
// when the city is back (detach).
class MapJumps {
public:
    enum class Outcome { Sent, Queued, Dropped };

    // A switch to the world is under way: a jump waits for the map.
    void expectMap();
    // The map is in: the waiting jump, if any, goes to it.
    void attach(const std::shared_ptr<MapJumpTarget>& map);
    // Back in the city: the map and any waiting jump are forgotten.
    void detach();

    // Centres the map on the tile (none: the own city) and re-aims its
    // home arrow. Only the latest of the jumps asked while the map loads
    // waits: the map would end on it anyway.
    Outcome jumpToTilePos(std::optional<MapPoint> tile);
    Outcome gotoArmyPos(int64_t queueID);

    // The map, when one is in and still alive.
    MapJumpTarget* map() const { return map_.lock().get(); }
    bool expecting() const { return expecting_; }
    const std::optional<MapJump>& waiting() const { return waiting_; }

private:
    Outcome ask(const MapJump& jump);
    static void deliver(MapJumpTarget& map, const MapJump& jump);

    std::weak_ptr<MapJumpTarget> map_;
    bool expecting_ = false;
    std::optional<MapJump> waiting_;
};

// A jump to a march that waits until the map draws it: the map calls the
// hook with each march it draws, and the hook, once it answers true, is
// spent.
void setGotoArmyHook(std::function<bool(int64_t queueID)> hook);
bool gotoArmyHookSet();
// The map's call for the march of that queue: true when the hook took it.
bool runGotoArmyHook(int64_t queueID);

}  // namespace varo
