#pragma once
// The world map view on the screen test kit over the map fixture: the
// packaged kingdom terrain, the player's city at (100, 100), blocks and
// marches pushed by the test server over loopback, the pop-ups the map
// opens recorded by the screen registry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/views/worldmap/MapCitiesLayer.h"
#include "app/views/worldmap/MapLayer.h"
#include "app/worldmap/MapFixture.h"
#include "platform/testkit/ScreenKit.h"

namespace maptest {

// What the map tells its owner.
struct RecordingHost : varo::MapLayerHost {
    float allBottomHeigh() const override { return 148; }
    void setPosLabel(int64_t x, int64_t y) override { labels.emplace_back(x, y); }
    plat::Node* homePointer() const override { return pointer.get(); }
    void setDrawingIndicator(bool on) override { indicator.push_back(on); }
    std::vector<std::pair<int64_t, int64_t>> labels;
    std::vector<bool> indicator;
    std::shared_ptr<plat::Node> pointer = plat::Node::create();
};

class MapViewFixture : public MapFixture {
protected:
    MapViewFixture();
    ~MapViewFixture() override;

    // The map on the kit's scene, past its 0.2 s start and zoom glide.
    varo::MapLayer& open(std::optional<varo::MapPoint> tile = std::nullopt);
    varo::MapCitiesLayer& objects() { return *map->citiesMap(); }
    // Names of the screens opened since the last call.
    std::vector<std::string> opened();
    // A tap at the screen point over the map.
    void tapAt(plat::Vec2 screen);
    // The screen point where a tile's centre shows now.
    plat::Vec2 onScreen(const varo::MapPoint& tile) const;
    // Pushes a player and its city {1, 0} (fields over the defaults: "Town
    // <id>" of level 3 at (130, 130), "Player <id>") and waits until the
    // other-player cache holds both.
    void cacheCity(int64_t playerID, plat::Record city, plat::Record player);
    // Ticks of the object layer's drawing timer.
    void ticks(int n) { kit.advance(n / 30.0); }

    plat::testkit::ScreenKit kit;
    RecordingHost host;
    std::shared_ptr<varo::MapLayer> map;

private:
    plat::Subscription connectionWork_;
};

}  // namespace maptest
