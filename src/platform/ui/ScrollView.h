#pragma once
// A scrolling view: a content node (the inner container, or one the owner
// gives) shown through a view rectangle that clips it, moved by dragging. A
// drag that starts on a button or a row inside it scrolls all the same: once
// the finger has moved past the drag threshold along a direction the view
// scrolls in, the view takes the touch over and the child gets a cancel.
//
// Edges are measured between the content box (by default the content node's
// own box; a list measures its rows) and the view rectangle, both in the
// view's own space, so a scaled ancestor changes nothing. Without bounce a
// drag stops where an edge of the content meets the view's edge; with it the
// content follows the finger past the edge. After the finger lifts, the
// content may glide on (inertia: the last drag step times a multiplier, over
// a fraction of a second, eased out) and then springs back so that no empty
// space shows. Both motions run as actions on the content node: a new touch
// stops them where they are. Every step of the gesture and of the motion is
// told to one event listener; MoveEnd says the content has come to rest.
#include <functional>
#include <memory>
#include <optional>

#include "platform/ui/Widget.h"

namespace plat::ui {

class ScrollView : public Widget {
public:
    using Ptr = std::shared_ptr<ScrollView>;
    enum class Direction { Vertical, Horizontal, Both };
    using ScrollListener = std::function<void(ScrollView&)>;
    enum class EventType {
        Began,          // a touch that counts begins
        Moved,          // after each drag step that was applied
        Ended,          // a dragging touch ended (after the motion after it started)
        Clicked,        // a touch ended without a drag
        BouncedTop,     // a spring-back that moved the content up has finished
        BouncedBottom,  // one that moved it down has finished
        BouncedSide,    // one that corrected the horizontal position only has finished
        MoveEnd,        // the content is at rest
    };
    struct Event {
        EventType type = EventType::MoveEnd;
        Vec2 point;  // the touch's point (world) for the touch events
    };
    using EventListener = std::function<void(ScrollView&, const Event&)>;

    // A move farther than this from the start point is a drag, not a tap.
    static constexpr float kDragThreshold = 10;
    // A release whose last step is shorter than this on both axes does not glide.
    static constexpr float kGlideMinStep = 10;
    static constexpr float kDefaultGlideMultiplier = 6;
    static constexpr double kDefaultGlideSeconds = 0.3;
    static constexpr double kSpringSeconds = 0.3;

    static Ptr create(Size viewSize);
    ScrollView();
    ~ScrollView() override;
    std::string typeName() const override { return "ScrollView"; }

    void setDirection(Direction d);
    Direction getDirection() const { return direction_; }
    bool scrollsAlongX() const { return direction_ != Direction::Vertical; }
    bool scrollsAlongY() const { return direction_ != Direction::Horizontal; }

    // --- the view rectangle (own space); until set, the view's own box ---
    void setViewRect(Rect r);
    Rect getViewRect() const;
    bool hasViewRect() const { return viewRect_.has_value(); }

    // --- the content ---
    // The scrolled content. As the inner container its size is at least the view's.
    Node& getInnerContainer() const { return *container_; }
    Node::Ptr getContent() const { return container_; }
    // Puts another node in the content's place (the old one goes, cleaned up).
    void setContent(Node::Ptr content);
    void setInnerContainerSize(Size s);
    Size getInnerContainerSize() const { return container_->getContentSize(); }
    // Where the content's lower-left corner stands in the view; a drag keeps
    // it within [minContainerOffset, maxContainerOffset] unless it bounces.
    Vec2 getInnerContainerPosition() const { return container_->getPosition(); }
    void setInnerContainerPosition(Vec2 position);
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return {0, 0}; }
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    // Places the content at once and tells the listeners (no axis is forced).
    void placeContent(Vec2 position);
    // Moves the content there in a straight line over `seconds` (at once for 0).
    void moveContentTo(Vec2 position, double seconds);
    // The content's extent in the view's space, which the edges are measured by.
    virtual Rect contentBox() const;
    // Empty space shows along at least one edge of the view.
    virtual bool isSideShow() const;

