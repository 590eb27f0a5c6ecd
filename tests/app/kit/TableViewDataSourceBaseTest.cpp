// The data source base on the engine's table view: the defaults, data taken
// before the first reload, offsets recorded before the derived source hears
// a scroll, taps logged, and contents reused by their tag.
#include "app/kit/CommonViewsFixture.h"
#include "app/kit/tables/TableViewDataSourceBase.h"
#include "platform/engine/Label.h"

using namespace varo;
using views_test::CommonViewsTest;

namespace {

// A vertical list of names, 50 high each, its content reused by tag.
class NamesSource : public TableViewDataSourceBase {
public:
    // The list is complete before make returns, so the first reload can already ask for its size
    // and rows.
    NamesSource(std::shared_ptr<plat::ui::TableView> table, std::vector<std::string> names)
        : TableViewDataSourceBase(std::move(table)), names_(std::move(names)) {}
    size_t numberOfCellsInTableView(plat::ui::TableView&) override { return names_.size(); }
    // The pair is height first, then width: {50, 0} is a row 50 high whose width of 0 means the
    // width of the view.
    std::pair<float, float> cellSizeForTable(plat::ui::TableView&, size_t) override { return {50, 0}; }
    // Takes the cell from the base and looks in it for a label under kContentTag. Only a cell
    // without one gets a new label, so made counts labels built, not rows served.
    plat::ui::TableViewCell::Ptr tableCellAtIndex(plat::ui::TableView& table, size_t index) override {
        auto cell = TableViewDataSourceBase::tableCellAtIndex(table, index);
        auto* content = dynamic_cast<plat::Label*>(cell->getChildByTag(kContentTag));
        if (!content) {
            auto label = plat::Label::createWithSystemFont("", "", 20);
            cell->addChild(label, 0, kContentTag);
            content = label.get();
            ++made;
        }
        // Set on both paths, because a reused label still holds the text of the row it showed
        // before.
        content->setString(names_[index]);  // element index + 1 of the list
        return cell;
    }
    void refresh(std::vector<std::string> names) {
        names_ = std::move(names);
        reloadTable();
    }
    std::vector<float> heardOffsets;
    int made = 0;

protected:
    // Reads the offset back through the base, so a value recorded too late would show up here as
    // the previous position.
    void didScroll() override { heardOffsets.push_back(offsetY()); }

private:
    std::vector<std::string> names_;
};

class TableViewDataSourceBaseTest : public CommonViewsTest {
protected:
    std::shared_ptr<plat::ui::TableView> table = plat::ui::TableView::create({300, 200});
    TableViewDataSourceBaseTest() {
        table->setPosition(100, 300);
        kit.show(table);
    }
    static std::vector<std::string> names(int n) {
        std::vector<std::string> v;
        for (int i = 1; i <= n; ++i) v.push_back("player " + std::to_string(i));
        return v;
    }
};

// The base counts no cells but still answers a direct request for index 0, with a cell that has no
// children.
TEST_F(TableViewDataSourceBaseTest, ASourceOverridingNothingShowsAnEmptyTableOfHundredByHundredCells) {
    auto source = TableViewDataSourceBase::create(table);
    EXPECT_EQ(source->tableView(), table.get());
    EXPECT_EQ(table->numberOfCells(), 0u);
    EXPECT_EQ(source->cellSizeForTable(*table, 0), (std::pair<float, float>{100, 100}));
    auto cell = source->tableCellAtIndex(*table, 0);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->getChildren().empty());
    source->scrollViewDidZoom(*table);
    EXPECT_TRUE(log.contains("scrollViewDidZoom"));
}

TEST_F(TableViewDataSourceBaseTest, DataTakenFirstFillsTheFirstReloadAndARefreshReloads) {
    auto source = TableViewDataSourceBase::make<NamesSource>(table, names(20));
    EXPECT_EQ(table->numberOfCells(), 20u);
    ASSERT_TRUE(table->cellAtIndex(0));
    EXPECT_EQ(dynamic_cast<plat::Label*>(table->cellAtIndex(0)->getChildByTag(TableViewDataSourceBase::kContentTag))
                  ->getString(),
              "player 1");
    EXPECT_EQ(table->getContainerSize().height, 20 * 50);
    source->refresh(names(3));
    EXPECT_EQ(table->numberOfCells(), 3u);
}

TEST_F(TableViewDataSourceBaseTest, ScrollingRecordsTheOffsetsBeforeTheDerivedSourceHearsIt) {
    auto source = TableViewDataSourceBase::make<NamesSource>(table, names(20));
    // Drops whatever was heard while the table was being filled, so that only the move below
    // counts.
    source->heardOffsets.clear();
    const float y = table->getContentOffset().y;
    table->setContentOffset({0, y + 120});
    EXPECT_FLOAT_EQ(source->offsetY(), y + 120);
    EXPECT_FLOAT_EQ(source->offsetX(), 0);
    ASSERT_FALSE(source->heardOffsets.empty());
    EXPECT_FLOAT_EQ(source->heardOffsets.back(), y + 120);
    // Rows that scrolled out are handed back and filled again.
    const int made = source->made;
    // After 120 points the 200-high view cuts across five rows, indexes 2 to 6. After 600 it spans
    // just four, so the labels already made are enough and made must not grow.
    table->setContentOffset({0, y + 600});
    EXPECT_EQ(source->made, made);
}

TEST_F(TableViewDataSourceBaseTest, ATapOnACellServedByTheBaseIsOnlyLogged) {
    auto source = TableViewDataSourceBase::make<NamesSource>(table, names(20));
    // The third row from the top.
    const auto at = table->convertToWorldSpace({150, 200 - 125});
    EXPECT_TRUE(kit.tapAt(at));
    EXPECT_TRUE(log.contains("cell touched at index: 2"));
    // A row of height and no width spans the view.
    EXPECT_FLOAT_EQ(table->cellAtIndex(2)->getContentSize().width, 300);
}

// The source dies at the end of the inner block while the fixture still holds the table. The
// reload and the scroll that follow must find no source, so the count is 0 and not the 5 names.
TEST_F(TableViewDataSourceBaseTest, ASourceGoneBeforeItsTableLeavesTheTableNothingToCall) {
    { auto source = TableViewDataSourceBase::make<NamesSource>(table, names(5)); }
    table->reloadData();
    EXPECT_EQ(table->numberOfCells(), 0u);
    table->setContentOffset({0, 10});
}

}  // namespace
