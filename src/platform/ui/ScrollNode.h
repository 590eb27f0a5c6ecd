#pragma once
// The zoomable scroll node that the city and the world map stand on: a view
// of a given size onto a container node, which a finger drags (with
// deceleration after it lifts, capped by the fling speed), two fingers
// pinch-zoom between the zoom limits around their middle, and, when it
// bounces, may pull past the edges and springs back. A zoom outside the
// resting range (inside the limits) springs back to it when the last finger
// lifts. Listeners hear every change of the content offset and of the zoom,
// also those made by code or by actions run on the container.
//
// It also speaks as the scroll widgets do (the city and the world map treat
// it like them): the container is its scroll node, its own content size is
// the view size, and onScroll/onScale listeners hear "moved" while a finger
// drags and "scrollMoveEnd" on every other change of the offset.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/core/Scheduler.h"
#include "platform/engine/Node.h"

namespace plat::ui {

class ScrollNode : public Node {
public:
    using Ptr = std::shared_ptr<ScrollNode>;
    using Listener = std::function<void(ScrollNode&)>;
    enum class Direction { Horizontal, Vertical, Both };
    // A finger that moves farther than this from where it went down drags.
    static constexpr float kDragThreshold = 10;
    // Seconds of an animated spring-back or zoom.
    static constexpr double kSpringSeconds = 0.15;

    static Ptr create(Size viewSize, Node::Ptr container = nullptr);
    ScrollNode();

    // --- view and container ---
    void setViewSize(Size s);
    Size getViewSize() const { return getContentSize(); }
    void setContainer(Node::Ptr container);
    Node& getContainer() const { return *container_; }
    // The container's own (unzoomed) size.
    void setContainerSize(Size s);
    Size getContainerSize() const { return container_->getContentSize(); }
    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }
    void setBounceable(bool on) { bounceable_ = on; }
    bool isBounceable() const { return bounceable_; }
    const Rect* clipRect() const override;

    // --- content offset (the container's position in the view) ---
    Vec2 getContentOffset() const { return container_->getPosition(); }
    void setContentOffset(Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(Vec2 offset, double seconds);
    // The offsets within which the content covers the view, at this zoom.
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;

    // --- zoom ---
    void setZoomLimits(float minScale, float maxScale);
    float getMinScale() const { return minScale_; }
    float getMaxScale() const { return maxScale_; }
    // Where a pinch settles when the fingers lift (default: the limits).
    void setRestingZoom(float low, float high);
    float getZoomScale() const { return container_->getScaleX(); }
    // Zooms around the view's centre, clamped to the limits.
    void setZoomScale(float scale, bool animated = false);
    void setZoomScaleInDuration(float scale, double seconds);

    // --- motion after a drag ---
    // The fling's top speed, in points a frame of 1/60 s; 0: no cap.
    void setMaxMoveSpeed(float pointsPerFrame) { maxMoveSpeed_ = pointsPerFrame; }
    float getMaxMoveSpeed() const { return maxMoveSpeed_; }
    bool isDecelerating() const { return decelerating_; }
    // Stops a deceleration, a spring-back or an animated move or zoom.
    void stopAnimatedScroll();

    // --- touch state ---
    // A finger is down and has moved the content.
    bool isDragging() const { return dragging_; }
    // The current (or last) touch moved past the drag threshold.
    bool isTouchMoved() const { return touchMoved_; }
    bool isZooming() const { return pinch_.active; }

    void setScrollListener(Listener l) { scrollListener_ = std::move(l); }
    void setZoomListener(Listener l) { zoomListener_ = std::move(l); }

    // --- the scroll widgets' face ---
    // The handler kinds of the offset and the zoom listener.
    static constexpr int SCROLLVIEW_SCROLL = 0, SCROLLVIEW_ZOOM = 1;
    struct ScrollEvent {
        std::string_view name;  // "moved" or "scrollMoveEnd"
    };
    using ScrollEventListener = std::function<void(const ScrollEvent&)>;
    void addScrollNode(Node::Ptr node) { setContainer(std::move(node)); }
    Node& getScrollNode() const { return getContainer(); }
    void setInnerContainerSize(Size s) { setContainerSize(s); }
    Size getInnerContainerSize() const { return getContainerSize(); }
    // Places the node at the rectangle's origin with a view of its size.
    void setViewRect(Rect r);
    // The offset there, over `seconds` when given.
    void scrollTo(Vec2 offset, std::optional<double> seconds = std::nullopt);
    void scrollTo(float x, float y, std::optional<double> seconds = std::nullopt) { scrollTo({x, y}, seconds); }
    // Percentages of the container beyond the view: (0, 0) shows its top
    // left, (100, 100) its bottom right.
    void scrollToPercentBothDirection(Vec2 percent, std::optional<double> seconds = std::nullopt);
    // With a listener: heard on every offset change; without: no more.
    ScrollNode& onScroll(ScrollEventListener listener);
    // With a listener: heard on every zoom change (the zoom at this call is
    // kept as scaleWhenListened); without: no more.
    ScrollNode& onScale(std::function<void()> listener);
    // Sets the node's delegate once, so that its handlers are called.
    void registerDelegate() { delegateRegistered_ = true; }
    bool isDelegateRegistered() const { return delegateRegistered_; }
    float scaleWhenListened() const { return listenedScale_; }

    bool onTouch(const Touch& t, TouchPhase phase) override;
    // Steps the motions and tells listeners of changes (the frame clock
    // calls it while on stage).
    void update(double dt);

protected:
    void onEnter() override;

private:
    struct Tween {
        bool active = false;
        Vec2 fromOffset, toOffset;
        float fromScale = 1, toScale = 1;
        double elapsed = 0, duration = 0;
    };
    struct Pinch {
        bool active = false;
        float startDistance = 1, startScale = 1;
        Vec2 anchor;  // the container point under the fingers' middle
    };
    Vec2 clampOffset(Vec2 o) const;
    Vec2 restrict(Vec2 o) const;  // keeps to the scrolling direction
    void moveTo(Vec2 offset);
    void zoomAround(Vec2 viewPoint, float scale);
    void settle();
    void startTween(Vec2 offset, float scale, double seconds);
    void notify();
    Vec2 viewPoint(Vec2 world) const { return convertToNodeSpace(world); }

    Node::Ptr container_;
    Direction direction_ = Direction::Both;
    bool bounceable_ = true;
    float minScale_ = 1, maxScale_ = 1, restLow_ = 1, restHigh_ = 1;
    bool restingSet_ = false;
    float maxMoveSpeed_ = 0;

    std::map<int, Vec2> fingers_;  // view points
    bool dragging_ = false, touchMoved_ = false;
    Pinch pinch_;
    Vec2 velocity_;  // points a second
    double lastMoveTime_ = 0;
    bool decelerating_ = false;
    Tween tween_;

    Vec2 toldOffset_;
    float toldScale_ = 1;
    bool told_ = false;
    Listener scrollListener_, zoomListener_;
    ScrollEventListener scrollEventListener_;
    std::function<void()> scaleEventListener_;
    bool delegateRegistered_ = false;
    float listenedScale_ = 1;
    Subscription update_;  // the per-frame step, while on stage
    mutable Rect clip_;
};

}  // namespace plat::ui
