#pragma once
// A scrolling list of cells that asks a data source for the number of cells,
// each cell's size and the cell at an index, keeps only the cells in view and
// hands cells that left the view back for reuse (dequeueCell). Dragging moves
// the content offset; a tap without a drag reports the cell under the finger.
#include <memory>
#include <vector>

#include "platform/ui/Widget.h"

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

class TableView : public Widget {
public:
    using Ptr = std::shared_ptr<TableView>;
    enum class Direction { Vertical, Horizontal };
    // Vertical tables put cell 0 at the top (TopDown) or at the bottom.
    enum class FillOrder { TopDown, BottomUp };

    static Ptr create(Size viewSize);
    TableView();
    std::string typeName() const override { return "TableView"; }

    // Neither is owned: the owner keeps them alive while the table lives.
    void setDataSource(TableViewDataSource* source) { source_ = source; }
    void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }
    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }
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
    Vec2 getContentOffset() const { return offset_; }
    void setContentOffset(Vec2 offset);
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return {0, 0}; }
    Size getContainerSize() const;
    Node& container() const { return *container_; }

    bool onTouch(const Touch& t, TouchPhase phase) override;
    const Rect* clipRect() const override;

private:
    float along(Vec2 v) const { return direction_ == Direction::Vertical ? v.y : v.x; }
    float lengthOf(Size s) const { return direction_ == Direction::Vertical ? s.height : s.width; }
    // Position of a cell's lower-left corner in the container.
    Vec2 cellOrigin(size_t idx) const;
    void layoutVisibleCells();
    void recycle(size_t position);
    TableViewCell* cellAt(Vec2 world) const;

    TableViewDataSource* source_ = nullptr;
    TableViewDelegate* delegate_ = nullptr;
    Direction direction_ = Direction::Vertical;
    FillOrder fillOrder_ = FillOrder::TopDown;
    Node::Ptr container_;
    std::vector<float> offsets_;  // start of each cell along the scroll axis, then the total
    std::vector<TableViewCell::Ptr> used_;
    std::vector<TableViewCell::Ptr> free_;
    Vec2 offset_;
    bool dragged_ = false;
    mutable Rect clip_;
};

}  // namespace plat::ui
