#pragma once
// The game's scroll view: one content node shown through a view rectangle,
// dragged by a finger, gliding on for a moment after it lifts when inertia
// is on, then springing back so that no empty space shows. Every step goes
// to one listener as a named event; "scrollMoveEnd" means the content has
// come to rest. It stands on the engine's scroll view for the dragging and
// the motions, and measures the content by its cascade box (everything the
// content node shows), so content may stand anywhere under the node.
//
// Touches: a move that stays within 5 points of the start on both axes is
// not a drag step; with touch-on-content (on when made with a record) a
// touch must begin on the content; a touch that a child keeps (a button) is
// taken over once it drags 10 points, as in every scroll view.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Sprite.h"
#include "platform/ui/ScrollView.h"

namespace varo {

class UIScrollViewEx;

// The record of a scroll event: "began", "moved", "ended", "clicked" (with
// the touch point), "scrollToTopEnd", "scrollToBottomEnd", "" (a sideways
// spring-back finished) and "scrollMoveEnd".
struct ScrollEventEx {
    std::string_view name;
    float x = 0, y = 0;
    UIScrollViewEx* scrollView = nullptr;
};

class UIScrollViewEx : public plat::ui::ScrollView {
public:
    using Ptr = std::shared_ptr<UIScrollViewEx>;
    using ScrollListener = std::function<void(const ScrollEventEx&)>;

    static constexpr int BG_ZORDER = -100;
    static constexpr int TOUCH_ZORDER = -99;
    static constexpr int DIRECTION_BOTH = 0;
    static constexpr int DIRECTION_VERTICAL = 1;
    static constexpr int DIRECTION_HORIZONTAL = 2;
    static constexpr float SPEED_DEAFULT_PLUS = 6;
    static constexpr double SPEED_DEAFULT_TIME_PLUS = 0.3;

    struct Params {
        std::optional<plat::Rect> viewRect;
        std::optional<int> direction;
        std::optional<plat::Color> bgColor;
        // A gradient from the start to the end colour along bgVector.
        std::optional<plat::Color> bgStartColor, bgEndColor;
        plat::Vec2 bgVector{0, -1};
        // An image sized to the view, nine-slice with capInsets when bgScale9.
        std::string bg;
        bool bgScale9 = false;
        plat::CapInsets capInsets;
    };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    // The grid of fill(): the defaults stand unless given.
    struct FillParams {
        bool autoGap = true;
        float widthGap = 0, heightGap = 0;
        bool autoTable = true;
        int rowCount = 3, cellCount = 3;
        plat::Size itemSize{50, 50};
    };

    // Without a record touch-on-content is off; with one it is on.
    static Ptr create();
    static Ptr create(const Params& params);
    UIScrollViewEx();
    explicit UIScrollViewEx(const Params& params);
    std::string typeName() const override { return "UIScrollViewEx"; }

    // --- set-up (setters return the view) ---
    virtual UIScrollViewEx& setViewRect(plat::Rect rect);
    plat::Rect getViewRectInWorldSpace() const;
    // Makes the node the content; without a view rectangle yet, the
    // content's box becomes it.
    UIScrollViewEx& addScrollNode(plat::Node::Ptr node);
    plat::Node* getScrollNode() const;
    UIScrollViewEx& setDirection(int dir);
    int getDirectionValue() const;
    UIScrollViewEx& setBounceable(bool on);
    bool isBounceable() const { return isBounceEnabled(); }
    UIScrollViewEx& setTouchType(bool onContent);
    bool isTouchOnContent() const { return touchOnContent_; }
    void setTwiningEnabled(bool on) { setInertiaScrollEnabled(on); }
    void setMaxMoveSpeed(float maxSpeed) { setMaxStep(maxSpeed); }
    void setMaxMoveSpeedPlus(float speedPlus) { setInertia(speedPlus, getInertiaSeconds()); }
    void setMaxMoveTimePlus(double seconds) { setInertia(getInertiaMultiplier(), seconds); }
    // Switches the touch handling; nothing before a content node is added.
    UIScrollViewEx& setTouchEnabled(bool on);
    UIScrollViewEx& onScroll(ScrollListener listener);
    // The content node's own size; setting it puts the content's top at the view's top.
    plat::Size getInnerContainerSize() const;
    UIScrollViewEx& setInnerContainerSize(plat::Size size);
    UIScrollViewEx& setLayoutPadding(float top, float right, float bottom, float left);
    const Padding& getLayoutPadding() const { return layoutPadding; }
    // The padding between the content box and the actual rectangle.
    UIScrollViewEx& calcLayoutPadding();

    // --- moving the content (no event is sent) ---
    void scrollTo(plat::Vec2 p, std::optional<double> time = std::nullopt);
    void scrollTo(float x, float y, std::optional<double> time = std::nullopt) { scrollTo({x, y}, time); }
    // Percentages of the content node beyond the view.
    void scrollToPercentBothDirection(plat::Vec2 p, std::optional<double> time = std::nullopt);
    void scrollBy(float dx, float dy) { scrollContentBy({dx, dy}); }
    // Vertical views only: the content box's top meets the view's top.
    void resetPosition();
    void jumpToTop() { resetPosition(); }
    void jumpToBottom();
    void scrollAuto() { ScrollView::scrollAuto(); }
    bool twiningScroll() { return glide(); }
    void elasticScroll() { springBack(); }

    // --- queries ---
    bool isMoving() const { return isAutoScrolling(); }
    // The node's cascade box meets the view; absent for no node (logged).
    std::optional<bool> isItemInViewRect(const plat::Node* item) const;
    bool isTouchInViewRect(plat::Vec2 world) const;
    bool isTouchInScrollNode(plat::Vec2 world) const;
    // Within the dead zone of the current touch's start on both axes.
    bool isShake(plat::Vec2 world) const;
    // The content box in world space: the content node with everything it
    // shows. Lists replace it with their rows.
    virtual plat::Rect getContainerCascadeBoundingBox() const;
    plat::Rect getScrollNodeRect() const { return getContainerCascadeBoundingBox(); }

    // Lays the nodes out as a grid in a new content node.
    void fill(const std::vector<plat::Node::Ptr>& nodes) { fill(nodes, FillParams()); }
    void fill(const std::vector<plat::Node::Ptr>& nodes, const FillParams& params);

    float nShakeVal = 5;
    Padding layoutPadding;

protected:
    plat::Rect contentBox() const override;
    bool acceptsTouch(const plat::Touch& t) const override;
    bool isShake(const plat::Touch& t) const override;
    static std::string_view eventName(EventType type);

private:
    void addBackground(const Params& params);

    bool touchOnContent_ = false;
    ScrollListener scrollListener_;
};

}  // namespace varo
