/*
 * Keeps a row's stored size, its node size and its background in step: setItemSize changes all
 * three and only then calls the size listener. Content and background are children found again by
 * fixed tags, so no pointer to them is stored.
 */
#include "app/widgets/list/UIListViewItem.h"

#include "platform/engine/Sprite.h"

namespace varo {

int UIListViewItem::ID_COUNTER = 0;

UIListViewItem::Ptr UIListViewItem::create(plat::Node::Ptr content) {
    auto item = std::make_shared<UIListViewItem>();
    item->addContent(std::move(content));
    return item;
}

UIListViewItem::UIListViewItem() : id(++ID_COUNTER) {
    setTag(id);
    setAnchorPoint({0, 0});
}

void UIListViewItem::addContent(plat::Node::Ptr content) {
    if (!content) return;
    addChild(content, CONTENT_Z_ORDER, CONTENT_TAG);
}

plat::Node* UIListViewItem::getContent() const { return getChildByTag(CONTENT_TAG); }

UIListViewItem* UIListViewItem::of(const plat::Node& content) {
    return dynamic_cast<UIListViewItem*>(content.getParent());
}

void UIListViewItem::setItemSize(float w, float h, bool noMargin) {
    if (!noMargin) {
        // In a vertical list a height of 50 with margins of 4 and 6 is stored as 60. Passing
        // getItemSize back in without noMargin would add the margins a second time.
        if (lvDirection_ == 1)
            h += margin_.top + margin_.bottom;
        else
            w += margin_.left + margin_.right;
    }
    const plat::Size old = getItemSize();
    width = w;
    height = h;
    setContentSize({w, h});
    if (plat::Node* bg = getChildByTag(BG_TAG)) {
        if (auto* nine = dynamic_cast<plat::Scale9Sprite*>(bg)) nine->setPreferredSize({w, h});
        bg->setPosition(w / 2, h / 2);
    }
    if (listener_ && *listener_) {
        auto l = listener_;  // the listener may replace itself
        (*l)(*this, {w, h}, old);
    }
}

// The old background goes first so that the tag finds the new one, which starts at the item's
// present size and follows later setItemSize calls.
void UIListViewItem::setBg(const std::string& image) {
    removeChildByTag(BG_TAG);
    auto bg = plat::Scale9Sprite::create(image, {}, getItemSize());
    bg->setAnchorPoint({0.5f, 0.5f});
    bg->setPosition(width / 2, height / 2);
    addChild(bg, BG_Z_ORDER, BG_TAG);
}

UIListViewItem& UIListViewItem::onSizeChange(SizeListener listener) {
    listener_ = std::make_shared<const SizeListener>(std::move(listener));
    return *this;
}

}  // namespace varo
