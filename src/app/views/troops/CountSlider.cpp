/*
 * Touches and calls from code both change the value through setValue, which clamps it, redraws and
 * then reports the change. The drawing is worked out afresh in place() from the size, maximum,
 * value and direction, so each setter stores its field and calls place(). The maximum starts at 0,
 * so it has to be set before a value can stick.
 */
#include "app/views/troops/CountSlider.h"

#include <algorithm>
#include <cmath>

namespace varo {

CountSlider::Ptr CountSlider::create(plat::Size size) { return plat::makeNode<CountSlider>(size); }

void CountSlider::init(plat::Size size) {
    setName("slider_count");
    setTouchEnabled(true);
    ignoreContentAdaptWithSize(false);
    setAnchorPoint({0.5f, 0.5f});
    bar_ = plat::Sprite::create(kBar, {size.width, size.height * 0.5f});
    line_ = plat::Sprite::create(kLine, {size.width, size.height * 0.5f});
    line_->setAnchorPoint({0, 0.5f});
    thumb_ = plat::Sprite::create(kThumb, {size.height, size.height});
    addPart(bar_, -2);
    addPart(line_, -1);
    addPart(thumb_, 1);
    setContentSize(size);
    place();
}

// Lowering the maximum pulls the value down without running the value-change callback: at value
// 80, a new maximum of 50 leaves 50 and the caller has to refresh what depends on it.
void CountSlider::setMaximumValue(double maximum) {
    maximum_ = std::max(0.0, maximum);
    value_ = std::clamp(value_, 0.0, maximum_);
    place();
}

void CountSlider::setValue(double value) {
    const double clamped = std::clamp(value, 0.0, maximum_);
    const bool moved = clamped != value_;
    value_ = clamped;
    place();
    // Runs last, so a callback that reads the slider sees the new value, and one that sets the
    // same value again does not recurse.
    if (moved && changed_) changed_(value_);
}

void CountSlider::setDirection(plat::ui::Slider::Direction d) {
    direction_ = d;
    place();
}

namespace {
// The factors that draw a picture at `size`, whatever size its art has.
plat::Vec2 sliderPartScale(const plat::Sprite& part, plat::Size size) {
    const plat::Size own = part.getContentSize();
    return {own.width > 0 ? size.width / own.width : 1.0f, own.height > 0 ? size.height / own.height : 1.0f};
}
}  // namespace

void CountSlider::place() {
    const plat::Size s = getContentSize();
    const float fraction = maximum_ > 0 ? static_cast<float>(value_ / maximum_) : 0.0f;
    const bool fromRight = direction_ == plat::ui::Slider::Direction::Right;
    // The bar spans the slider, the filled part the share up to the thumb,
    // and the thumb is as wide as the slider is high.
    const plat::Size track{s.width, s.height * 0.5f};
    if (bar_) {
        const plat::Vec2 k = sliderPartScale(*bar_, track);
        bar_->setScaleX(k.x);
        bar_->setScaleY(k.y);
        bar_->setPosition(s.width / 2, s.height / 2);
    }
    if (line_) {
        const plat::Vec2 k = sliderPartScale(*line_, track);
        // With width 200, maximum 50 and value 20 the fraction is 0.4: the line is 80 wide and the
        // thumb sits at x 80, or at 120 when growing from the right. The anchor below pins the
        // growing end while the scale changes.
        line_->setScaleX(k.x * fraction);
        line_->setScaleY(k.y);
        line_->setAnchorPoint({fromRight ? 1.f : 0.f, 0.5f});
        line_->setPosition(fromRight ? s.width : 0, s.height / 2);
        line_->setVisible(fraction > 0);
    }
    if (thumb_) {
        const plat::Vec2 k = sliderPartScale(*thumb_, {s.height, s.height});
        thumb_->setScaleX(k.x);
        thumb_->setScaleY(k.y);
        thumb_->setPosition(s.width * (fromRight ? 1 - fraction : fraction), s.height / 2);
    }
}

void CountSlider::valueFromTouch(plat::Vec2 world) {
    const float w = getContentSize().width;
    if (w <= 0 || maximum_ <= 0) return;
    const float x = convertToNodeSpace(world).x;
    const bool fromRight = direction_ == plat::ui::Slider::Direction::Right;
    const double fraction = std::clamp(static_cast<double>((fromRight ? w - x : x) / w), 0.0, 1.0);
    setValue(fraction * maximum_);
}

bool CountSlider::onTouch(const plat::Touch& t, plat::TouchPhase phase) {
    // A callback may drop the last outside reference to the slider; this one keeps its members
    // alive until the return.
    plat::Node::Ptr keep = weak_from_this().lock();
    const bool handled = Widget::onTouch(t, phase);
    if (!handled) return false;
    if (phase == plat::TouchPhase::Began || phase == plat::TouchPhase::Moved) valueFromTouch(t.location);
    // A cancelled touch also counts as a release. The value stays where the last move put it.
    if ((phase == plat::TouchPhase::Ended || phase == plat::TouchPhase::Cancelled) && released_) released_();
    return handled;
}

}  // namespace varo
