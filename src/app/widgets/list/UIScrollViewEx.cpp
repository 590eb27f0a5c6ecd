/*
 * Adds to the scroll view named events, backgrounds, touch tests and a grid layout. The base
 * view's events pass through one listener set at construction, which turns each type into a name
 * for the scroll listener. Measurements start from getContainerCascadeBoundingBox in world space;
 * contentBox brings that box into this node's space, where it can be compared with the view
 * rectangle. A scroll node must be in place before the methods that size, reset or jump the
 * content are called.
 */
#include "app/widgets/list/UIScrollViewEx.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/engine/LayerColor.h"

namespace varo {

using plat::Rect;
using plat::Size;
using plat::Vec2;
using Direction = plat::ui::ScrollView::Direction;

namespace {
// A world rectangle in a node's space (scale and translation; the scroll
// views are not rotated).
Rect toNodeSpace(const plat::Node& node, const Rect& world) {
    // Converts two opposite corners; the minimum and the absolute value keep the size positive
    // even when a negative scale swaps them.
    const Vec2 a = node.convertToNodeSpace(world.origin);
    const Vec2 b = node.convertToNodeSpace({world.maxX(), world.maxY()});
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}
}  // namespace

UIScrollViewEx::Ptr UIScrollViewEx::create() { return std::make_shared<UIScrollViewEx>(); }
UIScrollViewEx::Ptr UIScrollViewEx::create(const Params& params) { return std::make_shared<UIScrollViewEx>(params); }

UIScrollViewEx::UIScrollViewEx() {
    setScrollDirection(Direction::Both);
    setBounceEnabled(true);
    setInertia(SPEED_DEAFULT_PLUS, SPEED_DEAFULT_TIME_PLUS);
    // Captures nothing and works on the view it is handed; the cast holds because the listener is
    // set by this class on itself.
    setEventListener([](ScrollView& view, const Event& e) {
        auto& self = static_cast<UIScrollViewEx&>(view);
        if (!self.scrollListener_) return;
        auto listener = self.scrollListener_;  // it may replace itself
        listener({eventName(e.type), e.point.x, e.point.y, &self});
    });
}

UIScrollViewEx::UIScrollViewEx(const Params& params) : UIScrollViewEx() {
    touchOnContent_ = true;
    // The view rectangle comes before addBackground, which takes its size and position from it.
    if (params.viewRect) setViewRect(*params.viewRect);
    if (params.direction) setDirection(*params.direction);
    addBackground(params);
}

// The color, the gradient and the image are independent: each one given adds a node of its own. A
// gradient needs both of its colors.
void UIScrollViewEx::addBackground(const Params& params) {
    const Rect v = getViewRect();
    plat::Node::Ptr bg;
    if (params.bgColor) {
        bg = plat::LayerColor::create(*params.bgColor, v.size);
        bg->setPosition(v.origin);
        bg->setTouchEnabled(false);
        addChild(bg, BG_ZORDER);
    }
    if (params.bgStartColor && params.bgEndColor) {
        bg = plat::LayerGradient::create(*params.bgStartColor, *params.bgEndColor, v.size, params.bgVector);
        bg->setPosition(v.origin);
        bg->setTouchEnabled(false);
        addChild(bg, BG_ZORDER);
    }
    if (!params.bg.empty()) {
        plat::Sprite::Ptr image = params.bgScale9 ? plat::Scale9Sprite::create(params.bg, params.capInsets, v.size)
                                                  : plat::Sprite::create(params.bg, v.size);
        image->setContentSize(v.size);
        image->setAnchorPoint({0.5f, 0.5f});
        image->setPosition(v.minX() + v.size.width / 2, v.minY() + v.size.height / 2);
        image->setTouchEnabled(false);
        addChild(image, BG_ZORDER);
    }
}

std::string_view UIScrollViewEx::eventName(EventType type) {
    switch (type) {
        case EventType::Began:
            return "began";
        case EventType::Moved:
            return "moved";
        case EventType::Ended:
            return "ended";
        case EventType::Clicked:
            return "clicked";
        case EventType::BouncedTop:
            return "scrollToTopEnd";
        case EventType::BouncedBottom:
            return "scrollToBottomEnd";
        // A side bounce still reaches the scroll listener, under an empty name.
        case EventType::BouncedSide:
            return "";
        case EventType::MoveEnd:
            return "scrollMoveEnd";
    }
    return "";
}

UIScrollViewEx& UIScrollViewEx::setViewRect(Rect rect) {
    ScrollView::setViewRect(rect);
    return *this;
}

Rect UIScrollViewEx::getViewRectInWorldSpace() const {
    const Rect v = getViewRect();
    return Rect(convertToWorldSpace(v.origin).x, convertToWorldSpace(v.origin).y, v.size.width, v.size.height);
}

UIScrollViewEx& UIScrollViewEx::addScrollNode(plat::Node::Ptr node) {
    if (!node) return *this;
    setContent(node);
    // Without a view rectangle the view becomes the content's own box. This has to follow
    // setContent, because the box is measured on the scroll node.
    if (!hasViewRect()) setViewRect(toNodeSpace(*this, getContainerCascadeBoundingBox()));
    // The content's children hear a touch only while it is inside the view.
    // The view is found as an ancestor of the content, not through a weak
    // pointer: a list adds its content from its constructor, before any
    // shared owner exists, and a weak pointer taken there never locks.
    plat::Node* content = node.get();
    node->setTouchCaptureHandler([this, content](const plat::Touch& t, plat::TouchPhase phase) {
        bool inView = false;
        // The walk compares addresses only. Once the content has left this view, inView stays
        // false and the && below stops before the view's rectangle is read.
        for (const plat::Node* p = content->getParent(); p; p = p->getParent())
            if (p == this) {
                inView = true;
                break;
            }
        return inView && phase != plat::TouchPhase::Cancelled && isTouchInViewRect(t.location);
    });
    return *this;
}

plat::Node* UIScrollViewEx::getScrollNode() const { return getContent().get(); }

UIScrollViewEx& UIScrollViewEx::setDirection(int dir) {
    // A value other than the two named ones gives both directions.
    setScrollDirection(dir == DIRECTION_VERTICAL     ? Direction::Vertical
                       : dir == DIRECTION_HORIZONTAL ? Direction::Horizontal
                                                     : Direction::Both);
    return *this;
}

int UIScrollViewEx::getDirectionValue() const {
    switch (getDirection()) {
        case Direction::Vertical:
            return DIRECTION_VERTICAL;
        case Direction::Horizontal:
            return DIRECTION_HORIZONTAL;
        case Direction::Both:
            return DIRECTION_BOTH;
    }
    return DIRECTION_BOTH;
}

UIScrollViewEx& UIScrollViewEx::setBounceable(bool on) {
    setBounceEnabled(on);
    return *this;
}

UIScrollViewEx& UIScrollViewEx::setTouchType(bool onContent) {
    touchOnContent_ = onContent;
    return *this;
}

UIScrollViewEx& UIScrollViewEx::setTouchEnabled(bool on) {
    // Without a scroll node the call has no effect and is not remembered, so it belongs after
    // addScrollNode.
    if (getScrollNode()) plat::Node::setTouchEnabled(on);
    return *this;
}

UIScrollViewEx& UIScrollViewEx::onScroll(ScrollListener listener) {
    scrollListener_ = std::move(listener);
    return *this;
}

Size UIScrollViewEx::getInnerContainerSize() const { return getScrollNode()->getContentSize(); }

UIScrollViewEx& UIScrollViewEx::setInnerContainerSize(Size size) {
    getScrollNode()->setContentSize(size);
    // A new height moves the content's top edge, so a vertical view lines it up with the view's
    // top again.
    resetPosition();
    return *this;
}

UIScrollViewEx& UIScrollViewEx::setLayoutPadding(float top, float right, float bottom, float left) {
    // The arguments run top, right, bottom, left, while the stored order is left, right, top,
    // bottom.
    layoutPadding = {left, right, top, bottom};
    return *this;
}

UIScrollViewEx& UIScrollViewEx::calcLayoutPadding() {
    const auto& actual = getActualRect();
    if (!actual) return *this;
    const Rect b = getContainerCascadeBoundingBox(), a = *actual;
    layoutPadding = {b.minX() - a.minX(), a.maxX() - b.maxX(), b.minY() - a.minY(), a.maxY() - b.maxY()};
    return *this;
}

void UIScrollViewEx::scrollTo(Vec2 p, std::optional<double> time) { moveContentTo(p, time.value_or(0)); }

// Percentages of the hidden length, with y counted from the top. For a content of 500 by 300 in a
// view of 100 by 100, w is 400 and h is 200, so (50, 25) gives x = -200 and y = -200 + 50 = -150.
void UIScrollViewEx::scrollToPercentBothDirection(Vec2 p, std::optional<double> time) {
    const Size c = getScrollNode()->getContentSize(), v = getViewRect().size;
    const float h = c.height - v.height, w = c.width - v.width;
    scrollTo({-(p.x * w / 100), -h + p.y * h / 100}, time);
}

void UIScrollViewEx::resetPosition() {
    if (getDirection() != Direction::Vertical) return;
    // Both edges are in this node's space. With the view's top at 500 and the content's at 460,
    // the content moves up by 40; its x stays.
    const float dy = getViewRect().maxY() - contentBox().maxY();
    const Vec2 at = getScrollNode()->getPosition();
    placeContent({at.x, at.y + dy});
}

void UIScrollViewEx::jumpToBottom() {
    plat::Node* node = getScrollNode();
    const float boxHeight = node->getBoundingBox().size.height, viewHeight = getViewRect().size.height;
    // A content 60 high in a view of 100 is placed at 40, which brings its top to the view's
    // height; one at least as high as the view is placed at 0.
    placeContent({node->getPositionX(), boxHeight < viewHeight ? viewHeight - boxHeight : 0});
}

std::optional<bool> UIScrollViewEx::isItemInViewRect(const plat::Node* item) const {
    if (!item) {
        plat::logError("UIScrollViewEx - isItemInViewRect item is not right");
        return std::nullopt;
    }
    const Rect b = item->getCascadeBoundingBox(), v = getViewRectInWorldSpace();
    // Boxes that only share an edge count as in view. Both are in world space, so the item may sit
    // at any depth below the content.
    return b.minX() <= v.maxX() && b.maxX() >= v.minX() && b.minY() <= v.maxY() && b.maxY() >= v.minY();
}

bool UIScrollViewEx::isTouchInViewRect(Vec2 world) const { return getViewRectInWorldSpace().containsPoint(world); }

bool UIScrollViewEx::isTouchInScrollNode(Vec2 world) const {
    return getContainerCascadeBoundingBox().containsPoint(world);
}

// The limit is exclusive and holds for each axis: a shift of exactly nShakeVal along x or y no
// longer counts as a shake.
bool UIScrollViewEx::isShake(Vec2 world) const {
    const Vec2 start = getTouchStart();
    return std::abs(world.x - start.x) < nShakeVal && std::abs(world.y - start.y) < nShakeVal;
}

bool UIScrollViewEx::isShake(const plat::Touch& t) const {
    return std::abs(t.location.x - t.start.x) < nShakeVal && std::abs(t.location.y - t.start.y) < nShakeVal;
}

// The view test comes first in either touch type; with touchOnContent_ set, the point must hit the
// content's box as well.
bool UIScrollViewEx::acceptsTouch(const plat::Touch& t) const {
    if (!isTouchInViewRect(t.location)) {
        plat::logInfo("UIScrollViewEx - touch didn't in viewRect");
        return false;
    }
    return !touchOnContent_ || isTouchInScrollNode(t.location);
}

// The touch test on the content and contentBox both go through this method, so an override that
// measures differently changes them too.
Rect UIScrollViewEx::getContainerCascadeBoundingBox() const {
    const plat::Node* node = getScrollNode();
    return node ? node->getCascadeBoundingBox() : Rect();
}

Rect UIScrollViewEx::contentBox() const { return toNodeSpace(*this, getContainerCascadeBoundingBox()); }

void UIScrollViewEx::fill(const std::vector<plat::Node::Ptr>& nodes, const FillParams& params) {
    if (nodes.empty()) return;
    FillParams p = params;
    const Rect v = getViewRect();
    const Size item = p.itemSize;
    const int n = int(nodes.size());
    float contentWidth = v.size.width, contentHeight = v.size.height;
    const bool vertical = getDirection() == Direction::Vertical;
    if (vertical) {
        // As many columns as fit, but at least one: a view 320 wide with items 100 wide gives 3.
        // The automatic gap shares the rest among 3 + 1 gaps, (320 - 300) / 4 = 5, and is used for
        // the height as well.
        if (p.autoTable) p.cellCount = std::max(1, int(std::floor(v.size.width / item.width)));
        if (p.autoGap)
            p.heightGap = p.widthGap = (v.size.width - float(p.cellCount) * item.width) / float(p.cellCount + 1);
        // Rounds up, so 7 nodes in 3 columns take 3 rows. With items 50 high and a gap of 5 the
        // content is 55 * 3 + 5 = 170 high, or the view's height if that is more. Without
        // autoTable the caller's cellCount is the divisor and must not be 0.
        p.rowCount = (n + p.cellCount - 1) / p.cellCount;
        contentHeight = std::max(v.size.height, (item.height + p.heightGap) * float(p.rowCount) + p.heightGap);
    } else {
        if (p.autoTable) p.rowCount = std::max(1, int(std::floor(v.size.height / item.height)));
        if (p.autoGap)
            p.widthGap = p.heightGap = (v.size.height - float(p.rowCount) * item.height) / float(p.rowCount + 1);
        p.cellCount = (n + p.rowCount - 1) / p.rowCount;
        contentWidth = std::max(v.size.width, (item.width + p.widthGap) * float(p.cellCount) + p.widthGap);
    }
    auto content = plat::Node::create();
    // addScrollNode may take the view rectangle from the content's box, so the content has the
    // view's size until then and gets its full size afterwards.
    content->setContentSize(v.size);
    addScrollNode(content);
    content->setPosition(v.origin);
    content->setContentSize({contentWidth, contentHeight});
    for (int i = 0; i < n; ++i) {
        // A vertical grid fills row by row, a horizontal one column by column. Rows and columns
        // count from 0 here.
        const int c = vertical ? i % p.cellCount : i / p.rowCount;
        const int r = vertical ? i / p.cellCount : i % p.rowCount;
        const plat::Node::Ptr& node = nodes[size_t(i)];
        const Size s = node->getContentSize();
        const Vec2 anchor = node->getAnchorPoint();
        // Rows count down from the content's top while y grows upward. In the example above, node
        // 4 has c = 1 and r = 1, so its cell starts at x = 5 + 105 = 110 and y = 170 - 2 * 55 =
        // 60. The anchor terms put the node's lower-left corner there, whatever its anchor point.
        node->setPosition(p.widthGap + float(c) * (p.widthGap + item.width) + s.width * anchor.x,
                          contentHeight - float(r + 1) * (p.heightGap + item.height) + s.height * anchor.y);
        content->addChild(node);
    }
}

}  // namespace varo
