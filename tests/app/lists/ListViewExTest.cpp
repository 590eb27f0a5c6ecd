// The delegate list through the screen kit: a 400-high view of 100-high rows
// loads rows 1 to 5, loads and unloads while dragging, reuses free items
// without making new contents, refills after the data shrank, refreshes its
// rows; reused contents keep their listeners until the list's own clean-up;
// and the fixed mode lays out, fits, removes and taps caller-made items.
#include <gtest/gtest.h>

#include <map>

#include "ListTestSupport.h"
#include "app/widgets/NodeEx.h"
#include "app/widgets/list/UIListViewEx.h"
#include "platform/core/FrameLoop.h"
#include "platform/testkit/ScreenKit.h"

using namespace plat;
using namespace listtest;
using varo::ListRowContent;
using varo::ListViewEvent;
using varo::UIListViewEx;

namespace {
// A row's content: shows one number, counts its fills and taps, and ticks
// every frame through a subscription it owns.
class Card : public Node, public ListRowContent {
public:
    // Rows are 100 high throughout, which makes positions easy to work out: with the list at its
    // top, row r spans 400 - 100r to 500 - 100r of the view, so row 1 spans 300 to 400.
    Card() { setContentSize({300, 100}); }
    // The cast throws unless the value holds exactly an int, so GetData below has to return one.
    void setData(const std::any& p, bool onlyData) override {
        shown = std::any_cast<int>(p);
        lastOnlyData = onlyData;
        ++fills;
    }
    // Kept apart from shown, so that a test can tell which of the two ways of filling a row was
    // used.
    void setItemData(const std::any& p) override { itemData = std::any_cast<int>(p); }
    void listenerHandler(UIListViewEx&, std::string_view tag, Vec2 point) override {
        taps.emplace_back(std::string(tag), point);
    }
    int shown = 0, itemData = 0, fills = 0;
    bool lastOnlyData = false;
    std::vector<std::pair<std::string, Vec2>> taps;
};

// Keeps a shared pointer to every content it makes. The size of made is therefore the number of
// contents created so far, and a card can still be examined after the list has let go of it.
class Cards : public varo::ListDataSource {
public:
    explicit Cards(int n) {
        for (int i = 1; i <= n; ++i) data.push_back(i * 10);
    }
    int GetDataArrCount() override { return int(data.size()); }
    // The row number is ignored: a content is not bound to a row, it gets its number through
    // setData and may show another row later.
    Node::Ptr GetItem(int) override {
        auto card = std::make_shared<Card>();
        // The callbacks below capture this plain pointer. A shared pointer in them would be held
        // by the card itself, through the subscription it owns, and keep the card alive for good.
        Card* raw = card.get();
        card->own(sharedScheduler().scheduleUpdate([this, raw](double) { ++ticks[raw]; }));
        varo::NodeEx::addNodeEventListener(*card, varo::NodeEx::EventKind::NodeEvent,
                                           [this, raw](const varo::NodeEx::Event& e) {
                                               if (e.name == "enter") ++enters[raw];
                                               return false;
                                           });
        made.push_back(card);
        return card;
    }
    // Rows count from 1 and the vector from 0, so the index must lie between 1 and
    // GetDataArrCount().
    std::any GetData(int index) override { return data[size_t(index - 1)]; }

    std::vector<int> data;
    std::vector<std::shared_ptr<Card>> made;
    std::map<Card*, int> ticks, enters;
};

size_t nodeListeners(const Node& n) { return varo::NodeEx::listenerCount(n, varo::NodeEx::EventKind::NodeEvent); }

// A cast to a reference throws when the content is not a Card, so no null check is needed.
Card& cardOf(const varo::UIListViewItem& item) { return dynamic_cast<Card&>(*item.getContent()); }

// A 300 x 400 list at (100, 100) of the screen.
class ListViewExTest : public ::testing::Test {
protected:
    testkit::ScreenKit kit;
    std::vector<std::string> events;
    std::vector<std::optional<int>> clicked;

