#include "platform/ui/TableView.h"

#include <algorithm>

namespace plat::ui {

TableView::Ptr TableView::create(Size viewSize) {
    auto t = std::make_shared<TableView>();
    t->setContentSize(viewSize);
    return t;
}

TableView::TableView() = default;

Vec2 TableView::cellOrigin(size_t idx) const {
    if (!vertical()) return {offsets_[idx], 0};
    if (fillOrder_ == FillOrder::BottomUp) return {0, offsets_[idx]};
    return {0, getContainerSize().height - offsets_[idx + 1]};
}

void TableView::reloadData() {
    for (auto& c : used_) {
        container().removeChild(c.get(), false);
        c->setIdx(-1);
        free_.push_back(c);
    }
    used_.clear();
    offsets_.assign(1, 0);
    const size_t n = source_ ? source_->numberOfCellsInTableView(*this) : 0;
    for (size_t i = 0; i < n; ++i)
        offsets_.push_back(offsets_.back() + lengthOf(source_->tableCellSizeForIndex(*this, i)));
    const Size view = getContentSize();
    setInnerContainerSize(vertical() ? Size(view.width, offsets_.back()) : Size(offsets_.back(), view.height));
    const bool startAtTop = vertical() && fillOrder_ == FillOrder::TopDown;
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
    container().removeChild(c.get(), false);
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
    if (cell->getParent() != &container()) container().addChild(cell);
    used_.push_back(cell);
}

void TableView::layoutVisibleCells() {
    const size_t n = numberOfCells();
    const Size view = getContentSize();
    // The visible stretch of the container along the scroll axis.
    const float lo = -along(getContentOffset()), hi = lo + lengthOf(view);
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

void TableView::onScrolled() {
    // Before the first reload the content has no cells to place.
    if (offsets_.empty()) return;
    layoutVisibleCells();
    if (delegate_) delegate_->scrollViewDidScroll(*this);
}

TableViewCell* TableView::cellAt(Vec2 world) const {
    for (auto& c : used_) {
        Vec2 p = c->convertToNodeSpace(world);
        const Size s = c->getContentSize();
        if (Rect(0, 0, s.width, s.height).containsPoint(p)) return c.get();
    }
    return nullptr;
}

void TableView::onTapped(const Touch& t) {
    if (!delegate_) return;
    if (TableViewCell* c = cellAt(t.location)) delegate_->tableCellTouched(*this, *c);
}

}  // namespace plat::ui
