#pragma once
// A scrolling list of cells that asks a data source for the number of cells,
// each cell's size and the cell at an index, keeps only the cells in view and
// hands cells that left the view back for reuse (dequeueCell). Dragging moves
// the content offset (a drag that starts on a button in a cell too, see
// ScrollView); a tap without a drag reports the cell under the finger.
#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/ScrollView.h"

namespace plat::ui {

class TableView;

class TableViewCell : public Node {
public:
    using Ptr = std::shared_ptr<TableViewCell>;
    static Ptr create() { return std::make_shared<TableViewCell>(); }
    // The index the cell shows; -1 while it waits for reuse.
    long getIdx() const { return idx_; }
    void setIdx(long idx) { idx_ = idx; }

private:
    long idx_ = -1;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual size_t numberOfCellsInTableView(TableView& table) = 0;
    virtual Size tableCellSizeForIndex(TableView& table, size_t idx) = 0;
    virtual TableViewCell::Ptr tableCellAtIndex(TableView& table, size_t idx) = 0;
};

class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;
    virtual void scrollViewDidScroll(TableView&) {}
    virtual void scrollViewDidZoom(TableView&) {}
    virtual void tableCellTouched(TableView&, TableViewCell&) {}
};

class TableView : public ScrollView {
public:
    using Ptr = std::shared_ptr<TableView>;
    // Vertical tables put cell 0 at the top (TopDown) or at the bottom.
    enum class FillOrder { TopDown, BottomUp };

    static Ptr create(Size viewSize);
    TableView();
    std::string typeName() const override { return "TableView"; }

    // Neither is owned: the owner keeps them alive while the table lives.
    void setDataSource(TableViewDataSource* source) { source_ = source; }
    void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }
    void setVerticalFillOrder(FillOrder o) { fillOrder_ = o; }

    // Asks the data source again; the offset goes back to the first cell.
    void reloadData();
    // A cell that left the view, for the data source to fill again.
    TableViewCell::Ptr dequeueCell();
    // The cell shown at an index, or null when it is not in view.
    TableViewCell* cellAtIndex(size_t idx) const;
    void updateCellAtIndex(size_t idx);
    size_t numberOfCells() const { return offsets_.empty() ? 0 : offsets_.size() - 1; }

    // Position of the content in the view; within [min, max] after a drag.
    Vec2 getContentOffset() const { return getInnerContainerPosition(); }
    void setContentOffset(Vec2 offset) { setInnerContainerPosition(offset); }
    Size getContainerSize() const { return getInnerContainerSize(); }
    Node& container() const { return getInnerContainer(); }

protected:
    void onScrolled() override;
    void onTapped(const Touch& t) override;

private:
    bool vertical() const { return getDirection() != Direction::Horizontal; }
    float along(Vec2 v) const { return vertical() ? v.y : v.x; }
    float lengthOf(Size s) const { return vertical() ? s.height : s.width; }
    // Position of a cell's lower-left corner in the container.
    Vec2 cellOrigin(size_t idx) const;
    // The cells that overlap the view: [first, last).
    std::pair<size_t, size_t> visibleRange() const;
    void layoutVisibleCells();
    void recycle(size_t position);
    TableViewCell* cellAt(Vec2 world) const;

    TableViewDataSource* source_ = nullptr;
    TableViewDelegate* delegate_ = nullptr;
    FillOrder fillOrder_ = FillOrder::TopDown;
    std::vector<float> offsets_;  // start of each cell along the scroll axis, then the total
    std::vector<TableViewCell::Ptr> used_;
    std::vector<TableViewCell::Ptr> free_;
};

}  // namespace plat::ui
