/*
 * Lays out only the cells in sight and reuses those that leave it. reloadData asks the source for
 * the cell sizes and turns them into running offsets; each scroll step then finds the visible
 * range from these, recycles cells outside it and asks the source for the ones missing. Recycled
 * cells wait in free_ until the source dequeues them.
 */
#include "platform/ui/TableView.h"

#include <algorithm>
#include <tuple>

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
    // With offsets 0, 40, 100, 150 in a container 150 high, cell 1 stands at 150 - 100 = 50 and
    // reaches up to 110, where cell 0 begins.
    return {0, getContainerSize().height - offsets_[idx + 1]};
}

void TableView::reloadData() {
    for (auto& c : used_) {
        container().removeChild(c.get(), false);
        c->setIdx(-1);
        free_.push_back(c);
    }
    used_.clear();
    // One more entry than cells: lengths 40, 60 and 50 give 0, 40, 100, 150.
    offsets_.assign(1, 0);
    const size_t n = source_ ? source_->numberOfCellsInTableView(*this) : 0;
    for (size_t i = 0; i < n; ++i)
        offsets_.push_back(offsets_.back() + lengthOf(source_->tableCellSizeForIndex(*this, i)));
    const Size view = getContentSize();
    // The offsets must be complete by now, because resizing the container places it and so lays
    // out cells through onScrolled.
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
    // This copy keeps the cell alive between leaving used_ and entering free_.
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
            // Recycled before the source is asked, so that the source can dequeue this same cell
            // and refill it.
            recycle(i);
            break;
        }
    auto cell = source_->tableCellAtIndex(*this, idx);
    // Without a cell the index stays empty, and the next layout asks for it again.
    if (!cell) return;
    cell->setIdx(long(idx));
    cell->setAnchorPoint({0, 0});
    cell->setPosition(cellOrigin(idx));
    if (cell->getParent() != &container()) container().addChild(cell);
    used_.push_back(cell);
}

// Returns a half-open range, found by binary search in the offsets.
std::pair<size_t, size_t> TableView::visibleRange() const {
    const size_t n = numberOfCells();
    // The visible stretch of the container along the scroll axis.
    float lo = -along(getContentOffset()), hi = lo + lengthOf(getContentSize());
    if (vertical() && fillOrder_ == FillOrder::TopDown) {
        // Cells run down from the top: measure from the container's top.
        const float h = getContainerSize().height;
        // The pair is built from the old values before either is assigned. At the top of a
        // container 150 high in a view of 60, the stretch 90 to 150 becomes 0 to 60.
        std::tie(lo, hi) = std::pair(h - hi, h - lo);
    }
    // Cell i spans [offsets_[i], offsets_[i + 1]] from its start.
    const auto begin = offsets_.begin();
    // The first cell that ends after lo, and below the first that starts at or after hi; cells
    // that only touch an edge stay out. For 0 to 60 over 0, 40, 100, 150 this gives cells 0 and 1.
    const size_t first = size_t(std::upper_bound(begin + 1, begin + long(n) + 1, lo) - (begin + 1));
    const size_t last = size_t(std::lower_bound(begin, begin + long(n), hi) - begin);
    return {first, std::max(first, last)};
}

void TableView::layoutVisibleCells() {
    const size_t n = numberOfCells();
    const auto [first, last] = visibleRange();
    // Runs backwards because recycle erases from used_. Recycling comes before filling, so freed
    // cells can serve the new rows.
    for (size_t i = used_.size(); i-- > 0;) {
        const long idx = used_[i]->getIdx();
        if (idx < 0 || size_t(idx) >= n || size_t(idx) < first || size_t(idx) >= last) recycle(i);
    }
    for (size_t i = first; i < last; ++i)
        if (!cellAtIndex(i)) updateCellAtIndex(i);
}

void TableView::onScrolled() {
    // Before the first reload the content has no cells to place.
    if (offsets_.empty()) return;
    // Cells are in place before the delegate hears of the scroll.
    layoutVisibleCells();
    if (delegate_) delegate_->scrollViewDidScroll(*this);
}

TableViewCell* TableView::cellAt(Vec2 world) const {
    for (auto& c : used_) {
        // Tested in the cell's own space, so its position and scale are accounted for.
        Vec2 p = c->convertToNodeSpace(world);
        const Size s = c->getContentSize();
        if (Rect(0, 0, s.width, s.height).containsPoint(p)) return c.get();
    }
    return nullptr;
}

void TableView::onTapped(const Touch& t) {
    if (!delegate_) return;
    // A tap that meets no cell is not reported.
    if (TableViewCell* c = cellAt(t.location)) delegate_->tableCellTouched(*this, *c);
}

}  // namespace plat::ui
