#include "app/views/city/CityCameraMath.h"

#include <algorithm>
#include <cmath>

namespace varo::citycamera {

namespace {
double distance(plat::Vec2 a, plat::Vec2 b) { return std::hypot(double(a.x - b.x), double(a.y - b.y)); }
}  // namespace

plat::Vec2 glideTarget(plat::Vec2 point, float s, plat::Size view, plat::Size ground) {
    float tx = view.width / 2 - point.x * s;
    float ty = view.height / 2 - point.y * s;
    // The top edge first, then the bottom one: a ground smaller than the
    // view keeps to its lower-left corner's side as the sums give it.
    if (tx > 0) tx = 0;
    if (ty > 0) ty = 0;
    tx = std::max(tx, view.width - ground.width * s);
    ty = std::max(ty, view.height - ground.height * s);
    return {tx, ty};
}

double glideSeconds(plat::Vec2 from, plat::Vec2 to) {
    const double d = distance(from, to);
    return d / (d > 1000 ? 1500.0 : 1000.0);
}

plat::Vec2 buildFocusTarget(plat::Vec2 slot, float s, plat::Size view) {
    return {view.width / 2 - slot.x * s - 100, view.height - slot.y * s - 270};
}

double buildFocusSeconds(plat::Vec2 from, plat::Vec2 slot, plat::Size view) {
    const plat::Vec2 atOne{view.width / 2 - slot.x - 100, view.height - slot.y - 250};
    return std::max(kFocusSeconds, distance(from, atOne) / 2000.0);
}

plat::Vec2 upgradeFocusTarget(plat::Vec2 building, float s, plat::Size view) {
    return {view.width / 2 - building.x * s, view.height - 270 - building.y * s};
}

}  // namespace varo::citycamera
