/*
 * Shows a vertical list that is filled a page at a time from either end while rows are trimmed
 * from the opposite one. When the list reports an end, onListEvent remembers the tag of the row
 * there and calls that end's listener. Nodes then passed to insertItemToTop or insertItemToBottom
 * are wrapped, added and trimmed, and after a new layout the list scrolls back to the remembered
 * row.
 */
#include "app/views/LazyLists/DynamicLoadingScrollView.h"

#include <algorithm>

#include "platform/ui/ListView.h"

namespace varo {

DynamicLoadingScrollView::Ptr DynamicLoadingScrollView::create(const DynamicLoadingParam& param) {
    Ptr view(new DynamicLoadingScrollView());
    view->init(param);
    return view;
}

void DynamicLoadingScrollView::init(const DynamicLoadingParam& param) {
    countOfPage_ = param.countPerPage;
    // Without an explicit limit two pages are kept: 10 rows per page give a limit of 20.
    saveCount_ = param.saveCount.value_or(2 * countOfPage_);
    setContentSize(param.viewRect.size);
    auto list = plat::ui::ListView::create(param.viewRect.size);
    list->setName("listview");
    list->setDirection(plat::ui::ScrollView::Direction::Vertical);
    list->setPosition(param.viewRect.origin);
    listview_ = list.get();
    addChild(list);
}

void DynamicLoadingScrollView::addDynamicScrollViewEvent(EndListener top, EndListener bottom) {
    addTopEventListener(std::move(top));
    addBottomEventListener(std::move(bottom));
}

void DynamicLoadingScrollView::addTopEventListener(EndListener listener) {
    // An empty listener leaves the earlier one in place, so it cannot be used to unregister.
    if (listener) top_ = std::move(listener);
}

void DynamicLoadingScrollView::addBottomEventListener(EndListener listener) {
    if (listener) bottom_ = std::move(listener);
}

plat::Node* DynamicLoadingScrollView::contentOf(const plat::Node* item) {
    return item && !item->getChildren().empty() ? item->getChildren().front().get() : nullptr;
}

// Each node is wrapped in an item of its own size that carries the same tag, so rows are found by
// tag without unwrapping them. A null node is skipped.
void DynamicLoadingScrollView::add(const plat::Node::Ptr& node, bool atTop) {
    if (!node) return;
    auto item = plat::ui::Layout::create();
    item->setContentSize(node->getContentSize());
    item->setTag(node->getTag());
    node->setPosition(0, 0);
    item->addChild(node);
    if (atTop)
        listview_->insertCustomItem(item, 0);
    else
        listview_->pushBackCustomItem(item);
}

void DynamicLoadingScrollView::initWithItem(const Nodes& nodes) {
    insertItemToBottom(nodes, false);
    reload();
}

void DynamicLoadingScrollView::insertItemToTop(const Nodes& nodes, bool isUpdate) {
    // Each node goes in at index 0, so the last one passed ends up topmost: a, b, c above row x
    // give c, b, a, x.
    for (const auto& n : nodes) add(n, true);
    removeFromBottom();
    if (!isUpdate) return;
    reload();
    // This has to follow reload, which jumps to the top. The tag is then cleared, so a later
    // insert without an end event stays at the top.
    if (firstTag_) scrollRowTo(*firstTag_, true);
    firstTag_.reset();
}

void DynamicLoadingScrollView::insertItemToBottom(const Nodes& nodes, bool isUpdate, bool isRemove) {
    for (const auto& n : nodes) add(n, false);
    // With isRemove false the list may grow past saveCount_.
    if (isRemove) removeFromTop();
    if (!isUpdate) return;
    reload();
    if (lastTag_) scrollRowTo(*lastTag_, false);
    lastTag_.reset();
}

void DynamicLoadingScrollView::removeFromTop(std::optional<size_t> n) {
    const size_t count = getItemCount();
    // A given n is used as it is, otherwise only the excess goes: 25 rows with a limit of 20 drop
    // 5. Comparing before subtracting keeps the unsigned difference from wrapping.
    size_t drop = n ? *n : (count > saveCount_ ? count - saveCount_ : 0);
    drop = std::min(drop, count);
    for (size_t i = 0; i < drop; ++i) listview_->removeItem(0);
}

void DynamicLoadingScrollView::removeFromBottom(std::optional<size_t> n) {
    const size_t count = getItemCount();
    size_t drop = n ? *n : (count > saveCount_ ? count - saveCount_ : 0);
    drop = std::min(drop, count);
    // The size is read again on each pass because every removal shortens the list.
    for (size_t i = 0; i < drop; ++i) listview_->removeItem(listview_->getItems().size() - 1);
}

void DynamicLoadingScrollView::removeItemByTag(int tag) {
    const auto& items = listview_->getItems();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]->getTag() == tag) {
            listview_->removeItem(i);
            return;
        }
}

