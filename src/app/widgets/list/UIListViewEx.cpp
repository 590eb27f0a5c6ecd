/*
 * Shows rows whose contents and data come from a ListDataSource. The base list puts its questions
 * to SourceDelegate, which takes an item off the free queue or has the source make a content, and
 * hands that content the row's data. The tag set there is the row number that the refresh methods
 * and the lookup by index go by. A tap returns through afterClick and notifyItem to the content's
 * listenerHandler. The source must be set before an on-demand load, since without one there are no
 * rows.
 */
#include "app/widgets/list/UIListViewEx.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace varo {

using plat::Size;
using plat::Vec2;

namespace {
// Null stands for no content or for one that is not a ListRowContent, and only the second is
// logged. Then cell and fillRow skip the data but still tag and size the item.
ListRowContent* rowContent(plat::Node* content) {
    auto* row = dynamic_cast<ListRowContent*>(content);
    if (content && !row) plat::logError("UIListViewEx: a row content that takes no data");
    return row;
}
}  // namespace

// Answers the list's questions from the delegate object.
class UIListViewEx::SourceDelegate : public ListDelegate {
public:
    explicit SourceDelegate(UIListViewEx& list) : list_(list) {}

    int count(ListViewBase&) override { return list_.source_ ? list_.source_->GetDataArrCount() : 0; }

    UIListViewItem::Ptr cell(ListViewBase&, int index) override {
        ListDataSource* source = list_.source_;
        if (!source) return nullptr;
        const std::any data = source->GetData(index);
        // A reused item may last have shown another row, so its data, tag and size are all set
        // anew below. GetItem runs only when the queue is empty.
        UIListViewItem::Ptr item = list_.dequeueItem();
        if (!item) {
            plat::Node::Ptr content = source->GetItem(index);
            if (!content) return nullptr;
            item = list_.newItem(content);
        }
        plat::Node* content = item->getContent();
        if (ListRowContent* row = rowContent(content)) row->setData(data, false);
        item->setTag(index);
        // Read after setData, because a content may change its size with its data.
        const Size s = content ? content->getContentSize() : Size();
        item->setItemSize(s.width, s.height);
        return item;
    }

    // Looks the row up by its tag in the container, so the size includes the item's margins; a row
    // that is not loaded counts as 0 by 0.
    Size cellSize(ListViewBase&, int index) override {
        plat::Node* item = list_.container->getChildByTag(index);
        if (!item) {
            plat::logError("item find Error");
            return {0, 0};
        }
        return item->getContentSize();
    }

    void clicked(ListViewBase&, int, UIListViewItem* item, Vec2 point) override {
        if (!item) {
            plat::logError("item nil Error");
            return;
        }
        if (auto* row = dynamic_cast<ListRowContent*>(item->getContent()))
            row->listenerHandler(list_, ListViewBase::CLICKED_TAG, point);
    }

private:
    UIListViewEx& list_;
};

UIListViewEx::UIListViewEx(const Options& options) : ListViewBase(options, "UIListViewEx") {
    updateOnlyWhileMoving();
    endHorizontalLayoutAtRight();
    size = getViewRect().size;
    // No look-ahead until the view rectangle is set again.
    redundancyViewVal = 0;
}

// Defined here because the unique_ptr can delete a SourceDelegate only where that class is
// complete.
UIListViewEx::~UIListViewEx() = default;

// The adapter is made once and reads source_ at each question, so a later call swaps the source
// under the same delegate. A null source answers with 0 rows.
UIListViewEx& UIListViewEx::setDelegateClass(ListDataSource* source) {
    source_ = source;
    if (!adapter_) adapter_ = std::make_unique<SourceDelegate>(*this);
    setDelegate(adapter_.get());
    return *this;
}

UIListViewEx& UIListViewEx::reload() {
    startUpdate();
    if (bAsyncLoad)
        asyncLoad_();
    else
        layout_();
    return *this;
}

UIListViewEx& UIListViewEx::reloadAsyn() {
    startUpdate();
    // Must come before the load: cell tries dequeueItem first, so the contents just put away are
    // filled again instead of new ones being made.
    moveLoadedToFreeQueue();
    asyncLoad_();
    return *this;
}

UIListViewEx& UIListViewEx::refresh() {
    startUpdate();
    moveLoadedToFreeQueue();
    asyncLoad_();
    return *this;
}