    // Called after every change of the content's position.
    void setScrollListener(ScrollListener listener) { listener_ = std::move(listener); }
    // Told every gesture and motion event.
    void setEventListener(EventListener listener) { eventListener_ = std::move(listener); }

    // --- motion ---
    void setBounceEnabled(bool on) { bounce_ = on; }
    bool isBounceEnabled() const { return bounce_; }
    void setInertiaScrollEnabled(bool on) { inertia_ = on; }
    bool isInertiaScrollEnabled() const { return inertia_; }
    // The glide covers the last drag step times `multiplier` in `seconds`.
    void setInertia(float multiplier, double seconds);
    float getInertiaMultiplier() const { return glideMultiplier_; }
    double getInertiaSeconds() const { return glideSeconds_; }
    // The longest drag step per axis (0: no limit).
    void setMaxStep(float points) { maxStep_ = points; }
    float getMaxStep() const { return maxStep_; }
    // The last drag step applied (view points per touch event).
    Vec2 getLastStep() const { return speed_; }
    // The step cut at the edges unless the view bounces.
    Vec2 boundedStep(Vec2 step) const;
    // One bounded step from the content's position; the actual rectangle
    // follows the whole step.
    void scrollContentBy(Vec2 step);
    // A glide or a spring-back is under way.
    bool isAutoScrolling() const { return autoScrolling_; }
    // After a drag: the glide (when inertia is on and it starts), else the spring-back.
    void scrollAuto();
    // Starts the glide; false when it does not start.
    bool glide();
    // Brings the content back so that no empty space shows.
    void springBack();
    // A rectangle of the owner's that follows every drag step.
    void setActualRect(std::optional<Rect> r) { actualRect_ = r; }
    const std::optional<Rect>& getActualRect() const { return actualRect_; }

    // The children a layout file gives the view go into its content.
    void addLayoutChild(const Node::Ptr& child, int localZOrder) override;
    void setClippingEnabled(bool on) { clipping_ = on; }
    bool isClippingEnabled() const { return clipping_; }
    const Rect* clipRect() const override;
    bool hitTest(Vec2 world) const override;

    bool onTouch(const Touch& t, TouchPhase phase) override;
    bool takesOverTouch(const Touch& t) override;
    // True from the move that passed the threshold until the next touch.
    bool isDragging() const { return dragged_; }
    // Where the current (or last) touch began, in world space.
    Vec2 getTouchStart() const { return touchStart_; }

protected:
    // After the content moved (subclasses lay out what came into view).
    virtual void onScrolled() {}
    // A touch that ended without a drag.
    virtual void onTapped(const Touch&) {}
    void onSizeChanged() override;
    // The direction alone, the content left where it stands.
    void setScrollDirection(Direction d) { direction_ = d; }
    // Whether a touch that begins here counts.
    virtual bool acceptsTouch(const Touch&) const { return true; }
    // A move that does not count as a drag step.
    virtual bool isShake(const Touch& t) const;
    void emit(EventType type, Vec2 point = {});

private:
    bool isDrag(const Touch& t) const;
    bool canScroll() const;
    void runMotion(Vec2 by, bool isGlide, EventType end);

    Node::Ptr container_;
    Size requested_;  // the inner container's size before it is made at least the view's
    std::optional<Rect> viewRect_;
    Direction direction_ = Direction::Vertical;
    bool tracking_ = false;
    bool dragged_ = false;
    bool clipping_ = true;
    bool bounce_ = false;
    bool inertia_ = false;
    bool autoScrolling_ = false;
    bool completingGlide_ = false;
    float glideMultiplier_ = kDefaultGlideMultiplier;
    double glideSeconds_ = kDefaultGlideSeconds;
    float maxStep_ = 0;
    Vec2 speed_;
    Vec2 touchStart_;
    std::optional<Rect> actualRect_;
    mutable Rect clip_;
    ScrollListener listener_;
    EventListener eventListener_;
};

}  // namespace plat::ui
