/*
 * Shows a content node through a view rectangle and moves it by touch, by request or by timed
 * motion. Drags, jumps and motion steps all end in placeContent, which moves the node and then
 * tells the subclass and the scroll listener. A drag passes from onTouch through scrollContentBy;
 * its release goes to scrollAuto, which tries a glide and otherwise springs back. The view's own
 * motions share one tag on the content node, so that starting one can stop the one before. The y
 * axis points up, so the lowest offset shows the top of the content.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Easing.h"

namespace plat::ui {

namespace {
// The tag of the view's own motions on its content.
constexpr int kMotionTag = 0x5c0011;

// Moves the content by a distance through the view, so that the view and its
// listeners hear every step (a table lays its cells out as they come in).
class ContentMotion : public FiniteTimeAction {
public:
    // The view is held weakly, so a running motion does not keep it alive; steps after its end do
    // nothing.
    ContentMotion(double seconds, std::weak_ptr<ScrollView> view, Vec2 by)
        : FiniteTimeAction(seconds), view_(std::move(view)), by_(by) {}
    // The start point is read when the motion begins to run, not when it is built.
    void startWithTarget(Node* t) override {
        FiniteTimeAction::startWithTarget(t);
        from_ = t->getPosition();
    }
    // Each step is counted from the start point rather than from the last step, so rounding does
    // not add up. An easing that passes 1 carries the content beyond its goal for a moment: by 30
    // points, t = 1.1 places it at 33.
    void update(double t) override {
        if (auto v = view_.lock()) v->placeContent(from_ + by_ * float(t));
    }
    ActionPtr clone() const override { return std::make_shared<ContentMotion>(duration_, view_, by_); }

private:
    std::weak_ptr<ScrollView> view_;
    Vec2 by_, from_;
};
}  // namespace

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

ScrollView::~ScrollView() {
    // A content that outlives the view (its owner holds it) stops the view's motions.
    if (container_) container_->stopActionByTag(kMotionTag);
}

// Setting the position again pins the axis that no longer scrolls: x to 0, or y to the top.
void ScrollView::setDirection(Direction d) {
    direction_ = d;
    setInnerContainerPosition(getInnerContainerPosition());
}

void ScrollView::setViewRect(Rect r) { viewRect_ = r; }

Rect ScrollView::getViewRect() const {
    if (viewRect_) return *viewRect_;
    return Rect(0, 0, getContentSize().width, getContentSize().height);
}

// A null content is refused because the other methods use container_ without a check.
void ScrollView::setContent(Node::Ptr content) {
    if (!content || content == container_) return;
    if (container_) removeChild(container_.get(), true);
    container_ = std::move(content);
    if (container_->getParent() != this) addChild(container_);
}

// The size asked for is kept before it is raised to the view's, so that a later change of the
// view's size starts from the request and not from the raised value.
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

// A view of 100 over content of 300 gives -200. Content that is smaller than the view gives 0, so
// the range up to the maximum offset is never reversed.
Vec2 ScrollView::minContainerOffset() const {
    const Size c = getInnerContainerSize(), v = getContentSize();
    return {std::min(0.0f, v.width - c.width), std::min(0.0f, v.height - c.height)};
}

// Only the axis that does not scroll is forced; along the other the position is taken as given,
// even past an edge.
void ScrollView::setInnerContainerPosition(Vec2 p) {
    if (!scrollsAlongX()) p.x = 0;
    if (!scrollsAlongY()) p.y = minContainerOffset().y;
    placeContent(p);
}

void ScrollView::placeContent(Vec2 p) {
    container_->setPosition(p);
    // The subclass goes first, so the listener finds the content already laid out for the new
    // position.
    onScrolled();
    if (listener_) listener_(*this);
}

void ScrollView::moveContentTo(Vec2 p, double seconds) {
    // The old motion must stop even for an immediate placement, or its next step would move the
    // content away again.
    container_->stopActionByTag(kMotionTag);
    if (seconds <= 0) return placeContent(p);
    auto move = std::make_shared<ContentMotion>(seconds, weakRef(this), p - container_->getPosition());
    move->setTag(kMotionTag);
    container_->runAction(move);
}

// The jumps change one axis and pass the other through, where setInnerContainerPosition may still
// pin it.
void ScrollView::jumpToTop() { setInnerContainerPosition({getInnerContainerPosition().x, minContainerOffset().y}); }
void ScrollView::jumpToBottom() { setInnerContainerPosition({getInnerContainerPosition().x, 0}); }
void ScrollView::jumpToLeft() { setInnerContainerPosition({0, getInnerContainerPosition().y}); }
void ScrollView::jumpToRight() { setInnerContainerPosition({minContainerOffset().x, getInnerContainerPosition().y}); }

Rect ScrollView::contentBox() const { return container_->getBoundingBox(); }

// Edges that meet exactly leave no gap. Both axes count, including one the view does not scroll
// along.
bool ScrollView::isSideShow() const {
    const Rect b = contentBox(), v = getViewRect();
    return b.minX() > v.minX() || b.minY() > v.minY() || b.maxX() < v.maxX() || b.maxY() < v.maxY();
}

void ScrollView::addLayoutChild(const Node::Ptr& child, int z) { container_->addChild(child, z); }

// The pointer leads to a member that the next call writes again, so it should not be kept as a
// snapshot.
const Rect* ScrollView::clipRect() const {
    if (!clipping_) return nullptr;
    clip_ = getViewRect();
    return &clip_;
}

bool ScrollView::hitTest(Vec2 world) const { return getViewRect().containsPoint(convertToNodeSpace(world)); }

void ScrollView::setInertia(float multiplier, double seconds) {
    glideMultiplier_ = multiplier;
    glideSeconds_ = seconds;
}

// A positive step brings the left or bottom edge inwards, a negative one the right or top edge.
// With the content's left edge at -30 and the view's at 0, a step of 50 is cut to 30; once the
// edge has arrived, further steps that way give 0.
Vec2 ScrollView::boundedStep(Vec2 step) const {
    if (bounce_) return step;
    const Rect b = contentBox(), v = getViewRect();
    Vec2 r;
    if (step.x > 0)
        r.x = b.minX() < v.minX() ? std::min(v.minX() - b.minX(), step.x) : 0;
    else
        r.x = b.maxX() > v.maxX() ? std::max(v.maxX() - b.maxX(), step.x) : 0;
    if (step.y > 0)
        r.y = b.minY() < v.minY() ? std::min(v.minY() - b.minY(), step.y) : 0;
    else
        r.y = b.maxY() > v.maxY() ? std::max(v.maxY() - b.maxY(), step.y) : 0;
    return r;
}

void ScrollView::scrollContentBy(Vec2 step) {
    placeContent(container_->getPosition() + boundedStep(step));
    // The owner's rectangle takes the uncut step, so at an edge it can move on while the content
    // stands still.
    if (actualRect_) actualRect_->origin = actualRect_->origin + step;
}

void ScrollView::emit(EventType type, Vec2 point) {
    if (!eventListener_) return;
    // The listener may drop the last outside reference to the view; this one keeps it alive until
    // the call returns.
    Node::Ptr keep = weak_from_this().lock();
    auto listener = eventListener_;  // it may replace itself
    listener(*this, Event{type, point});
}

// Runs the move and then a closing callback as one tagged sequence. The `end` event matters only
// for a spring-back; a glide passes on to springBack, which picks its own.
void ScrollView::runMotion(Vec2 by, bool isGlide, EventType end) {
    autoScrolling_ = true;
    auto move = std::make_shared<ContentMotion>(isGlide ? glideSeconds_ : kSpringSeconds, weakRef(this), by);
    auto done = CallFunc::create(weakly(this, [isGlide, end](ScrollView& view) {
        if (isGlide) {
            // This callback belongs to the tagged sequence itself. The flag keeps springBack from
            // stopping that sequence while it is still running its last step.
            view.completingGlide_ = true;
            view.springBack();
            view.completingGlide_ = false;
            return;
        }
        // The bounce event is sent while isAutoScrolling still answers true; it turns false before
        // MoveEnd.
        view.emit(end);
        view.autoScrolling_ = false;
        view.emit(EventType::MoveEnd);
    }));
    auto seq = Sequence::create({isGlide ? EaseSineOut(move) : EaseBackOut(move), done});
    seq->setTag(kMotionTag);
    container_->runAction(seq);
}

// Content already past an edge does not glide, so scrollAuto springs it back at once. One fast
// axis is enough: a last step of (4, 12) glides, and with the multiplier at 6 it aims for (24, 72)
// before boundedStep cuts it.
bool ScrollView::glide() {
    if (isSideShow()) return false;
    if (std::abs(speed_.x) < kGlideMinStep && std::abs(speed_.y) < kGlideMinStep) return false;
    container_->stopActionByTag(kMotionTag);
    runMotion(boundedStep(speed_ * glideMultiplier_), true, EventType::MoveEnd);
    return true;
}

void ScrollView::scrollAuto() {
    if (inertia_ && glide()) return;
    springBack();
}

void ScrollView::springBack() {
    // One motion at a time (the glide that ends in this spring-back is done).
    if (!completingGlide_) container_->stopActionByTag(kMotionTag);
    // Measured through contentBox, so a subclass that overrides it also decides where the content
    // comes to rest.
    const Rect b = contentBox(), v = getViewRect();
    float dx = 0;
    if (b.size.width < v.size.width || b.minX() > v.minX())
        dx = v.minX() - b.minX();
    else if (b.maxX() < v.maxX())
        dx = v.maxX() - b.maxX();
    float dy = 0;
    // Stays in force only if no vertical correction is found; when both axes are corrected, the
    // vertical event is the one sent.
    EventType end = EventType::BouncedSide;
    if (b.size.height < v.size.height) {
        // Content shorter than the view: the tops meet.
        dy = v.maxY() - b.maxY();
        if (dy != 0) end = dy < 0 ? EventType::BouncedBottom : EventType::BouncedTop;
    } else if (b.minY() > v.minY()) {
        dy = v.minY() - b.minY();
        end = EventType::BouncedBottom;
    } else if (b.maxY() < v.maxY()) {
        // With the view's top at 100 and the content's at 70, dy is 30 and the content moves up.
        dy = v.maxY() - b.maxY();
        end = EventType::BouncedTop;
    }
    // Nothing to correct: MoveEnd is sent within this call, with no motion started.
    if (dx == 0 && dy == 0) {
        autoScrolling_ = false;
        emit(EventType::MoveEnd);
        return;
    }
    runMotion({dx, dy}, false, end);
}

// Measured from the touch's start, not from the previous move, so a slow drag counts too. A view
// that scrolls both ways takes the straight distance: (6, 8) gives 10 and is a drag.
bool ScrollView::isDrag(const Touch& t) const {
    const Vec2 d = t.location - t.start;
    const float along = direction_ == Direction::Vertical     ? std::abs(d.y)
                        : direction_ == Direction::Horizontal ? std::abs(d.x)
                                                              : std::hypot(d.x, d.y);
    return along >= kDragThreshold;
}

// Once a drag has begun, later moves count even when the finger comes back near its start.
bool ScrollView::isShake(const Touch& t) const { return !dragged_ && !isDrag(t); }

bool ScrollView::canScroll() const {
    const Rect b = contentBox(), v = getViewRect();
    return (scrollsAlongX() && b.size.width > v.size.width) || (scrollsAlongY() && b.size.height > v.size.height);
}

bool ScrollView::takesOverTouch(const Touch& t) {
    // Content that fits the view leaves the touch to the child.
    return isEnabled() && isDrag(t) && canScroll();
}

bool ScrollView::onTouch(const Touch& t, TouchPhase phase) {
    Node::Ptr keep = weak_from_this().lock();
    switch (phase) {
        case TouchPhase::Began:
            if (!isEnabled() || !acceptsTouch(t)) return false;
            // autoScrolling_ is left as it was, so the end of the touch can tell that a motion was
            // interrupted.
            tracking_ = true;
            dragged_ = false;
            touchStart_ = t.start;
            // A glide or a spring-back halts where it is.
            container_->stopAllActions();
            emit(EventType::Began, t.location);
            return true;
        case TouchPhase::Moved: {
            if (!tracking_ || isShake(t)) return true;
            dragged_ = true;
            // Both points are converted before subtracting, which gives the step in the view's own
            // scale. It runs from the previous point, so the distance covered before the threshold
            // is not made up.
            Vec2 step = convertToNodeSpace(t.location) - convertToNodeSpace(t.previous);
            if (!scrollsAlongX()) step.x = 0;
            if (!scrollsAlongY()) step.y = 0;
            if (maxStep_ > 0) {
                step.x = std::clamp(step.x, -maxStep_, maxStep_);
                step.y = std::clamp(step.y, -maxStep_, maxStep_);
            }
            // Kept after the limit per axis but before the cut at the edges; the glide bounds its
            // own distance.
            speed_ = step;
            scrollContentBy(step);
            emit(EventType::Moved, t.location);
            return true;
        }
        case TouchPhase::Ended:
            if (!tracking_) return true;
            tracking_ = false;
            if (dragged_) {
                // Set before scrollAuto, which clears it again if the content is already at rest.
                // In that case MoveEnd reaches the listener before Ended.
                autoScrolling_ = true;
                scrollAuto();
                emit(EventType::Ended, t.location);
                return true;
            }
            // The touch stopped a motion: the content must not rest past an edge.
            if (autoScrolling_) springBack();
            onTapped(t);
            emit(EventType::Clicked, t.location);
            emit(EventType::MoveEnd);
            return true;
        // A cancelled drag springs back without a glide and sends neither Ended nor Clicked.
        case TouchPhase::Cancelled:
            if (!tracking_) return true;
            tracking_ = false;
            // A drag cut short does not leave the content past an edge.
            if (dragged_ || autoScrolling_) springBack();
            return true;
    }
    return false;
}

}  // namespace plat::ui
