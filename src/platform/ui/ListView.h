#pragma once
// A list: a scroll view whose items stand one after another, from the top
// down (vertical) or from the left (horizontal), with a margin between them
// and aligned across by the gravity. The content grows with the items.
#include <vector>

#include "platform/ui/ScrollView.h"

namespace plat::ui {

class ListView : public ScrollView {
public:
    using Ptr = std::shared_ptr<ListView>;
    // Across the list: left, centre or right of a vertical list; top,
    // centre or bottom of a horizontal one.
    enum class Gravity { Start, Center, End };

    static Ptr create(Size viewSize);
    ListView();
    std::string typeName() const override { return "ListView"; }

    void pushBackCustomItem(const Node::Ptr& item);
    // At `index` (past the end: at the end).
    void insertCustomItem(const Node::Ptr& item, size_t index);
    void removeItem(size_t index);
    void removeAllItems();
    const std::vector<Node::Ptr>& getItems() const { return items_; }
    Node* getItem(size_t index) const { return index < items_.size() ? items_[index].get() : nullptr; }
    size_t getIndex(const Node* item) const;
    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }
    void setGravity(Gravity g);
    // Places the items again (after an item changed its size).
    void doLayout();

    // The children a layout file gives the list are its items.
    void addLayoutChild(const Node::Ptr& child, int localZOrder) override;

protected:
    void onSizeChanged() override;

private:
    std::vector<Node::Ptr> items_;
    float margin_ = 0;
    Gravity gravity_ = Gravity::Center;
};

}  // namespace plat::ui
