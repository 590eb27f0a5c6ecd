/*
 * Scrolls and zooms one container node under a fixed view. onTouch turns finger moves into offset,
 * scale and velocity_; when the last finger lifts, settle() chooses a zoom correction, a fling or
 * a spring back, which update() then steps each frame, a tween before a fling. notify() compares
 * the container with what was last told, so a change made directly on the container is heard at
 * the next update().
 */
#include "platform/ui/ScrollNode.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FrameLoop.h"

namespace plat::ui {

namespace {
// What a fling keeps of its speed each 1/60 s.
constexpr float kDeceleration = 0.95f;
// Past an edge the content follows the finger at this share of its move.
constexpr float kEdgeResistance = 0.5f;
// A fling slower than this (points a second) has stopped.
constexpr float kStopSpeed = 10;
constexpr float kFrame = 1.0f / 60.0f;

float length(Vec2 v) { return std::hypot(v.x, v.y); }
Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
}  // namespace

ScrollNode::Ptr ScrollNode::create(Size viewSize, Node::Ptr container) {
    auto s = std::make_shared<ScrollNode>();
    s->setViewSize(viewSize);
    if (container) s->setContainer(std::move(container));
    return s;
}

// There is a container from the start, and setContainer ignores null, so the other methods use
// container_ unchecked.
ScrollNode::ScrollNode() {
    setTouchEnabled(true);
    setMultiTouchEnabled(true);
    setContainer(Node::create());
}

void ScrollNode::setViewSize(Size s) { setContentSize(s); }

void ScrollNode::setContainer(Node::Ptr container) {
    if (!container) return;
    if (container_) container_->removeFromParent(true);
    container_ = std::move(container);
    // With the anchor at the lower left corner, the container's position is the content offset
    // that the limits and the zoom sums work with.
    container_->setAnchorPoint({0, 0});
    container_->setIgnoreAnchorPointForPosition(false);
    addChild(container_);
    // Taken from the new container, so the swap itself is not reported as a move or zoom.
    toldOffset_ = container_->getPosition();
    toldScale_ = container_->getScaleX();
}

void ScrollNode::setContainerSize(Size s) { container_->setContentSize(s); }

const Rect* ScrollNode::clipRect() const {
    clip_ = Rect(0, 0, getContentSize().width, getContentSize().height);
    return &clip_;
}

// In a view 600 wide, content of 1000 at zoom 2 may go down to 600 - 2000 = -1400. At zoom 0.5 it
// is narrower than the view and stays at 0. The result is at most 0, so clampOffset gets ordered
// bounds.
Vec2 ScrollNode::minContainerOffset() const {
    const Size v = getViewSize(), c = getContainerSize();
    const float s = getZoomScale();
    return {std::min(0.0f, v.width - c.width * s), std::min(0.0f, v.height - c.height * s)};
}

Vec2 ScrollNode::maxContainerOffset() const { return {0, 0}; }

Vec2 ScrollNode::clampOffset(Vec2 o) const {
    const Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    return {std::clamp(o.x, lo.x, hi.x), std::clamp(o.y, lo.y, hi.y)};
}

Vec2 ScrollNode::restrict(Vec2 d) const {
    if (direction_ == Direction::Horizontal) d.y = 0;
    if (direction_ == Direction::Vertical) d.x = 0;
    return d;
}

void ScrollNode::notify() {
    const Vec2 offset = getContentOffset();
    const float scale = getZoomScale();
    const bool moved = !(offset == toldOffset_), zoomed = scale != toldScale_;
    // Stored before the listeners run: one that moves the content calls notify() again, which then
    // compares with these values and does not report the same change twice.
    toldOffset_ = offset;
    toldScale_ = scale;
    Node::Ptr keep = weak_from_this().lock();  // a listener may remove the node
    if (zoomed && zoomListener_) zoomListener_(*this);
    if (moved && scrollListener_) scrollListener_(*this);
}

void ScrollNode::moveTo(Vec2 offset) {
    container_->setPosition(bounceable_ ? offset : clampOffset(offset));
    notify();
}

// Keeps the content under viewPoint in place. With viewPoint 300, offset -100 and zoom 1 the
// anchor is 400; at zoom 2 the offset becomes 300 - 800 = -500. The scale is set before clamping
// because the limits depend on it.
void ScrollNode::zoomAround(Vec2 viewPoint, float scale) {
    const float old = getZoomScale();
    const Vec2 anchor = (viewPoint - getContentOffset()) * (1 / old);
    container_->setScale(scale);
    Vec2 offset = viewPoint - anchor * scale;
    if (!bounceable_) offset = clampOffset(offset);
    container_->setPosition(offset);
    notify();
}

void ScrollNode::setContentOffset(Vec2 offset, bool animated) {
    if (!bounceable_) offset = clampOffset(offset);
    if (animated) return startTween(offset, getZoomScale(), kSpringSeconds);
    stopAnimatedScroll();
    moveTo(offset);
}

void ScrollNode::setContentOffsetInDuration(Vec2 offset, double seconds) {
    if (!bounceable_) offset = clampOffset(offset);
    startTween(offset, getZoomScale(), seconds);
}

// The floor of 0.01 keeps the zoom above zero, as other methods divide by it. A resting range set
// by the caller is squeezed into the new limits: 1 to 2 under limits of 1.5 to 3 becomes 1.5 to 2.
// The current zoom is left as it is.
void ScrollNode::setZoomLimits(float minScale, float maxScale) {
    minScale_ = std::max(0.01f, std::min(minScale, maxScale));
    maxScale_ = std::max(minScale_, maxScale);
    if (!restingSet_) restLow_ = minScale_, restHigh_ = maxScale_;
    restLow_ = std::clamp(restLow_, minScale_, maxScale_);
    restHigh_ = std::clamp(restHigh_, restLow_, maxScale_);
}

// Call this after setZoomLimits: the range is clamped to the limits of the moment, which start as
// 1 and 1, and wider limits set later do not widen it again.
void ScrollNode::setRestingZoom(float low, float high) {
    restingSet_ = true;
    restLow_ = std::clamp(std::min(low, high), minScale_, maxScale_);
    restHigh_ = std::clamp(std::max(low, high), restLow_, maxScale_);
}

void ScrollNode::setZoomScale(float scale, bool animated) {
    if (animated) return setZoomScaleInDuration(scale, kSpringSeconds);
    stopAnimatedScroll();
    const Size v = getViewSize();
    zoomAround({v.width / 2, v.height / 2}, std::clamp(scale, minScale_, maxScale_));
}

void ScrollNode::setZoomScaleInDuration(float scale, double seconds) {
    scale = std::clamp(scale, minScale_, maxScale_);
    const Size v = getViewSize();
    const Vec2 centre(v.width / 2, v.height / 2);
    const Vec2 anchor = (centre - getContentOffset()) * (1 / getZoomScale());
    // Where the offset ends once the zoom is done, kept over the content.
    const float old = getZoomScale();
    // The target scale is set for a moment because clampOffset reads the container's scale; it is
    // put back before anything is reported.
    container_->setScale(scale);
    const Vec2 target = clampOffset(centre - anchor * scale);
    container_->setScale(old);
    startTween(target, scale, seconds);
}

// Starts from the present offset and zoom, so it can take over from a tween halfway. A duration of
// 0 or less jumps at once, which also keeps update() from dividing by zero.
void ScrollNode::startTween(Vec2 offset, float scale, double seconds) {
    decelerating_ = false;
    if (seconds <= 0) {
        tween_.active = false;
        container_->setScale(scale);
        container_->setPosition(offset);
        notify();
        return;
    }
    tween_ = {true, getContentOffset(), offset, getZoomScale(), scale, 0, seconds};
}

void ScrollNode::stopAnimatedScroll() {
    decelerating_ = false;
    tween_.active = false;
    velocity_ = {};
}

// The zoom comes first, since its tween ends on a clamped offset and so also brings back content
// pulled past an edge.
void ScrollNode::settle() {
    const float scale = getZoomScale();
    if (scale < restLow_ - 1e-6f || scale > restHigh_ + 1e-6f)
        return setZoomScaleInDuration(std::clamp(scale, restLow_, restHigh_), kSpringSeconds);
    if (touchMoved_ && length(velocity_) > kStopSpeed) {
        if (maxMoveSpeed_ > 0) {
            // A cap of 20 points a frame is 1200 points a second; scaling the whole vector keeps
            // the fling's direction.
            const float top = maxMoveSpeed_ / kFrame, speed = length(velocity_);
            if (speed > top) velocity_ = velocity_ * (top / speed);
        }
        decelerating_ = true;
        return;
    }
    const Vec2 inside = clampOffset(getContentOffset());
    if (!(inside == getContentOffset())) startTween(inside, scale, kSpringSeconds);
}

bool ScrollNode::onTouch(const Touch& t, TouchPhase phase) {
    Node::Ptr keep = weak_from_this().lock();
    const double now = sharedScheduler().elapsed();
    switch (phase) {
        case TouchPhase::Began: {
            if (!isTouchEnabled() || fingers_.size() >= 2) return false;
            stopAnimatedScroll();
            fingers_[t.id] = viewPoint(t.location);
            if (fingers_.size() == 1) {
                touchMoved_ = dragging_ = false;
                lastMoveTime_ = now;
                return true;
            }
            // The container point midway between the fingers is kept for the whole pinch. The
            // start distance is at least 1 because the pinch divides by it.
            const Vec2 a = fingers_.begin()->second, b = std::next(fingers_.begin())->second;
            pinch_ = {true, std::max(1.0f, length(b - a)), getZoomScale(),
                      ((a + b) * 0.5f - getContentOffset()) * (1 / getZoomScale())};
            dragging_ = false;
            return true;
        }
        case TouchPhase::Moved: {
            auto it = fingers_.find(t.id);
            if (it == fingers_.end()) return false;
            const Vec2 prev = it->second, point = viewPoint(t.location);
            it->second = point;
            if (pinch_.active && fingers_.size() == 2) {
                const Vec2 a = fingers_.begin()->second, b = std::next(fingers_.begin())->second;
                // Fingers 100 apart at zoom 1 that spread to 150 give 1.5.
                const float scale =
                    std::clamp(pinch_.startScale * length(b - a) / pinch_.startDistance, minScale_, maxScale_);
                touchMoved_ = true;
                container_->setScale(scale);
                moveTo((a + b) * 0.5f - pinch_.anchor * scale);
                return true;
            }
            if (!touchMoved_) {
                // The stored finger point advances even below the threshold, so crossing it moves
                // the content by the last step alone, without a jump.
                if (length(point - viewPoint(t.start)) < kDragThreshold) return true;
                touchMoved_ = true;
            }
            dragging_ = true;
            Vec2 delta = restrict(point - prev);
            const Vec2 offset = getContentOffset();
            // Judged before the move: the step that crosses an edge counts in full, the next ones
            // by half.
            if (bounceable_ && !(clampOffset(offset) == offset)) delta = delta * kEdgeResistance;
            moveTo(offset + delta);
            // At least one frame, so events close together do not give a wild speed: 6 points in 1
            // ms count as 360 points a second, not 6000.
            const double dt = std::max(double(kFrame), now - lastMoveTime_);
            velocity_ = delta * float(1 / dt);
            lastMoveTime_ = now;
            return true;
        }
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: {
            if (!fingers_.erase(t.id)) return false;
            if (pinch_.active) {
                // The finger left on the screen drags on from where it is.
                pinch_.active = false;
                velocity_ = {};
            }
            if (!fingers_.empty()) return true;
            dragging_ = false;
            // A cancelled touch does not fling, but the content still springs back.
            if (phase == TouchPhase::Cancelled) velocity_ = {};
            settle();
            return true;
        }
    }
    return false;
}

void ScrollNode::setViewRect(Rect r) {
    setPosition(r.origin);
    setViewSize(r.size);
}

void ScrollNode::scrollTo(Vec2 offset, std::optional<double> seconds) {
    if (seconds) return setContentOffsetInDuration(offset, *seconds);
    setContentOffset(offset);
}

// y grows upward, so the top is at offset -h. With content 1000 high in a view of 600, 25 percent
// down gives -400 + 100 = -300. The sizes are the unzoomed ones.
void ScrollNode::scrollToPercentBothDirection(Vec2 percent, std::optional<double> seconds) {
    const Size c = getContainerSize(), v = getViewSize();
    const float h = c.height - v.height, w = c.width - v.width;
    scrollTo({-(percent.x * w / 100), -h + percent.y * h / 100}, seconds);
}

ScrollNode& ScrollNode::onScroll(ScrollEventListener listener) {
    if (!delegateRegistered_) registerDelegate();
    scrollEventListener_ = std::move(listener);
    if (!scrollEventListener_) {
        setScrollListener({});
        return *this;
    }
    setScrollListener([](ScrollNode& node) {
        // A copy: the listener may replace itself.
        auto l = node.scrollEventListener_;
        // A pinch clears the dragging state, so its moves are heard as "scrollMoveEnd".
        l({node.isTouchMoved() && node.isDragging() ? "moved" : "scrollMoveEnd"});
    });
    return *this;
}

ScrollNode& ScrollNode::onScale(std::function<void()> listener) {
    if (!delegateRegistered_) registerDelegate();
    scaleEventListener_ = std::move(listener);
    if (!scaleEventListener_) {
        setZoomListener({});
        return *this;
    }
    listenedScale_ = getZoomScale();
    setZoomListener([](ScrollNode& node) {
        auto l = node.scaleEventListener_;
        l();
    });
    return *this;
}

void ScrollNode::onEnter() {
    // A second subscription would step the motions twice a frame.
    if (update_.active()) return;
    update_ = scheduleUpdate([this](double dt) { update(dt); });
}

void ScrollNode::update(double dt) {
    Node::Ptr keep = weak_from_this().lock();
    if (tween_.active) {
        tween_.elapsed += dt;
        // Capped at 1, so a late frame does not overshoot the target.
        const float k = float(std::min(1.0, tween_.elapsed / tween_.duration));
        container_->setScale(tween_.fromScale + (tween_.toScale - tween_.fromScale) * k);
        container_->setPosition(lerp(tween_.fromOffset, tween_.toOffset, k));
        if (k >= 1) tween_.active = false;
    } else if (decelerating_) {
        Vec2 offset = getContentOffset() + velocity_ * float(dt);
        // Scaled to the frame's length: a frame of 1/30 s keeps 0.95 squared, about 0.90, so a
        // fling slows alike at other frame rates.
        float keepShare = std::pow(kDeceleration, float(dt) / kFrame);
        const Vec2 inside = clampOffset(offset);
        // Without bouncing each axis stops by itself, so a diagonal fling goes on along the edge.
        if (!(inside == offset)) {
            if (!bounceable_) {
                // The content stops at the edge it reached.
                if (inside.x != offset.x) velocity_.x = 0;
                if (inside.y != offset.y) velocity_.y = 0;
                offset = inside;
            } else {
                // Past an edge the share is cubed, 0.95 becoming about 0.86, so the fling soon
                // ends there and the spring back starts.
                keepShare *= keepShare * keepShare;
            }
        }
        container_->setPosition(offset);
        velocity_ = velocity_ * keepShare;
        if (length(velocity_) <= kStopSpeed) {
            decelerating_ = false;
            velocity_ = {};
            if (!(clampOffset(getContentOffset()) == getContentOffset()))
                startTween(clampOffset(getContentOffset()), getZoomScale(), kSpringSeconds);
        }
    }
    notify();
}

}  // namespace plat::ui
