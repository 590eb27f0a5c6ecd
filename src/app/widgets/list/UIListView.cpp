/*
 * Builds a list that takes touches anywhere in the view and runs its per-frame update from
 * construction, then picks on reload between loading rows from the delegate and laying out the
 * added items.
 */
#include "app/widgets/list/UIListView.h"

#include "platform/engine/Director.h"

namespace varo {

UIListView::Ptr UIListView::create(const Options& options) { return std::make_shared<UIListView>(options); }

UIListView::UIListView(const Options& options, std::string_view className) : ListViewBase(options, className) {
    setTouchType(false);
    setTwiningEnabled(true);
    startUpdate();
}

UIListView& UIListView::insertCustomItem(const plat::Node::Ptr& node, std::optional<int> pos) {
    addItem(wrapItem(node), pos);
    return *this;
}

UIListView& UIListView::putBlankLayer(float height) {
    auto blank = plat::Node::create();
    blank->setContentSize({plat::Director::shared().getWinSize().width, height});
    pushBackCustomItem(blank);
    return *this;
}

UIListView& UIListView::reload() {
    if (bAsyncLoad)
        asyncLoad_();
    else
        layout_();
    return *this;
}

// A point on no row, or a list without a delegate, tells nothing; a row that is not loaded is
// still told, with a null item.
void UIListView::notifyItem(plat::Vec2 point) {
    auto hit = rowBySizes(point);
    if (!hit || !getDelegate()) return;
    Item* shown = nullptr;
    for (auto& item : items_)
        if (item->idx_ == hit->first) shown = item.get();
    getDelegate()->clicked(*this, hit->first, shown, hit->second);
}

}  // namespace varo
