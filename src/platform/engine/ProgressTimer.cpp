/*
 * Works out which part of a sprite's box a percentage uncovers, and lets actions drive that
 * percentage. The polygon is computed afresh on each call from the percentage, midpoint, type and
 * direction. The actions change nothing but the percentage, through the clamping setter.
 */
#include "platform/engine/ProgressTimer.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {
constexpr float kPi = 3.14159265358979f;

// Where a ray from `from` along `dir` leaves the box [0, w] x [0, h].
Vec2 exitPoint(Vec2 from, Vec2 dir, float w, float h) {
    // Takes the nearest side the ray runs towards. Components close to 0 are skipped, as dividing
    // by them would give huge or undefined distances.
    float t = 1e30f;
    if (dir.x > 1e-6f) t = std::min(t, (w - from.x) / dir.x);
    if (dir.x < -1e-6f) t = std::min(t, -from.x / dir.x);
    if (dir.y > 1e-6f) t = std::min(t, (h - from.y) / dir.y);
    if (dir.y < -1e-6f) t = std::min(t, -from.y / dir.y);
    // No side was met because the direction is about zero, so the start point is returned.
    if (t > 1e29f) t = 0;
    return from + dir * t;
}
}  // namespace

ProgressTimer::Ptr ProgressTimer::create(Sprite::Ptr sprite) {
    auto p = std::make_shared<ProgressTimer>();
    p->sprite_ = std::move(sprite);
    if (p->sprite_) p->setContentSize(p->sprite_->getContentSize());
    p->setAnchorPoint({0.5f, 0.5f});
    return p;
}

void ProgressTimer::setPercentage(float percent) { percent_ = std::clamp(percent, 0.0f, 100.0f); }

void ProgressTimer::setMidpoint(Vec2 m) { midpoint_ = Vec2(std::clamp(m.x, 0.0f, 1.0f), std::clamp(m.y, 0.0f, 1.0f)); }

std::vector<Vec2> ProgressTimer::shownPolygon() const {
    const Size s = getContentSize();
    if (percent_ <= 0 || s.empty()) return {};
    const float alpha = percent_ / 100.0f;
    if (type_ == Type::Bar) {
        // fx and fy are the shares of each axis shown. At 25 percent with rate 1 and midpoint 0.5,
        // fx is 0.25 and x runs from 0.375 to 0.625; with rate 0, fx is 1 and the axis stays
        // whole.
        const float fx = 1 - rate_.x * (1 - alpha), fy = 1 - rate_.y * (1 - alpha);
        const float x0 = midpoint_.x * (1 - fx), x1 = midpoint_.x + (1 - midpoint_.x) * fx;
        const float y0 = midpoint_.y * (1 - fy), y1 = midpoint_.y + (1 - midpoint_.y) * fy;
        return {{x0 * s.width, y0 * s.height},
                {x1 * s.width, y0 * s.height},
                {x1 * s.width, y1 * s.height},
                {x0 * s.width, y1 * s.height}};
    }
    // Radial: from twelve o'clock, clockwise (anticlockwise reversed),
    // through every corner the sweep passes.
    const Vec2 m(midpoint_.x * s.width, midpoint_.y * s.height);
    const float sweep = alpha * 2 * kPi * (reverse_ ? -1.0f : 1.0f);
    auto direction = [](float a) { return Vec2(std::sin(a), std::cos(a)); };  // clockwise from up
    const Vec2 corners[4] = {{s.width, s.height}, {s.width, 0}, {0, 0}, {0, s.height}};
    // Measures along the sweep's own direction, from 0 up to a full turn, so one comparison and
    // one sort serve both directions.
    auto angleOf = [&](Vec2 p) {
        float a = std::atan2(p.x - m.x, p.y - m.y);  // clockwise from up
        if (reverse_) a = -a;
        if (a < 0) a += 2 * kPi;
        return a;
    };
    std::vector<std::pair<float, Vec2>> around;
    for (const Vec2& c : corners) {
        const float a = angleOf(c);
        // Corners at either end of the sweep are left out, since the exit points already stand
        // there. At 25 percent of a centred 100 by 100 box the result is (50, 50), (50, 100),
        // (100, 100), (100, 50).
        if (a > 1e-5f && a < std::abs(sweep) - 1e-5f) around.push_back({a, c});
    }
    std::sort(around.begin(), around.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Vec2> poly{m, exitPoint(m, direction(0), s.width, s.height)};
    for (const auto& [a, c] : around) poly.push_back(c);
    poly.push_back(exitPoint(m, direction(sweep), s.width, s.height));
    return poly;
}

void ProgressFromTo::update(double t) {
    // A target that is not a progress timer is left untouched.
    if (auto* p = dynamic_cast<ProgressTimer*>(target_)) p->setPercentage(from_ + (to_ - from_) * float(t));
}

void ProgressTo::startWithTarget(Node* t) {
    ProgressFromTo::startWithTarget(t);
    // Replaces the 0 given at construction, so each start continues from the percentage then
    // shown.
    if (auto* p = dynamic_cast<ProgressTimer*>(t)) from_ = p->getPercentage();
}

}  // namespace plat
