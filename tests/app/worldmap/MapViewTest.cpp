// The world map view on the screen test kit with the packaged terrain: the
// opening jump and zoom, the drawing window and its commits, the sprite
// pools, the view kept over the map, taps and drags, pinches.
#include <gtest/gtest.h>

#include <cmath>

#include "app/Mgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/views/worldmap/MapCitiesLayer.h"
#include "app/worldmap/MapViewFixture.h"
#include "platform/engine/Director.h"
#include "platform/engine/Sprite.h"
#include "platform/store/Settings.h"
#include "platform/ui/ScrollNode.h"

namespace maptest {
namespace {

using varo::MapLayer;
using varo::MapPoint;

class MapViewTest : public MapViewFixture {
protected:
    // Moves the view by (dx, dy) screen units without a touch.
    void shift(float dx, float dy) {
        auto& c = map->dragPanel().getContainer();
        c.setPosition(c.getPosition() + plat::Vec2{dx, dy});
        kit.stepFrames(1);
    }
    void atZoomOne() {
        map->setMapScale(1, false);
        kit.stepFrames(2);
    }
};

TEST_F(MapViewTest, OpensAtTheOwnCityAtZoomOneAndGlidesToTheSavedZoom) {
    map = MapLayer::create({}, &host, std::nullopt);
    kit.show(map);
    EXPECT_FLOAT_EQ(map->dragPanel().getZoomScale(), 1);
    EXPECT_EQ(map->centre(), (MapPoint{kKingdom, 100, 100}));
    ASSERT_FALSE(host.labels.empty());
    EXPECT_EQ(host.labels.back(), (std::pair<int64_t, int64_t>{100, 100}));
    // The tile shows at the focus point: a quarter of the screen plus (150, 300).
    const plat::Vec2 at = onScreen({0, 100, 100});
    EXPECT_NEAR(at.x, 640 / 4 + 150, 1);
    EXPECT_NEAR(at.y, 960 / 4 + 300, 1);
    EXPECT_FALSE(map->started());
    kit.advance(0.25);
    EXPECT_TRUE(map->started());
    kit.advance(0.5);
    EXPECT_NEAR(map->dragPanel().getZoomScale(), MapLayer::MAP_SCALE_MIN, 1e-4);
    kit.stepFrames(2);
    EXPECT_NEAR(kit.settings().getFloat(MapLayer::kUserScaleKey, 0), 0.8, 1e-4);

    // With a tile it opens there; the next opening glides to the saved zoom.
    kit.settings().setFloat(MapLayer::kUserScaleKey, 1.5);
    open(MapPoint{kKingdom, 40, 200});
    EXPECT_EQ(map->centre(), (MapPoint{kKingdom, 40, 200}));
    EXPECT_NEAR(map->dragPanel().getZoomScale(), 1.5, 1e-4);
}

TEST_F(MapViewTest, TheWholeWindowIsDrawnAndOnlyAMoveOfMoreThanTenUnitsCommits) {
    open();
    atZoomOne();
    const auto corner = map->committedCorner();
    ASSERT_TRUE(corner);
    const auto& w = map->window();
    EXPECT_EQ(w.maxI, 7);
    EXPECT_EQ(w.maxJ, 17);
    for (int j = w.minJ; j <= w.maxJ; ++j)
        for (int i = w.minI; i <= w.maxI; ++i) {
            const auto t = w.tileAt(*map->committedCorner(), i, j);
            EXPECT_TRUE(map->isTileDrawn(t.x, t.y)) << i << "," << j;
        }
    // Ground everywhere, the upper layer mostly empty: one sprite a tile.
    const auto c = *map->committedCorner();
    const auto someTile = w.tileAt(c, 3, 5);
    EXPECT_GE(map->spritesOnTile(someTile.x, someTile.y), 1);

    struct Step {
        float dx, dy;
        bool commits;
    };
    for (const Step& s : {Step{10, 0, false}, Step{0, -10, false}, Step{11, 0, true}, Step{0, 11, true}}) {
        // Back onto a committed corner, then the move.
        const auto before = *map->committedCorner();
        const size_t labels = host.labels.size();
        const size_t cuts = map->cutsMade();
        shift(s.dx, s.dy);
        const bool committed = host.labels.size() > labels;
        EXPECT_EQ(committed, s.commits) << s.dx << "," << s.dy;
        if (!s.commits) {
            EXPECT_EQ(*map->committedCorner(), before);
            EXPECT_EQ(map->cutsMade(), cuts) << "nothing is drawn";
            shift(-s.dx, -s.dy);
        }
    }
    // A frame without movement draws nothing and hands nothing on.
    const size_t labels = host.labels.size(), cuts = map->cutsMade();
    kit.stepFrames(3);
    EXPECT_EQ(host.labels.size(), labels);
    EXPECT_EQ(map->cutsMade(), cuts);
}

TEST_F(MapViewTest, TheObjectLayerHasTheCentreOnlyWhenItsTileOrTheZoomChanges) {
    open();
    atZoomOne();
    auto& manager = varo::mgr<varo::WorldMapMgr>();
    const MapPoint unseen{0, -1, -1};
    struct Step {
        float dx, dy, zoom;
        bool handedOn;
    };
    // 11 units commit (the position bar hears of it) without leaving the
    // tile (13 at zoom 1.1); 300 across cross a tile; a new zoom hands on
    // where it stands.
    for (const Step& s : {Step{11, 0, 1, false}, Step{-11, 0, 1, false}, Step{300, 0, 1, true}, Step{0, 0, 1.1f, true},
                          Step{13, 0, 1.1f, false}}) {
        manager.setCurPositionRecord(unseen);
        const size_t labels = host.labels.size();
        if (s.zoom != map->mapScale()) {
            map->setMapScale(s.zoom, false);
            kit.stepFrames(1);
        }
        shift(s.dx, s.dy);
        if (s.dx != 0) {
            EXPECT_GT(host.labels.size(), labels) << s.dx << " commits";
        }
        ASSERT_TRUE(manager.getCurPositionRecord());
        EXPECT_EQ(*manager.getCurPositionRecord() != unseen, s.handedOn) << s.dx << " at zoom " << s.zoom;
        if (s.handedOn) {
            EXPECT_EQ(*manager.getCurPositionRecord(), map->centre());
        }
    }
}

TEST_F(MapViewTest, AfterManyJumpsEachPoolHoldsAtMost21Sprites) {
    open();
    const size_t window = size_t(map->window().columns() * map->window().rows());
    for (int n = 0; n < 40; ++n) {
        map->jumpToTilePos(MapPoint{kKingdom, (n * 37) % 340 + 5, (n * 91) % 340 + 5});
        shift(15, 15);  // a commit takes down what the jump left
        for (size_t t = 0; t < map->tilesetCount(); ++t) EXPECT_LE(map->poolSize(t), 21u) << n;
        EXPECT_LE(map->drawnTileCount(), window + 2 * size_t(map->window().rows() + map->window().columns()));
    }
}

TEST_F(MapViewTest, TheViewSlidesAlongTheRhombusEdgeInsteadOfLeavingTheMap) {
    open();
    atZoomOne();
    // Toward the left corner of the map: the centre is raised onto the edge.
    map->dragPanel().setContentOffset({-100, -100});
    kit.stepFrames(1);
    const plat::Vec2 centre = map->meadowMap().convertToNodeSpace({320, 480});
    const double halfW = map->grid().totalWidth() / 2, halfH = map->grid().totalHeight() / 2;
    const double need = std::abs(centre.x - halfW) * halfH / halfW;
    EXPECT_GE(centre.y + 0.5, need);
    EXPECT_LE(centre.y - 0.5, 2 * halfH - need);
}

TEST_F(MapViewTest, ATapNamesItsTileAndADragNamesNothing) {
    open(MapPoint{kKingdom, 120, 130});
    atZoomOne();
    const plat::Vec2 at = onScreen({0, 120, 130});
    kit.tapAt(at);
    ASSERT_TRUE(objects().blockLight());
    EXPECT_NEAR(objects().blockLight()->getPositionX(), map->mapPosFromTilePos({0, 120, 130}).x, 0.5);
    kit.advance(0.4);
    EXPECT_FALSE(objects().blockLight());
    EXPECT_EQ(opened(), (std::vector<std::string>{"ClearingInfoLayer"}));

    // A touch that moves ten or more units before it lifts is a drag.
    auto& d = plat::Director::shared();
    d.touchBegan(0, at);
    d.touchMoved(0, at + plat::Vec2{6, 0});
    d.touchEnded(0, at + plat::Vec2{10, 0});
    kit.advance(0.4);
    EXPECT_FALSE(objects().blockLight());
    EXPECT_TRUE(opened().empty());
}

TEST_F(MapViewTest, APinchBelowTheRestingZoomSpringsBackAndIsWhatTheNextOpeningRestores) {
    open();
    auto& d = plat::Director::shared();
    d.touchBegan(0, {200, 480});
    d.touchBegan(1, {440, 480});
    for (int i = 1; i <= 10; ++i) {
        d.touchMoved(0, {200.f + 10 * i, 480});
        d.touchMoved(1, {440.f - 10 * i, 480});
        kit.stepFrames(1);
    }
    EXPECT_LT(map->dragPanel().getZoomScale(), MapLayer::MAP_SCALE_MIN);
    EXPECT_TRUE(map->isTouchMapMove());
    d.touchEnded(0, {300, 480});
    d.touchEnded(1, {340, 480});
    kit.advance(0.5);
    EXPECT_NEAR(map->dragPanel().getZoomScale(), MapLayer::MAP_SCALE_MIN, 1e-4);
    EXPECT_NEAR(kit.settings().getFloat(MapLayer::kUserScaleKey, 0), MapLayer::MAP_SCALE_MIN, 1e-4);
    EXPECT_FALSE(map->isTouchMapMove());
}

TEST_F(MapViewTest, AJumpToAMarchThatIsNotDrawnLeavesTheView) {
    open();
    const auto centre = map->centre();
    EXPECT_FALSE(map->tilePosFromLocation(objects().getArmyOnMapPosition(77)).x >= 0);
    map->gotoArmyPos(77);
    EXPECT_EQ(map->centre(), centre);
}

TEST_F(MapViewTest, TheHomePointerTurnsTowardTheOwnCityOnEveryScroll) {
    open(MapPoint{kKingdom, 100, 140});
    atZoomOne();
    map->dragPanel().setContentOffset(map->dragPanel().getContentOffset() + plat::Vec2{50, 0});
    const plat::Vec2 from = map->meadowMap().convertToNodeSpace({640 / 2 * 0.75f, 148 + 7});
    const plat::Vec2 d = map->mapPosFromTilePos({0, 100, 100}) - from;
    EXPECT_NEAR(host.pointer->getRotation(), varo::mapgeo::pointerRotation(d.x, d.y), 0.01);
    EXPECT_NE(host.pointer->getRotation(), 0);
}

// The ground is drawn from the tile pictures that ship beside the terrain's
// export, not from stand-ins for pictures asked where nothing is; the view
// keeps the wall's own texture, the one its map found beside it.
TEST_F(MapViewTest, TheGroundShowsTheShippedTilePictures) {
    open();
    atZoomOne();
    ASSERT_NE(map->wallTexture(), nullptr);
    EXPECT_FALSE(map->wallTexture()->placeholder);
    EXPECT_TRUE(map->wallTexture()->key.ends_with("map/wall.png")) << map->wallTexture()->key;
    size_t tiles = 0;
    for (const auto& child : map->meadowMap().getChildren()) {
        const auto* sprite = dynamic_cast<const plat::Sprite*>(child.get());
        if (!sprite || !sprite->isVisible()) continue;
        ++tiles;
        EXPECT_FALSE(sprite->isPlaceholder()) << sprite->getImageName();
    }
    EXPECT_GT(tiles, 50u);
}

TEST_F(MapViewTest, AWallOrTerrainThatDoesNotReadLeavesBareGroundWithALogLine) {
    plat::LogCapture log;
    map = MapLayer::create({"no-such-terrain", "NoWall.tmx", ""}, &host, MapPoint{kKingdom, 10, 10});
    kit.show(map);
    kit.advance(0.5);
    EXPECT_TRUE(map->terrain().bare());
    EXPECT_EQ(log.count("no-such-terrain"), 1u);
    EXPECT_TRUE(log.contains("NoWall.tmx"));
    // The ground is there, with nothing drawn on it; the view still works.
    EXPECT_EQ(map->spritesOnTile(10, 10), 0);
    EXPECT_TRUE(map->isTileDrawn(10, 10));
    EXPECT_EQ(map->centre(), (MapPoint{kKingdom, 10, 10}));
}

}  // namespace
}  // namespace maptest
