#pragma once
// What the game's lists share: a column (or a row) of list items in the
// content node of a scroll view, in one of two modes fixed at creation.
//
// - Added items (the default): the screen adds every item and `reload` lays
//   them out one after the other, the first at the top (or the left).
// - On demand (`async`): a delegate answers how many rows there are and
//   gives the item of a row only when it comes near the view; rows that move
//   more than the look-ahead length beyond an end are unloaded into a free
//   queue, from which the delegate may take items back for other rows. So a
//   list of any length holds only the rows around the view.
//
// Rows and positions count from 1, as the screens number their data. Every
// frame the list compares each loaded item with the view and tells its
// listener which came into view, partly or wholly, and which left it.
//
// The list marks its items as keeping their node listeners (retained), and
// frees them when it lets them go: removed, dropped by a reload, or at its
// own clean-up. Items in the free queue are detached without their clean-up,
// so their contents keep their listeners, actions and subscriptions for
// reuse; the queue holds at most twice the rows a window needed (at least
// four) and is trimmed to that at every full load; at the list's own
// clean-up the items still in it are cleaned up and released.
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "app/widgets/list/UIListViewItem.h"
#include "app/widgets/list/UIScrollViewEx.h"
#include "platform/core/Subscription.h"

namespace varo {

class ListViewBase;

// A list's event: "clicked" (itemPos and item absent when the tap hit no
// row), "itemAppear", "itemAppearChange", "itemDisappear", and every event
// of the scroll view under its own name.
struct ListViewEvent {
    std::string_view name;
    ListViewBase* listView = nullptr;
    float x = 0, y = 0;  // the touch events' point
    std::optional<int> itemPos;
    UIListViewItem* item = nullptr;
    plat::Vec2 point;  // clicked: the tap in the row's terms
};

// The questions an on-demand list asks about its rows.
class ListDelegate {
public:
    virtual ~ListDelegate() = default;
    // "Count": the number of rows.
    virtual int count(ListViewBase& list) = 0;
    // "Cell": the item for the row with its size set, new from newItem or
    // taken with dequeueItem and filled for the row; null for none.
    virtual UIListViewItem::Ptr cell(ListViewBase& list, int row) = 0;
    // "CellSize": the row's size, for the hit test by row sizes.
    virtual plat::Size cellSize(ListViewBase&, int) { return {}; }
    // "Clicked": a row was tapped (the item showing it, if loaded).
    virtual void clicked(ListViewBase&, int, UIListViewItem*, plat::Vec2) {}
    // "UnloadCell": the row's item went to the free queue.
    virtual void unloadCell(ListViewBase&, int) {}
};

class ListViewBase : public UIScrollViewEx {
public:
    using Ptr = std::shared_ptr<ListViewBase>;
    using Item = UIListViewItem;
    using ItemPtr = UIListViewItem::Ptr;
    using TouchListener = std::function<void(const ListViewEvent&)>;

    static constexpr int ALIGNMENT_LEFT = 0;
    static constexpr int ALIGNMENT_RIGHT = 1;
    static constexpr int ALIGNMENT_VCENTER = 2;
    static constexpr int ALIGNMENT_TOP = 3;
    static constexpr int ALIGNMENT_BOTTOM = 4;
    static constexpr int ALIGNMENT_HCENTER = 5;
    static constexpr const char* DELEGATE = "ListView_delegate";
    static constexpr const char* COUNT_TAG = "Count";
    static constexpr const char* CELL_TAG = "Cell";
    static constexpr const char* CELL_SIZE_TAG = "CellSize";
    static constexpr const char* CLICKED_TAG = "Clicked";
    static constexpr const char* UNLOAD_CELL_TAG = "UnloadCell";
    // Seconds of the moves that close a gap or follow a resized row.
    static constexpr double kItemMoveSeconds = 0.2;
    static constexpr size_t kMinFreeItems = 4;

    struct Options {
        plat::Rect viewRect;
        int direction = DIRECTION_VERTICAL;  // anything but vertical lays out horizontally
        int alignment = ALIGNMENT_VCENTER;
        bool async = false;
        // The scroll view's backgrounds.
        UIScrollViewEx::Params background;
    };

    ListViewBase& onTouch(TouchListener listener);
    using ScrollView::onTouch;
    ListViewBase& setAlignment(int align);
    int getAlignment() const { return alignment_; }
    // Every direction but vertical lays the list out horizontally.
    bool isVertical() const { return getDirection() == Direction::Vertical; }
    bool isAsync() const { return bAsyncLoad; }
    // Sets the look-ahead length (the view's length along the list), then the view.
    UIScrollViewEx& setViewRect(plat::Rect rect) override;
    ListViewBase& setDelegate(ListDelegate* delegate);
    ListDelegate* getDelegate() const { return delegate_; }

