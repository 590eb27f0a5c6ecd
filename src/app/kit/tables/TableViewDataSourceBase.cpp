#include "app/kit/tables/TableViewDataSourceBase.h"

#include "platform/core/Log.h"

namespace varo {

void TableViewDataSourceBase::attach() {
    auto table = tableView_.lock();
    if (!table) return;
    table->setDelegate(this);
    table->setDataSource(this);
    table->reloadData();
}

TableViewDataSourceBase::~TableViewDataSourceBase() {
    // The table keeps plain pointers: a source that goes first leaves none.
    if (auto table = tableView_.lock()) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

void TableViewDataSourceBase::reloadTable() {
    if (auto table = tableView_.lock()) table->reloadData();
}

size_t TableViewDataSourceBase::numberOfCellsInTableView(plat::ui::TableView&) { return 0; }

void TableViewDataSourceBase::scrollViewDidScroll(plat::ui::TableView& view) {
    const plat::Vec2 offset = view.getContentOffset();
    offsetX_ = offset.x;
    offsetY_ = offset.y;
    didScroll();
}

void TableViewDataSourceBase::scrollViewDidZoom(plat::ui::TableView&) { plat::logInfo("scrollViewDidZoom"); }

void TableViewDataSourceBase::tableCellTouched(plat::ui::TableView&, plat::ui::TableViewCell& cell) {
    plat::logInfof("cell touched at index: {}", cell.getIdx());
}

std::pair<float, float> TableViewDataSourceBase::cellSizeForTable(plat::ui::TableView&, size_t) { return {100, 100}; }

plat::Size TableViewDataSourceBase::tableCellSizeForIndex(plat::ui::TableView& table, size_t index) {
    auto [height, width] = cellSizeForTable(table, index);
    // The data sources of vertical tables give their row height and 0: the
    // rows are as wide as the view (the table finds a tapped cell by its
    // box), and the same across a horizontal table.
    const bool vertical = table.getDirection() != plat::ui::ScrollView::Direction::Horizontal;
    if (vertical && width <= 0) width = table.getContentSize().width;
    if (!vertical && height <= 0) height = table.getContentSize().height;
    return {width, height};
}

plat::ui::TableViewCell::Ptr TableViewDataSourceBase::tableCellAtIndex(plat::ui::TableView& table, size_t index) {
    auto cell = table.dequeueCell();
    if (!cell) cell = plat::ui::TableViewCell::create();
    // The cell covers its row, so that a tap on the row finds it.
    cell->setContentSize(tableCellSizeForIndex(table, index));
    return cell;
}

}  // namespace varo
