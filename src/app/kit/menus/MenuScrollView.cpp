/*
 * Builds a vertical list from stored parts and rebuilds it whole when they change. The setters
 * only store unless asked to reload; refreshListView then empties the list and pushes the top row,
 * the record rows and the more-information row in that order. Rows go through pushRow, which wraps
 * the content in a list item, so the row map holds items and cellOf leads from an item to its
 * MenuCell. The map holds weak pointers, and moreInfo_ is a raw pointer that must be cleared when
 * its row goes.
 */
#include "app/kit/menus/MenuScrollView.h"

#include <algorithm>

#include "app/controllers/ScreenRegistry.h"
#include "app/kit/screen/ShowOnDemand.h"
#include "app/util/I18n.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ListView.h"

namespace varo {

// makeNode is bypassed, so init does not run and listview_ stays null; the null checks on
// listview_ in the other methods serve this case.
MenuScrollView::Ptr MenuScrollView::create() { return Ptr(new MenuScrollView()); }

MenuScrollView::Ptr MenuScrollView::create(const MenuScrollParam& param) {
    return plat::makeNode<MenuScrollView>(param);
}

void MenuScrollView::init(const MenuScrollParam& param) {
    setContentSize(param.viewRect.size);
    auto list = plat::ui::ListView::create(param.viewRect.size);
    list->setName("listview");
    list->setDirection(plat::ui::ScrollView::Direction::Vertical);
    list->setGravity(plat::ui::ListView::Gravity::Center);
    list->setPosition(param.viewRect.origin);
    // Set before the setters below, which need the list to push rows.
    listview_ = list.get();
    addChild(list);
    addMoreEventListener(param.listener);
    setTopItem(param.topItem);
    // This reload is what places the top row, which setTopItem has only stored. With no item list
    // given it returns early, and the top row waits for the next refreshListView.
    setItemList(param.itemlist, true);
}

void MenuScrollView::addMoreEventListener(std::function<void()> listener, bool isReload) {
    if (!listener) return;
    moreListener_ = std::move(listener);
    // A row already present needs no replacement when the action changes, because its callback
    // reads moreListener_ at the time of the click.
    if (!moreInfo_ && listview_) pushRow(makeMoreInfoRow());
    if (isReload) refreshListView();
}

void MenuScrollView::setItemList(std::optional<std::vector<MenuRecord>> list, bool isReload) {
    if (!list) return;
    itemlist_ = std::move(*list);
    if (isReload) refreshListView();
}

void MenuScrollView::setTopItem(plat::Node::Ptr node, bool isReload) {
    if (!node) return;
    topItem_ = std::move(node);
    if (isReload) refreshListView();
}

std::shared_ptr<BtnMoreInfoWidget> MenuScrollView::makeMoreInfoRow() {
    BtnMoreInfoParam p;
    // The view is held weakly, so a click arriving after it has gone does nothing. The action is
    // copied before the call, as it may set a new one.
    p.callback = plat::weakly(this, [](MenuScrollView& self) {
        if (!self.moreListener_) return;
        auto listener = self.moreListener_;
        listener();
    });
    auto row = BtnMoreInfoWidget::create(p);
    moreInfo_ = row.get();
    return row;
}

void MenuScrollView::refreshListView() {
    if (!listview_) return;
    // A top row shown before stands in its old item: take it out without
    // ending its listeners before the old items go.
    if (topItem_) topItem_->removeFromParent(false);
    listview_->removeAllItems();
    // The row it pointed at went with the old items, so the pointer must not outlive them;
    // makeMoreInfoRow sets it again.
    moreInfo_ = nullptr;
    if (topItem_) pushRow(topItem_);
    // An empty list leaves the old map in place; its entries lock to null once nothing else holds
    // the removed items.
    if (!itemlist_.empty()) {
        cells_ = {};
        for (const auto& record : itemlist_) {
            plat::Node* item = pushRow(MenuCell::create(record));
            auto held = item->shared_from_this();
            // Tagged rows take no number: of the records A, B with a tag, and C, C is number 2. A
            // repeated tag keeps both rows in the list but maps to the later one.
            if (record.tag)
                cells_.tagged[*record.tag] = held;
            else
                cells_.ordered.push_back(held);
        }
    }
    if (moreListener_) pushRow(makeMoreInfoRow());
    reload();
}

plat::Node* MenuScrollView::pushRow(const plat::Node::Ptr& content, std::optional<size_t> position) {
    auto item = plat::ui::Layout::create();
    item->setName("menu_item");
    item->setContentSize(content->getContentSize());
    content->setPosition(0, 0);
    item->addChild(content);
    // Places count from 1, so 1 inserts at index 0. A place of 0 is treated like none and appends.
    if (position && *position >= 1)
        listview_->insertCustomItem(item, *position - 1);
    else
        listview_->pushBackCustomItem(item);
    // Each added row lays the list out again and takes it back to the top, so the scroll position
    // is not kept.
    reload();
    return item.get();
}

void MenuScrollView::reload() {
    if (!listview_) return;
    listview_->doLayout();
    listview_->jumpToTop();
}

MenuCell* MenuScrollView::cellOf(const plat::Node* item) {
    if (!item || item->getChildren().empty()) return nullptr;
    return dynamic_cast<MenuCell*>(item->getChildren().front().get());
}

plat::Node* MenuScrollView::menuCell(const std::string& tag) const {
    auto it = cells_.tagged.find(tag);
    return it == cells_.tagged.end() ? nullptr : it->second.lock().get();
}

plat::Node* MenuScrollView::menuCell(size_t number) const {
    // The number is checked against the recorded rows, including removed ones: after row 1 is
    // removed, row 2 is still number 2 and number 1 gives null.
    if (number < 1 || number > cells_.ordered.size()) return nullptr;
    return cells_.ordered[number - 1].lock().get();
}

plat::Node* MenuScrollView::addMenuItem(const plat::Node::Ptr& node, std::optional<size_t> position) {
    if (!node || !listview_) return nullptr;
    // The new row is recorded neither in cells_ nor in itemlist_, so the caller must keep the
    // returned item to remove it, and the next refreshListView drops it. Without a place it lands
    // after the more-information row.
    return pushRow(node, position);
}

void MenuScrollView::removeMenuItem(const plat::Node* node) {
    if (!node || !listview_) return;
    const auto& items = listview_->getItems();
    for (size_t i = 0; i < items.size(); ++i) {
        const plat::Node* item = items[i].get();
        // Matches the list item itself or content directly inside it; a node nested deeper is not
        // found and nothing is removed.
        if (item == node || node->getParent() == item) {
            // The pointer is compared and cleared before removeItem, which may destroy the button;
            // addMoreEventListener can then make a new row.
            if (cellOf(item) == nullptr && item->getChildren().size() == 1 &&
                item->getChildren().front().get() == moreInfo_)
                moreInfo_ = nullptr;
            listview_->removeItem(i);
            reload();
            // Leaving at once matters, as the removal shifts the places the loop counts.
            return;
        }
    }
}

void MenuScrollView::removeMenuItem(const std::string& tag) { removeMenuItem(menuCell(tag)); }

void MenuScrollView::removeMenuItem(size_t number) { removeMenuItem(menuCell(number)); }

void MenuScrollView::setMenuItemVisible(bool visible) {
    if (cells_.ordered.empty()) return;
    // If the last recorded row has been removed, nothing happens; the row before it is not taken
    // instead.
    auto last = cells_.ordered.back().lock();
    if (!last) return;
    last->setVisible(visible);
    reload();
}

namespace {
// The rankings' menu: one row per ranking kind, each opening its list.
std::vector<MenuRecord> rankingRows() {
    const char* kinds[] = {"rank_power", "rank_kill",    "rank_attack",    "rank_destroy",
                           "rank_win",   "rank_winrate", "rank_base_level"};
    std::vector<MenuRecord> rows;
    for (const char* key : kinds) {
        MenuRecord r;
        // The kind serves as text key, icon name and row value: "rank_kill" gives the icon
        // "icon_rank_kill.png". The rows carry neither tag nor callback, so they are numbered 1 to
        // 7 and a tap on them runs nothing.
        r.title = i18nText(key);
        r.icon = std::string("icon_") + key + ".png";
        r.other = std::string(key);
        rows.push_back(std::move(r));
    }
    return rows;
}

const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "MenuScrollView", ScreenKind::Window, [](const plat::Record&) {
        const plat::Size win = plat::Director::shared().getWinSize();
        MenuScrollParam p;
        // The height leaves 160 of the window free and stops at 800: a window 900 high gives 740,
        // one 1200 high gives 800.
        p.viewRect = plat::Rect(0, 0, 600, std::min(800.0f, win.height - 160));
        p.itemlist = rankingRows();
        return centredOnScreen(MenuScrollView::create(p));
    }};
}  // namespace

}  // namespace varo
