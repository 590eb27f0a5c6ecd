#pragma once
// The world map's arithmetic, apart from any node: tiles and map positions,
// the drawing window around the screen, the rule that keeps the view over
// the map, the home pointer's turn, and the geometry and timing of a march
// line (one form serves the object layer's lines and the march layer).
//
// A map position is a point of the ground layer at zoom 1, y up; the map is
// a diamond of 351 by 351 tiles of 300 by 150 whose top corner is tile
// (0, 0).
#include <cstdint>

#include "platform/engine/Geometry.h"

namespace varo::mapgeo {

// A tile by its two coordinates; (-1, -1) stands for a place off the map.
struct Tile {
    int64_t x = -1;
    int64_t y = -1;
    bool onMap() const { return x >= 0 && y >= 0; }
    bool operator==(const Tile&) const = default;
};

// The map's measures (the terrain's, or these defaults).
struct Grid {
    double tileWidth = 300;
    double tileHeight = 150;
    double halfMapWidth = 175.5;  // tiles along x, halved
    double mapHeight = 351;       // tiles along y
    // Width and height of the whole map at zoom 1.
    double totalWidth() const { return halfMapWidth * 2 * tileWidth; }
    double totalHeight() const { return mapHeight * tileHeight; }
};

// The centre of the tile's diamond.
plat::Vec2 mapPosFromTile(const Grid& grid, int64_t x, int64_t y);
// The tile under a map position; off the map (-1, -1) unless `unfiltered`.
Tile tileFromMapPos(const Grid& grid, plat::Vec2 pos, bool unfiltered = false);

// The drawing window: positions (i, j) relative to the tile under the
// screen's top-right corner, i counting tile widths to the left and j half
// tile heights down.
struct Window {
    int minI = -2, maxI = 7, minJ = -2, maxJ = 17;
    static Window forScreen(plat::Size screen, const Grid& grid);
    Tile tileAt(const Tile& corner, int i, int j) const;
    bool contains(const Tile& corner, const Tile& tile) const;
    int columns() const { return maxI - minI + 1; }
    int rows() const { return maxJ - minJ + 1; }
};

// The container position that keeps the view's centre inside the rhombus
// whose corners are the midpoints of the (zoomed) map's sides; only the
// vertical position is corrected.
plat::Vec2 keepOverMap(plat::Vec2 containerPos, plat::Size screen, double totalWidth, double totalHeight);

// Degrees (clockwise) that turn artwork pointing straight down toward
// (dx, dy); 0 when both are 0.
float pointerRotation(double dx, double dy);

// One march line from O (the source tile's centre) to T (the target's).
struct MarchLine {
    static constexpr float kArrowSpacing = 32;
    static constexpr float kStopShort = 100;
    static constexpr float kClipLeast = 40;
    static constexpr int kArrowsBefore = 4;  // steps before the source
    static constexpr int kArrowsExtra = 10;

    plat::Vec2 from, to;
    int dots = 0;        // floor(length / 32); 0 draws no arrows
    plat::Vec2 step;     // one spacing along the line
    plat::Vec2 heading;  // unit vector from O to T; (1, 0) when they meet
    float rotation = 0;  // degrees clockwise turning a right-pointing arrow at T
    plat::Rect clip;     // the arrows' clipping rectangle
    plat::Vec2 stop;     // 100 short of T along the line

    int arrowCount() const { return dots > 0 ? dots + kArrowsExtra : 0; }
    // Arrow i, from 1 to arrowCount().
    plat::Vec2 arrowAt(int i) const { return from + step * float(i - 1 - kArrowsBefore); }
};
MarchLine marchLine(plat::Vec2 from, plat::Vec2 to);

// Where the army stands with `remaining` of `interval` seconds left, on its
// way from O to the stop point (an interval of 0 or less: at the stop).
plat::Vec2 armyPosition(const MarchLine& line, double remaining, double interval);

// How an army with `remaining` seconds left spends them: it walks for
// `move` seconds and then rests `rest` seconds at the stop point.
struct MarchTiming {
    double move = 0;
    double rest = 0;
    bool operator==(const MarchTiming&) const = default;
};
MarchTiming marchTiming(double remaining);

}  // namespace varo::mapgeo
