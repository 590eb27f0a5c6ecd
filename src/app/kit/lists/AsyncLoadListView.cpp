/*
 * Connects the base list to the owner's listeners and keeps a map from row tag to loaded item. The
 * list is its own delegate: when the base asks for a cell, the answer comes from the first-rows
 * listener, or from a neighbour listener while neighbourOf_ is set. update_ counts frames and
 * regularly runs increaseOrReduceItem_, which loads and drops rows at both ends. Loading and
 * unloading go through the overrides here, so that tagItems_ stays in step with the rows.
 */
#include "app/kit/lists/AsyncLoadListView.h"

#include "platform/core/Log.h"

namespace varo {

namespace {
ListViewBase::Options onDemand(ListViewBase::Options options) {
    options.async = true;
    return options;
}
}  // namespace

AsyncLoadListView::Ptr AsyncLoadListView::create(Options options) {
    auto list = std::make_shared<AsyncLoadListView>(std::move(options));
    // The delegate base is private, so this conversion compiles only inside the class.
    list->setDelegate(list.get());
    return list;
}

AsyncLoadListView::AsyncLoadListView(Options options) : UIListView(onDemand(std::move(options)), "AsyncLoadListView") {}

int AsyncLoadListView::count(ListViewBase&) { return count_ ? count_() : 0; }

// A missing row and a row without a node both give null, which counts as the end of the list. The
// tag goes onto the item because later neighbour questions are asked with it.
AsyncLoadListView::ItemPtr AsyncLoadListView::wrap(const std::optional<Row>& row) {
    if (!row || !row->node) return nullptr;
    ItemPtr item = wrapItem(row->node);
    item->setTag(row->tag);
    return item;
}

UIListViewItem::Ptr AsyncLoadListView::cell(ListViewBase&, int row) {
    // In this mode the row number is ignored and only the tag counts. A listener that was not set
    // answers like an end of the list.
    if (neighbourOf_) {
        const auto [tag, before] = *neighbourOf_;
        const auto& ask = before ? before_ : behind_;
        return ask ? wrap(ask(tag)) : nullptr;
    }
    return init_ ? wrap(init_(row)) : nullptr;
}

AsyncLoadListView::ItemPtr AsyncLoadListView::loadOneItem_(plat::Vec2 origin, int idx, bool before) {
    ItemPtr item = UIListView::loadOneItem_(origin, idx, before);
    // If two loaded rows share a tag, the later one takes the entry.
    if (item) tagItems_[item->getTag()] = item.get();
    return item;
}

void AsyncLoadListView::unloadOneItem_(int idx) {
    for (auto& item : items_) {
        if (item->idx_ != idx) continue;
        auto it = tagItems_.find(item->getTag());
        // Erased only while it still points at this item, since another row with the same tag may
        // have taken the entry over. This comes before the base call, after which the item is
        // gone.
        if (it != tagItems_.end() && it->second == item.get()) tagItems_.erase(it);
        break;
    }
    // Into the free queue and out of it at once: a dropped row is destroyed.
    UIListView::unloadOneItem_(idx);
    releaseAllFreeItems_();
}

ListViewBase& AsyncLoadListView::removeAllItems() {
    // The map holds raw pointers, so it is emptied before the base lets go of the items.
    tagItems_.clear();
    return UIListView::removeAllItems();
}

AsyncLoadListView::Item* AsyncLoadListView::getItemByTag(int tag) const {
    auto it = tagItems_.find(tag);
    return it == tagItems_.end() ? nullptr : it->second;
}

void AsyncLoadListView::removeItem(int tag) { removeItem(getItemByTag(tag)); }

void AsyncLoadListView::removeItem(Item* item) {
    if (!item) return;
    // The size stands for "not found", so an item that is not in this list is left alone.
    size_t at = items_.size();
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == item) at = i;
    if (at == items_.size()) return;
    // The rows after it move into its place.
    const bool vertical = isVertical();
    // Vertical rows run downwards, so later ones move up by the removed height: with 80 high rows,
    // one at y 120 goes to 200. Horizontal ones move left by the width.
    for (size_t i = at + 1; i < items_.size(); ++i) {
        const plat::Vec2 p = items_[i]->getPosition();
        items_[i]->setPosition(vertical ? plat::Vec2(p.x, p.y + item->height) : plat::Vec2(p.x - item->width, p.y));
    }
    // Dropped last, because the loop still reads the item's size.
    unloadOneItem_(item->idx_);
}

