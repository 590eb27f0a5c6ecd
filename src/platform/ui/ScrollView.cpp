#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace plat::ui {

ScrollView::Ptr ScrollView::create(Size viewSize) {
    auto v = std::make_shared<ScrollView>();
    v->setContentSize(viewSize);
    return v;
}

ScrollView::ScrollView() {
    // The content first: a size change places it.
    container_ = Node::create();
    addChild(container_);
    setAnchorPoint({0, 0});
    setTouchEnabled(true);
    ignoreContentAdaptWithSize(false);
}

void ScrollView::setDirection(Direction d) {
    direction_ = d;
    setInnerContainerPosition(getInnerContainerPosition());
}

void ScrollView::setInnerContainerSize(Size s) {
    requested_ = s;
    const Size view = getContentSize();
    const float oldHeight = getInnerContainerSize().height;
    Vec2 p = getInnerContainerPosition();
    // The content keeps its distance from the view's top, as a list that
    // grows downwards expects; new content starts at the top.
    const float fromTop = oldHeight > 0 ? view.height - (p.y + oldHeight) : 0;
    container_->setContentSize({std::max(s.width, view.width), std::max(s.height, view.height)});
    const Vec2 lo = minContainerOffset();
    p.y = std::clamp(view.height - getInnerContainerSize().height - fromTop, lo.y, 0.0f);
    p.x = std::clamp(p.x, lo.x, 0.0f);
    setInnerContainerPosition(p);
}

void ScrollView::onSizeChanged() { setInnerContainerSize(requested_); }

Vec2 ScrollView::minContainerOffset() const {
    const Size c = getInnerContainerSize(), v = getContentSize();
    return {std::min(0.0f, v.width - c.width), std::min(0.0f, v.height - c.height)};
}

void ScrollView::setInnerContainerPosition(Vec2 p) {
    if (!scrollsAlongX()) p.x = 0;
    if (!scrollsAlongY()) p.y = minContainerOffset().y;
    container_->setPosition(p);
    onScrolled();
    if (listener_) listener_(*this);
}

void ScrollView::jumpToTop() { setInnerContainerPosition({getInnerContainerPosition().x, minContainerOffset().y}); }
void ScrollView::jumpToBottom() { setInnerContainerPosition({getInnerContainerPosition().x, 0}); }
void ScrollView::jumpToLeft() { setInnerContainerPosition({0, getInnerContainerPosition().y}); }
void ScrollView::jumpToRight() { setInnerContainerPosition({minContainerOffset().x, getInnerContainerPosition().y}); }

void ScrollView::addLayoutChild(const Node::Ptr& child, int z) { container_->addChild(child, z); }

const Rect* ScrollView::clipRect() const {
    if (!clipping_) return nullptr;
    clip_ = Rect(0, 0, getContentSize().width, getContentSize().height);
    return &clip_;
}

bool ScrollView::isDrag(const Touch& t) const {
    const Vec2 d = t.location - t.start;
    const float along = direction_ == Direction::Vertical     ? std::abs(d.y)
                        : direction_ == Direction::Horizontal ? std::abs(d.x)
                                                              : std::hypot(d.x, d.y);
    return along >= kDragThreshold;
}

bool ScrollView::takesOverTouch(const Touch& t) {
    if (!isEnabled() || !isDrag(t)) return false;
    // Content that fits the view leaves the touch to the child.
    const Vec2 lo = minContainerOffset();
    return (scrollsAlongX() && lo.x < 0) || (scrollsAlongY() && lo.y < 0);
}

bool ScrollView::onTouch(const Touch& t, TouchPhase phase) {
    Node::Ptr keep = weak_from_this().lock();
    switch (phase) {
        case TouchPhase::Began:
            if (!isEnabled()) return false;
            dragged_ = false;
            return true;
        case TouchPhase::Moved: {
            if (!dragged_ && !isDrag(t)) return true;
            dragged_ = true;
            Vec2 next = getInnerContainerPosition() + (t.location - t.previous);
            const Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
            next.x = std::clamp(next.x, lo.x, hi.x);
            next.y = std::clamp(next.y, lo.y, hi.y);
            setInnerContainerPosition(next);
            return true;
        }
        case TouchPhase::Ended:
            if (!dragged_) onTapped(t);
            return true;
        case TouchPhase::Cancelled:
            return true;
    }
    return false;
}

}  // namespace plat::ui
