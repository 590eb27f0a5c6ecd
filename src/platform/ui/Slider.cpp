/*
 * Turns a touch's x into a whole percent and places the ball to match. Changes of percent,
 * direction or size all pass through placeBall, while the listener is called only for changes made
 * by touch.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace plat::ui {

Slider::Ptr Slider::create(const std::string& bar, const std::string& ball) {
    auto s = std::make_shared<Slider>();
    if (!bar.empty()) s->loadBarTexture(bar);
    if (!ball.empty()) s->loadSlidBallTextures(ball);
    return s;
}

Slider::Slider() { setTouchEnabled(true); }

void Slider::loadBarTexture(const std::string& image) {
    removePart(bar_);
    bar_ = Sprite::create(image);
    addPart(bar_, -1);
    // The size may change with the new image, so the bar is centred after this.
    adaptSize();
    if (bar_) bar_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string&, const std::string&) {
    removePart(ball_);
    ball_ = Sprite::create(normal);
    addPart(ball_, 1);
    placeBall();
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
    placeBall();
}

void Slider::setDirection(Direction d) {
    direction_ = d;
    placeBall();
}

// At a width of 200, 25 percent lies at x = 50, or at 150 when growing from the right.
float Slider::xAt(float percent) const {
    const float share = std::clamp(percent, 0.f, 100.f) / 100.0f;
    return getContentSize().width * (direction_ == Direction::Right ? 1 - share : share);
}

void Slider::placeBall() {
    if (bar_) bar_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    if (ball_) ball_->setPosition(xAt(float(percent_)), getContentSize().height / 2);
}

void Slider::percentFromTouch(Vec2 world) {
    const float w = getContentSize().width;
    // A slider without width would divide by zero below.
    if (w <= 0) return;
    const float x = convertToNodeSpace(world).x;
    // The inverse of xAt: x = 150 of 200, growing from the right, gives 50 / 200, or 25. Touches
    // beyond the ends clamp to 0 or 100.
    const int p = std::clamp(int(std::lround((direction_ == Direction::Right ? w - x : x) / w * 100)), 0, 100);
    // Moves within the same percent do not call the listener.
    if (p == percent_) return;
    setPercent(p);
    if (listener_) listener_(*this, EventType::PercentChanged);
}

bool Slider::onTouch(const Touch& t, TouchPhase phase) {
    // Keeps the slider alive if a listener releases it during the call.
    Node::Ptr keep = weak_from_this().lock();
    const bool handled = Widget::onTouch(t, phase);
    if (handled && (phase == TouchPhase::Began || phase == TouchPhase::Moved)) percentFromTouch(t.location);
    return handled;
}

}  // namespace plat::ui
