#include "app/views/worldmap/MapLayer.h"

#include "app/ModuleMgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/engine/LayerColor.h"

namespace varo {

namespace {
const plat::Color kGround{46, 70, 52, 255};
const plat::Color kGrid{58, 86, 64, 255};
constexpr float kGridStep = 128;
}  // namespace

std::shared_ptr<MapLayer> MapLayer::create(const MapLayerParams& params, MapLayerHost* host,
                                           std::optional<MapPoint> tile) {
    std::shared_ptr<MapLayer> map(new MapLayer(params, host));
    map->build();
    map->jumpToTilePos(tile);
    return map;
}

MapLayer::MapLayer(MapLayerParams params, MapLayerHost* host) : params_(std::move(params)), host_(host) {
    setName(kName);
}

void MapLayer::build() {
    const auto win = plat::Director::shared().getWinSize();
    setContentSize(win);
    addChild(plat::LayerColor::create(kGround, win), 0);
    // A plain grid, so the empty map reads as ground and not as a hole.
    for (float x = kGridStep; x < win.width; x += kGridStep) {
        auto line = plat::LayerColor::create(kGrid, {2, win.height});
        line->setPosition(x, 0);
        addChild(line, 1);
    }
    for (float y = kGridStep; y < win.height; y += kGridStep) {
        auto line = plat::LayerColor::create(kGrid, {win.width, 2});
        line->setPosition(0, y);
        addChild(line, 1);
    }
    const float bottom = host_ ? host_->allBottomHeigh() : 0;
    auto label = plat::Label::createWithSystemFont("", "Arial", 24, {}, plat::TextHAlignment::Center);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(win.width / 2, bottom + (win.height - bottom) / 2);
    label->setTextColor({220, 230, 220, 255});
    label_ = label.get();
    addChild(label, 2);
}

MapPoint MapLayer::ownCityTile() {
    if (auto* city = mgr<CityMgr>().GetCurrentCityItem()) return city->mapBlock_.posInfo;
    return {};
}

void MapLayer::jumpToTilePos(std::optional<MapPoint> tile) {
    jumps_.push_back({MapJump::Kind::Tile, tile, 0});
    centre_ = tile ? *tile : ownCityTile();
    showCentre();
    if (host_) host_->setPosLabel(centre_.x, centre_.y);
}

void MapLayer::buttonDirectSet() { ++arrowAims_; }

void MapLayer::gotoArmyPos(int64_t queueID) {
    jumps_.push_back({MapJump::Kind::Army, std::nullopt, queueID});
    plat::logInfof("MapLayer: to the march of queue {}", queueID);
}

void MapLayer::showCentre() {
    if (label_) label_->setString("X:" + std::to_string(centre_.x) + " Y:" + std::to_string(centre_.y));
}

// --- the jumps' way to the map ---

void MapJumps::expectMap() {
    expecting_ = true;
    map_.reset();
}

void MapJumps::attach(const std::shared_ptr<MapLayer>& map) {
    map_ = map;
    expecting_ = false;
    auto waiting = std::move(waiting_);
    waiting_.reset();
    if (waiting && map) deliver(*map, *waiting);
}

void MapJumps::detach() {
    map_.reset();
    expecting_ = false;
    if (waiting_) plat::logInfo("MapJumps: a jump waiting for the world map is dropped: the city is back");
    waiting_.reset();
}

MapJumps::Outcome MapJumps::jumpToTilePos(std::optional<MapPoint> tile) { return ask({MapJump::Kind::Tile, tile, 0}); }

MapJumps::Outcome MapJumps::gotoArmyPos(int64_t queueID) { return ask({MapJump::Kind::Army, std::nullopt, queueID}); }

MapJumps::Outcome MapJumps::ask(const MapJump& jump) {
    if (auto map = map_.lock()) {
        deliver(*map, jump);
        return Outcome::Sent;
    }
    if (expecting_) {
        waiting_ = jump;
        return Outcome::Queued;
    }
    plat::logInfo("MapJumps: no world map to jump on; the jump is dropped");
    return Outcome::Dropped;
}

void MapJumps::deliver(MapLayer& map, const MapJump& jump) {
    if (jump.kind == MapJump::Kind::Army) {
        map.gotoArmyPos(jump.queueID);
        return;
    }
    map.jumpToTilePos(jump.tile);
    map.buttonDirectSet();
}

}  // namespace varo

namespace varo {
namespace {
const ScreenRegistration registration{
    "MapLayer", ScreenKind::Window,
    [](const plat::Record& args) {
        std::optional<MapPoint> tile;
        if (args.contains("x") && args.contains("y"))
            tile = MapPoint{0, plat::field<int64_t>(args, "x", 0), plat::field<int64_t>(args, "y", 0)};
        return MapLayer::create({}, nullptr, tile);
    },
    ScreenOptions().z(0).demo(R"({"x": 310, "y": 642})")};
}  // namespace
}  // namespace varo
