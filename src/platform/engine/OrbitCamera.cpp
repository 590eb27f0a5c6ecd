#include "platform/engine/OrbitCamera.h"

#include <cmath>
#include <unordered_map>

#include "platform/engine/Node.h"

namespace plat {

Vec2 OrbitCamera::turnScale(float angleZ, float angleX) {
    constexpr float kRad = 3.14159265358979f / 180.0f;
    const float c = std::cos(angleZ * kRad);
    const float ax = std::cos(angleX * kRad), ay = std::sin(angleX * kRad);
    // Exact about either screen axis; between them the narrowing is shared.
    return {1 - (1 - c) * ax * ax, 1 - (1 - c) * ay * ay};
}

namespace {
// The scale each node had facing the viewer, for a turn that starts edge on
// (the second half of a card turn), where its scale no longer tells.
std::unordered_map<const Node*, Vec2>& facingScales() {
    static std::unordered_map<const Node*, Vec2> m;
    return m;
}
}  // namespace

void OrbitCamera::startWithTarget(Node* t) {
    FiniteTimeAction::startWithTarget(t);
    if (!t) return;
    const Vec2 now = turnScale(angleZ_, angleX_);
    auto& known = facingScales();
    auto it = known.find(t);
    baseX_ = std::abs(now.x) > 1e-3f ? t->getScaleX() / now.x : (it != known.end() ? it->second.x : t->getScaleX());
    baseY_ = std::abs(now.y) > 1e-3f ? t->getScaleY() / now.y : (it != known.end() ? it->second.y : t->getScaleY());
    known[t] = {baseX_, baseY_};
}

void OrbitCamera::update(double t) {
    if (!target_) return;
    const float tt = float(t);
    const Vec2 s = turnScale(angleZ_ + deltaAngleZ_ * tt, angleX_ + deltaAngleX_ * tt);
    target_->setScaleX(baseX_ * s.x);
    target_->setScaleY(baseY_ * s.y);
}

}  // namespace plat