    // The list stands at (100, 100) of the screen, so a touch at screen y 450 is at 350 in the
    // view.
    UIListViewEx::Ptr make(bool async, int direction = UIListViewEx::DIRECTION_VERTICAL, float width = 300) {
        auto list = showList<UIListViewEx>(kit, async, direction, width, [this](const ListViewEvent& e) {
            // Looking from position 0 backwards makes rfind a test for a prefix, so this leaves
            // out the names that begin with "item".
            if (e.name.rfind("item", 0) != 0) events.emplace_back(e.name);  // the visibility events apart
            // The position is optional and stays empty for a tap that hits no row.
            if (e.name == "clicked") clicked.push_back(e.itemPos);
        });
        list->setTwiningEnabled(true);
        return list;
    }
};
}  // namespace

TEST_F(ListViewExTest, AReloadLoadsTheRowsThatCoverTheViewAndATapReachesTheRow) {
    auto list = make(true);
    Cards cards(100);
    list->setDelegateClass(&cards);
    // The rows are there when the call returns; no frame has to pass first.
    list->reload();
    EXPECT_EQ(loadedRows(*list), range(1, 5)) << "the fifth takes the loaded height past 400";
    EXPECT_EQ(cards.made.size(), 5u);
    for (auto& item : list->getItems()) {
        EXPECT_EQ(cardOf(*item).shown, item->idx_ * 10);
        EXPECT_EQ(item->getTag(), item->idx_);
    }
    // The y axis points up, so 400 is the view's top edge.
    EXPECT_FLOAT_EQ(topOf(*list, *list->getItems()[0]), 400);
    kit.tapAt({250, 350});  // row 2 spans 200 to 300 of the view, 300 to 400 of the screen
    ASSERT_EQ(clicked, std::vector<std::optional<int>>{2});
    ASSERT_EQ(cardOf(*list->getItems()[1]).taps.size(), 1u);
    EXPECT_EQ(cardOf(*list->getItems()[1]).taps[0].first, "Clicked");
}

TEST_F(ListViewExTest, DraggingLoadsAtTheBottomEdgeUnloadsWhatLeftAndReusesItOnTheWayBack) {
    auto list = make(true);
    Cards cards(100);
    list->setDelegateClass(&cards);
    list->reload();
    // Remembered by address, to show later that the very same item comes back.
    varo::UIListViewItem* row1 = list->getItems()[0].get();
    auto& d = Director::shared();
    d.touchBegan(0, {250, 450});
    std::map<int, std::vector<int>> at;  // rows loaded after the frame at each offset
    for (int offset = 10; offset <= 150; offset += 10) {
        d.touchMoved(0, {250, 450.0f + float(offset)});
        kit.stepFrames(1);
        // Read after the frame, because the rows are loaded and unloaded in the frame step, not in
        // the touch event.
        at[offset] = loadedRows(*list);
    }
    // After dragging up by d, row r ends at 400 + d - 100r. At 90 row 5 ends at -10, still below
    // the view, so row 6 isn't needed yet.
    EXPECT_EQ(at[90], range(1, 5));
    // Row 5 now ends at 0 and row 1 at 400. Touching the bottom edge is enough to load the next
    // row, but touching the top edge is not enough to unload one.
    EXPECT_EQ(at[100], range(1, 6)) << "row 5's bottom reached the view's bottom";
    EXPECT_EQ(at[110], range(2, 6)) << "row 1 lies wholly above the view";
    EXPECT_EQ(at[150], range(2, 6));
    EXPECT_EQ(list->freeItemCount(), 1u);
    // One content was made for row 6, because row 1 left only after row 6 had been loaded and
    // there was no free item yet.
    EXPECT_EQ(cards.made.size(), 6u);
    for (int offset = 140; offset >= 0; offset -= 10) {
        d.touchMoved(0, {250, 450.0f + float(offset)});
        kit.stepFrames(1);
    }
    // A move that goes nowhere makes the last step zero, so the release does not send the list
    // gliding.
    d.touchMoved(0, {250, 450});
    d.touchEnded(0, {250, 450});
    kit.advance(0.5);
    EXPECT_EQ(loadedRows(*list), range(1, 5));
    EXPECT_EQ(list->getItems()[0].get(), row1) << "row 1 came back into the item it left";
    EXPECT_EQ(cards.made.size(), 6u) << "no new content on the way back";
    EXPECT_EQ(cardOf(*row1).shown, 10);
}

