/*
 * Turns touches into a highlight and callbacks, and works out the widget's size from its content
 * and the size it was given. Size changes go through adaptSize, which ends in onSizeChanged so
 * that subclasses can place their parts again. Changes of the enabled, bright and highlighted
 * flags end in onVisualStateChanged, and visualState folds the three into one value.
 */
#include "platform/ui/Widget.h"

#include "platform/engine/Sprite.h"

namespace plat::ui {

void fitImageToBox(Sprite& image, Size s) {
    if (auto* s9 = dynamic_cast<Scale9Sprite*>(&image)) s9->setPreferredSize(s);
    // A missing image of no known size stands in at the box's size.
    if (image.isPlaceholder() && image.getNaturalSize().empty()) image.setContentSize(s);
    image.setPosition(s.width / 2, s.height / 2);
}

void Widget::placeOwnImage(Sprite& image) const {
    const Size box = getContentSize();
    fitImageToBox(image, box);
    if (dynamic_cast<Scale9Sprite*>(&image)) return;
    const Size own = image.getContentSize();
    // Scales only when the given size is the one in force; an empty size on either side is left
    // out, which also avoids dividing by zero. A 50x50 image in a 100x50 box gets scales 2 and 1.
    const bool fill = hasCustomSize_ && !adaptToContent_ && !own.empty() && !box.empty();
    image.setScaleX(fill ? box.width / own.width : 1.0f);
    image.setScaleY(fill ? box.height / own.height : 1.0f);
}

Widget::Widget() {
    setAnchorPoint({0.5f, 0.5f});
    setSwallowTouches(true);
}

void Widget::setEnabled(bool on) {
    enabled_ = on;
    // Drops the highlight, so that the widget does not come back pressed when it is enabled again.
    if (!on) highlighted_ = false;
    onVisualStateChanged();
}

void Widget::setBright(bool on) {
    bright_ = on;
    onVisualStateChanged();
}

void Widget::setHighlighted(bool on) {
    if (highlighted_ == on) return;
    highlighted_ = on;
    onVisualStateChanged();
}

VisualState Widget::visualState() const {
    // Disabled wins over a highlight. A widget that is only not bright looks disabled but still
    // takes touches, as onTouch asks enabled_ alone.
    if (!enabled_ || !bright_) return VisualState::Disabled;
    return highlighted_ ? VisualState::Pressed : VisualState::Normal;
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    adaptToContent_ = ignore;
    adaptSize();
}

void Widget::setContentSize(Size s) {
    customSize_ = s;
    hasCustomSize_ = true;
    adaptSize();
}

// With a natural size of 80x30 and a given size of 100x40, the widget is 80x30 while it adapts and
// 100x40 once it does not. With no given size it takes the natural one, even an empty one. The
// calls name Node's setContentSize because the override would record the size as given and call
// back here.
void Widget::adaptSize() {
    const Size natural = naturalSize();
    // A picture gone missing (a button's pressed image, an image view's
    // next picture) keeps the size the widget had, rather than hiding it.
    if (natural.empty() && !hasCustomSize_ && showsMissingPicture() && !getContentSize().empty())
        Node::setContentSize(getContentSize());
    else if ((adaptToContent_ && !natural.empty()) || !hasCustomSize_)
        Node::setContentSize(natural);
    else
        Node::setContentSize(customSize_);
    onSizeChanged();
}

void Widget::setOpacity(uint8_t o) {
    Node::setOpacity(o);
    for (Node* p : parts_) p->setOpacity(o);
}

void Widget::setColor(Color c) {
    Node::setColor(c);
    for (Node* p : parts_) p->setColor(c);
}

void Widget::addPart(const Node::Ptr& part, int z) {
    if (!part) return;
    // A part added late starts with the opacity and tint the widget already has.
    part->setOpacity(getOpacity());
    part->setColor(getColor());
    addChild(part, z);
    parts_.push_back(part.get());
}

void Widget::removePart(const Node::Ptr& part) {
    if (!part) return;
    // parts_ holds plain pointers, so the entry goes before the child, which may be destroyed once
    // removed.
    std::erase(parts_, part.get());
    removeChild(part.get());
}

void Widget::fire(TouchEventType type) {
    if (touchCallback_) touchCallback_(*this, type);
}

bool Widget::onTouch(const Touch& t, TouchPhase phase) {
    // A callback may remove this widget; it lives until the handler returns.
    Node::Ptr keep = weak_from_this().lock();
    switch (phase) {
        case TouchPhase::Began:
            if (!enabled_) return false;
            began_ = t.location;
            setHighlighted(true);
            fire(TouchEventType::Began);
            return true;
        case TouchPhase::Moved:
            moved_ = t.location;
            setHighlighted(hitTest(t.location));
            fire(TouchEventType::Moved);
            return true;
        case TouchPhase::Ended: {
            ended_ = t.location;
            // Read before the highlight is cleared: the last highlight, not the release point,
            // decides between a click and Canceled.
            const bool inside = highlighted_;
            setHighlighted(false);
            if (inside) {
                fire(TouchEventType::Ended);
                if (clickCallback_) clickCallback_(*this);
            } else {
                fire(TouchEventType::Canceled);
            }
            return true;
        }
        case TouchPhase::Cancelled:
            setHighlighted(false);
            fire(TouchEventType::Canceled);
            return true;
    }
    return false;
}

}  // namespace plat::ui