    // --- items ---
    // An item holding the content, in the list's direction, whose size
    // changes move the rows after it; not added.
    ItemPtr newItem(plat::Node::Ptr content = nullptr);
    // At position pos (from 1), or at the end; placed by the next layout.
    ListViewBase& addItem(const ItemPtr& item, std::optional<int> pos = std::nullopt);
    // Wraps a node in a new item of the node's size and adds it at the end.
    ListViewBase& pushBackCustomItem(const plat::Node::Ptr& node);
    // Added-items mode only. The item is the node itself (isItem), else the
    // item holding it; the rows close the gap. Null once the list is empty.
    ListViewBase* removeItem(plat::Node* node, bool animated = false, bool isItem = false);
    // Every item goes (cleaned up); the free queue stays.
    virtual ListViewBase& removeAllItems();
    const std::vector<ItemPtr>& getItems() const { return items_; }
    Item* getItem(int pos) const;
    std::optional<int> getItemPos(const Item* item) const;
    // Whether the item's box meets the view; absent when there is no such item.
    std::optional<bool> isItemInViewRect(int pos) const;
    std::optional<bool> isItemInViewRect(const Item* item) const;
    using UIScrollViewEx::isItemInViewRect;
    // Moves the items at positions first..last; the view springs back after
    // (at once when last is 0).
    void moveItems(int first, int last, float dx, float dy, bool animated);
    // Lays the items out again without moving the content.
    void resetItemPosition();
    // The oldest free item, marked as taken; null when the queue is empty.
    ItemPtr dequeueItem();
    size_t freeItemCount() const { return itemsFree_.size(); }

    // --- steps that derived lists replace ---
    virtual void update_(double dt);
    virtual void checkItemsInStatus_();
    // Lays every item out and shows the first at the view's start.
    virtual void layout_();
    virtual void setPositionByAlignment_(plat::Node& content, float w, float h, Item::Margin margin);
    virtual void modifyItemSizeIf_(Item& item);
    virtual void itemSizeChangeListener(Item& item, plat::Size newSize, plat::Size oldSize);
    virtual void scrollListener(const ScrollEventEx& event);
    virtual void notifyListener_(ListViewEvent event);
    virtual void asyncLoad_();
    virtual void increaseOrReduceItem_();
    virtual ItemPtr loadOneItem_(plat::Vec2 origin, int idx, bool before);
    virtual void unloadOneItem_(int idx);
    virtual void addFreeItem_(const ItemPtr& item);
    virtual void releaseAllFreeItems_();

    // The loaded rows (or the container's box when none is loaded), in world space.
    plat::Rect getContainerCascadeBoundingBox() const override;
    // In on-demand mode no side shows while rows are missing at both ends.
    bool isSideShow() const override;

    // --- fields that screens read ---
    std::vector<ItemPtr> items_;
    plat::Node::Ptr container;
    plat::Size size;
    float redundancyViewVal = 0;
    std::vector<int> itemInStatus_;
    const bool bAsyncLoad;
    // Rows of the first and last loaded items at the last load pass.
    int cur_min_index = 1, cur_max_index = 1;

protected:
    ListViewBase(const Options& options, std::string_view className);
    void onCleanup() override;
    void onEnter() override;
    void onScrolled() override;
    // The delegate's answers (0, null and nothing without a delegate).
    int delegateCount() const;
    ItemPtr delegateCell(int row);
    void delegateUnload(int row);
    // After a tap was told to the listener.
    virtual void afterClick(const ListViewEvent&) {}
    // Runs the per-frame update from now on.
    void startUpdate();
    // The update runs while the content moves and one frame after it rests.
    void updateOnlyWhileMoving() { whileMovingOnly_ = true; }
    // A full layout leaves the last item at the right edge of a horizontal view.
    void endHorizontalLayoutAtRight() { horizontalEndsRight_ = true; }
    // Every loaded item into the free queue, off the container.
    void moveLoadedToFreeQueue();
    // The row under a point of the container, walking the rows' sizes; the
    // point comes back in the row's terms.
    std::optional<std::pair<int, plat::Vec2>> rowBySizes(plat::Vec2 point);
    // A new item holding the node, of the node's size (null for no node).
    ItemPtr wrapItem(const plat::Node::Ptr& node);
    // The loaded item showing the row (by tag), or null.
    Item* itemTagged(int row) const;
    plat::Rect contentBox() const override;
    std::string_view className() const { return className_; }

    std::deque<ItemPtr> itemsFree_;

private:
    plat::Rect itemRect(const Item& item) const;  // in the container
    plat::Rect loadedBox() const;                 // in the container
    void placeItems(bool moveContainer);
    void handleTap(const ScrollEventEx& event);
    size_t freeLimit() const { return std::max(kMinFreeItems, 2 * loadedPeak_); }
    void trimFreeQueue();
    void springBackNextFrame();

    std::string_view className_;
    int alignment_ = ALIGNMENT_VCENTER;
    ListDelegate* delegate_ = nullptr;
    TouchListener touchListener_;
    plat::Subscription frameUpdate_;
    bool wantsUpdate_ = false;
    bool whileMovingOnly_ = false;
    bool horizontalEndsRight_ = false;
    bool isUpdate_ = false, isStopUpdate_ = true;
    bool emptyReported_ = false;
    size_t loadedPeak_ = 0;
    struct StatusChange {
        int pos, status;
        ItemPtr item;
    };
    std::vector<int> nextStatus_;
    std::vector<StatusChange> statusChanges_;
};

}  // namespace varo