TEST_F(ListViewExTest, AShortListSpringsBackToTheTopAndATouchBelowItsRowsIsNotTaken) {
    auto list = make(true);
    Cards cards(3);
    list->setDelegateClass(&cards);
    list->reload();
    EXPECT_EQ(loadedRows(*list), range(1, 3));
    dragInFrames(kit, {250, 450}, {0, 25}, 2);
    // Two moves of 25 carry the first row 50 past its place at 400.
    EXPECT_FLOAT_EQ(topOf(*list, *list->getItems()[0]), 450);
    kit.advance(0.35);
    EXPECT_FLOAT_EQ(topOf(*list, *list->getItems()[0]), 400);
    // Compares the last two events alone, as the drag has added others before them.
    EXPECT_EQ(std::vector<std::string>(events.end() - 2, events.end()),
              (std::vector<std::string>{"scrollToBottomEnd", "scrollMoveEnd"}));
    // Three rows fill 100 to 400 of the view, which is 200 to 500 of the screen: 150 lies below
    // them, 250 in row 3.
    EXPECT_FALSE(kit.tapAt({250, 150})) << "the view's lower part holds no row";
    EXPECT_TRUE(kit.tapAt({250, 250}));
}

TEST_F(ListViewExTest, AFlingInTheMiddleGlidesOnAndLoadsTheRowsItBrings) {
    auto list = make(true);
    Cards cards(100);
    list->setDelegateClass(&cards);
    list->reload();
    // The container rests at 400 with row 1 at the top; 1000 more moves the content up by ten
    // rows.
    list->scrollTo(0, 400 + 1000);
    kit.stepFrames(1);
    // Row 10 ends exactly at 400 and is kept; row 14 ends at 0, which brings in row 15.
    ASSERT_EQ(loadedRows(*list), range(10, 15));
    auto& d = Director::shared();
    d.touchBegan(0, {250, 300});
    d.touchMoved(0, {250, 330});
    kit.stepFrames(1);
    d.touchMoved(0, {250, 380});  // a last step of 50: a glide of 300
    kit.stepFrames(1);
    d.touchEnded(0, {250, 380});
    // The finger moved the container by 80, from 1400 to 1480, so the glide should end near 1780.
    const float released = list->container->getPositionY();
    kit.advance(0.5);
    EXPECT_NEAR(list->container->getPositionY(), released + 300, 1) << "rows missing at both ends: no side shows";
    const auto rows = loadedRows(*list);
    // Near 1780 row r ends at 1780 - 100r, so row 12 ends about 180 above the view's top and has
    // to be gone.
    EXPECT_GE(rows.front(), 13);
    EXPECT_GE(topOf(*list, *list->getItems().front()), 400) << "the loaded rows cover the view";
    EXPECT_LE(topOf(*list, *list->getItems().back()) - list->getItems().back()->height, 0);
    // Far more than seven rows have been shown by now; the contents of those that left were filled
    // again.
    EXPECT_LE(cards.made.size(), 7u);
    EXPECT_EQ(events.back(), "scrollMoveEnd");
}

TEST_F(ListViewExTest, ReloadAsynAfterTheDataShrankRefillsFromTheFreeQueue) {
    auto list = make(true);
    Cards cards(10);
    list->setDelegateClass(&cards);
    list->reload();
    ASSERT_EQ(cards.made.size(), 5u);
    cards.data = {7, 8};
    // The data now has two rows while five are loaded, so the list must not ask for a row past the
    // new end.
    list->reloadAsyn();
    EXPECT_EQ(loadedRows(*list), range(1, 2));
    EXPECT_EQ(cards.made.size(), 5u) << "no new content";
    EXPECT_EQ(cardOf(*list->getItems()[0]).shown, 7);
    EXPECT_EQ(cardOf(*list->getItems()[1]).shown, 8);
    // Five items were made and two are in use.
    EXPECT_EQ(list->freeItemCount(), 3u) << "the rest wait in the free queue";
}

