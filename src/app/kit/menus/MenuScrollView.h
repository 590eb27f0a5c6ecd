#pragma once
// The scrolling column of menu rows from which a screen opens its
// sub-screens (the alliance, its management and shop, the rankings, the
// smithy, the equipment recipes, the to-do list): an optional top row, one
// MenuCell per record, and, while a more-information action is set, the
// more-information button last. Rows built from a record with a tag are
// kept in the row map under it, the others in order, so that screens can
// update badges, hide the last row or add and remove an extra row.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/kit/menus/BtnMoreInfoWidget.h"
#include "app/kit/menus/MenuCell.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class ListView;
}

namespace varo {

struct MenuScrollParam {
    plat::Rect viewRect;
    std::function<void()> listener;  // the more-information action
    plat::Node::Ptr topItem;
    std::optional<std::vector<MenuRecord>> itemlist;
};

class MenuScrollView : public plat::ui::Layout {
public:
    using Ptr = std::shared_ptr<MenuScrollView>;
    // The row map: rows of records with a tag under it, the others in order.
    // A row removed from the list drops out of the map by itself.
    struct MenuCells {
        std::map<std::string, std::weak_ptr<plat::Node>> tagged;
        std::vector<std::weak_ptr<plat::Node>> ordered;
    };

    // Without a parameter table the node stays empty and has no list.
    static Ptr create();
    static Ptr create(const MenuScrollParam& param);

    // An empty action is ignored; the more-information row is made once.
    void addMoreEventListener(std::function<void()> listener, bool isReload = false);
    // An absent list is ignored.
    void setItemList(std::optional<std::vector<MenuRecord>> list, bool isReload = false);
    // An absent node is ignored.
    void setTopItem(plat::Node::Ptr node, bool isReload = false);
    // Rebuilds every row: the top row, one per record, the more-information row.
    void refreshListView();

    const MenuCells& getMenuCells() const { return cells_; }
    // A row's list item by its tag, or by its place among the untagged rows
    // counted from 1; null when there is none (any more).
    plat::Node* menuCell(const std::string& tag) const;
    plat::Node* menuCell(size_t number) const;

    // Wraps the node into a list item of its size at a place counted from 1
    // (or last), reloads the list and returns the item; null for no node.
    plat::Node* addMenuItem(const plat::Node::Ptr& node, std::optional<size_t> position = std::nullopt);
    // Removes the row holding the node (or being the list item itself).
    void removeMenuItem(const plat::Node* node);
    // Removes the row recorded under the tag, or the untagged row of that number.
    void removeMenuItem(const std::string& tag);
    void removeMenuItem(size_t number);
    // Shows or hides the last untagged row (it keeps its place) and reloads.
    void setMenuItemVisible(bool visible);

    plat::ui::ListView* listview() const { return listview_; }
    const std::vector<MenuRecord>& itemlist() const { return itemlist_; }
    BtnMoreInfoWidget* moreInfoWidget() const { return moreInfo_; }
    // The row content of a list item: the MenuCell, or null for other rows.
    static MenuCell* cellOf(const plat::Node* item);

private:
    friend plat::NodeMaker;
    MenuScrollView() = default;
    void init(const MenuScrollParam& param);
    // Adds a row in a list item of its size and reloads at once.
    plat::Node* pushRow(const plat::Node::Ptr& content, std::optional<size_t> position = std::nullopt);
    std::shared_ptr<BtnMoreInfoWidget> makeMoreInfoRow();
    void reload();

    plat::ui::ListView* listview_ = nullptr;
    std::vector<MenuRecord> itemlist_;
    plat::Node::Ptr topItem_;
    std::function<void()> moreListener_;
    BtnMoreInfoWidget* moreInfo_ = nullptr;
    MenuCells cells_;
};

}  // namespace varo
