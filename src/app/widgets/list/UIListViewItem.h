#pragma once
// One row of the game's lists: a node anchored at its lower-left corner that
// holds one content node, with an item size the list reads and sets, a margin
// and an optional nine-slice background. Setting the size tells the size
// listener (the list, which then moves the rows after it).
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Node.h"

namespace varo {

class UIListViewItem : public plat::Node {
public:
    using Ptr = std::shared_ptr<UIListViewItem>;
    static constexpr int BG_TAG = 1, BG_Z_ORDER = 1;
    static constexpr int CONTENT_TAG = 11, CONTENT_Z_ORDER = 11;
    struct Margin {
        float left = 0, right = 0, top = 0, bottom = 0;
        bool isZero() const { return left == 0 && right == 0 && top == 0 && bottom == 0; }
    };
    using SizeListener = std::function<void(UIListViewItem& item, plat::Size newSize, plat::Size oldSize)>;

    // Every item takes the next number of this counter as its id and first tag.
    static int ID_COUNTER;

    static Ptr create(plat::Node::Ptr content = nullptr);
    UIListViewItem();

    void addContent(plat::Node::Ptr content);
    plat::Node* getContent() const;
    // The list item holding a content node (its parent), or null.
    static UIListViewItem* of(const plat::Node& content);

    // Unless noMargin, a vertical list's item adds its top and bottom margins
    // to the height and a horizontal one its left and right margins to the
    // width. Tells the size listener every time, also when nothing changed.
    void setItemSize(float w, float h, bool noMargin = false);
    plat::Size getItemSize() const { return {width, height}; }
    void setMargin(Margin m) { margin_ = m; }
    Margin getMargin() const { return margin_; }
    void setBg(const std::string& image);
    UIListViewItem& onSizeChange(SizeListener listener);
    // The list's direction (1 vertical, anything else horizontal).
    void setDirction(int dir) { lvDirection_ = dir; }
    int getDirection() const { return lvDirection_; }

    int id = 0;
    float width = 0, height = 0;
    // The row the item shows (from 1), and whether it came off the free
    // queue and has not been placed since.
    int idx_ = 0;
    bool bFromFreeQueue_ = false;

private:
    Margin margin_;
    int lvDirection_ = 1;
    // Shared, so that a listener that replaces itself is called whole without a copy.
    std::shared_ptr<const SizeListener> listener_;
};

// The same item under the delegate list's name.
using UIListViewItemEx = UIListViewItem;

}  // namespace varo