TEST_F(ListViewExTest, ReusedContentsKeepTheirListenersUntilTheListIsCleanedUp) {
    auto list = make(true);
    Cards cards(10);
    list->setDelegateClass(&cards);
    list->reload();
    cards.data = {1, 2};
    list->reloadAsyn();
    ASSERT_EQ(list->freeItemCount(), 3u);
    kit.stepFrames(2);
    for (auto& card : cards.made) {
        EXPECT_EQ(cards.ticks[card.get()], 2) << "loaded or waiting, every content hears";
        // Being put away and shown again must not add a second listener to a content.
        EXPECT_EQ(nodeListeners(*card), 1u);
    }
    for (auto& item : list->getItems()) EXPECT_EQ(cards.enters[&cardOf(*item)], 2) << "shown twice, heard twice";
    // The cards outlive this call because the data source holds them, so what stops their ticks is
    // the list's own release of its contents and not the cards' destruction.
    list->removeFromParent(true);
    kit.stepFrames(2);
    for (auto& card : cards.made) {
        EXPECT_EQ(cards.ticks[card.get()], 2) << "the list freed its contents";
        EXPECT_EQ(nodeListeners(*card), 0u);
    }
}

TEST_F(ListViewExTest, RowsRefreshTheirDataWhileLoadedAndOnlyThen) {
    auto list = make(true);
    Cards cards(20);
    list->setDelegateClass(&cards);
    list->reload();
    // Stays valid over the drag below, as the data source keeps the card alive.
    Card& row2 = cardOf(*list->FindOneItembyIndex(2));
    const int fills = row2.fills;
    cards.data[1] = 99;
    // Only rows 1 to 5 are loaded; the call for row 9 must do nothing, neither load that row nor
    // fill another.
    list->UpdateOneItemByIndex(9);  // not loaded
    EXPECT_EQ(row2.fills, fills);
    list->UpdateOneItemByIndexDataOnly(2);
    EXPECT_EQ(row2.shown, 99);
    EXPECT_TRUE(row2.lastOnlyData);
    list->refreshData();
    EXPECT_FALSE(row2.lastOnlyData);
    // One fill from the data-only update and one from the full refresh.
    EXPECT_EQ(row2.fills, fills + 2);
    // Scrolled to rows 2 to 6, a tab switch numbers the loaded items 1 to 5 in their rows' order.
    dragInFrames(kit, {250, 450}, {0, 20}, 6);
    // Six moves of 20 make 120, past the 110 at which row 1 leaves.
    ASSERT_EQ(loadedRows(*list), range(2, 6));
    list->refreshTabDataOnly(true);
    std::vector<int> tags, shown;
    for (auto& item : list->getItems()) {
        tags.push_back(item->getTag());
        shown.push_back(cardOf(*item).itemData);
    }
    EXPECT_EQ(tags, range(1, 5));
    // These are the values of rows 1 to 5, with the changed 99 for row 2, although the items were
    // loaded for rows 2 to 6.
    EXPECT_EQ(shown, (std::vector<int>{10, 99, 30, 40, 50}));
}

