#pragma once
// The base of the data sources of table views: it answers the table's
// questions (how many cells, how large, which cell at an index) and hears
// its scrolls and taps, each with a default; a derived data source changes
// what it needs. Tables count cells from 0.
//
// Construct a derived source with make<T>(table, data...): the source takes
// its data first, and only then registers with the table and reloads it
// (the reload at once asks for the count and the cells).
#include <memory>
#include <utility>

#include "platform/ui/TableView.h"

namespace varo {

class TableViewDataSourceBase : public plat::ui::TableViewDataSource, public plat::ui::TableViewDelegate {
public:
    // The row's content in a cell, and a second child where there is one.
    static constexpr int kContentTag = 1024;
    static constexpr int kSecondTag = 2048;

    template <class T, class... Args>
    static std::shared_ptr<T> make(const std::shared_ptr<plat::ui::TableView>& table, Args&&... args) {
        std::shared_ptr<T> source(new T(table, std::forward<Args>(args)...));
        source->attach();
        return source;
    }
    static std::shared_ptr<TableViewDataSourceBase> create(const std::shared_ptr<plat::ui::TableView>& table) {
        return make<TableViewDataSourceBase>(table);
    }
    ~TableViewDataSourceBase() override;

    // --- the table's questions and reports, with the base behaviour ---
    // 0.
    size_t numberOfCellsInTableView(plat::ui::TableView& table) override;
    // Records offsetX and offsetY, then tells the derived source.
    void scrollViewDidScroll(plat::ui::TableView& view) final;
    // Logged.
    void scrollViewDidZoom(plat::ui::TableView& view) override;
    // Logs the index; the widgets inside the cells handle their own taps.
    void tableCellTouched(plat::ui::TableView& table, plat::ui::TableViewCell& cell) override;
    // The height first and the width second: 100 and 100.
    virtual std::pair<float, float> cellSizeForTable(plat::ui::TableView& table, size_t index);
    // A cell handed back for reuse, else a new empty one.
    plat::ui::TableViewCell::Ptr tableCellAtIndex(plat::ui::TableView& table, size_t index) override;

    plat::ui::TableView* tableView() const { return tableView_.lock().get(); }
    float offsetX() const { return offsetX_; }
    float offsetY() const { return offsetY_; }

protected:
    explicit TableViewDataSourceBase(std::shared_ptr<plat::ui::TableView> table) : tableView_(std::move(table)) {}
    // After the offsets of a scroll are recorded.
    virtual void didScroll() {}
    // Reloads the table (a derived refresh replaces its data first).
    void reloadTable();

private:
    void attach();
    plat::Size tableCellSizeForIndex(plat::ui::TableView& table, size_t index) final;

    std::weak_ptr<plat::ui::TableView> tableView_;
    float offsetX_ = 0, offsetY_ = 0;
};

}  // namespace varo
