#pragma once
// Plain coloured rectangles: a solid colour layer and a two-colour gradient
// (the renderer draws them; here they are data).
#include <memory>

#include "platform/engine/Node.h"

namespace plat {

class LayerColor : public Node {
public:
    using Ptr = std::shared_ptr<LayerColor>;
    static Ptr create(Color4B color, Size size) {
        auto l = std::make_shared<LayerColor>();
        l->setColor({color.r, color.g, color.b});
        l->setOpacity(color.a);
        l->setContentSize(size);
        return l;
    }
};

class LayerGradient : public Node {
public:
    using Ptr = std::shared_ptr<LayerGradient>;
    // The colour runs from `start` to `end` along `vector` (default downwards).
    static Ptr create(Color4B start, Color4B end, Size size, Vec2 vector = {0, -1}) {
        auto l = std::make_shared<LayerGradient>();
        l->start_ = start;
        l->end_ = end;
        l->vector_ = vector;
        l->setContentSize(size);
        return l;
    }
    Color4B getStartColor() const { return start_; }
    Color4B getEndColor() const { return end_; }
    Vec2 getVector() const { return vector_; }

private:
    Color4B start_, end_;
    Vec2 vector_;
};

}  // namespace plat