TEST_F(ListViewExTest, JumpToBottom2ShowsTheLoadedItemsAsTheFirstRowsAtTheTop) {
    // A tab switch with the list scrolled to rows 10 to 15: the same items
    // show rows 1 on from the view's top, then the load pass trims them.
    struct Case {
        // How many rows the data has after the switch, more or fewer than the 100 before.
        int rowsAfter;
        std::vector<int> shown;  // after the load pass
    } cases[] = {
        {200, range(1, 5)},  // the view holds five rows
        {3, range(1, 3)},    // fewer rows than items: no item shows a row past the data
    };
    for (const auto& c : cases) {
        auto list = make(true);
        Cards cards(100);
        list->setDelegateClass(&cards);
        list->reload();
        list->scrollTo(0, 400 + 1000);
        kit.stepFrames(1);
        ASSERT_EQ(loadedRows(*list), range(10, 15));
        const size_t made = cards.made.size();
        cards.data.resize(size_t(c.rowsAfter));
        // Negative numbers can't be mistaken for the old multiples of ten, so an item that was not
        // filled again shows at once.
        for (int i = 0; i < c.rowsAfter; ++i) cards.data[size_t(i)] = -(i + 1);
        list->jumpToBottom2();
        // Six items are loaded before the jump. With 200 rows all six stay in use, with 3 rows
        // three of them do.
        const size_t kept = std::min<size_t>(6, size_t(c.rowsAfter));
        ASSERT_EQ(loadedRows(*list), range(1, int(kept)));
        for (size_t i = 0; i < kept; ++i) {
            EXPECT_EQ(cardOf(*list->getItems()[i]).shown, -int(i + 1));
            EXPECT_FLOAT_EQ(topOf(*list, *list->getItems()[i]), 400 - 100 * float(i));
        }
        // Runs the load pass directly instead of stepping a frame. The sixth item spans -200 to
        // -100, wholly below the view, and is put away; rows 1 to 3 of the short list all stay.
        list->increaseOrReduceItem_();
        EXPECT_EQ(loadedRows(*list), c.shown) << c.rowsAfter;
        EXPECT_EQ(cards.made.size(), made) << "no new content";
        // Taken off the scene so that the next case has it to itself.
        list->removeFromParent();
    }
}

TEST_F(ListViewExTest, APointOfTheContainerNamesItsRowToTheRowsContent) {
    auto list = make(true);
    Cards cards(20);
    list->setDelegateClass(&cards);
    list->reload();
    list->notifyItemByPoint({120, -150});  // rows hang below the container's origin
    Card& row2 = cardOf(*list->FindOneItembyIndex(2));
    ASSERT_EQ(row2.taps.size(), 1u);
    EXPECT_EQ(row2.taps[0].first, "Clicked");
    // Row 2 spans -200 to -100 of the container, so -150 is 50 above its lower edge.
    EXPECT_EQ(row2.taps[0].second, Vec2(120, 50)) << "in the row's terms";
}

TEST_F(ListViewExTest, SettingTheFirstItemToItsOwnSizeSpringsBackAtOnce) {
    auto list = make(true);
    Cards cards(20);
    list->setDelegateClass(&cards);
    list->reload();
    // Drops what the reload reported, so that the comparison below sees just the events of the
    // size change.
    events.clear();
    list->getItems()[0]->setItemSize(300, 100);
    // No frame is stepped in between: with nothing to move, the end has to be reported within the
    // call itself.
    EXPECT_EQ(events, std::vector<std::string>{"scrollMoveEnd"});
}

TEST_F(ListViewExTest, FixedItemsStackFromTheTopAndTheFrontOneGoesAbove) {
    auto list = make(false, UIListViewEx::DIRECTION_VERTICAL, 320);
    for (float h : {100.0f, 50.0f, 100.0f}) list->pushBackCustomItem(block(320, h));
    list->reload();
    std::vector<float> tops;
    for (auto& item : list->getItems()) tops.push_back(topOf(*list, *item));
    // Each top is the one above less that item's height: 400, 400 - 100, 300 - 50.
    EXPECT_EQ(tops, (std::vector<float>{400, 300, 250}));
    list->pushFrontCustomItem(block(320, 30));
    auto narrow = list->newItem(block(300, 40));
    narrow->setItemSize(300, 40);
    list->addItem(narrow);
    EXPECT_EQ(narrow->width, 320) << "fitted across the list";
    // The added items get their final places here: the front one, 30 high, starts at 400 and
    // pushes the next to 370.
    list->reload();
    EXPECT_FLOAT_EQ(topOf(*list, *list->getItems()[0]), 400);
    EXPECT_EQ(list->getItems()[0]->height, 30);
    EXPECT_FLOAT_EQ(topOf(*list, *list->getItems()[1]), 370);
}

