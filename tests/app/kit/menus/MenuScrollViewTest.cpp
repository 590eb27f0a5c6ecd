// The menu list through the screen kit: its rows in order with the
// more-information row last, the row map by tag and in order, hiding the
// last untagged row, extra rows put in and taken out, and a drag that
// scrolls the list without opening a row.
#include <any>

#include "app/kit/CommonViewsFixture.h"
#include "app/kit/menus/MenuScrollView.h"
#include "platform/ui/ListView.h"

using namespace varo;
using views_test::CommonViewsTest;

namespace {

// Builds a menu list from records and checks it from two sides: rows() reads what stands in the
// list view, while menuCell() and getMenuCells() look rows up by tag or by order. The two can
// differ, since the map may still hold entries whose rows have left the list. Tapped rows log
// their title in calls, and the more-information row logs "more".
class MenuScrollViewTest : public CommonViewsTest {
protected:
    std::vector<std::string> calls;
    MenuRecord record(const std::string& title, std::optional<std::string> tag = std::nullopt) {
        MenuRecord r;
        r.title = title;
        // The any holds a std::string copy of the title, matching the cast in the callback, so a
        // tap logs the title of the row it reached.
        r.other = title;
        r.tag = std::move(tag);
        r.callback = [this](const std::any& other) { calls.push_back(std::any_cast<std::string>(other)); };
        return r;
    }
    std::vector<MenuRecord> records(int n) {
        std::vector<MenuRecord> v;
        // Numbering starts at 1 to match the keys of the untagged rows: "row 3" is menuCell(3).
        for (int i = 1; i <= n; ++i) v.push_back(record("row " + std::to_string(i)));
        return v;
    }
    MenuScrollView::Ptr show(std::vector<MenuRecord> rows, bool withMore = false, plat::Node::Ptr top = nullptr) {
        MenuScrollParam p;
        p.viewRect = plat::Rect(0, 0, 600, 500);
        p.itemlist = std::move(rows);
        // Without a listener the list gets no more-information row, so the tests that leave
        // withMore false expect just their own rows.
        if (withMore) p.listener = [this] { calls.push_back("more"); };
        p.topItem = std::move(top);
        auto view = MenuScrollView::create(p);
        view->setPosition(20, 200);
        kit.show(view);
        return view;
    }
    // What each row shows: a row's title, "more", "top" or "other".
    static std::vector<std::string> rows(const MenuScrollView& view) {
        std::vector<std::string> out;
        // The items are read in list order. A cell is tried first, then the more-information
        // widget by its address, then the child's name, which is why extra nodes come from
        // named(). An item without children is left out, which also keeps front() from being
        // called on an empty list.
        for (const auto& item : view.listview()->getItems()) {
            if (auto* cell = MenuScrollView::cellOf(item.get()))
                out.push_back(cell->title());
            else if (!item->getChildren().empty() &&
                     item->getChildren().front().get() == static_cast<plat::Node*>(view.moreInfoWidget()))
                out.push_back("more");
            else if (!item->getChildren().empty())
                out.push_back(item->getChildren().front()->getName());
        }
        return out;
    }
    static plat::Node::Ptr named(const std::string& name, float height = 60) {
        auto n = plat::Node::create();
        n->setName(name);
        n->setContentSize({600, height});
        return n;
    }
};

TEST_F(MenuScrollViewTest, RowsFollowTheTopRowAndTheMoreInformationRowStaysLastAndSingle) {
    auto view = show(records(8), true, named("top"));
    EXPECT_EQ(rows(*view), (std::vector<std::string>{"top", "row 1", "row 2", "row 3", "row 4", "row 5", "row 6",
                                                     "row 7", "row 8", "more"}));
    view->refreshListView();
    // The new listener replaces the old one and the true flag refreshes the list at once. The
    // count must stay at 1 + 8 + 1 = 10, so neither refresh may add a second more-information row.
    view->addMoreEventListener([this] { calls.push_back("more again"); }, true);
    const auto shown = rows(*view);
    EXPECT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown.back(), "more");
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "more"), 1);
    view->moreInfoWidget()->btnMoreInfoCallback();
    EXPECT_EQ(calls, std::vector<std::string>{"more again"});

    // Absent values change nothing; an empty row list keeps the last map.
    view->setItemList(std::nullopt, true);
    view->setTopItem(nullptr, true);
    view->addMoreEventListener({}, true);
    EXPECT_EQ(rows(*view).size(), 10u);
    // An empty vector is a real value, unlike nullopt, so the eight rows go and the top and last
    // rows remain.
    view->setItemList(std::vector<MenuRecord>{}, true);
    EXPECT_EQ(rows(*view), (std::vector<std::string>{"top", "more"}));
    // The eight entries count the rows of the last filled list, not those now shown, so their
    // number says nothing about live rows; menuCell() has to be asked for that.
    EXPECT_EQ(view->getMenuCells().ordered.size(), 8u);
    EXPECT_EQ(view->menuCell(1), nullptr);  // its row went with the refresh

    // Without a parameter table there is no list, and nothing breaks.
    auto empty = MenuScrollView::create();
    // A view created without parameters has a null list, so refreshing must cope with it and
    // adding a row returns null.
    EXPECT_EQ(empty->listview(), nullptr);
    empty->refreshListView();
    EXPECT_EQ(empty->addMenuItem(named("x")), nullptr);
}

