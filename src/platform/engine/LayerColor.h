#pragma once
// Plain coloured rectangles: a solid colour layer and a two-colour gradient
// (each hands itself to the visitor's fill or gradient).
#include <memory>

#include "platform/engine/Node.h"

namespace plat {

class LayerColor : public Node {
public:
    using Ptr = std::shared_ptr<LayerColor>;
    static Ptr create(Color color, Size size) {
        auto l = std::make_shared<LayerColor>();
        l->setColor(color);
        l->setOpacity(color.a);
        l->setContentSize(size);
        return l;
    }
    void draw(NodeVisitor& visitor, const AffineTransform& toWorld, uint8_t opacity) const override;
};

class LayerGradient : public Node {
public:
    using Ptr = std::shared_ptr<LayerGradient>;
    // The colour runs from `start` to `end` along `vector` (default downwards).
    static Ptr create(Color start, Color end, Size size, Vec2 vector = {0, -1}) {
        auto l = std::make_shared<LayerGradient>();
        l->start_ = start;
        l->end_ = end;
        l->vector_ = vector;
        l->setContentSize(size);
        return l;
    }
    void draw(NodeVisitor& visitor, const AffineTransform& toWorld, uint8_t opacity) const override;
    Color getStartColor() const { return start_; }
    Color getEndColor() const { return end_; }
    Vec2 getVector() const { return vector_; }

private:
    Color start_, end_;
    Vec2 vector_;
};

}  // namespace plat
