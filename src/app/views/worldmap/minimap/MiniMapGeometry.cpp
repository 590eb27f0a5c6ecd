#include "app/views/worldmap/minimap/MiniMapGeometry.h"

#include <algorithm>
#include <cmath>

namespace varo::minimap {

namespace {

// A diamond by its corners in the order left, bottom, right, top: the edges
// first to second, second to third, third to fourth, fourth to first as
// lines y = k x + b.
struct Line {
    double k = 0, b = 0;
    double at(double x) const { return k * x + b; }
};
Line through(plat::Vec2 a, plat::Vec2 c) {
    const double k = (double(a.y) - c.y) / (double(a.x) - c.x);
    return {k, a.y - k * a.x};
}
struct Diamond {
    Line l1, l2, l3, l4;
};
Diamond diamondOf(plat::Vec2 left, plat::Vec2 bottom, plat::Vec2 right, plat::Vec2 top) {
    return {through(left, bottom), through(bottom, right), through(right, top), through(top, left)};
}
// Split at x = 512 for both diamonds, as the map's own halves.
bool inside(const Diamond& d, plat::Vec2 p, double minX, double maxX) {
    const double x = p.x, y = p.y;
    if (x < minX || x > maxX) return false;
    if (x < 512) return d.l1.at(x) <= y && y <= d.l4.at(x);
    return d.l2.at(x) <= y && y <= d.l3.at(x);
}
const Diamond kMap = diamondOf({0, 512}, {512, 256}, {1024, 512}, {512, 768});
const Diamond kThrone = diamondOf({467, 512}, {512, 483}, {561, 512}, {512, 541});

}  // namespace

plat::Vec2 tileToImage(double x, double y) {
    const double u = (x + 1) / kMapTiles, v = (y + 1) / kMapTiles;
    return {float(512 + 512 * (v - u)), float(768 - 256 * (u + v))};
}

Tile imageToTile(plat::Vec2 p) {
    const double s = (768 - double(p.y)) / 512 - (double(p.x) - 512) / 1024;
    const double t = (768 - double(p.y)) / 512 + (double(p.x) - 512) / 1024;
    const auto hold = [](double v) {
        return std::clamp<int64_t>(int64_t(std::floor(kMapTiles * v)), 0, kMapTiles - 1);
    };
    return {hold(s), hold(t)};
}

bool insideMap(plat::Vec2 p) { return inside(kMap, p, 0, 1024); }
bool insideThrone(plat::Vec2 p) { return inside(kThrone, p, 467, 561); }

bool isRightPosition(int64_t x, int64_t y) { return x >= 0 && x < kMapTiles && y >= 0 && y < kMapTiles; }

plat::Vec2 markerPosition(plat::Vec2 point, plat::Size size, float scale, float imageWidth) {
    const float up = point.y + size.height * scale / 2;
    if (point.x + size.width / 2 > imageWidth) return {point.x - size.width * scale / 2, up};
    if (point.x - size.width / 2 < 0) return {point.x + size.width * scale / 2, up};
    return {point.x, up};
}

plat::Vec2 zoneLabelTile(int i) { return {float(43 * (i - 0.5)), float(175.5 - (4 - i) * 21.5)}; }

}  // namespace varo::minimap
