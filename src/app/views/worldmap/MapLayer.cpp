/*
 * Shows the scrolling world map and keeps sprites only for the tiles near the screen. A jump moves
 * the panel, draws a full window of tiles and commits the screen's top-right corner; from then on
 * update() compares that corner with the present one each frame, draws the strips that came into
 * view and takes down what fell outside. Tile sprites pass between blockTable_ and one pool per
 * tileset, and remain children of meadowMap_ while they wait in a pool. Two touch handlers work
 * side by side: one counts fingers and springs the zoom back, the other turns taps into tiles for
 * the object layer. The terrain must be loaded before the walls are added or a jump is made, since
 * both need its grid and nodes.
 */
#include "app/views/worldmap/MapLayer.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/main/MainScreen.h"
#include "app/models/city/CityMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/views/worldmap/MapCitiesLayer.h"
#include "app/views/worldmap/MapSprite.h"
#include "app/views/worldmap/WorldIntroducedWindow.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/engine/Director.h"
#include "platform/engine/TMXTiledMap.h"
#include "platform/store/Settings.h"
#include "platform/ui/ScrollNode.h"

namespace varo {

std::shared_ptr<MapLayer> MapLayer::create(const MapLayerParams& params, MapLayerHost* host,
                                           std::optional<MapPoint> tile) {
    return plat::makeNode<MapLayer>(plat::constructWith(params, host), tile);
}

MapLayer::MapLayer(MapLayerParams params, MapLayerHost* host) : params_(std::move(params)), host_(host) {
    setName(kName);
}

MapLayer::~MapLayer() = default;

void MapLayer::init(std::optional<MapPoint> tile) {
    screen_ = plat::Director::shared().getWinSize();
    setContentSize(screen_);
    gotoTilePos_ = tile;

    container_ = plat::Node::create();
    container_->setName("dpContainer");
    dragPanel_ = plat::ui::ScrollNode::create(screen_, container_);
    dragPanel_->setName("dragPanel");
    dragPanel_->setBounceable(false);
    // A pinch may overshoot by 0.1 either way, to 0.7 or 2.1; onTouchLayer then animates back to
    // 0.8 or 2.
    dragPanel_->setZoomLimits(MAP_SCALE_MIN - 0.1f, MAP_SCALE_MAX + 0.1f);
    // The touch layer springs a pinch back itself when the fingers lift.
    dragPanel_->setRestingZoom(MAP_SCALE_MIN - 0.1f, MAP_SCALE_MAX + 0.1f);
    dragPanel_->setMaxMoveSpeed(SCROLL_MAX_MOVE_SPEED);

    loadTerrain();
    addWalls();
    addChild(dragPanel_, 0);

    touchLayer_ = plat::Node::create();
    touchLayer_->setName("map_touch_layer");
    touchLayer_->setContentSize(screen_);
    touchLayer_->setTouchEnabled(true);
    // This layer lies above the whole map, so swallowing would keep touches from the drag panel
    // and from the ground's tap handler.
    touchLayer_->setSwallowTouches(false);
    touchLayer_->setMultiTouchEnabled(true);
    touchLayer_->setTouchHandler([this](const plat::Touch& t, plat::TouchPhase p) { return onTouchLayer(t, p); });
    addChild(touchLayer_, kTouchLayerZ);

    // Until start() runs no scroll or zoom listener is attached, so the opening jump below is
    // neither clamped by onScroll nor does it turn the home pointer.
    startTimer_ = scheduleOnce([this] { start(); }, kStartDelay);
    frameUpdate_ = scheduleUpdate([this](double) { update(); });
    runGuideHook();
    // The opening jump comes at once rather than with the start, so that a
    // jump handed to the map as soon as it is in (MapJumps) is not undone
    // 0.2 s later.
    jumpToTilePos(gotoTilePos_);
}

void MapLayer::loadTerrain() {
    terrain_ = TerrainData::load(params_.mapData);
    grid_ = terrain_.grid();
    totalWidth_ = grid_.totalWidth() * MAP_SCALE_FACTOR;
    totalHeight_ = grid_.totalHeight() * MAP_SCALE_FACTOR;
    // The container is two tile heights taller than the map proper, 52950 against 52650 with the
    // default grid. totalHeight_ leaves that strip out, so keepOverMap does not count it as map.
    const plat::Size size(float(totalWidth_), float(totalHeight_ + 2 * grid_.tileHeight));

    meadowMap_ = plat::Node::create();
    meadowMap_->setName("meadowMap");
    meadowMap_->setContentSize(size);
    meadowMap_->setTouchEnabled(true);
    meadowMap_->setSwallowTouches(false);
    meadowMap_->setTouchHandler([this](const plat::Touch& t, plat::TouchPhase p) { return onGroundTouch(t, p); });

    citiesMap_ = MapCitiesLayer::create(this);
    citiesMap_->setContentSize({float(totalWidth_), float(totalHeight_)});
    // Taps reach the objects through onGroundTouch and interactPosition, not through touches of
    // their own.
    citiesMap_->setTouchEnabled(false);

    container_->setContentSize(size);
    container_->addChild(meadowMap_, kGroundZ);
    container_->addChild(citiesMap_, kObjectsZ);
    dragPanel_->setContainerSize(size);
    loadTextures();

    // The window and the two screen points must be set before the first jump: cornerMapPos reads
    // initPos_, the screen's top-right corner, and drawWindow reads window_.
    window_ = mapgeo::Window::forScreen(screen_, grid_);
    initPos_ = {screen_.width, screen_.height};
    centerPos_ = {screen_.width / 2, screen_.height / 2};
}

void MapLayer::addWalls() {
    // The cast cuts 175.5 to 175, the middle one of the tiles 0 to 350, and each wall map is hung
    // on that tile by its own centre.
    const plat::Vec2 centre = mapgeo::mapPosFromTile(grid_, int64_t(grid_.halfMapWidth), int64_t(grid_.halfMapWidth));
    const auto wall = [&](const std::string& file, plat::Node& parent, int z) -> plat::TMXTiledMap* {
        if (file.empty()) return nullptr;
        auto map = plat::TMXTiledMap::create(file);
        // A map that loads without children counts as a failure too; the view carries on without
        // that wall.
        if (!map || map->getChildrenCount() == 0) {
            plat::logErrorf("MapLayer: the wall \"{}\" does not read; the ground shows without it", file);
            return nullptr;
        }
        map->setName(file);
        map->setAnchorPoint({0.5f, 0.5f});
        map->setPosition(centre);
        parent.addChild(map, z);
        // The raw pointer outlives the local shared one because the parent now holds the map as
        // its child.
        return map.get();
    };
    // The wall's texture as its map found it, beside the map's file: asked
    // by its bare name it would be another copy, or none.
    if (const auto* map = wall(params_.wallfile, *meadowMap_, 0))
        for (const plat::TMXLayer* layer : map->getLayers())
            for (size_t i = 0; i < map->getMapInfo()->tilesets.size(); ++i)
                if (const auto& texture = layer->textureOf(i); texture && texture->key.ends_with(kWallTexture))
                    wallTexture_ = texture;
    // The city wall goes between the ground and the objects, and as a child of the container it
    // scrolls and zooms with them.
    wall(params_.cityWall, *container_, kCityWallZ);
}

void MapLayer::loadTextures() {
    textures_.clear();
    // Textures and pools share the index of terrain_.tilesets(), which Memo::tileset and
    // DrawnTile::tileset also use. The order must stay the same in all of them.
    for (const Tileset& s : terrain_.tilesets()) textures_.push_back(plat::TextureCache::shared().addImage(s.image));
    // On a reload the size does not change, so spare sprites stay in their pools; spriteFor gives
    // them the new texture when they are used again.
    pools_.resize(textures_.size());
}

void MapLayer::start() {
    started_ = true;
    dragPanel_->setZoomListener([this](plat::ui::ScrollNode&) { mapIsScaling_ = true; });
    dragPanel_->setScrollListener([this](plat::ui::ScrollNode&) { onScroll(); });
    // Called once by hand, because the opening jump came before the listener: this clamps the view
    // and aims the pointer.
    onScroll();
    // Without a saved value the map settles at the minimum, 0.8. The listeners are attached first
    // so that this zoom already runs through them.
    const double saved = plat::Settings::shared().getFloat(kUserScaleKey, MAP_SCALE_MIN);
    setMapScale(float(saved), true);
}

void MapLayer::setMapScale(float scale, bool animated) { dragPanel_->setZoomScale(scale, animated); }

// ---- the per-frame update ----

plat::Vec2 MapLayer::cornerMapPos() const { return meadowMap_->convertToNodeSpace(initPos_); }

mapgeo::Tile MapLayer::cornerTile() const { return mapgeo::tileFromMapPos(grid_, cornerMapPos(), true); }

void MapLayer::update() {
    const float zoom = dragPanel_->getZoomScale();
    // The zoom is polled here rather than taken from the listener, so pinches and animated zooms
    // are handled alike. onScroll clamps with the totals set below, which have to follow the zoom.
    if (zoom != mapScale_) {
        mapScale_ = zoom;
        totalWidth_ = grid_.totalWidth() * MAP_SCALE_FACTOR * zoom;
        totalHeight_ = grid_.totalHeight() * MAP_SCALE_FACTOR * zoom;
        scaleToSave_ = true;
    } else if (scaleToSave_ && !dragPanel_->isZooming()) {
        // Saved once the zoom has settled, not on every step of a pinch.
        plat::Settings::shared().setFloat(kUserScaleKey, zoom);
        scaleToSave_ = false;
    }
    // Without a committed corner there is nothing to measure a move against; the first jump sets
    // it.
    if (!corner_) return;

    const plat::Vec2 now = cornerMapPos();
    // Unfiltered, because the screen corner may lie off the map while part of the window is still
    // on it; drawTile drops the tiles that do not exist.
    const mapgeo::Tile nowTile = mapgeo::tileFromMapPos(grid_, now, true);
    // Positive offsets mean that the view went left or down, the directions in which i and j grow.
    // cornerPos_ changes only on a commit, so a slow drag adds up over several frames until one
    // axis passes 10.
    const double offX = cornerPos_.x - now.x, offY = cornerPos_.y - now.y;
    const int xcount = int(std::abs(std::ceil(offX / grid_.tileWidth)));
    const int ycount = int(std::abs(std::ceil(offY / (grid_.tileHeight / 2))));
    const bool movedX = std::abs(offX) > kCommitDistance, movedY = std::abs(offY) > kCommitDistance;
    if (movedX) {
        // Going left by 450 gives ceil(1.5) = 2, so columns maxI - 2 to maxI are drawn; going
        // right starts at minI instead. Tiles that already stand are skipped by drawTile, so
        // overlapping strips cost little.
        const int from = offX > 0 ? window_.maxI - xcount : window_.minI;
        const int to = offX > 0 ? window_.maxI : xcount;
        for (int j = window_.minJ; j <= window_.maxJ; ++j)
            for (int i = from; i <= to; ++i) drawAt(nowTile, i, j);
    }
    if (movedY) {
        const int from = offY > 0 ? window_.maxJ - ycount : window_.minJ;
        const int to = offY > 0 ? window_.maxJ : ycount;
        for (int i = window_.minI; i <= window_.maxI; ++i)
            for (int j = from; j <= to; ++j) drawAt(nowTile, i, j);
    }
    if (!movedX && !movedY) return;
    // Old tiles come down only after the new strips are drawn, so the sprites they free serve a
    // later move.
    commit(nowTile, now, true);
    handOnCentre(withKingdom(mapgeo::tileFromMapPos(grid_, meadowMap_->convertToNodeSpace(centerPos_))), true);
}

void MapLayer::commit(const mapgeo::Tile& corner, plat::Vec2 cornerPos, bool takeDownOutside) {
    corner_ = corner;
    cornerPos_ = cornerPos;
    // A jump passes false: tiles of the place it left stay up until the next pan commits and
    // clears them.
    if (!takeDownOutside) return;
    for (auto it = blockTable_.begin(); it != blockTable_.end();) {
        // Undoes tileIndex: (350, 7) is stored as 358407, which divides into 350 with remainder 7.
        // This holds only for coordinates from 0 to 1023, and drawTile lets no negative one in.
        const mapgeo::Tile t{it->first / 1024, it->first % 1024};
        if (window_.contains(corner, t)) {
            ++it;
            continue;
        }
        takeDown(it->second);
        it = blockTable_.erase(it);
    }
}

void MapLayer::handOnCentre(const MapPoint& tile, bool panned) {
    // The object layer's share (the marches' culling over every march, the
    // data request) goes by the centre's tile and the view's scale: a pan
    // that stays on one tile leaves it be. The culling's margin is wider
    // than a tile, so no march comes on screen in between.
    const bool sameView = panned && handedScale_ == mapScale_ && tile == centre_;
    // The old centre has been compared above, so it may be replaced now. A jump is passed on even
    // when tile and scale are unchanged, and so is the first pan, as an empty handedScale_ equals
    // no scale.
    centre_ = tile;
    if (citiesMap_ && !sameView) {
        citiesMap_->updateCenterPos(tile);
        handedScale_ = mapScale_;
    }
    // The label is set on every call, also when the object layer is spared. Off the map it gets
    // (-1, -1).
    if (host_) host_->setPosLabel(tile.x, tile.y);
}

// ---- tiles ----

void MapLayer::drawAt(const mapgeo::Tile& corner, int i, int j) {
    const mapgeo::Tile t = window_.tileAt(corner, i, j);
    drawTile(t.x, t.y);
}

void MapLayer::drawWindow(const mapgeo::Tile& corner) {
    for (int j = window_.minJ; j <= window_.maxJ; ++j)
        for (int i = window_.minI; i <= window_.maxI; ++i) drawAt(corner, i, j);
}

void MapLayer::drawTile(int64_t x, int64_t y) {
    if (x < 0 || y < 0 || x >= terrain_.width() || y >= terrain_.height()) return;
    const int64_t key = tileIndex(x, y);
    // A tile whose layers are all empty has an entry too, so it is not looked at again while it
    // stays in the window.
    if (blockTable_.count(key)) return;
    DrawnTile drawn;
    const plat::Vec2 pos = mapgeo::mapPosFromTile(grid_, x, y);
    for (int layer = 0; layer < TerrainData::kLayers; ++layer) {
        plat::Sprite* sprite = spriteFor(layer, x, y, drawn.tileset[size_t(layer)]);
        if (!sprite) continue;
        // The position is the centre of the tile's diamond, and the anchor sits a quarter of the
        // way up the picture, so taller artwork rises above its tile.
        sprite->setAnchorPoint({0.5f, 0.25f});
        sprite->setPosition(pos);
        drawn.sprites[size_t(layer)] = sprite;
    }
    blockTable_.emplace(key, drawn);
}

plat::Sprite* MapLayer::spriteFor(int layer, int64_t x, int64_t y, int& tileset) {
    // The tile index stays far below 2 to the power 40, so the layer number above it cannot
    // collide with another tile's key.
    const int64_t memoKey = (int64_t(layer) << 40) | tileIndex(x, y);
    auto found = memo_.find(memoKey);
    if (found == memo_.end()) {
        ++cutsMade_;
        // A cell without a cut is remembered as well, with tileset -1, so empty cells are not cut
        // again on every pass.
        Memo m;
        if (auto cut = terrain_.cut(terrain_.tileId(layer, x, y))) {
            m.tileset = int(cut->tileset);
            m.rect = cut->rect;
        }
        found = memo_.emplace(memoKey, m).first;
    }
    const Memo& m = found->second;
    // Set before the early return, so the caller's record holds -1 exactly where it has no sprite.
    tileset = m.tileset;
    if (m.tileset < 0) return nullptr;
    const size_t ts = size_t(m.tileset);
    // A tileset texture let go by the cache (a memory clean-up) is loaded
    // again, with the other four.
    const auto& image = terrain_.tilesets()[ts].image;
    if (plat::TextureCache::shared().getTextureForKey(image) != textures_[ts]) loadTextures();
    // Tiles with a larger x + y lie lower on the screen and must cover those behind them.
    const int z = int(x + y);
    auto& pool = pools_[ts];
    if (!pool.empty()) {
        // The pool's reference ends with this block, yet the returned raw pointer stays valid: a
        // pooled sprite was only hidden and is still a child of meadowMap_. Its scale remains from
        // its creation; texture, order and visibility are set anew.
        plat::Sprite::Ptr sprite = std::move(pool.back());
        pool.pop_back();
        sprite->setTexture(textures_[ts], m.rect);
        sprite->setLocalZOrder(z);
        sprite->setVisible(true);
        return sprite.get();
    }
    auto sprite = MapSprite::create();
    sprite->setTexture(textures_[ts], m.rect);
    sprite->setScale(MAP_SCALE_FACTOR);
    meadowMap_->addChild(sprite, z, int(x * 351 + y));
    return sprite.get();
}

void MapLayer::takeDown(DrawnTile& tile) {
    for (size_t layer = 0; layer < tile.sprites.size(); ++layer) {
        plat::Sprite* sprite = tile.sprites[layer];
        if (!sprite) continue;
        // Cleared first, so the record cannot point to a sprite that has gone back to a pool or
        // been destroyed.
        tile.sprites[layer] = nullptr;
        auto& pool = pools_[size_t(tile.tileset[layer])];
        if (pool.size() <= kPoolKeep) {
            sprite->setVisible(false);
            pool.push_back(std::static_pointer_cast<plat::Sprite>(sprite->shared_from_this()));
        } else {
            // With the pool full, the parent held the last reference, so removal destroys the
            // sprite.
            sprite->removeFromParent();
        }
    }
}

int MapLayer::spritesOnTile(int64_t x, int64_t y) const {
    auto it = blockTable_.find(tileIndex(x, y));
    // 0 therefore means either a tile that is not drawn or a drawn one with empty layers;
    // isTileDrawn tells them apart.
    if (it == blockTable_.end()) return 0;
    return int(std::count_if(it->second.sprites.begin(), it->second.sprites.end(), [](auto* s) { return s; }));
}

// ---- positions ----

plat::Vec2 MapLayer::mapPosFromTilePos(const MapPoint& tile) const {
    return mapgeo::mapPosFromTile(grid_, tile.x, tile.y);
}

const MapPoint& MapLayer::tilePosFromLocation(plat::Vec2 mapPos) {
    const mapgeo::Tile t = mapgeo::tileFromMapPos(grid_, mapPos);
    // Only x and y are written; whatever else the record holds is left as it was.
    scratch_.x = t.x;
    scratch_.y = t.y;
    return scratch_;
}

MapPoint MapLayer::tilePosFromLocationWithOutFilter(plat::Vec2 mapPos) const {
    const mapgeo::Tile t = mapgeo::tileFromMapPos(grid_, mapPos, true);
    // The first field, where withKingdom puts the player's kingdom, is plain 0 here, so compare
    // such a point by x and y alone.
    return {0, t.x, t.y};
}

std::string MapLayer::keyByTile(const MapPoint& tile) {
    return "x" + std::to_string(tile.x) + "y" + std::to_string(tile.y);
}

bool MapLayer::isTilePosInScreen(const MapPoint& tile) const {
    return !corner_ || window_.contains(*corner_, {tile.x, tile.y});
}

bool MapLayer::isTouchMapMove() const { return dragPanel_->isDragging() || dragPanel_->isZooming(); }

MapPoint MapLayer::withKingdom(const mapgeo::Tile& t) const { return {mgr<PlayerMgr>().GetKingdom(), t.x, t.y}; }

// ---- scrolling, touches ----

void MapLayer::onScroll() {
    buttonDirectSet();
    if (!mapIsScaling_) {
        auto& c = dragPanel_->getContainer();
        c.setPosition(mapgeo::keepOverMap(c.getPosition(), screen_, totalWidth_, totalHeight_));
    }
    // The zoom listener raises this flag, which exempts one scroll from the clamp. Lowering it
    // here makes the next plain scroll clamp again.
    mapIsScaling_ = false;
}

bool MapLayer::onGroundTouch(const plat::Touch& t, plat::TouchPhase phase) {
    switch (phase) {
        case plat::TouchPhase::Began:
            touchStart_ = t.location;
            return true;
        case plat::TouchPhase::Moved:
            return true;
        case plat::TouchPhase::Ended: {
            const plat::Vec2 d = t.location - touchStart_;
            // A move of (6, 8) is exactly 10 long and no longer a tap. pinched_ rules out a finger
            // that hardly moved while another one was down.
            if (pinched_ || std::hypot(d.x, d.y) >= kTapDistance) return true;
            const plat::Vec2 pos = meadowMap_->convertToNodeSpace(t.location);
            // A tap beside the map is passed on too, with the tile (-1, -1).
            const MapPoint tile = withKingdom(mapgeo::tileFromMapPos(grid_, pos));
            if (citiesMap_) citiesMap_->interactPosition(pos, tile);
            return true;
        }
        case plat::TouchPhase::Cancelled:
            return true;
    }
    return true;
}

bool MapLayer::onTouchLayer(const plat::Touch& t, plat::TouchPhase phase) {
    if (phase == plat::TouchPhase::Began) {
        // Reset only by the first finger of a new touch, not when the last one lifts, so
        // onGroundTouch still finds it at the end of a pinch, whichever handler runs first.
        if (fingers_.empty()) pinched_ = false;
        fingers_.push_back(t.id);
        if (fingers_.size() > 1) pinched_ = true;
        return true;
    }
    if (phase == plat::TouchPhase::Moved) return true;
    // Ended and Cancelled both come here; a cancelled finger left in the list would make later
    // touches count as pinches.
    std::erase(fingers_, t.id);
    if (!fingers_.empty()) return true;
    const float zoom = dragPanel_->getZoomScale();
    if (zoom < MAP_SCALE_MIN)
        setMapScale(MAP_SCALE_MIN, true);
    else if (zoom > MAP_SCALE_MAX)
        setMapScale(MAP_SCALE_MAX, true);
    return true;
}

// ---- jumps ----

MapPoint MapLayer::ownCityTile() {
    if (auto* city = mgr<CityMgr>().GetCurrentCityItem()) return city->mapBlock_.posInfo;
    // Without a city the callers get a default MapPoint and still centre on it.
    return {};
}

void MapLayer::setCenterFocusPoint(plat::Vec2 p, std::optional<MapPoint> tile) {
    // p is already multiplied by the zoom. On a screen of 1200 by 800 with tiles of 300 by 150, p
    // plus this offset is (450, 500).
    const plat::Vec2 offset{float(-(p.x - screen_.width / 4) + grid_.tileWidth / 2),
                            float(-(p.y - screen_.height / 4) + 2 * grid_.tileHeight)};
    dragPanel_->setContentOffset(offset);
    // Read only after the panel has moved, since the conversion depends on where the ground now
    // is. The whole window is drawn because the new place may share no tile with the old one.
    const plat::Vec2 corner = cornerMapPos();
    const mapgeo::Tile cornerTile = mapgeo::tileFromMapPos(grid_, corner, true);
    drawWindow(cornerTile);
    commit(cornerTile, corner, false);
    if (tile) handOnCentre(*tile);
}

void MapLayer::jumpToTilePos(std::optional<MapPoint> tile) {
    // Recorded before the choice, so a jump home asked for this way appears as a tile jump without
    // a tile.
    jumps_.push_back({MapJump::Kind::Tile, tile, 0});
    if (!tile) return jumpToHome();
    // mapScale_ is the zoom update() last saw, and 1 before its first run.
    setCenterFocusPoint(mapPosFromTilePos(*tile) * mapScale_, tile);
}

void MapLayer::jumpToHome() {
    const MapPoint home = ownCityTile();
    if (host_) host_->setPosLabel(home.x, home.y);
    setCenterFocusPoint(mapPosFromTilePos(home) * mapScale_, home);
}

void MapLayer::buttonDirectSet() {
    ++arrowAims_;
    plat::Node* pointer = host_ ? host_->homePointer() : nullptr;
    if (!pointer || !mgr<CityMgr>().GetCurrentCityItem()) return;
    // The map point under a spot at 0.375 of the screen's width, 7 above the bottom bar. Both ends
    // are in map units and only the angle of their difference is used, so the zoom does not
    // matter.
    const plat::Vec2 at = meadowMap_->convertToNodeSpace({screen_.width / 2 * 0.75f, host_->allBottomHeigh() + 7});
    const plat::Vec2 d = mapPosFromTilePos(ownCityTile()) - at;
    pointer->setRotation(mapgeo::pointerRotation(d.x, d.y));
}

void MapLayer::gotoArmyPos(int64_t queueID) {
    // The request is recorded even when the march turns out not to be drawn and the view stays.
    jumps_.push_back({MapJump::Kind::Army, std::nullopt, queueID});
    if (!citiesMap_) return;
    const plat::Vec2 pos = citiesMap_->getArmyOnMapPosition(queueID);
    const mapgeo::Tile t = mapgeo::tileFromMapPos(grid_, pos);
    if (!t.onMap()) {
        plat::logInfof("MapLayer: the march of queue {} is not drawn; the view stays", queueID);
        return;
    }
    // The position is in map units at zoom 1, so it is scaled here as in the other jumps.
    setCenterFocusPoint(pos * mapScale_, withKingdom(t));
}

// ---- the introduction, the end ----

void MapLayer::runGuideHook() {
    // The introduction stays away during the guide and once the flag is set; the flag's key is
    // made from the player's id.
    if (mgr<GuideMgr>().InGuide()) return;
    const std::string key = WorldIntroducedWindow::settingsKey(mgr<PlayerMgr>().GetPlayerid());
    if (plat::Settings::shared().getBool(key, false)) return;
    WorldIntroducedWindow::openOnce(key);
}

void MapLayer::onCleanup() {
    // The timers and the panel's listeners capture this, so they are cut off before the data they
    // use is emptied.
    startTimer_.cancel();
    frameUpdate_.cancel();
    if (dragPanel_) {
        dragPanel_->setScrollListener(nullptr);
        dragPanel_->setZoomListener(nullptr);
    }
    blockTable_.clear();
    // Swapping with an empty table also gives back the bucket memory, which clear() alone may
    // keep.
    decltype(blockTable_)().swap(blockTable_);
    decltype(memo_)().swap(memo_);
    pools_.clear();
    textures_.clear();
    Node::onCleanup();
}

}  // namespace varo

namespace varo {
namespace {
// On demand the main scene switches to the world (at the own city, or at
// {"x", "y"}); without a main scene the map stands alone on the scene.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "MapLayer", ScreenKind::Overlay, [](const plat::Record& args) -> std::shared_ptr<plat::Node> {
        std::optional<MapPoint> tile;
        // One coordinate alone is ignored, and the map opens on the own city.
        if (args.contains("x") && args.contains("y"))
            tile = MapPoint{mgr<PlayerMgr>().GetKingdom(), plat::field<int64_t>(args, "x", 0),
                            plat::field<int64_t>(args, "y", 0)};
        if (auto* main = mainScreen()) {
            main->gotoWorldMapPos(tile, true);
            // The main scene owns the real map; the empty node only gives the registry something
            // to return.
            return plat::Node::create();
        }
        auto map = MapLayer::create({}, nullptr, tile);
        if (auto* scene = plat::Director::shared().getRunningScene()) scene->addChild(map, 0);
        return map;
    }};
}  // namespace
}  // namespace varo
