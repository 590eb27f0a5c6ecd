#pragma once
// Primitive drawing (lines, rectangles, dots, polygons) kept as a list for
// the renderer.
#include <memory>
#include <vector>

#include "platform/engine/Node.h"

namespace plat {

class DrawNode : public Node {
public:
    using Ptr = std::shared_ptr<DrawNode>;
    static Ptr create() { return std::make_shared<DrawNode>(); }

    enum class Kind { Line, Rect, SolidRect, Dot, Polygon };
    struct Primitive {
        Kind kind;
        std::vector<Vec2> points;
        float radius = 0;  // line width or dot radius
        Color color;
        Color border;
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
    void draw(NodeVisitor& visitor, const AffineTransform& toWorld, uint8_t opacity) const override;
    void clear() { primitives_.clear(); }
    const std::vector<Primitive>& primitives() const { return primitives_; }

private:
    std::vector<Primitive> primitives_;
};

}  // namespace plat