// Uses source_ unchecked, so callers test it first. The size is set last, when the content already
// holds the new data.
void UIListViewEx::fillRow(Item& item, int row, bool onlyData) {
    plat::Node* content = item.getContent();
    if (ListRowContent* rc = rowContent(content)) rc->setData(source_->GetData(row), onlyData);
    item.setTag(row);
    const Size s = content ? content->getContentSize() : Size();
    item.setItemSize(s.width, s.height);
}

void UIListViewEx::refreshLoaded(bool onlyData) {
    if (!source_) return;
    const auto loaded = items_;  // a size change may move them
    for (auto& item : loaded) fillRow(*item, item->getTag(), onlyData);
}

void UIListViewEx::refreshData() { refreshLoaded(false); }
void UIListViewEx::refreshDataOnly() { refreshLoaded(true); }

void UIListViewEx::refreshTabDataOnly(bool isClickTab) {
    if (!source_) return;
    // Sorts items_ itself, since the position in it gives the new row below: with isClickTab,
    // items tagged 4, 5 and 6 become rows 1, 2 and 3.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const ItemPtr& a, const ItemPtr& b) { return a->getTag() < b->getTag(); });
    const auto loaded = items_;
    for (size_t i = 0; i < loaded.size(); ++i) {
        Item& item = *loaded[i];
        const int row = isClickTab ? int(i) + 1 : item.getTag();
        plat::Node* content = item.getContent();
        if (ListRowContent* rc = rowContent(content)) rc->setItemData(source_->GetData(row));
        item.setTag(row);
        const Size s = content ? content->getContentSize() : Size();
        item.setItemSize(s.width, s.height);
    }
}

// A row that is not loaded is skipped; it gets its current data from cell when it comes into view.
void UIListViewEx::UpdateOneItemByIndex(int index) {
    if (Item* item = FindOneItembyIndex(index); item && source_) fillRow(*item, index, false);
}

void UIListViewEx::UpdateOneItemByIndexDataOnly(int index) {
    if (Item* item = FindOneItembyIndex(index); item && source_) fillRow(*item, index, true);
}

void UIListViewEx::jumpToBottom2() {
    // After the data shrank, the items past its last row would show rows
    // that are no longer there: they go to the free queue.
    if (source_)
        while (!items_.empty() && int(items_.size()) > std::max(0, source_->GetDataArrCount()))
            unloadOneItem_(items_.back()->idx_);
    // Rows hang below the container's origin: three rows 40 high land at -40, -80 and -120.
    // Putting that origin at the view's top edge at the end shows row 1 first.
    float y = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        Item& item = *items_[i];
        plat::Node* content = item.getContent();
        y -= item.getContentSize().height;
        item.setPosition(item.getPositionX(), y);
        item.idx_ = int(i) + 1;
        if (source_)
            if (ListRowContent* rc = rowContent(content)) rc->setData(source_->GetData(int(i) + 1), false);
    }
    placeContent({container->getPositionX(), getViewRect().maxY()});
}

UIListViewEx& UIListViewEx::removeAllItemsWithoutGC() {
    // The loaded items leave the container first, so the clean-up on the next line does not reach
    // them and their contents stay fit for reuse.
    moveLoadedToFreeQueue();
    container->removeAllChildren(true);
    return *this;
}

UIListViewEx& UIListViewEx::pushFrontCustomItem(const plat::Node::Ptr& node) {
    addItem(wrapItem(node), 1);
    return *this;
}

void UIListViewEx::notifyItemByPoint(Vec2 point) {
    auto hit = rowBySizes(point);
    if (!hit) return;
    notifyItem(FindOneItembyIndex(hit->first), CLICKED_TAG, hit->first, hit->second);
}

void UIListViewEx::notifyItem(Item* item, std::string_view tag, int index, Vec2 point) {
    ListDelegate* delegate = getDelegate();
    if (!delegate) return;
    if (tag == CLICKED_TAG) delegate->clicked(*this, index, item, point);
    if (tag == UNLOAD_CELL_TAG) delegate->unloadCell(*this, index);
}

// A tap that hit no row carries no itemPos and goes no further than the listener.
void UIListViewEx::afterClick(const ListViewEvent& event) {
    if (event.itemPos) notifyItem(event.item, CLICKED_TAG, *event.itemPos, event.point);
}

}  // namespace varo
