#include "app/views/chat/ChatLineList.h"

#include <algorithm>
#include <cmath>

#include "app/widgets/NodeEx.h"

namespace varo {

ChatLineList::Ptr ChatLineList::create(const Options& options, Maker maker) {
    return std::make_shared<ChatLineList>(options, std::move(maker));
}

ChatLineList::ChatLineList(const Options& options, Maker maker) : UIListView(options), maker_(std::move(maker)) {}

float ChatLineList::appendLine(const ChatLinePtr& line) {
    plat::Node::Ptr bubble = maker_ && line ? maker_(line) : nullptr;
    if (!bubble) return 0;
    ItemPtr item = wrapItem(bubble);
    addItem(item);
    rows_.push_back({line, item->height, item});
    changed_ = true;
    return item->height;
}

void ChatLineList::prependLines(const std::vector<ChatLinePtr>& lines) {
    std::vector<Row> older;
    for (const auto& line : lines) {
        plat::Node::Ptr bubble = maker_ && line ? maker_(line) : nullptr;
        if (!bubble) continue;
        ItemPtr item = wrapItem(bubble);
        addItem(item, int(older.size()) + 1);
        older.push_back({line, item->height, item});
    }
    if (older.empty()) return;
    rows_.insert(rows_.begin(), older.begin(), older.end());
    changed_ = true;
}

ListViewBase& ChatLineList::removeAllItems() {
    UIListView::removeAllItems();
    rows_.clear();
    tops_.clear();
    madeFrom_ = madeTo_ = 0;
    changed_ = false;
    return *this;
}

std::vector<ChatLinePtr> ChatLineList::lines() const {
    std::vector<ChatLinePtr> out;
    out.reserve(rows_.size());
    for (const auto& row : rows_) out.push_back(row.line);
    return out;
}

size_t ChatLineList::madeCount() const {
    return size_t(std::count_if(rows_.begin(), rows_.end(), [](const Row& r) { return r.item != nullptr; }));
}

void ChatLineList::measure() {
    tops_.resize(rows_.size() + 1);
    tops_[0] = 0;
    for (size_t i = 0; i < rows_.size(); ++i) tops_[i + 1] = tops_[i] + rows_[i].height;
}

std::pair<float, float> ChatLineList::viewSpan() const {
    // The rows hang from the content's top (the layout of added items), and
    // the content's offset is 0 with its bottom at the view's bottom.
    const float view = getViewRect().size.height;
    const float fromTop = tops_.back() + getScrollNode()->getPositionY();
    return {fromTop - view, fromTop};
}

size_t ChatLineList::rowAt(float d) const {
    return size_t(std::upper_bound(tops_.begin() + 1, tops_.end(), d) - (tops_.begin() + 1));
}

ListViewBase::ItemPtr ChatLineList::itemFor(const plat::Node::Ptr& bubble) {
    ItemPtr item = wrapItem(bubble);
    modifyItemSizeIf_(*item);
    // As the list's own items: their listeners stay through a later detach.
    NodeEx::retainNodeListeners(*item);
    container->addChild(item);
    return item;
}

ListViewBase::ItemPtr ChatLineList::spacer(float height) {
    auto item = Item::create();
    item->setItemSize(getViewRect().size.width, height, true);
    container->addChild(item);
    return item;
}

void ChatLineList::fitToView() {
    changed_ = false;
    if (rows_.empty()) return;
    measure();
    const float reach = getViewRect().size.height;
    const auto [top, bottom] = viewSpan();
    const size_t anchor = std::min(rowAt(top), rows_.size() - 1);
    const float anchorGap = tops_[anchor] - top;
    const size_t first = std::min(rowAt(top - reach), rows_.size() - 1);
    const size_t last = std::max(first + 1, std::min(rowAt(bottom + reach) + 1, rows_.size()));

    // Every item leaves the list's order; the bubbles that stay stay on the
    // content node, the rest are let go.
    for (auto& item : items_)
        if (!item->getContent()) container->removeChild(item.get(), true);
    items_.clear();
    for (size_t i = 0; i < rows_.size(); ++i) {
        Row& row = rows_[i];
        const bool near = i >= first && i < last;
        if (!near && row.item) {
            NodeEx::freeNode(*row.item);
            container->removeChild(row.item.get(), true);
            row.item.reset();
        } else if (near && !row.item) {
            plat::Node::Ptr bubble = maker_(row.line);
            if (!bubble) {
                // Its sender blacklisted since: the row keeps its place, blank.
                bubble = plat::Node::create();
                bubble->setContentSize({getViewRect().size.width, row.height});
            }
            row.item = itemFor(bubble);
            row.height = row.item->height;
        }
    }
    measure();
    if (tops_[first] > 0) items_.push_back(spacer(tops_[first]));
    for (size_t i = first; i < last; ++i) items_.push_back(rows_[i].item);
    if (tops_.back() - tops_[last] > 0) items_.push_back(spacer(tops_.back() - tops_[last]));
    itemInStatus_.clear();
    resetItemPosition();
    // A bubble made again may differ in height from the one let go (its
    // translation came meanwhile): the row at the view's top keeps its place.
    const float offset = getScrollNode()->getPositionY();
    const float wanted = tops_[anchor] - anchorGap - tops_.back() + reach;
    if (std::abs(wanted - offset) > 0.01f) placeContent({getScrollNode()->getPositionX(), wanted});
    madeFrom_ = tops_[first];
    madeTo_ = tops_[last];
}

void ChatLineList::update_(double dt) {
    if (changed_) {
        fitToView();
    } else if (!rows_.empty()) {
        // Fitted again once the view comes within half a view of the edge of
        // what is made.
        const float half = getViewRect().size.height / 2;
        const auto [top, bottom] = viewSpan();
        if ((madeFrom_ > 0 && top - half < madeFrom_) || (madeTo_ < tops_.back() && bottom + half > madeTo_))
            fitToView();
    }
    UIListView::update_(dt);
}

}  // namespace varo
