#pragma once
// A progress timer shows part of a sprite: a bar that grows from its
// midpoint along the change rate's axes, or a radial sweep clockwise from
// twelve o'clock around the midpoint (anticlockwise when reversed). The
// shown part is a polygon of the node's space; the renderer fills it with
// the sprite's image. ProgressTo and ProgressFromTo move the percentage.
#include <memory>
#include <vector>

#include "platform/engine/Action.h"
#include "platform/engine/Sprite.h"

namespace plat {

class ProgressTimer : public Node {
public:
    using Ptr = std::shared_ptr<ProgressTimer>;
    enum class Type { Radial, Bar };

    static Ptr create(Sprite::Ptr sprite);
    const Sprite* getSprite() const { return sprite_.get(); }
    void setType(Type t) { type_ = t; }
    Type getType() const { return type_; }
    // 0 to 100; values outside are clamped.
    void setPercentage(float percent);
    float getPercentage() const { return percent_; }
    // In the sprite's box, (0, 0) lower left to (1, 1) upper right.
    void setMidpoint(Vec2 m);
    Vec2 getMidpoint() const { return midpoint_; }
    // Bar only: 1 on an axis along which the bar grows, 0 where it stays whole.
    void setBarChangeRate(Vec2 rate) { rate_ = rate; }
    Vec2 getBarChangeRate() const { return rate_; }
    void setReverseDirection(bool on) { reverse_ = on; }
    bool isReverseDirection() const { return reverse_; }
    // The shown part: a convex polygon (bar: its four corners; radial: the
    // midpoint, then the sweep's edge points in order). Empty at 0 percent.
    std::vector<Vec2> shownPolygon() const;
    void draw(NodeVisitor& visitor, const AffineTransform& toWorld, uint8_t opacity) const override;

private:
    Sprite::Ptr sprite_;
    Type type_ = Type::Radial;
    float percent_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
    bool reverse_ = false;
};

class ProgressFromTo : public FiniteTimeAction {
public:
    ProgressFromTo(double d, float from, float to) : FiniteTimeAction(d), from_(from), to_(to) {}
    static FinitePtr create(double d, float from, float to) { return std::make_shared<ProgressFromTo>(d, from, to); }
    void update(double t) override;
    ActionPtr clone() const override { return create(duration_, from_, to_); }

protected:
    float from_, to_;
};

// From the timer's percentage when it starts.
class ProgressTo : public ProgressFromTo {
public:
    ProgressTo(double d, float to) : ProgressFromTo(d, 0, to) {}
    static FinitePtr create(double d, float to) { return std::make_shared<ProgressTo>(d, to); }
    void startWithTarget(Node* t) override;
    ActionPtr clone() const override { return create(duration_, to_); }
};

}  // namespace plat
