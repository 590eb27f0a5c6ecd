#pragma once
// A list of pages capped at a number of rows (the alliance's applications
// and invitations of a player): when the player pulls it beyond its top or
// bottom end, the owner is asked for the page before or after, hands it in
// with insertItemToTop or insertItemToBottom, and the rows beyond the cap
// drop off the other end. The reading position stays on the row that was
// at the end when the page was asked for. Rows carry their node's tag.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/widgets/list/UIListView.h"
#include "platform/ui/Layout.h"

namespace varo {

struct DynamicLoadingParam {
    plat::Rect viewRect;
    size_t countPerPage = 5;
    std::optional<size_t> saveCount;  // twice the page when absent
};

class DynamicLoadingScrollView : public plat::ui::Layout {
public:
    using Ptr = std::shared_ptr<DynamicLoadingScrollView>;
    // Called with the tag of the row at the end that was pulled.
    using EndListener = std::function<void(int tag)>;
    using Nodes = std::vector<plat::Node::Ptr>;
    static constexpr const char* kTopEnd = "scrollToTopEnd";
    static constexpr const char* kBottomEnd = "scrollToBottomEnd";

    static Ptr create(const DynamicLoadingParam& param);

    // Empty listeners are ignored.
    void addDynamicScrollViewEvent(EndListener top, EndListener bottom);
    void addTopEventListener(EndListener listener);
    void addBottomEventListener(EndListener listener);

    // The nodes at the bottom (as insertItemToBottom, without moving the
    // reading position), then the list laid out.
    void initWithItem(const Nodes& nodes);
    // One at a time at the first place, so the last node ends up first; the
    // rows beyond the cap leave the bottom; with isUpdate the list is laid
    // out and the row that was first before the pull is put at the top.
    void insertItemToTop(const Nodes& nodes, bool isUpdate = true);
    // Appended in order; with isRemove the rows beyond the cap leave the top;
    // with isUpdate the list is laid out and the row that was last before the
    // pull is put at the bottom.
    void insertItemToBottom(const Nodes& nodes, bool isUpdate = true, bool isRemove = true);
    // The first or last n rows, or, without n, those beyond the cap.
    void removeFromTop(std::optional<size_t> n = std::nullopt);
    void removeFromBottom(std::optional<size_t> n = std::nullopt);
    void removeItemFromTop() { removeFromTop(1); }
    void removeItemFromBottom() { removeFromBottom(1); }
    void removeItemByTag(int tag);
    // The list item whose tag it is, or null.
    plat::Node* getItemByTag(int tag) const;
    // `nodes` holds the rows already shown followed by new ones: the new
    // ones are appended, the first enabledCount rows shown and the rest
    // hidden in their places, and the list laid out.
    void refreshItemList(const Nodes& nodes, size_t enabledCount);

    size_t getItemCount() const;
    const std::vector<UIListViewItem::Ptr>& getAllItems() const;
    void removeAllItems();
    void reload();
    struct ScrollViewInfo {
        size_t count = 0;
        std::optional<int> firstTag, lastTag;
    };
    ScrollViewInfo getScrollViewInfo() const;

    // The list view's events; the two end events ask the owner for a page.
    void onListEvent(std::string_view name);

    UIListView* listview() const { return listview_; }
    size_t countOfPage() const { return countOfPage_; }
    size_t saveCount() const { return saveCount_; }

private:
    friend plat::NodeMaker;
    DynamicLoadingScrollView() = default;
    void init(const DynamicLoadingParam& param);
    void add(const plat::Node::Ptr& node, bool atTop);
    // Puts the row's top (or bottom) edge at the view's top (or bottom).
    void scrollRowTo(int tag, bool top);

    UIListView* listview_ = nullptr;
    size_t countOfPage_ = 5, saveCount_ = 10;
    EndListener top_, bottom_;
    std::optional<int> firstTag_, lastTag_;
};

}  // namespace varo
