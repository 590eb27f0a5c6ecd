#pragma once
// The card turn: the node turns about an axis in the screen's plane, seen
// flat. Angle z runs the turn (0 faces the viewer, 90 is edge on, 180 shows
// the mirrored back); angle x sets the axis (0 the vertical axis, so the
// card narrows sideways; 90 the horizontal one). The radius, which only
// matters to a perspective camera, is kept for the callers' sake. The node's
// scale at the start is the scale at angle 0; the turn is drawn by scaling
// across the axis by cos(angle z).
#include "platform/engine/Action.h"

namespace plat {

class OrbitCamera : public FiniteTimeAction {
public:
    OrbitCamera(double d, float radius, float deltaRadius, float angleZ, float deltaAngleZ, float angleX,
                float deltaAngleX)
        : FiniteTimeAction(d),
          radius_(radius),
          deltaRadius_(deltaRadius),
          angleZ_(angleZ),
          deltaAngleZ_(deltaAngleZ),
          angleX_(angleX),
          deltaAngleX_(deltaAngleX) {}
    static FinitePtr create(double d, float radius, float deltaRadius, float angleZ, float deltaAngleZ, float angleX,
                            float deltaAngleX) {
        return std::make_shared<OrbitCamera>(d, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX);
    }
    void startWithTarget(Node* t) override;
    void update(double t) override;
    ActionPtr clone() const override {
        return create(duration_, radius_, deltaRadius_, angleZ_, deltaAngleZ_, angleX_, deltaAngleX_);
    }
    // The scale factors across and along a turn of these angles (degrees).
    static Vec2 turnScale(float angleZ, float angleX);

private:
    float radius_, deltaRadius_, angleZ_, deltaAngleZ_, angleX_, deltaAngleX_;
    float baseX_ = 1, baseY_ = 1;
};

}  // namespace plat
