/*
 * Builds circles and ellipses for DrawNode out of straight edges: one helper lays out the points,
 * and the draw calls hand them to drawPoly or drawSolidPoly, which store them as primitives.
 */
#include "platform/engine/DrawNode.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {
std::vector<Vec2> circlePoints(Vec2 c, float r, float angle, int segments, float sx, float sy) {
    segments = std::clamp(segments, 3, 1024);
    std::vector<Vec2> pts;
    pts.reserve(size_t(segments));
    // The start point is not repeated at the end, so an outline has to be drawn closed. The scales
    // stretch along x and y after the turn: radius 10, angle 0, four segments and scales 2 and 1
    // give offsets (20,0), (0,10), (-20,0), (0,-10).
    for (int i = 0; i < segments; ++i) {
        const float a = angle + 2 * 3.14159265f * float(i) / float(segments);
        pts.emplace_back(c.x + r * std::cos(a) * sx, c.y + r * std::sin(a) * sy);
    }
    return pts;
}
}  // namespace

void DrawNode::drawCircle(Vec2 centre, float radius, float angle, int segments, bool lineToCentre, float scaleX,
                          float scaleY, Color color, float width) {
    std::vector<Vec2> pts = circlePoints(centre, radius, angle, segments, scaleX, scaleY);
    if (lineToCentre) {
        // Copied first, because the next call moves the points away.
        const Vec2 first = pts.front();
        drawPoly(std::move(pts), true, color, width);
        drawLine(first, centre, color, width);
        return;
    }
    drawPoly(std::move(pts), true, color, width);
}

void DrawNode::drawSolidCircle(Vec2 centre, float radius, float angle, int segments, float scaleX, float scaleY,
                               Color color) {
    drawSolidPoly(circlePoints(centre, radius, angle, segments, scaleX, scaleY), color);
}

}  // namespace plat
