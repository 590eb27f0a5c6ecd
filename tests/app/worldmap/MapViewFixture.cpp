#include "app/worldmap/MapViewFixture.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/views/worldmap/WorldIntroducedWindow.h"
#include "platform/core/FrameLoop.h"
#include "platform/store/Settings.h"

namespace maptest {

MapViewFixture::MapViewFixture() {
    // The kit starts its frame loop afresh: the connection's work goes on it.
    connectionWork_ = plat::sharedScheduler().scheduleUpdate([this](double) {
        if (conn) conn->update();
    });
    // The introduction has been seen: its own test clears the flag.
    kit.settings().setBool(varo::WorldIntroducedWindow::settingsKey(kPlayer), true);
    varo::ScreenRegistry::global().clearOpened();
}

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

void MapViewFixture::tapAt(plat::Vec2 screen) { kit.tapAt(screen); }

plat::Vec2 MapViewFixture::onScreen(const varo::MapPoint& tile) const {
    return map->meadowMap().convertToWorldSpace(map->mapPosFromTilePos(tile));
}

}  // namespace maptest