TEST_F(MenuScrollViewTest, TaggedRowsAreFoundByTagAndHidingTouchesOnlyTheLastUntaggedRow) {
    auto view = show({record("power"), record("kills"), record("alliance", std::string("legion")), record("level")});
    const auto& cells = view->getMenuCells();
    // Tagged rows take no number: of the four records "power", "kills" and "level" get 1, 2 and 3,
    // and "alliance" is reached by "legion" alone. So menuCell(3) is the fourth row on the screen.
    ASSERT_EQ(cells.ordered.size(), 3u);
    EXPECT_EQ(MenuScrollView::cellOf(view->menuCell("legion"))->title(), "alliance");
    EXPECT_EQ(MenuScrollView::cellOf(view->menuCell(3))->title(), "level");
    EXPECT_EQ(view->menuCell("nothing"), nullptr);

    // The height is read before hiding, so that the later comparison can show that hiding does not
    // lay the list out again.
    const float levelY = view->menuCell(3)->getPositionY();
    view->setMenuItemVisible(false);
    EXPECT_FALSE(view->menuCell(3)->isVisible());
    EXPECT_TRUE(view->menuCell("legion")->isVisible());
    EXPECT_FLOAT_EQ(view->menuCell(3)->getPositionY(), levelY);  // it keeps its place
    view->setMenuItemVisible(true);
    EXPECT_TRUE(view->menuCell(3)->isVisible());

    // A badge through the map.
    MenuScrollView::cellOf(view->menuCell("legion"))->setBadgeCount(std::string("3"));
    EXPECT_NE(MenuScrollView::cellOf(view->menuCell("legion"))->widgetBadge(), nullptr);
}

TEST_F(MenuScrollViewTest, AnExtraRowGoesInAtItsPlaceAndOutByItsNodeOrKey) {
    auto view = show(records(3));
    auto bar = named("timebar", 40);
    // Places count from 1, so the bar goes in front of "row 1". The returned node is the list item
    // around the bar, and it takes the bar's size.
    plat::Node* item = view->addMenuItem(bar, 1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), (plat::Size{600, 40}));
    EXPECT_EQ(rows(*view), (std::vector<std::string>{"timebar", "row 1", "row 2", "row 3"}));
    // The list is laid out again at once: the bar is the top row.
    EXPECT_GT(item->getPositionY(), view->listview()->getItems()[1]->getPositionY());

    // The row is found by the node that was given to addMenuItem, not by the item that was
    // returned.
    view->removeMenuItem(bar.get());
    EXPECT_EQ(rows(*view), (std::vector<std::string>{"row 1", "row 2", "row 3"}));
    // The size_t type selects removal by order key. Key 2 then finds nothing although "row 3" is
    // still listed, so the later rows are not renumbered.
    view->removeMenuItem(size_t(2));
    EXPECT_EQ(rows(*view), (std::vector<std::string>{"row 1", "row 3"}));
    // An unknown tag and a null node must both leave the two remaining rows alone.
    view->removeMenuItem(std::string("no such tag"));
    view->removeMenuItem(static_cast<const plat::Node*>(nullptr));
    EXPECT_EQ(rows(*view).size(), 2u);
    EXPECT_EQ(view->menuCell(2), nullptr);
}

TEST_F(MenuScrollViewTest, ATapOpensARowAndADragThatStartsOnItScrollsInstead) {
    auto view = show(records(8));
    MenuCell* first = MenuScrollView::cellOf(view->menuCell(1));
    ASSERT_NE(first, nullptr);
    kit.tapAt(plat::testkit::ScreenKit::centreOf(*first->background()));
    EXPECT_EQ(calls, std::vector<std::string>{"row 1"});

    // The tap above left "row 1" in the list; it is cleared so that an empty list proves the drag
    // opened nothing.
    calls.clear();
    const float before = view->listview()->getInnerContainerPosition().y;
    // The start is kept as a fixed point because the row moves with the list during the drag, and
    // its centre would move too.
    const plat::Vec2 start = plat::testkit::ScreenKit::centreOf(*first->background());
    plat::Director::shared().touchBegan(0, start);
    // Five steps of 20 take the finger up by 100, and the release is at the last point reached.
    // Since y grows upwards, the content follows and the inner container's y must increase.
    for (int i = 1; i <= 5; ++i) kit.moveTo({start.x, start.y + float(i) * 20});
    kit.release({start.x, start.y + 100});
    EXPECT_TRUE(calls.empty());
    EXPECT_GT(view->listview()->getInnerContainerPosition().y, before);
}

}  // namespace