void AsyncLoadListView::update_(double) {
    checkItemsInStatus_();
    if (++frames_ < kAdjustEvery) return;
    frames_ = 0;
    increaseOrReduceItem_();
}

// Needs at least one loaded row, as front() on an empty list is undefined.
plat::Rect AsyncLoadListView::loadedBox() const {
    auto rectOf = [](const Item& i) { return plat::Rect(i.getPositionX(), i.getPositionY(), i.width, i.height); };
    plat::Rect box = rectOf(*items_.front());
    for (size_t i = 1; i < items_.size(); ++i) box = box.unionWith(rectOf(*items_[i]));
    return box;
}

void AsyncLoadListView::increaseOrReduceItem_() {
    if (items_.empty()) {
        // Entries that appear later are picked up by the next reload.
        plat::logDebug("AsyncLoadListView: items count is 0");
        asyncLoad_();
        return;
    }
    const bool vertical = isVertical();
    // Only a horizontal list is bounded by the count; a vertical one ends where a neighbour
    // listener answers nothing.
    const int total = vertical ? 0 : count(*this);
    const float r = redundancyViewVal;
    const plat::Rect v = getViewRect();
    const float viewLength = vertical ? v.size.height : v.size.width;
    // Each pass changes at most one row at each end; a bound guards against
    // an owner that never answers nothing.
    for (int pass = 0; pass < 10000 && !items_.empty(); ++pass) {
        bool changed = false;
        auto settleEnd = [&](bool start) {
            if (items_.empty()) return;
            // inner is in the content's space and places new rows; b is the same box in the
            // parent's space, to compare with the view.
            const plat::Rect inner = loadedBox(), b = container->nodeToParentTransform().applyToRect(inner);
            const Item& end = start ? *items_.front() : *items_.back();
            const float endLength = vertical ? end.height : end.width;
            const float boxLength = vertical ? b.size.height : b.size.width;
            const float overhang = start ? (vertical ? b.maxY() - v.maxY() : v.minX() - b.minX())
                                         : (vertical ? v.minY() - b.minY() : b.maxX() - v.maxX());
            if (overhang > r) {
                // The row goes only if the rest still overfills the view and reaches past the
                // margin, otherwise it would be loaded again at once. With a margin of 600 and a
                // row of 80, an overhang of 700 leaves 620 and drops it; 650 would leave 570 and
                // keeps it.
                if (boxLength - endLength > viewLength && overhang - endLength > r) {
                    unloadOneItem_(end.idx_);
                    changed = true;
                }
                return;
            }
            const int idx = start ? end.idx_ - 1 : end.idx_ + 1;
            if (!vertical && (idx < 1 || idx > total)) return;
            const plat::Vec2 at = start ? (vertical ? plat::Vec2(inner.minX(), inner.maxY()) : inner.origin)
                                        : (vertical ? inner.origin : plat::Vec2(inner.maxX(), inner.minY()));
            neighbourOf_ = {end.getTag(), start};
            const bool loaded = loadOneItem_(at, idx, start) != nullptr;
            // Cleared right after the load, so that ordinary loads go to the first-rows listener
            // again.
            neighbourOf_.reset();
            changed = changed || loaded;
        };
        settleEnd(true);
        settleEnd(false);
        if (!changed) break;
    }
}

}  // namespace varo
