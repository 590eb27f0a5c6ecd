#pragma once
// The game's list for long lists of equal rows, on the game's scroll view. On
// demand, a delegate object answers the number of rows, makes a row's content
// when no free item is left to reuse, and gives each row's data, which the
// content takes with setData. Only the rows that cover the view are loaded
// (no look-ahead until a view rectangle is set again), and the load work runs
// only while the content moves and one frame after it rests. A touch must
// begin on the rows. Without `async` the caller adds ready-made items and the
// list lays them all out (a horizontal one ends at the view's right edge).
#include <any>
#include <memory>
#include <string_view>

#include "app/widgets/list/ListViewBase.h"

namespace varo {

class UIListViewEx;

// The delegate object of a list: what it asks about its data. Indexes count from 1.
class ListDataSource {
public:
    virtual ~ListDataSource() = default;
    virtual int GetDataArrCount() = 0;
    // A new content for a row, its content size the row's size.
    virtual plat::Node::Ptr GetItem(int index) = 0;
    // The row's data, handed to the content (each time the row is shown or refreshed).
    virtual std::any GetData(int index) = 0;
};

// What a row's content answers. Any content may show any row: items are reused.
class ListRowContent {
public:
    virtual ~ListRowContent() = default;
    // With isOnlyData the content refreshes only what the data changes (counts).
    virtual void setData(const std::any& param, bool isOnlyData) = 0;
    virtual void setItemData(const std::any&) {}
    // A tap on the row, with the point in the row's terms.
    virtual void listenerHandler(UIListViewEx&, std::string_view tag, plat::Vec2 point) {}
};

class UIListViewEx : public ListViewBase {
public:
    using Ptr = std::shared_ptr<UIListViewEx>;
    static constexpr const char* DELEGATECLASS = "ListView_delegateCLASS";

    static Ptr create(const Options& options) { return std::make_shared<UIListViewEx>(options); }
    explicit UIListViewEx(const Options& options);
    ~UIListViewEx() override;
    std::string typeName() const override { return "UIListViewEx"; }

    // The delegate object (not owned), answered through the list's own delegate.
    UIListViewEx& setDelegateClass(ListDataSource* source);
    ListDataSource* getDelegateClass() const { return source_; }

    // --- loading and refreshing ---
    // On demand: every loaded item goes and the rows load from 1, reusing
    // only what the free queue held; added items: the layout.
    UIListViewEx& reload();
    // Every loaded item goes to the free queue first, so the same items show
    // the rows from 1 again.
    UIListViewEx& reloadAsyn();
    UIListViewEx& refresh();
    // Each loaded row's content takes its data again (fully, or only what changed).
    void refreshData();
    void refreshDataOnly();
    // The loaded items in the order of their rows; with isClickTab they
    // become rows 1 to n.
    void refreshTabDataOnly(bool isClickTab);
    void UpdateOneItemByIndex(int index);
    void UpdateOneItemByIndexDataOnly(int index);
    // The loaded items shown again as rows 1, 2, ... from the view's top
    // (those past the data's last row go to the free queue).
    void jumpToBottom2();

    // --- items ---
    Item* FindOneItembyIndex(int index) const { return itemTagged(index); }
    UIListViewEx& removeAllItemsWithoutGC();
    UIListViewEx& pushFrontCustomItem(const plat::Node::Ptr& node);
    void layout_without_resetpos() { resetItemPosition(); }
    // Tells the delegate which row lies under a point of the container.
    void notifyItemByPoint(plat::Vec2 point);
    // Calls the delegate with the tag ("Clicked", "UnloadCell").
    void notifyItem(Item* item, std::string_view tag, int index, plat::Vec2 point);

protected:
    void afterClick(const ListViewEvent& event) override;

private:
    class SourceDelegate;
    void refreshLoaded(bool onlyData);
    void fillRow(Item& item, int row, bool onlyData);

    std::unique_ptr<SourceDelegate> adapter_;
    ListDataSource* source_ = nullptr;
};

}  // namespace varo
