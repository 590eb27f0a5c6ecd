#pragma once
// A long list that holds only the rows near the view and asks its owner for
// the neighbours of a row by the row's key (the blacklist, keyed by player
// id). The owner answers the count, the first rows by their number and then
// the row before or after a loaded one by its tag; a neighbour answer of
// nothing marks that end of the list. Every fifteenth frame the rows are
// topped up to one view length beyond each edge of the view and the rows
// wholly beyond that are dropped (destroyed, not kept for reuse).
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "app/widgets/list/UIListView.h"

namespace varo {

class AsyncLoadListView : public UIListView, private ListDelegate {
public:
    using Ptr = std::shared_ptr<AsyncLoadListView>;
    // A row's content and its key.
    struct Row {
        plat::Node::Ptr node;
        int tag = 0;
    };
    using CountListener = std::function<int()>;
    using InitListener = std::function<std::optional<Row>(int entry)>;  // entry from 1
    using NeighbourListener = std::function<std::optional<Row>(int tag)>;
    static constexpr int kAdjustEvery = 15;  // frames

    // Always on demand, whatever `options.async` says.
    static Ptr create(Options options);
    explicit AsyncLoadListView(Options options);

    void setCountListener(CountListener listener) { count_ = std::move(listener); }
    void setInitListener(InitListener listener) { init_ = std::move(listener); }
    void setBeforeListener(NeighbourListener listener) { before_ = std::move(listener); }
    void setBehindListener(NeighbourListener listener) { behind_ = std::move(listener); }

    // Closes the row's gap at once and drops it; an unknown tag does nothing.
    void removeItem(int tag);
    void removeItem(Item* item);
    using ListViewBase::removeItem;
    Item* getItemByTag(int tag) const;
    const std::map<int, Item*>& tagItems() const { return tagItems_; }

    ListViewBase& removeAllItems() override;
    // The end adjustment: both ends topped up and trimmed until settled.
    void increaseOrReduceItem_() override;
    void update_(double dt) override;
    ItemPtr loadOneItem_(plat::Vec2 origin, int idx, bool before) override;
    void unloadOneItem_(int idx) override;

private:
    // The delegate's answers, from the owner's listeners.
    int count(ListViewBase&) override;
    UIListViewItem::Ptr cell(ListViewBase& list, int row) override;
    ItemPtr wrap(const std::optional<Row>& row);
    plat::Rect loadedBox() const;  // in the content

    CountListener count_;
    InitListener init_;
    NeighbourListener before_, behind_;
    std::map<int, Item*> tagItems_;
    // Set while a neighbour is asked for: the tag of the row beside it.
    std::optional<std::pair<int, bool>> neighbourOf_;
    int frames_ = 0;
};

}  // namespace varo