// Gives the wrapping item, not the node that was added, or null when no row has the tag.
plat::Node* DynamicLoadingScrollView::getItemByTag(int tag) const {
    for (const auto& item : listview_->getItems())
        if (item->getTag() == tag) return item.get();
    return nullptr;
}

void DynamicLoadingScrollView::refreshItemList(const Nodes& nodes, size_t enabledCount) {
    // Only nodes past the current count are added: 3 rows and 5 nodes add nodes[3] and nodes[4].
    // Existing rows keep their content.
    for (size_t i = getItemCount(); i < nodes.size(); ++i) add(nodes[i], false);
    const auto& items = listview_->getItems();
    // Rows from enabledCount on are hidden but stay in the list and still count.
    for (size_t i = 0; i < items.size(); ++i) items[i]->setVisible(i < enabledCount);
    reload();
}

size_t DynamicLoadingScrollView::getItemCount() const { return listview_->getItems().size(); }

const std::vector<plat::Node::Ptr>& DynamicLoadingScrollView::getAllItems() const { return listview_->getItems(); }

void DynamicLoadingScrollView::removeAllItems() { listview_->removeAllItems(); }

void DynamicLoadingScrollView::reload() {
    listview_->doLayout();
    listview_->jumpToTop();
}

DynamicLoadingScrollView::ScrollViewInfo DynamicLoadingScrollView::getScrollViewInfo() const {
    ScrollViewInfo info;
    const auto& items = listview_->getItems();
    info.count = items.size();
    if (items.empty()) return info;
    if (auto* first = contentOf(items.front().get())) info.firstTag = first->getTag();
    if (auto* last = contentOf(items.back().get())) info.lastTag = last->getTag();
    return info;
}

void DynamicLoadingScrollView::onListEvent(std::string_view name) {
    const auto& items = listview_->getItems();
    if (items.empty()) return;
    if (name == kTopEnd && top_) {
        firstTag_ = items.front()->getTag();
        // A copy is called because the listener may register a replacement for itself while it
        // runs. The tag is stored before the call, so an insert made inside the listener can
        // already use it.
        auto listener = top_;
        listener(*firstTag_);
    } else if (name == kBottomEnd && bottom_) {
        lastTag_ = items.back()->getTag();
        auto listener = bottom_;
        listener(*lastTag_);
    }
}

void DynamicLoadingScrollView::scrollRowTo(int tag, bool top) {
    const plat::Node* row = getItemByTag(tag);
    if (!row) return;
    const plat::Rect box = row->getBoundingBox();  // in the content
    const float view = listview_->getContentSize().height;
    const float edge = top ? box.origin.y + box.size.height : box.origin.y;
    // The container offset that brings the row's edge to the view's edge. With a view of 400 and a
    // row from 900 to 1000, top gives 400 - 1000 = -600 and bottom gives -900.
    const float y = top ? view - edge : -edge;
    const plat::Vec2 at = listview_->getInnerContainerPosition();
    const float lowest = listview_->minContainerOffset().y;
    // The clamp keeps the offset within the scroll range: with a lowest of -800, -900 becomes
    // -800.
    listview_->setInnerContainerPosition({at.x, std::clamp(y, lowest, 0.0f)});
}

}  // namespace varo
