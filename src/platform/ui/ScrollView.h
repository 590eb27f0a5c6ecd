#pragma once
// A scrolling view: a content node (the inner container) larger than the
// view, moved by dragging and clipped to the view. A drag that starts on a
// button or a row inside it scrolls all the same: once the finger has moved
// past the drag threshold along a direction the view scrolls in, the view
// takes the touch over and the child gets a cancel.
#include <functional>
#include <memory>

#include "platform/ui/Widget.h"

namespace plat::ui {

class ScrollView : public Widget {
public:
    using Ptr = std::shared_ptr<ScrollView>;
    enum class Direction { Vertical, Horizontal, Both };
    using ScrollListener = std::function<void(ScrollView&)>;
    // A move farther than this from the start point is a drag, not a tap.
    static constexpr float kDragThreshold = 10;

    static Ptr create(Size viewSize);
    ScrollView();
    std::string typeName() const override { return "ScrollView"; }

    void setDirection(Direction d);
    Direction getDirection() const { return direction_; }
    // The scrolled content. Its size is at least the view's.
    Node& getInnerContainer() const { return *container_; }
    void setInnerContainerSize(Size s);
    Size getInnerContainerSize() const { return container_->getContentSize(); }
    // Where the content's lower-left corner stands in the view; a drag keeps
    // it within [minContainerOffset, maxContainerOffset].
    Vec2 getInnerContainerPosition() const { return container_->getPosition(); }
    void setInnerContainerPosition(Vec2 position);
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return {0, 0}; }
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    // Called after every change of the content's position.
    void setScrollListener(ScrollListener listener) { listener_ = std::move(listener); }

    // The children a layout file gives the view go into its content.
    void addLayoutChild(const Node::Ptr& child, int localZOrder) override;
    void setClippingEnabled(bool on) { clipping_ = on; }
    bool isClippingEnabled() const { return clipping_; }
    const Rect* clipRect() const override;

    bool onTouch(const Touch& t, TouchPhase phase) override;
    bool takesOverTouch(const Touch& t) override;
    // True from the move that passed the threshold until the next touch.
    bool isDragging() const { return dragged_; }

protected:
    // After the content moved (subclasses lay out what came into view).
    virtual void onScrolled() {}
    // A touch that ended without a drag.
    virtual void onTapped(const Touch&) {}
    void onSizeChanged() override;

private:
    bool scrollsAlongX() const { return direction_ != Direction::Vertical; }
    bool scrollsAlongY() const { return direction_ != Direction::Horizontal; }
    bool isDrag(const Touch& t) const;

    Node::Ptr container_;
    Size requested_;  // the content's size before it is made at least the view's
    Direction direction_ = Direction::Vertical;
    bool dragged_ = false;
    bool clipping_ = true;
    mutable Rect clip_;
    ScrollListener listener_;
};

}  // namespace plat::ui
