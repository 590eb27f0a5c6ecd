#pragma once
// The world map the main layer shows in place of the city. Until the map
// itself is built this is its least form: an empty ground that shows the
// tile it is centred on and keeps a record of every jump asked of it. A
// fuller map derives from it and keeps the same operations.
//
// MapJumps stands between the callers and the map: a jump asked while the
// map is being loaded waits for it, one asked while there is no map is
// dropped, and nothing is ever sent to a map that is not there.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command/MapPoint.h"
#include "platform/engine/Node.h"

namespace plat {
class Label;
}

namespace varo {

// What the map reads of and tells its owner (the main layer).
class MapLayerHost {
public:
    virtual ~MapLayerHost() = default;
    // The height of the bottom bar; the map's own furniture sits above it.
    virtual float allBottomHeigh() const = 0;
    // The tile the map is centred on, for the position bar.
    virtual void setPosLabel(int64_t x, int64_t y) = 0;
};

// The map data and tile-map files the map is made from.
struct MapLayerParams {
    std::string mapData = "map.300";
    std::string wallfile = "MapWall.tmx";
    std::string cityWall = "CityWall.tmx";
};

// One jump asked of the map.
struct MapJump {
    enum class Kind { Tile, Army };
    Kind kind = Kind::Tile;
    std::optional<MapPoint> tile;  // Tile: none is the own city
    int64_t queueID = 0;           // Army: the march's queue
    bool operator==(const MapJump&) const = default;
};

class MapLayer : public plat::Node {
public:
    static constexpr const char* kName = "MapLayer";

    // Centred on the tile, or on the own city without one. The host may be
    // null (the map then tells nobody where it is).
    static std::shared_ptr<MapLayer> create(const MapLayerParams& params, MapLayerHost* host,
                                            std::optional<MapPoint> tile);

    // Centres the map on the tile (none: the own city) and tells the host.
    virtual void jumpToTilePos(std::optional<MapPoint> tile);
    // Re-aims the arrow that points home.
    virtual void buttonDirectSet();
    // Centres the map on the march of that queue.
    virtual void gotoArmyPos(int64_t queueID);

    const MapLayerParams& params() const { return params_; }
    // The tile at the centre of the view.
    const MapPoint& centre() const { return centre_; }
    // Every jump asked, in order (the first centring included).
    const std::vector<MapJump>& jumps() const { return jumps_; }
    int arrowAims() const { return arrowAims_; }

protected:
    MapLayer(MapLayerParams params, MapLayerHost* host);
    void build();
    // The own city's tile: that of the current city, else the map's centre.
    static MapPoint ownCityTile();

private:
    void showCentre();

    MapLayerParams params_;
    MapLayerHost* host_ = nullptr;
    MapPoint centre_;
    std::vector<MapJump> jumps_;
    int arrowAims_ = 0;
    plat::Label* label_ = nullptr;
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
    void attach(const std::shared_ptr<MapLayer>& map);
    // Back in the city: the map and any waiting jump are forgotten.
    void detach();

    // Centres the map on the tile (none: the own city) and re-aims its
    // home arrow. Only the latest of the jumps asked while the map loads
    // waits: the map would end on it anyway.
    Outcome jumpToTilePos(std::optional<MapPoint> tile);
    Outcome gotoArmyPos(int64_t queueID);

    // The map, when one is in and still alive.
    MapLayer* map() const { return map_.lock().get(); }
    bool expecting() const { return expecting_; }
    const std::optional<MapJump>& waiting() const { return waiting_; }

private:
    Outcome ask(const MapJump& jump);
    static void deliver(MapLayer& map, const MapJump& jump);

    std::weak_ptr<MapLayer> map_;
    bool expecting_ = false;
    std::optional<MapJump> waiting_;
};

}  // namespace varo
