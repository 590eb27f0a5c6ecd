/*
 * Keeps the items in a vector beside the inner container that holds them as children. Each
 * insertion, removal or change of margin, gravity or size ends in doLayout(), which places all
 * items anew in vector order. It sets the content size first, since a vertical list is filled from
 * the content's top edge.
 */
#include "platform/ui/ListView.h"

#include <algorithm>

namespace plat::ui {

ListView::Ptr ListView::create(Size viewSize) {
    auto l = std::make_shared<ListView>();
    l->setContentSize(viewSize);
    return l;
}

ListView::ListView() = default;

void ListView::pushBackCustomItem(const Node::Ptr& item) { insertCustomItem(item, items_.size()); }

void ListView::insertCustomItem(const Node::Ptr& item, size_t index) {
    if (!item) return;
    index = std::min(index, items_.size());
    items_.insert(items_.begin() + long(index), item);
    getInnerContainer().addChild(item);
    doLayout();
}

void ListView::removeItem(size_t index) {
    if (index >= items_.size()) return;
    // This reference keeps the item alive past erase(), so the raw pointer given to removeChild()
    // stays valid.
    Node::Ptr item = items_[index];
    items_.erase(items_.begin() + long(index));
    getInnerContainer().removeChild(item.get());
    doLayout();
}

void ListView::removeAllItems() {
    for (auto& item : items_) getInnerContainer().removeChild(item.get());
    items_.clear();
    doLayout();
}

size_t ListView::getIndex(const Node* item) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == item) return i;
    // A node that is not in the list gives the item count, an index for which getItem() returns
    // null.
    return items_.size();
}

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    doLayout();
}

void ListView::setGravity(Gravity g) {
    gravity_ = g;
    doLayout();
}

void ListView::addLayoutChild(const Node::Ptr& child, int z) {
    child->setLocalZOrder(z);
    pushBackCustomItem(child);
}

void ListView::onSizeChanged() { doLayout(); }

void ListView::doLayout() {
    const bool vertical = getDirection() != Direction::Horizontal;
    const Size view = getContentSize();
    float length = 0;
    for (auto& item : items_)
        length += vertical ? item->getBoundingBox().size.height : item->getBoundingBox().size.width;
    if (!items_.empty()) length += margin_ * float(items_.size() - 1);
    setInnerContainerSize(vertical ? Size(view.width, length) : Size(length, view.height));
    const Size inner = getInnerContainerSize();
    // Each item's box (in the content) is placed through the offset of its
    // anchor, so items of any anchor, scale or rotation line up.
    float cursor = vertical ? inner.height : 0;
    for (auto& item : items_) {
        const Rect box = item->getBoundingBox();
        const Vec2 fromBox = item->getPosition() - box.origin;
        const float across = vertical ? inner.width - box.size.width : inner.height - box.size.height;
        // y grows upwards, so Start is 0 in a vertical list but the whole free space in a
        // horizontal one. An item 60 wide in a vertical list 100 wide lands at 0, 20 or 40 for
        // Start, Center and End.
        const float at = gravity_ == Gravity::Start ? (vertical ? 0 : across)
                         : gravity_ == Gravity::End ? (vertical ? across : 0)
                                                    : across / 2;
        Vec2 origin;
        if (vertical) {
            // With a content height of 100, a margin of 10 and items 30 tall, the first two get
            // their bottoms at 70 and 30.
            cursor -= box.size.height;
            origin = {at, cursor};
            cursor -= margin_;
        } else {
            origin = {cursor, at};
            cursor += box.size.width + margin_;
        }
        item->setPosition(origin + fromBox);
    }
}

}  // namespace plat::ui