TEST_F(ListViewExTest, RemovingTheMiddleItemMovesTheOneAboveDownThenSpringsBack) {
    auto list = make(false);
    for (float h : {100.0f, 50.0f, 100.0f}) list->pushBackCustomItem(block(300, h));
    list->reload();
    // A shared pointer of its own, as the positions in the item list shift with the removal.
    auto first = list->getItems()[0];
    EXPECT_EQ(list->removeItem(list->getItems()[1].get(), true), list.get());
    // Half of the 0.2 seconds the move takes, so the item has to be somewhere between its old top
    // of 400 and its new one of 350.
    kit.advance(0.1);
    EXPECT_GT(topOf(*list, *first), 350);
    EXPECT_LT(topOf(*list, *first), 400);
    kit.advance(0.12);
    // Measured 0.02 seconds after the move's end, when the item may already have left 350 again;
    // hence the tolerance of 3.
    EXPECT_NEAR(topOf(*list, *first), 350, 3) << "moved down by the removed height in 0.2 s";
    kit.advance(0.5);
    EXPECT_FLOAT_EQ(topOf(*list, *first), 400) << "and sprung back to the top";
    EXPECT_EQ(std::vector<std::string>(events.end() - 2, events.end()),
              (std::vector<std::string>{"scrollToTopEnd", "scrollMoveEnd"}));
    while (list->getItems().size() > 1) list->removeItem(list->getItems().back().get(), false);
    // Removing the last item returns null, where the removal above returned the list.
    EXPECT_EQ(list->removeItem(list->getItems()[0].get(), false), nullptr);
}

TEST_F(ListViewExTest, AHorizontalFixedListEndsAtTheRightEdgeAndATapOnAnEdgeHitsNoRow) {
    auto across = make(false, UIListViewEx::DIRECTION_HORIZONTAL);
    for (int i = 0; i < 3; ++i) across->pushBackCustomItem(block(200, 400));
    across->reload();
    auto& last = *across->getItems()[2];
    // The three items take 600 of a 300-wide view, so the row of them is placed by its end: the
    // last one's right edge meets the view's.
    EXPECT_FLOAT_EQ(across->container->getPositionX() + last.getPositionX() + last.width, 300);
    // Otherwise both lists would lie at the same place and share the taps below.
    across->removeFromParent();

    auto list = make(false);
    for (int i = 0; i < 4; ++i) list->pushBackCustomItem(block(300, 100));
    list->reload();
    kit.tapAt({250, 400});  // rows 1 and 2 meet at 300 of the view
    kit.tapAt({250, 380});
    // The tap on the shared edge still reports a click, but with no row; 20 lower, at 280 of the
    // view, it is row 2.
    EXPECT_EQ(clicked, (std::vector<std::optional<int>>{std::nullopt, 2}));
}

TEST_F(ListViewExTest, AHorizontalListLoadsItsFirstRowAtTheViewsLeftEdge) {
    UIListViewEx::Options o;
    // The view starts at 50 and not at 0, so a layout that ignores the rectangle's own offset
    // would fail below.
    o.viewRect = Rect(50, 0, 300, 400);
    o.direction = UIListViewEx::DIRECTION_HORIZONTAL;
    o.async = true;
    auto list = kit.show(UIListViewEx::create(o));
    Cards cards(10);  // 300 wide each
    list->setDelegateClass(&cards);
    list->reload();
    // The first row covers the 300-wide view exactly, and as in the vertical list one more is
    // loaded beyond the edge.
    EXPECT_EQ(loadedRows(*list), range(1, 2));
    const auto& first = *list->getItems()[0];
    EXPECT_FLOAT_EQ(list->container->getPositionX() + first.getPositionX(), 50);
    EXPECT_FLOAT_EQ(list->container->getPositionY() + first.getPositionY(), 0);
}

TEST_F(ListViewExTest, ContentMovedByCodeLoadsItsRowsOnTheNextFrame) {
    auto list = make(true);
    Cards cards(100);
    list->setDelegateClass(&cards);
    list->reload();
    list->scrollTo(0, 400 + 1000);  // ten rows up, no finger
    // Moving the content loads nothing by itself; the next frame step notices the new position.
    kit.stepFrames(1);
    EXPECT_EQ(loadedRows(*list), range(10, 15)) << "row 10 touches the view's top edge";
    kit.stepFrames(5);
    // Rows on the exact edges must not be unloaded and loaded again in turn while the list stands
    // still.
    EXPECT_EQ(loadedRows(*list), range(10, 15)) << "at rest, no more work";
}
