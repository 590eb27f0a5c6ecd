#pragma once
// The world map the main layer shows in place of the city: a zoomable
// scroll view over the kingdom's isometric ground of 351 by 351 tiles, of
// which only the tiles around the screen exist as sprites (taken from and
// given back to one pool per tileset texture as the view moves), the two
// wall overlays, the object layer above the ground (blocks and marches,
// MapCitiesLayer), the jumps to a tile, the own city or a march, the home
// pointer's turn, and taps turned into tiles.
//
// The callers' jumps reach it through MapJumps (app/kit/main/MapJumps.h).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/command/MapPoint.h"
#include "app/kit/main/MapJumps.h"
#include "app/views/worldmap/MapGeometry.h"
#include "app/views/worldmap/TerrainData.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"

namespace plat::ui {
class ScrollNode;
}

namespace varo {

class MapCitiesLayer;

// What the map reads of and tells its owner (the main layer).
class MapLayerHost {
public:
    virtual ~MapLayerHost() = default;
    // The height of the bottom bar; the map's own furniture sits above it.
    virtual float allBottomHeigh() const = 0;
    // The tile the map is centred on, for the position bar.
    virtual void setPosLabel(int64_t x, int64_t y) = 0;
    // The arrow that points home (artwork pointing down at rotation 0), or
    // null while the owner has none.
    virtual plat::Node* homePointer() const { return nullptr; }
    // The position bar's drawing indicator: on while blocks wait to be drawn.
    virtual void setDrawingIndicator(bool) {}
};

// The map data and tile-map files the map is made from.
struct MapLayerParams {
    std::string mapData = "map.300";
    std::string wallfile = "MapWall.tmx";
    std::string cityWall = "CityWall.tmx";
};

class MapLayer : public plat::Node, public MapJumpTarget {
    friend plat::NodeMaker;

public:
    static constexpr const char* kName = "MapLayer";
    static constexpr float MAP_SCALE_FACTOR = 1;
    static constexpr float MAP_SCALE_MIN = 0.8f;
    static constexpr float MAP_SCALE_MAX = 2;
    static constexpr float SCROLL_MAX_MOVE_SPEED = 20;
    static constexpr double kStartDelay = 0.2;
    // A move of the screen corner by this much or less redraws nothing.
    static constexpr float kCommitDistance = 10;
    // A touch that ends this near its start (screen units) is a tap.
    static constexpr float kTapDistance = 10;
    // Spare sprites a tileset's pool keeps beyond this are destroyed.
    static constexpr size_t kPoolKeep = 20;
    static constexpr const char* kUserScaleKey = "MAP_USER_SCALE";
    static constexpr const char* kWallTexture = "wall.png";
    static constexpr int kGroundZ = 1, kCityWallZ = 2, kObjectsZ = 3, kTouchLayerZ = 1024;

    // Opens on the tile, or on the own city without one. The host may be
    // null (the map then tells nobody where it is).
    static std::shared_ptr<MapLayer> create(const MapLayerParams& params, MapLayerHost* host,
                                            std::optional<MapPoint> tile);
    ~MapLayer() override;

    // ---- jumps ----
    // Centres the map on the tile (none: the own city).
    void jumpToTilePos(std::optional<MapPoint> tile) override;
    void jumpToHome() override;
    // Turns the home pointer toward the own city.
    void buttonDirectSet() override;
    // Centres the map on the march of that queue, when its line is drawn.
    void gotoArmyPos(int64_t queueID) override;
    // Moves the view so that the (zoomed) map point shows at the focus
    // point, draws the whole window and hands the tile on as the centre.
    void setCenterFocusPoint(plat::Vec2 zoomedMapPos, std::optional<MapPoint> tile);
    void setMapScale(float scale, bool animated);

    // ---- positions ----
    plat::Vec2 mapPosFromTilePos(const MapPoint& tile) const;
    // The tile under a map position, (-1, -1) off the map; the answer is
    // the view's one scratch record, overwritten by the next call.
    const MapPoint& tilePosFromLocation(plat::Vec2 mapPos);
    MapPoint tilePosFromLocationWithOutFilter(plat::Vec2 mapPos) const;
    static std::string keyByTile(const MapPoint& tile);
    // In the drawing window of the committed corner (always true before
    // the first draw).
    bool isTilePosInScreen(const MapPoint& tile) const;
    // The current touch drags or pinches the map.
    bool isTouchMapMove() const;

