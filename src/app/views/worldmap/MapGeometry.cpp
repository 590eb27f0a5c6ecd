/*
 * Converts between tiles and map positions, picks the tiles around the screen, holds the view over
 * the diamond and lays out marches. Nothing is kept between calls. tileFromMapPos inverts
 * mapPosFromTile and Window::contains inverts Window::tileAt, so a change to one of a pair needs
 * its match in the other.
 */
#include "app/views/worldmap/MapGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace varo::mapgeo {

namespace {
// Unlike std::round, this takes -0.5 to 0, not -1, so tile borders fall alike on both sides of
// zero.
int64_t roundHalfUp(double a) { return int64_t(std::floor(a + 0.5)); }
// Plain division cuts toward zero; window rows start at -2, and row -1 must give -1 here and 1
// from mod2.
int floorDiv2(int j) { return j >= 0 ? j / 2 : -((-j + 1) / 2); }
int mod2(int j) { return ((j % 2) + 2) % 2; }
constexpr double kDegrees = 180 / std::numbers::pi;
}  // namespace

plat::Vec2 mapPosFromTile(const Grid& g, int64_t x, int64_t y) {
    return {float((g.halfMapWidth - double(x - y) / 2) * g.tileWidth),
            float((g.mapHeight - double(x + y) / 2) * g.tileHeight)};
}

Tile tileFromMapPos(const Grid& g, plat::Vec2 pos, bool unfiltered) {
    const double u = pos.x / g.tileWidth;
    const double v = pos.y / g.tileHeight;
    // For tile (10, 4) at (51750, 51600), u is 172.5 and w is 7, which gives back x = 10 and y =
    // 4.
    const double w = g.mapHeight - v;
    const Tile t{roundHalfUp(w - u + g.halfMapWidth), roundHalfUp(w + u - g.halfMapWidth)};
    if (unfiltered) return t;
    const auto inside = [&](int64_t c) { return c >= 0 && double(c) < g.mapHeight; };
    return inside(t.x) && inside(t.y) ? t : Tile{};
}

Window Window::forScreen(plat::Size screen, const Grid& g) {
    Window w;
    w.maxI = int(std::ceil(screen.width / g.tileWidth)) + 4;
    w.maxJ = int(std::ceil(screen.height / g.tileHeight * 2)) + 4;
    return w;
}

Tile Window::tileAt(const Tile& c, int i, int j) const {
    return {c.x + i + floorDiv2(j) + mod2(j), c.y - i + floorDiv2(j) + 1};
}

bool Window::contains(const Tile& c, const Tile& t) const {
    const int64_t dx = t.x - c.x, dy = t.y - c.y;
    // tileAt makes dx + dy = j + 1 and dx - dy + 1 = 2i + mod2(j). So i = 2, j = -1 gives (2, -2),
    // and here j = -1 and i = floor(5 / 2) = 2.
    const int64_t j = dx + dy - 1;
    const double iReal = std::floor(double(dx - dy + 1) / 2);
    const int64_t i = int64_t(iReal);
    return i >= minI && i <= maxI && j >= minJ && j <= maxJ;
}

plat::Vec2 keepOverMap(plat::Vec2 pos, plat::Size screen, double tw, double th) {
    const double px = screen.width / 2 - pos.x;
    double py = screen.height / 2 - pos.y;
    const double halfW = tw / 2, halfH = th / 2;
    // The rhombus narrows toward its sides: with tw 400, th 200 and px 100, need is 50 and py must
    // stay within 50 to 150.
    const double need = halfW > 0 ? std::abs(px - halfW) * halfH / halfW : 0;
    if (py < need)
        py = need;
    else if (py > th - need)
        py = th - need;
    return {pos.x, float(screen.height / 2 - py)};
}

float pointerRotation(double dx, double dy) {
    if (dx == 0 && dy == 0) return 0;
    return float(std::atan2(-dx, -dy) * kDegrees);
}

MarchLine marchLine(plat::Vec2 o, plat::Vec2 t) {
    MarchLine line;
    line.from = o;
    line.to = t;
    const double dx = t.x - o.x, dy = t.y - o.y;
    const double length = std::hypot(dx, dy);
    // A line onto its own source has no direction: it draws no arrows and
    // heads right, so nothing divides by its zero length.
    if (length > 0) {
        line.heading = {float(dx / length), float(dy / length)};
        // Rounding down keeps the spacing at 32 or more: a length of 1000 gives 31 dots, each step
        // about 32.3 long.
        line.dots = int(std::floor(length / MarchLine::kArrowSpacing));
        line.rotation = float(-std::atan2(dy, dx) * kDegrees);
    } else {
        line.heading = {1, 0};
    }
    if (line.dots > 0) line.step = {float(dx / line.dots), float(dy / line.dots)};
    const float w = float(std::abs(dx)), h = float(std::abs(dy));
    const float ew = w < MarchLine::kClipLeast ? MarchLine::kClipLeast - w : 0;
    const float eh = h < MarchLine::kClipLeast ? MarchLine::kClipLeast - h : 0;
    line.clip = plat::Rect(std::min(o.x, t.x) - ew / 2, std::min(o.y, t.y) - eh / 2, w + 2 * ew, h + 2 * eh);
    line.stop = t - line.heading * MarchLine::kStopShort;
    return line;
}

plat::Vec2 armyPosition(const MarchLine& line, double remaining, double interval) {
    if (interval <= 0) return line.stop;
    // With 15 of 60 seconds left the share is 0.25, three quarters of the way to the stop.
    const double share = std::clamp(remaining / interval, 0.0, 1.0);
    return line.stop - (line.stop - line.from) * float(share);
}

MarchTiming marchTiming(double remaining) {
    const double rest = remaining > 5 ? 4 : 3;
    // 10 seconds left split into 6 and 4, 5 into 2 and 3; below 3 there is no walk.
    return {std::max(0.0, remaining - rest), rest};
}

}  // namespace varo::mapgeo
