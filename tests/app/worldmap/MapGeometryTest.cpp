// The world map's arithmetic and its terrain file: tiles and map positions,
// the drawing window, the rule that keeps the view over the map, the march
// line and its timing, and terrain files that read and that do not.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/views/worldmap/MapGeometry.h"
#include "app/views/worldmap/TerrainData.h"
#include "platform/core/Log.h"

namespace {

using namespace varo::mapgeo;
using plat::Vec2;

const Grid kGrid;

TEST(MapGeometry, TilesAndMapPositionsAreExactInversesOnTheMap) {
    struct Case {
        int64_t x, y;
        float mx, my;
    };
    const Case cases[] = {
        {0, 0, 175.5f * 300, 351 * 150},  // the top corner
        {350, 350, 175.5f * 300, 150},    // the bottom corner
        {350, 0, 150, 176 * 150},         // the left corner
        {0, 350, 350.5f * 300, 176 * 150},
        {175, 175, 175.5f * 300, 176 * 150},
        {12, 40, (175.5f + 14) * 300, (351 - 26) * 150},
    };
    for (const Case& c : cases) {
        const Vec2 p = mapPosFromTile(kGrid, c.x, c.y);
        EXPECT_FLOAT_EQ(p.x, c.mx) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(p.y, c.my) << c.x << "," << c.y;
        EXPECT_EQ(tileFromMapPos(kGrid, p), (Tile{c.x, c.y}));
        // Any point well inside the diamond names the same tile.
        EXPECT_EQ(tileFromMapPos(kGrid, p + Vec2{100, 0}), (Tile{c.x, c.y}));
        EXPECT_EQ(tileFromMapPos(kGrid, p + Vec2{0, -40}), (Tile{c.x, c.y}));
    }
}

TEST(MapGeometry, PlacesOffTheMapAreMinusOneUnlessUnfiltered) {
    EXPECT_EQ(tileFromMapPos(kGrid, {125, 125}), Tile{});
    EXPECT_FALSE(tileFromMapPos(kGrid, {125, 125}).onMap());
    const Tile raw = tileFromMapPos(kGrid, {125, 125}, true);
    EXPECT_TRUE(raw.x >= 351 || raw.y < 0 || raw.x < 0 || raw.y >= 351);
    // One step past the top corner.
    EXPECT_EQ(tileFromMapPos(kGrid, mapPosFromTile(kGrid, 0, 0) + Vec2{0, 150}), Tile{});
}

TEST(MapGeometry, TheDrawingWindowFollowsTheScreen) {
    struct Case {
        plat::Size screen;
        int maxI, maxJ;
    };
    for (const Case& c : {Case{{640, 960}, 7, 17}, Case{{640, 1136}, 7, 20}}) {
        const Window w = Window::forScreen(c.screen, kGrid);
        EXPECT_EQ(w.minI, -2);
        EXPECT_EQ(w.minJ, -2);
        EXPECT_EQ(w.maxI, c.maxI);
        EXPECT_EQ(w.maxJ, c.maxJ);
    }
    // Every window position maps back into the window.
    const Window w = Window::forScreen({640, 960}, kGrid);
    const Tile corner{100, 100};
    for (int j = w.minJ; j <= w.maxJ; ++j)
        for (int i = w.minI; i <= w.maxI; ++i) EXPECT_TRUE(w.contains(corner, w.tileAt(corner, i, j))) << i << "," << j;
    EXPECT_FALSE(w.contains(corner, w.tileAt(corner, w.maxI + 1, 0)));
    EXPECT_FALSE(w.contains(corner, w.tileAt(corner, 0, w.maxJ + 1)));
}

TEST(MapGeometry, TheViewCentreStaysInsideTheRhombus) {
    const plat::Size screen{640, 960};
    const double tw = kGrid.totalWidth(), th = kGrid.totalHeight();
    const auto centreAfter = [&](Vec2 centre) {
        // The container position that puts `centre` in the middle of the screen.
        const Vec2 pos{screen.width / 2 - centre.x, screen.height / 2 - centre.y};
        const Vec2 kept = keepOverMap(pos, screen, tw, th);
        return Vec2{screen.width / 2 - kept.x, screen.height / 2 - kept.y};
    };
    struct Case {
        Vec2 centre, expected;
    };
    const float w = float(tw), h = float(th);
    const Case cases[] = {
        {{w / 2, h / 2}, {w / 2, h / 2}},          // the middle stays
        {{w / 4, h / 2}, {w / 4, h / 2}},          // inside stays
        {{w / 4, 0}, {w / 4, h / 4}},              // below the lower left edge: raised onto it
        {{w * 3 / 4, h}, {w * 3 / 4, h * 3 / 4}},  // above the upper right edge: lowered onto it
        {{0, h / 4}, {0, h / 2}},                  // the left corner itself
    };
    for (const Case& c : cases) {
        const Vec2 got = centreAfter(c.centre);
        EXPECT_NEAR(got.x, c.expected.x, 0.5) << c.centre.x << "," << c.centre.y;
        EXPECT_NEAR(got.y, c.expected.y, 0.5) << c.centre.x << "," << c.centre.y;
    }
}

TEST(MapGeometry, TheHomePointerTurnsTowardTheCity) {
    // Degrees the same turn: -180 is 180.
    const auto turn = [](double dx, double dy) { return std::fmod(pointerRotation(dx, dy) + 720.f, 360.f); };
    EXPECT_FLOAT_EQ(pointerRotation(0, 0), 0);
    EXPECT_FLOAT_EQ(turn(0, -10), 0);   // straight down: as drawn
    EXPECT_FLOAT_EQ(turn(0, 10), 180);  // up
    EXPECT_FLOAT_EQ(turn(-10, 0), 90);  // left: a quarter clockwise
    EXPECT_FLOAT_EQ(turn(10, 0), 270);
}

TEST(MapGeometry, AMarchLineHasAnArrowEvery32UnitsAndTenMore) {
    struct Case {
        Vec2 from, to;
        int dots;
        float rotation;
    };
    const Case cases[] = {
        {{0, 0}, {320, 0}, 10, 0},      {{0, 0}, {-320, 0}, 10, -180},
        {{0, 0}, {0, 320}, 10, -90},                                       // straight up: no division by a zero width
        {{0, 0}, {0, -300}, 9, 90},     {{0, 0}, {150, -75}, 5, 26.565f},  // one tile step along y
        {{100, 100}, {100, 100}, 0, 0},                                    // onto its own source: no arrows
    };
    for (const Case& c : cases) {
        const MarchLine line = marchLine(c.from, c.to);
        EXPECT_EQ(line.dots, c.dots);
        EXPECT_EQ(line.arrowCount(), c.dots ? c.dots + 10 : 0);
        EXPECT_NEAR(std::fmod(line.rotation - c.rotation + 540, 360) - 180, 0, 0.01) << c.to.x << "," << c.to.y;
        EXPECT_TRUE(std::isfinite(line.step.x) && std::isfinite(line.step.y));
        if (c.dots) {
            // From four steps before the source to five past the target.
            const Vec2 first = line.arrowAt(1), last = line.arrowAt(line.arrowCount());
            EXPECT_NEAR(first.x, c.from.x - 4 * line.step.x, 0.01);
            EXPECT_NEAR(last.x, c.to.x + 5 * line.step.x, 0.01);
            EXPECT_NEAR(last.y, c.to.y + 5 * line.step.y, 0.01);
        }
    }
    const MarchLine still = marchLine({100, 100}, {100, 100});
    EXPECT_EQ(still.heading.x, 1);
    EXPECT_EQ(still.heading.y, 0);
    EXPECT_FLOAT_EQ(still.stop.x, 0);
}

TEST(MapGeometry, ANarrowLineIsClippedAtLeastFortyWide) {
    const MarchLine tall = marchLine({0, 0}, {10, 400});
    EXPECT_FLOAT_EQ(tall.clip.size.width, 10 + 2 * 30);
    EXPECT_FLOAT_EQ(tall.clip.origin.x, -15);
    EXPECT_FLOAT_EQ(tall.clip.size.height, 400);
    const MarchLine wide = marchLine({0, 0}, {300, -150});
    EXPECT_FLOAT_EQ(wide.clip.size.width, 300);
    EXPECT_FLOAT_EQ(wide.clip.origin.y, -150);
}

TEST(MapGeometry, TheArmyStandsOnItsWayToAStop100ShortOfTheTarget) {
    const MarchLine line = marchLine({0, 0}, {1000, 0});
    EXPECT_FLOAT_EQ(line.stop.x, 900);
    struct Case {
        double remaining, interval;
        float x;
    };
    const Case cases[] = {
        {100, 100, 0}, {50, 100, 450}, {0, 100, 900}, {10, 0, 900},  // no interval: at the stop, not a division by zero
        {10, -5, 900}, {200, 100, 0},                                // more left than the whole: at the source
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(armyPosition(line, c.remaining, c.interval).x, c.x) << c.remaining;
}

TEST(MapGeometry, AnArmyWalksItsRemainingTimeLessItsRest) {
    struct Case {
        double remaining;
        MarchTiming timing;
    };
    const Case cases[] = {{10, {6, 4}}, {6, {2, 4}}, {5, {2, 3}}, {3, {0, 3}}, {1, {0, 3}}, {0, {0, 3}}, {-2, {0, 3}}};
    for (const Case& c : cases) EXPECT_EQ(marchTiming(c.remaining), c.timing) << c.remaining;
}

// ---- the terrain file ----

std::string terrainJson(const std::string& data1, const std::string& image = "map1.png") {
    return R"({"width": 2, "height": 2, "tilewidth": 300, "tileheight": 150,
      "tilesets": [{"name": "map1", "firstgid": 1, "tilewidth": 300, "tileheight": 300, "image": ")" +
           image + R"(", "imagewidth": 600, "imageheight": 600},
                   {"name": "D-1", "firstgid": 5, "tilewidth": 600, "tileheight": 600, "image": "D-1.png",
                    "imagewidth": 600, "imageheight": 600}],
      "layers": [{"type": "tilelayer", "name": "1", "data": )" +
           data1 + R"(}, {"type": "tilelayer", "name": "2", "data": [0, 0, 5, 0]}]})";
}

TEST(TerrainData, ReadsTheExportAndCutsEachIdFromItsTileset) {
    const auto t = varo::TerrainData::parse(terrainJson("[1, 2, 3, 4]"), "test");
    ASSERT_FALSE(t.bare());
    // Cell (x, y) is element x * height + y.
    EXPECT_EQ(t.tileId(0, 0, 1), 2u);
    EXPECT_EQ(t.tileId(0, 1, 0), 3u);
    EXPECT_EQ(t.tileId(1, 1, 0), 5u);
    EXPECT_EQ(t.tileId(0, 5, 5), 0u);  // off the map
    struct Case {
        uint32_t id;
        bool cut;
        size_t tileset;
        plat::Rect rect;
    };
    const Case cases[] = {
        {1, true, 0, {0, 0, 300, 300}},
        {2, true, 0, {300, 0, 300, 300}},
        {4, true, 0, {300, 300, 300, 300}},
        {5, true, 1, {0, 0, 600, 600}},
        {0, false, 0, {}},
        {6, false, 0, {}},  // past the last tileset's one tile: drawn as nothing
    };
    for (const Case& c : cases) {
        const auto cut = t.cut(c.id);
        ASSERT_EQ(cut.has_value(), c.cut) << c.id;
        if (!cut) continue;
        EXPECT_EQ(cut->tileset, c.tileset);
        EXPECT_EQ(cut->rect.origin.x, c.rect.origin.x) << c.id;
        EXPECT_EQ(cut->rect.origin.y, c.rect.origin.y) << c.id;
        EXPECT_EQ(cut->rect.size.width, c.rect.size.width) << c.id;
    }
}

TEST(TerrainData, AFileThatDoesNotReadIsBareGroundWithOneLogLine) {
    const std::string cases[] = {
        "not json",
        terrainJson("[1, 2, 3]"),      // a layer short of its cells
        terrainJson("[1, 2, 3, -4]"),  // not a tile id
        terrainJson("[1, 2, 3, 4]", "../../etc/passwd"),
        R"({"width": 2, "height": 2, "tilewidth": 300, "tileheight": 150, "tilesets": [], "layers": []})",
        R"({"width": "wide"})",
    };
    for (const std::string& body : cases) {
        plat::LogCapture log;
        const auto t = varo::TerrainData::parse(body, "broken.json");
        EXPECT_TRUE(t.bare()) << body;
        EXPECT_EQ(t.width(), 351);
        EXPECT_EQ(t.tileId(0, 0, 0), 0u);
        EXPECT_EQ(log.count("broken.json"), 1u) << body;
    }
}

// The export names its tileset images by file, relative to itself, as a
// tile-map editor writes them: they are found beside it, else on the search
// path as named.
TEST(TerrainData, TilesetImagesAreFoundBesideTheExport) {
    struct Case {
        const char* source;
        const char* image;
        const char* found;
    };
    const Case cases[] = {
        {"map/map.300.json", "map1.png", "map/map1.png"},
        {"map/map.300.json", "no-such-tiles.png", "no-such-tiles.png"},
        {"map.300.json", "map1.png", "map1.png"},
    };
    for (const Case& c : cases) {
        const auto t = varo::TerrainData::parse(terrainJson("[1, 2, 3, 4]", c.image), c.source);
        ASSERT_FALSE(t.bare()) << c.source;
        EXPECT_EQ(t.tilesets()[0].image, c.found) << c.source << " " << c.image;
    }
}

TEST(TerrainData, ThePackagedKingdomMapReads) {
    const auto t = varo::TerrainData::load("map.300");
    ASSERT_FALSE(t.bare());
    EXPECT_EQ(t.width(), 351);
    EXPECT_EQ(t.height(), 351);
    ASSERT_EQ(t.tilesets().size(), 5u);
    const char* names[] = {"map1", "WJ", "D-2", "D-1", "D-3"};
    const int64_t firsts[] = {1, 26, 51, 52, 53};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(t.tilesets()[i].name, names[i]);
        EXPECT_EQ(t.tilesets()[i].firstgid, firsts[i]);
    }
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(t.tilesets()[i].image, "map/" + std::string(names[i]) + ".png");
    for (int64_t y = 0; y < 10; ++y) EXPECT_EQ(t.tileId(0, 0, y), uint32_t(y % 5 + 1));
    EXPECT_EQ(t.tileId(1, 0, 0), 0u);
    EXPECT_EQ(t.tileId(1, 350, 350), 0u);
}

}  // namespace