    // ---- what the view holds ----
    const MapLayerParams& params() const { return params_; }
    // The tile last handed on as the centre.
    const MapPoint& centre() const { return centre_; }
    // Every jump asked, in order (the opening one included).
    const std::vector<MapJump>& jumps() const { return jumps_; }
    int arrowAims() const { return arrowAims_; }
    const TerrainData& terrain() const { return terrain_; }
    // The map wall's texture, kept while the view lives; none without a wall.
    const plat::TexturePtr& wallTexture() const { return wallTexture_; }
    const mapgeo::Grid& grid() const { return grid_; }
    const mapgeo::Window& window() const { return window_; }
    bool started() const { return started_; }
    std::optional<mapgeo::Tile> committedCorner() const { return corner_; }
    size_t drawnTileCount() const { return blockTable_.size(); }
    bool isTileDrawn(int64_t x, int64_t y) const { return blockTable_.count(tileIndex(x, y)) > 0; }
    // The sprites standing on a drawn tile (0 to 2).
    int spritesOnTile(int64_t x, int64_t y) const;
    size_t poolSize(size_t tileset) const { return tileset < pools_.size() ? pools_[tileset].size() : 0; }
    size_t tilesetCount() const { return pools_.size(); }
    // Times a tile's rectangle was cut rather than read from the memo.
    size_t cutsMade() const { return cutsMade_; }
    float mapScale() const { return mapScale_; }
    plat::ui::ScrollNode& dragPanel() const { return *dragPanel_; }
    plat::Node& meadowMap() const { return *meadowMap_; }
    MapCitiesLayer* citiesMap() const { return citiesMap_.get(); }
    MapLayerHost* host() const { return host_; }
    plat::Size screen() const { return screen_; }

protected:
    MapLayer(MapLayerParams params, MapLayerHost* host);
    void onCleanup() override;

private:
    struct DrawnTile {
        std::array<plat::Sprite*, TerrainData::kLayers> sprites{};
        std::array<int, TerrainData::kLayers> tileset{-1, -1};
    };
    static int64_t tileIndex(int64_t x, int64_t y) { return x * 1024 + y; }

    void init(std::optional<MapPoint> tile);
    void loadTerrain();
    void addWalls();
    void loadTextures();
    void start();
    void update();
    void onScroll();
    bool onGroundTouch(const plat::Touch& touch, plat::TouchPhase phase);
    bool onTouchLayer(const plat::Touch& touch, plat::TouchPhase phase);
    void runGuideHook();

    plat::Vec2 cornerMapPos() const;
    mapgeo::Tile cornerTile() const;
    void drawAt(const mapgeo::Tile& corner, int i, int j);
    void drawTile(int64_t x, int64_t y);
    void takeDown(DrawnTile& tile);
    plat::Sprite* spriteFor(int layer, int64_t x, int64_t y, int& tileset);
    void drawWindow(const mapgeo::Tile& corner);
    void commit(const mapgeo::Tile& corner, plat::Vec2 cornerPos, bool takeDownOutside);
    void handOnCentre(const MapPoint& tile, bool panned = false);
    MapPoint withKingdom(const mapgeo::Tile& t) const;
    static MapPoint ownCityTile();

    MapLayerParams params_;
    MapLayerHost* host_ = nullptr;
    TerrainData terrain_;
    mapgeo::Grid grid_;
    mapgeo::Window window_;
    plat::Size screen_;
    plat::Vec2 initPos_, centerPos_;
    std::optional<MapPoint> gotoTilePos_;
    MapPoint centre_;
    std::optional<float> handedScale_;  // the scale when the object layer last had the centre
    std::vector<MapJump> jumps_;
    int arrowAims_ = 0;
    bool started_ = false;

    std::shared_ptr<plat::ui::ScrollNode> dragPanel_;
    plat::Node::Ptr container_;
    plat::Node::Ptr meadowMap_;
    std::shared_ptr<MapCitiesLayer> citiesMap_;
    plat::Node::Ptr touchLayer_;

    std::optional<mapgeo::Tile> corner_;  // committed corner tile
    plat::Vec2 cornerPos_;                // and its map position
    std::unordered_map<int64_t, DrawnTile> blockTable_;
    // The cut of a (layer, tile): tileset index and rectangle; tileset -1
    // for an empty cell.
    struct Memo {
        int tileset = -1;
        plat::Rect rect;
    };
    std::unordered_map<int64_t, Memo> memo_;
    size_t cutsMade_ = 0;
    std::vector<std::vector<plat::Sprite::Ptr>> pools_;
    std::vector<plat::TexturePtr> textures_;
    plat::TexturePtr wallTexture_;

    float mapScale_ = 1;
    bool mapIsScaling_ = false;
    bool scaleToSave_ = false;
    double totalWidth_ = 0, totalHeight_ = 0;
    MapPoint scratch_;
    plat::Vec2 touchStart_;
    std::vector<int> fingers_;
    bool pinched_ = false;
    plat::Subscription startTimer_, frameUpdate_;
};

}  // namespace varo
