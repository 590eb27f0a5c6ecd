// Scrolling containers in a screen: lists from a layout file lay out their
// rows, and a drag that starts on a row's button scrolls the list.
#include <gtest/gtest.h>

#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"
#include "platform/testkit/ScreenKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MembersLayout.h"
#include "platform/ui/TableView.h"

using namespace plat;
using namespace plat::ui;

namespace {
// The fixture shows a list of 50 members read from a written layout file, and notes in `clicked`
// the index of each join button that fires.
class MembersScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // The layout file must exist and its folder be on the search path before the reader is
        // asked for it.
        plat::testing::writeMembersLayout(kit.writableFolder(), 50);
        FileUtils::shared().addSearchPath(kit.writableFolder(), true);
        auto layout = LayoutReader::shared().load("members.json");
        ASSERT_TRUE(layout.ok);
        kit.show(layout.root);
        // A plain pointer into the shown tree, which the kit keeps; the fixture does not own the
        // list.
        list = &kit.as<ListView>("list_members");
        for (int i = 0; i < 50; ++i)
            kit.as<Button>("btn_join_" + std::to_string(i)).addClickEventListener([this, i](Widget&) {
                clicked.push_back(i);
            });
    }
    // The inner container's y is lowest at the top of the list, 700 - 4196 = -3496, and rises to 0
    // when the last row shows.
    float offset() const { return list->getInnerContainerPosition().y; }

    testkit::ScreenKit kit;
    ListView* list = nullptr;
    std::vector<int> clicked;
};
}  // namespace

TEST_F(MembersScreen, AListViewFromALayoutStacksItsRowsFromTheTop) {
    ASSERT_EQ(list->getItems().size(), 50u);
    // Fifty rows of 80 with 49 gaps of 4 between them: 4000 + 196 = 4196. There is no gap after
    // the last row.
    EXPECT_EQ(list->getInnerContainerSize(), Size(600, 50 * 80 + 49 * 4));
    EXPECT_FLOAT_EQ(offset(), 700 - (50 * 80 + 49 * 4)) << "the first row shows at the top";
    // The first two rows and the last pin down the spacing. With y counted upwards, row 0 sits at
    // 4196 - 80 = 4116, row 1 at 4032 and row 49 at 0.
    for (int i : {0, 1, 49}) {
        const Node& row = kit.get("row_" + std::to_string(i));
        EXPECT_EQ(row.getPosition(), Vec2(0, list->getInnerContainerSize().height - 80 - i * 84.0f)) << i;
    }
    EXPECT_TRUE(kit.isShown("btn_join_0"));
    // The rows' world places follow: row 0 at the top of the view.
    EXPECT_FLOAT_EQ(testkit::ScreenKit::centreOf(kit.get("row_0")).y, 40 + 700 - 40);
}

TEST_F(MembersScreen, ADragFromARowsButtonScrollsTheListAndTheButtonDoesNotClick) {
    struct Case {
        Vec2 drag;
        float scrolled;
        bool clicks;
    } cases[] = {
        {{0, 200}, 200, false},  // the drag: the list follows the finger all the way
        {{0, 6}, 0, true},       // a wobble under the threshold is still a tap
        {{30, 0}, 0, true},      // across a vertical list: the button keeps the touch
        {{0, -300}, 0, false},   // past the top: the list stays put, and the button does not click
    };
    for (const auto& c : cases) {
        // Each case starts from the top with no clicks noted, so one case's scrolling cannot leak
        // into the next.
        list->jumpToTop();
        clicked.clear();
        const float before = offset();
        const bool claimed = kit.drag("btn_join_2", c.drag, 10);
        // The touch is claimed in all four cases, since it starts on a button, whichever widget
        // ends up with the drag.
        EXPECT_TRUE(claimed);
        EXPECT_FLOAT_EQ(offset() - before, c.scrolled) << c.drag.x << "," << c.drag.y;
        // A drag along the list takes the touch from the button even when the list has nowhere to
        // go, as in the last case, so scrolling and clicking are checked apart.
        EXPECT_EQ(clicked, c.clicks ? std::vector<int>{2} : std::vector<int>{}) << c.drag.x << "," << c.drag.y;
        EXPECT_FALSE(kit.as<Button>("btn_join_2").isHighlighted()) << "the cancelled button lets go of its press";
    }
}

TEST_F(MembersScreen, AfterScrollingATapHitsTheRowNowUnderTheFinger) {
    // One row with its gap is 80 + 4 = 84, so 168 moves the list by exactly two rows and row 2
    // lands where row 0 was.
    kit.drag("lab_name_0", {0, 168}, 4);  // two rows up, from a label (no touch of its own)
    EXPECT_FLOAT_EQ(offset(), 700 - (50 * 80 + 49 * 4) + 168);
    kit.tapAt({540, 40 + 700 - 40});  // where row 0's button stood
    EXPECT_EQ(clicked, (std::vector<int>{2}));
}

