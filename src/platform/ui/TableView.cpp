#include "platform/ui/TableView.h"

#include <algorithm>

namespace plat::ui {

namespace {
// Moves closer than this to the start point still count as a tap.
constexpr float kTapSlop = 5;
}  // namespace

TableView::Ptr TableView::create(Size viewSize) {
    auto t = std::make_shared<TableView>();
    t->setContentSize(viewSize);
    return t;
}

TableView::TableView() {
    setAnchorPoint({0, 0});
    setTouchEnabled(true);
    ignoreContentAdaptWithSize(false);
    container_ = Node::create();
    addChild(container_);
}

Size TableView::getContainerSize() const {
    const float total = offsets_.empty() ? 0 : offsets_.back();
    const Size view = getContentSize();
    return direction_ == Direction::Vertical ? Size(view.width, std::max(total, view.height))
                                             : Size(std::max(total, view.width), view.height);
}

Vec2 TableView::minContainerOffset() const {
    const Size c = getContainerSize(), v = getContentSize();
    return {v.width - c.width, v.height - c.height};
}

Vec2 TableView::cellOrigin(size_t idx) const {
    if (direction_ == Direction::Horizontal) return {offsets_[idx], 0};
    if (fillOrder_ == FillOrder::BottomUp) return {0, offsets_[idx]};
    return {0, getContainerSize().height - offsets_[idx + 1]};
}

void TableView::reloadData() {
    for (auto& c : used_) {
        container_->removeChild(c.get(), false);
        c->setIdx(-1);
        free_.push_back(c);
    }
    used_.clear();
    offsets_.assign(1, 0);
    const size_t n = source_ ? source_->numberOfCellsInTableView(*this) : 0;
    for (size_t i = 0; i < n; ++i)
        offsets_.push_back(offsets_.back() + lengthOf(source_->tableCellSizeForIndex(*this, i)));
    container_->setContentSize(getContainerSize());
    const bool startAtTop = direction_ == Direction::Vertical && fillOrder_ == FillOrder::TopDown;
    setContentOffset(startAtTop ? Vec2(0, minContainerOffset().y) : Vec2(0, 0));
}

TableViewCell::Ptr TableView::dequeueCell() {
    if (free_.empty()) return nullptr;
    auto c = free_.back();
    free_.pop_back();
    return c;
}

TableViewCell* TableView::cellAtIndex(size_t idx) const {
    for (auto& c : used_)
        if (c->getIdx() == long(idx)) return c.get();
    return nullptr;
}

void TableView::recycle(size_t position) {
    auto c = used_[position];
    used_.erase(used_.begin() + position);
    container_->removeChild(c.get(), false);
    c->setIdx(-1);
    free_.push_back(c);
}

void TableView::updateCellAtIndex(size_t idx) {
    if (!source_ || idx >= numberOfCells()) return;
    for (size_t i = 0; i < used_.size(); ++i)
        if (used_[i]->getIdx() == long(idx)) {
            recycle(i);
            break;
        }
    auto cell = source_->tableCellAtIndex(*this, idx);
    if (!cell) return;
    cell->setIdx(long(idx));
    cell->setAnchorPoint({0, 0});
    cell->setPosition(cellOrigin(idx));
    if (cell->getParent() != container_.get()) container_->addChild(cell);
    used_.push_back(cell);
}

void TableView::layoutVisibleCells() {
    const size_t n = numberOfCells();
    const Size view = getContentSize();
    // The visible stretch of the container along the scroll axis.
    const float lo = -along(offset_), hi = lo + lengthOf(view);
    auto visible = [&](size_t i) {
        const float start = along(cellOrigin(i)), end = start + (offsets_[i + 1] - offsets_[i]);
        return end > lo && start < hi;
    };
    for (size_t i = used_.size(); i-- > 0;)
        if (used_[i]->getIdx() < 0 || size_t(used_[i]->getIdx()) >= n || !visible(size_t(used_[i]->getIdx())))
            recycle(i);
    for (size_t i = 0; i < n; ++i)
        if (visible(i) && !cellAtIndex(i)) updateCellAtIndex(i);
}

void TableView::setContentOffset(Vec2 offset) {
    if (direction_ == Direction::Vertical)
        offset.x = 0;
    else
        offset.y = 0;
    offset_ = offset;
    container_->setPosition(offset_);
    layoutVisibleCells();
    if (delegate_) delegate_->scrollViewDidScroll(*this);
}

const Rect* TableView::clipRect() const {
    clip_ = Rect(0, 0, getContentSize().width, getContentSize().height);
    return &clip_;
}

TableViewCell* TableView::cellAt(Vec2 world) const {
    for (auto& c : used_) {
        Vec2 p = c->convertToNodeSpace(world);
        const Size s = c->getContentSize();
        if (Rect(0, 0, s.width, s.height).containsPoint(p)) return c.get();
    }
    return nullptr;
}

bool TableView::onTouch(const Touch& t, TouchPhase phase) {
    Node::Ptr keep = weak_from_this().lock();
    switch (phase) {
        case TouchPhase::Began:
            if (!isEnabled()) return false;
            dragged_ = false;
            return true;
        case TouchPhase::Moved: {
            const Vec2 fromStart = t.location - t.start;
            if (!dragged_ && std::abs(fromStart.x) < kTapSlop && std::abs(fromStart.y) < kTapSlop) return true;
            dragged_ = true;
            Vec2 next = offset_ + (t.location - t.previous);
            const Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
            next.x = std::clamp(next.x, std::min(lo.x, hi.x), hi.x);
            next.y = std::clamp(next.y, std::min(lo.y, hi.y), hi.y);
            setContentOffset(next);
            return true;
        }
        case TouchPhase::Ended:
            if (!dragged_ && delegate_)
                if (TableViewCell* c = cellAt(t.location)) delegate_->tableCellTouched(*this, *c);
            return true;
        case TouchPhase::Cancelled:
            return true;
    }
    return false;
}

}  // namespace plat::ui
