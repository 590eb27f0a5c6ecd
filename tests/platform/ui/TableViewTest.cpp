/*
 * Checks that a table keeps cells only for the rows its view overlaps, reuses those that leave,
 * and reports scrolling and taps. `Rows` serves as both data source and delegate: it builds a cell
 * only when the table has none to give back, and notes each reported offset and touched index. The
 * offset is view height less content height at the first row, 300 - 2000 = -1700 for twenty rows,
 * and 0 at the last. The long reuse test compares the cells held by the container with those
 * worked out from the offset, frame by frame.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/Director.h"
#include "platform/testkit/ScreenKit.h"
#include "platform/ui/TableView.h"

using namespace plat;
using namespace plat::ui;

namespace {
// Rows of 100 points; counts the cells it had to make.
class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    explicit Rows(size_t n) : n_(n) {}
    size_t numberOfCellsInTableView(TableView&) override { return n_; }
    Size tableCellSizeForIndex(TableView&, size_t) override { return {640, 100}; }
    // The index is not used: the rows all look alike, and the table itself gives each cell the
    // index that `getIdx` returns later.
    TableViewCell::Ptr tableCellAtIndex(TableView& t, size_t) override {
        auto cell = t.dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            cell->setContentSize({640, 100});
            // Counts new cells only, so the tests can tell reuse from building a fresh cell for
            // each row.
            ++made;
        }
        return cell;
    }
    void scrollViewDidScroll(TableView& t) override { offsets.push_back(t.getContentOffset().y); }
    void tableCellTouched(TableView&, TableViewCell& c) override { touched.push_back(c.getIdx()); }

    int made = 0;
    std::vector<float> offsets;
    std::vector<long> touched;

private:
    size_t n_;
};

class TableViewTest : public ::testing::Test {
protected:
    testkit::ScreenKit kit;
    Rows rows{20};
    // Built while the fixture is constructed, so `kit` must stay declared above it: members are
    // set up in the order of their declaration.
    TableView::Ptr table = kit.show(TableView::create({640, 300}));
    void SetUp() override {
        table->setName("table");
        table->setPosition(0, 100);  // the view spans y 100 .. 400
        table->setDataSource(&rows);
        table->setDelegate(&rows);
        table->reloadData();
    }
    void drag(float dy) {
        auto& d = Director::shared();
        d.touchBegan(0, {320, 200});
        // Ten equal moves with no frame between them, so the offset follows the finger and no
        // clock time goes by. A drag of 150 goes in steps of 15.
        for (int i = 1; i <= 10; ++i) d.touchMoved(0, {320, 200 + dy * i / 10});
        d.touchEnded(0, {320, 200 + dy});
    }
};

// The cells a table must show at its offset: those overlapping the view.
std::vector<long> expectedCells(const TableView& t) {
    // Works out each row's place in the view from the offset alone. With 20 rows at -1700, cell 0
    // spans 2000 - 100 - 1700 = 200 to 300 and is in; cell 3 spans -100 to 0 and is out. The 100
    // and 300 here must match the row and view heights of the tests.
    const float h = t.getContainerSize().height, y = t.getContentOffset().y;
    std::vector<long> out;
    for (long i = 0; i < long(t.numberOfCells()); ++i) {
        const float bottom = h - float(i + 1) * 100 + y, top = bottom + 100;
        // Both comparisons are strict: a cell that only touches an edge of the view does not count
        // as shown.
        if (top > 0 && bottom < 300) out.push_back(i);
    }
    return out;
}

// Reads the indexes of the cells that exist now. Reused cells do not sit among the children in row
// order, so the list is sorted before it is compared. The cast relies on the container holding
// nothing but cells.
std::vector<long> shownCells(const TableView& t) {
    std::vector<long> out;
    for (auto& c : t.container().getChildren()) out.push_back(static_cast<TableViewCell&>(*c).getIdx());
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace

TEST_F(TableViewTest, ShowsTheFirstCellsAtTheTopAndOnlyThoseInView) {
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -1700);
    EXPECT_NE(table->cellAtIndex(0), nullptr);
    EXPECT_NE(table->cellAtIndex(2), nullptr);
    EXPECT_EQ(table->cellAtIndex(3), nullptr);
    EXPECT_EQ(rows.made, 3);
    EXPECT_EQ(rows.offsets.back(), -1700) << "the scroll report carries the offset";
}

TEST_F(TableViewTest, DraggingScrollsReusesCellsAndStopsAtTheEnd) {
    drag(150);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -1550);
    // At -1550 cell 0 spans 350 to 450, above the view, while cell 4 spans -50 to 50 and is half
    // in.
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
    EXPECT_NE(table->cellAtIndex(4), nullptr);
    drag(5000);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, 0) << "the offset reaches 0 at the last cell";
    EXPECT_NE(table->cellAtIndex(19), nullptr);
    // A 300 point view overlaps at most four rows of 100, so five cells allow one spare.
    EXPECT_LE(rows.made, 5) << "cells that left the view are reused";
    drag(-10000);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -1700);
}

TEST_F(TableViewTest, ATapWithoutADragReportsTheCellUnderTheFinger) {
    kit.tapAt({320, 350});  // the top row of the view: cell 0
    kit.tapAt({320, 150});  // the bottom row: cell 2
    EXPECT_EQ(rows.touched, (std::vector<long>{0, 2}));
    drag(150);
    // The count still stands at the two taps made before the drag.
    EXPECT_EQ(rows.touched.size(), 2u) << "a drag is no tap";
}

TEST(TableViewEmpty, ADataSourceWithNoCellsShowsAnEmptyTable) {
    testkit::ScreenKit kit;
    Rows none(0);
    auto t = kit.show(TableView::create({640, 300}));
    t->setDataSource(&none);
    t->reloadData();
    EXPECT_EQ(t->numberOfCells(), 0u);
    EXPECT_EQ(t->container().getChildrenCount(), 0u);
    // View height less content height would give 300 here; an empty table rests at 0 instead.
    EXPECT_FLOAT_EQ(t->getContentOffset().y, 0);
}

TEST(TableViewReuse, OnlyTheCellsInViewExistThroughADragAGlideAndABounce) {
    testkit::ScreenKit kit;
    Rows rows(200);
    auto table = kit.show(TableView::create({640, 300}));
    table->setDataSource(&rows);
    table->setInertiaScrollEnabled(true);
    table->setBounceEnabled(true);
    table->reloadData();
    auto& d = Director::shared();
    d.touchBegan(0, {320, 50});
    Vec2 at(320, 50);
    // Steps of 37 do not divide the row height, so the edges of the view cut the rows at a
    // different place each time.
    for (int i = 0; i < 12; ++i) {
        at = at + Vec2(0, 37);
        d.touchMoved(0, at);
        kit.stepFrames(1);
        ASSERT_EQ(shownCells(*table), expectedCells(*table)) << "drag step " << i;
    }
    d.touchEnded(0, at);
    for (int f = 0; f < 30; ++f) {
        kit.stepFrames(1);
        ASSERT_EQ(shownCells(*table), expectedCells(*table)) << "glide frame " << f;
    }
    // The drag alone ends at -19700 + 444 = -19256; anything above that is glide.
    EXPECT_GT(table->getContentOffset().y, -19700 + 12 * 37) << "it glided on after the drag";
    EXPECT_LE(rows.made, 5) << "the cells that left were filled again";
    // Pulled past the top and let go: the first cells come back as it springs back.
    d.touchBegan(0, {320, 250});
    // 8000 points down is far more than the drag and glide went up, so the table is pulled well
    // past its first row before the finger lifts.
    for (int i = 1; i <= 40; ++i) {
        d.touchMoved(0, {320, 250.0f - 200 * float(i)});
        kit.stepFrames(1);
    }
    d.touchEnded(0, {320, 250 - 8000});
    for (int f = 0; f < 30; ++f) {
        kit.stepFrames(1);
        ASSERT_EQ(shownCells(*table), expectedCells(*table)) << "spring-back frame " << f;
    }
    // Thirty frames are enough for the spring to finish, with the first three rows filling the
    // view exactly.
    EXPECT_EQ(shownCells(*table), (std::vector<long>{0, 1, 2}));
}