TEST_F(MembersScreen, TheListKeepsItsOffsetWithinItsContent) {
    // The whole list has 3496 points of travel, so this drag overshoots by far and must be held at
    // 0.
    kit.drag("btn_join_3", {0, 10000}, 20);
    EXPECT_FLOAT_EQ(offset(), 0) << "the last row at the bottom";
    EXPECT_TRUE(clicked.empty());
    list->removeAllItems();
    // Without rows the inner container is no smaller than the view, so 700 - 700 leaves an offset
    // of 0.
    EXPECT_EQ(list->getInnerContainerSize(), Size(600, 700));
    EXPECT_FLOAT_EQ(offset(), 0);
}

namespace {
// Cells with a button each, made in code.
class ButtonRows : public TableViewDataSource {
public:
    size_t numberOfCellsInTableView(TableView&) override { return 30; }
    Size tableCellSizeForIndex(TableView&, size_t) override { return {640, 100}; }
    TableViewCell::Ptr tableCellAtIndex(TableView& t, size_t idx) override {
        // A cell that left the view comes back here with its button and listener in place; only
        // when there is none to reuse is a new one built.
        auto cell = t.dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            cell->setContentSize({640, 100});
            auto b = Button::create("cell_btn.png");
            b->ignoreContentAdaptWithSize(false);
            b->setContentSize({600, 80});
            b->setPosition(320, 50);
            b->setName("btn");
            // The listener is added once per cell but the cell serves many rows, so it reads the
            // tag at the time of the click. A row index captured here would be stale after the
            // first reuse.
            b->addClickEventListener([this](Widget& w) { clicks.push_back(w.getParent()->getTag()); });
            cell->addChild(b);
        }
        // Set on new and reused cells alike, or a recycled cell would report the row it showed
        // before.
        cell->setTag(int(idx));
        return cell;
    }
    std::vector<int> clicks;
};
}  // namespace

TEST(TableViewTakeover, ADragFromACellsButtonScrollsTheTable) {
    testkit::ScreenKit kit;
    ButtonRows rows;
    auto table = kit.show(TableView::create({640, 500}));
    table->setPosition(0, 100);
    table->setDataSource(&rows);
    table->reloadData();
    // At the top, the offset is 500 - 30 x 100 = -2500.
    const float top = table->getContentOffset().y;
    kit.drag("btn", {0, 200}, 5);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, top + 200);
    EXPECT_TRUE(rows.clicks.empty());
    // The view spans y 100 to 600, so its top row is centred at 550. After 200 points, two rows
    // have gone and cell 2 stands there.
    kit.tapAt({320, 550});
    EXPECT_EQ(rows.clicks, (std::vector<int>{2})) << "the cell now at the top is the third";
}

TEST(ScrollViewNesting, AVerticalDragOnAHorizontalListScrollsTheVerticalOneAround) {
    testkit::ScreenKit kit;
    auto outer = kit.show(ListView::create({640, 400}));
    for (int r = 0; r < 5; ++r) {
        // Eight tiles of 150 make 1200 across a 640 view, and five strips of 150 make 750 down a
        // 400 view, so both lists have something to scroll.
        auto strip = ListView::create({640, 150});
        strip->setDirection(ScrollView::Direction::Horizontal);
        for (int i = 0; i < 8; ++i) {
            auto b = Button::create("tile.png");
            b->ignoreContentAdaptWithSize(false);
            b->setContentSize({150, 140});
            b->setName("tile_" + std::to_string(r) + "_" + std::to_string(i));
            strip->pushBackCustomItem(b);
        }
        outer->pushBackCustomItem(strip);
    }
    auto& strip1 = static_cast<ListView&>(*outer->getItem(1));
    // The drag starts on a tile inside the strip, but runs across the strip's direction, so the
    // outer list takes it: from 400 - 750 = -350 to -250.
    kit.drag("tile_1_1", {0, 100}, 5);
    EXPECT_FLOAT_EQ(outer->getInnerContainerPosition().y, 400 - 750 + 100);
    EXPECT_FLOAT_EQ(strip1.getInnerContainerPosition().x, 0);
    // Sideways the strip takes the drag, and the outer list must stay where the first drag left
    // it.
    kit.drag("tile_1_1", {-200, 0}, 5);
    EXPECT_FLOAT_EQ(strip1.getInnerContainerPosition().x, -200);
    EXPECT_FLOAT_EQ(outer->getInnerContainerPosition().y, 400 - 750 + 100);
}
