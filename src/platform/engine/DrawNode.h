#pragma once
// Primitive drawing (lines, rectangles, dots, polygons, circles, outlines)
// kept as a list for the renderer. Circles are kept as the polygons of
// their segments.
#include <memory>
#include <vector>

#include "platform/engine/Node.h"

namespace plat {

class DrawNode : public Node {
public:
    using Ptr = std::shared_ptr<DrawNode>;
    static Ptr create() { return std::make_shared<DrawNode>(); }

    enum class Kind { Line, Rect, SolidRect, Dot, Polygon, Outline };
    struct Primitive {
        Kind kind;
        std::vector<Vec2> points;
        float radius = 0;  // line width or dot radius
        Color color;
        Color border;
        bool closed = false;  // an outline that returns to its first point
    };

    void drawLine(Vec2 from, Vec2 to, Color color, float width = 1) {
        primitives_.push_back({Kind::Line, {from, to}, width, color, color});
    }
    void drawRect(Vec2 origin, Vec2 dest, Color color) {
        primitives_.push_back({Kind::Rect, {origin, dest}, 1, color, color});
    }
    void drawSolidRect(Vec2 origin, Vec2 dest, Color color) {
        primitives_.push_back({Kind::SolidRect, {origin, dest}, 0, color, color});
    }
    void drawDot(Vec2 at, float radius, Color color) { primitives_.push_back({Kind::Dot, {at}, radius, color, color}); }
    void drawPolygon(std::vector<Vec2> points, Color fill, float borderWidth, Color border) {
        primitives_.push_back({Kind::Polygon, std::move(points), borderWidth, fill, border});
    }
    void drawSolidPoly(std::vector<Vec2> points, Color fill) { drawPolygon(std::move(points), fill, 0, fill); }
    void drawTriangle(Vec2 a, Vec2 b, Vec2 c, Color fill) { drawSolidPoly({a, b, c}, fill); }
    // The edges only, `width` wide; closed returns to the first point.
    void drawPoly(std::vector<Vec2> points, bool closed, Color color, float width = 1) {
        Primitive p{Kind::Outline, std::move(points), width, color, color};
        p.closed = closed;
        primitives_.push_back(std::move(p));
    }
    // A line with round ends, `radius` half its width.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color color) {
        drawLine(from, to, color, 2 * radius);
        drawDot(from, radius, color);
        drawDot(to, radius, color);
    }
    // A circle's outline of `segments` edges starting at `angle` (radians),
    // stretched by the scales; with a line from the start to the centre.
    void drawCircle(Vec2 centre, float radius, float angle, int segments, bool lineToCentre, float scaleX, float scaleY,
                    Color color, float width = 1);
    void drawCircle(Vec2 centre, float radius, Color color, float width = 1) {
        drawCircle(centre, radius, 0, 48, false, 1, 1, color, width);
    }
    void drawSolidCircle(Vec2 centre, float radius, float angle, int segments, float scaleX, float scaleY, Color color);
    void drawSolidCircle(Vec2 centre, float radius, Color color) {
        drawSolidCircle(centre, radius, 0, 48, 1, 1, color);
    }
    void draw(NodeVisitor& visitor, const AffineTransform& toWorld, uint8_t opacity) const override;
    void clear() { primitives_.clear(); }
    const std::vector<Primitive>& primitives() const { return primitives_; }

private:
    std::vector<Primitive> primitives_;
};

}  // namespace plat
