/*
 * Keeps a list of tagged rows at a bounded length while pages come in at either end. A pull past
 * an end reaches onListEvent, which notes the end row's tag and calls the owner's listener. The
 * owner's insert at that end adds rows, trims the other end, lays the list out, scrolls the noted
 * row back to its edge and forgets it. The tag links request and insert, so rows need distinct
 * ones.
 */
#include "app/kit/lists/DynamicLoadingScrollView.h"

#include <algorithm>

#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"

namespace varo {

DynamicLoadingScrollView::Ptr DynamicLoadingScrollView::create(const DynamicLoadingParam& param) {
    return plat::makeNode<DynamicLoadingScrollView>(param);
}

void DynamicLoadingScrollView::init(const DynamicLoadingParam& param) {
    countOfPage_ = param.countPerPage;
    // Needs the page size set above: without a saveCount, 5 rows a page give a cap of 10.
    saveCount_ = param.saveCount.value_or(2 * countOfPage_);
    setContentSize(param.viewRect.size);
    factory::ListParams lp;
    lp.viewRect = param.viewRect;
    auto list = factory::newListView(lp);
    list->setName("listview");
    listview_ = list.get();
    addChild(list);
    list->onTouch(
        plat::weakly(this, [](DynamicLoadingScrollView& self, const ListViewEvent& e) { self.onListEvent(e.name); }));
}

void DynamicLoadingScrollView::addDynamicScrollViewEvent(EndListener top, EndListener bottom) {
    addTopEventListener(std::move(top));
    addBottomEventListener(std::move(bottom));
}

void DynamicLoadingScrollView::addTopEventListener(EndListener listener) {
    if (listener) top_ = std::move(listener);
}

void DynamicLoadingScrollView::addBottomEventListener(EndListener listener) {
    if (listener) bottom_ = std::move(listener);
}

void DynamicLoadingScrollView::add(const plat::Node::Ptr& node, bool atTop) {
    if (!node) return;
    // The item takes the content's tag, which the item then gives its own.
    const int tag = node->getTag();
    listview_->insertCustomItem(node, atTop ? std::optional<int>(1) : std::nullopt);
    if (auto* item = UIListViewItem::of(*node)) item->setTag(tag);
}

void DynamicLoadingScrollView::initWithItem(const Nodes& nodes) {
    // The cap applies here too: 12 nodes put into an empty list with a cap of 10 leave the last
    // 10.
    insertItemToBottom(nodes, false);
    reload();
}

void DynamicLoadingScrollView::insertItemToTop(const Nodes& nodes, bool isUpdate) {
    // A page is handed in nearest row first: with rows 11 to 20 and a cap of 10, nodes 10, 9, 8
    // make the list 8 to 20, and the trim drops 18 to 20.
    for (const auto& n : nodes) add(n, true);
    removeFromBottom();
    if (!isUpdate) return;
    reload();
    if (firstTag_) scrollRowTo(*firstTag_, true);
    firstTag_.reset();
}

void DynamicLoadingScrollView::insertItemToBottom(const Nodes& nodes, bool isUpdate, bool isRemove) {
    for (const auto& n : nodes) add(n, false);
    if (isRemove) removeFromTop();
    // Without an update the noted tag stays for the next insert here that does update.
    if (!isUpdate) return;
    reload();
    if (lastTag_) scrollRowTo(*lastTag_, false);
    lastTag_.reset();
}

void DynamicLoadingScrollView::removeFromTop(std::optional<size_t> n) {
    const size_t count = getItemCount();
    // The comparison guards the unsigned subtraction: 13 rows with a cap of 10 drop 3, while 8
    // rows drop none.
    size_t drop = n ? *n : (count > saveCount_ ? count - saveCount_ : 0);
    drop = std::min(drop, count);
    for (size_t i = 0; i < drop; ++i) listview_->removeItem(listview_->getItems().front().get(), false, true);
}

void DynamicLoadingScrollView::removeFromBottom(std::optional<size_t> n) {
    const size_t count = getItemCount();
    size_t drop = n ? *n : (count > saveCount_ ? count - saveCount_ : 0);
    drop = std::min(drop, count);
    for (size_t i = 0; i < drop; ++i) listview_->removeItem(listview_->getItems().back().get(), false, true);
}

void DynamicLoadingScrollView::removeItemByTag(int tag) { listview_->removeItem(getItemByTag(tag), false, true); }

plat::Node* DynamicLoadingScrollView::getItemByTag(int tag) const {
    for (const auto& item : listview_->getItems())
        if (item->getTag() == tag) return item.get();
    return nullptr;
}

void DynamicLoadingScrollView::refreshItemList(const Nodes& nodes, size_t enabledCount) {
    // Starts past the rows already there, which are kept as they are. With 5 rows, 7 nodes and
    // enabledCount 6, nodes[5] and nodes[6] are appended and the last row is hidden.
    for (size_t i = getItemCount(); i < nodes.size(); ++i) add(nodes[i], false);
    const auto& items = listview_->getItems();
    for (size_t i = 0; i < items.size(); ++i) items[i]->setVisible(i < enabledCount);
    reload();
}

size_t DynamicLoadingScrollView::getItemCount() const { return listview_->getItems().size(); }

const std::vector<UIListViewItem::Ptr>& DynamicLoadingScrollView::getAllItems() const { return listview_->getItems(); }

void DynamicLoadingScrollView::removeAllItems() { listview_->removeAllItems(); }

void DynamicLoadingScrollView::reload() { listview_->reload(); }

DynamicLoadingScrollView::ScrollViewInfo DynamicLoadingScrollView::getScrollViewInfo() const {
    ScrollViewInfo info;
    const auto& items = listview_->getItems();
    info.count = items.size();
    if (items.empty()) return info;
    info.firstTag = items.front()->getTag();
    info.lastTag = items.back()->getTag();
    return info;
}

void DynamicLoadingScrollView::onListEvent(std::string_view name) {
    const auto& items = listview_->getItems();
    if (items.empty()) return;
    if (name == kTopEnd && top_) {
        // Noted before the call, because the listener may insert its page at once and that insert
        // uses the tag.
        firstTag_ = items.front()->getTag();
        // Called through a copy, so that a listener may install another one while it runs.
        auto listener = top_;
        listener(*firstTag_);
    } else if (name == kBottomEnd && bottom_) {
        lastTag_ = items.back()->getTag();
        auto listener = bottom_;
        listener(*lastTag_);
    }
}

void DynamicLoadingScrollView::scrollRowTo(int tag, bool top) {
    const auto* row = dynamic_cast<const UIListViewItem*>(getItemByTag(tag));
    if (!row) return;
    const plat::Rect view = listview_->getViewRect();
    const float edge = top ? row->getPositionY() + row->height : row->getPositionY();
    // The container's position that brings the edge to the view's: a row at 900, 100 high, has its
    // top at 1000, so a view top of 600 gives -400.
    const float y = (top ? view.maxY() : view.minY()) - edge;
    listview_->scrollTo(listview_->container->getPositionX(), y);
}

}  // namespace varo
