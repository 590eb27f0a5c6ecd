#pragma once
// The mini map's arithmetic: the kingdom's 351 x 351 tiles as a diamond
// 1024 x 512 px on its image (origin at the image's lower-left corner, y
// up), tile (0, 0) at the top corner, x toward the left corner, y toward
// the right one; the throne's small diamond in its middle.
#include <cstdint>

#include "platform/engine/Geometry.h"

namespace varo::minimap {

inline constexpr int64_t kMapTiles = 351;
inline constexpr int64_t kThroneTile = 175;

// The image point of a tile (fractions allowed).
plat::Vec2 tileToImage(double x, double y);
struct Tile {
    int64_t x = 0, y = 0;
    bool operator==(const Tile&) const = default;
};
// The tile of an image point, held to 0..350 (a point on the diamond's
// border would otherwise give 351).
Tile imageToTile(plat::Vec2 p);
// Inside the map diamond, borders included.
bool insideMap(plat::Vec2 p);
// Inside the throne's diamond, borders included.
bool insideThrone(plat::Vec2 p);
// A tile a marker may stand on.
bool isRightPosition(int64_t x, int64_t y);
// Where a marker of size (w, h) at scale s stands for its point, pushed in
// at the image's left and right borders.
plat::Vec2 markerPosition(plat::Vec2 point, plat::Size size, float scale, float imageWidth);
// The tile a zone label stands on (i from 1 to 4).
plat::Vec2 zoneLabelTile(int i);

}  // namespace varo::minimap
