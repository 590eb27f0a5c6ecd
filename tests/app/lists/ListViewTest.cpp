// The game's list view through the screen kit: added items laid out,
// aligned, removed, resized and tapped, the visibility events, and rows
// loaded on demand in a 400-high view with 100-high rows (rows 1 to 9 at a
// reload), unloaded and loaded again while dragging, reused from the free
// queue, with the queue's cap and the once-per-change log of an empty list.
#include <gtest/gtest.h>

#include "ListTestSupport.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/TQListView.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/Assert.h"
#include "platform/testkit/ScreenKit.h"
#include "platform/ui/Widget.h"

using namespace plat;
using namespace listtest;
using varo::ListViewEvent;
using varo::UIListView;
using varo::UIListViewCache;

namespace {
// A 300 x 400 list at (100, 100) of the screen.
class ListViewTest : public ::testing::Test {
protected:
    testkit::ScreenKit kit;
    // Filled by the handler that make() installs. An entry is the event's name, plus a space and
    // the item position if the event carries one, as in "itemAppear 3".
    std::vector<std::string> events;

    // With async false the tests add the items themselves. With true the rows come from a
    // delegate, which has to be set before reload(). The template lets the subclasses run through
    // the same set-up and the same event log.
    template <class List = UIListView>
    std::shared_ptr<List> make(bool async, int direction = UIListView::DIRECTION_VERTICAL) {
        return showList<List>(kit, async, direction, 300, [this](const ListViewEvent& e) {
            std::string line(e.name);
            if (e.itemPos) line += " " + std::to_string(*e.itemPos);
            events.push_back(line);
        });
    }
};
}  // namespace

TEST_F(ListViewTest, AddedItemsStackFromTheTopAsWideAsTheViewWithTheirContentCentred) {
    auto list = make(false);
    for (float h : {100.0f, 150.0f, 200.0f, 100.0f}) list->pushBackCustomItem(block(200, h));
    list->reload();
    ASSERT_EQ(list->getItems().size(), 4u);
    EXPECT_EQ(list->size, Size(300, 550));
    // Tops are measured from the view's lower edge, and each is the one before less that row's
    // height: 400, 400 - 100 = 300, 300 - 150 = 150, 150 - 200 = -50. The fourth row therefore
    // starts below the view.
    const float tops[] = {400, 300, 150, -50};
    for (int i = 0; i < 4; ++i) {
        auto& item = *list->getItems()[size_t(i)];
        EXPECT_FLOAT_EQ(topOf(*list, item), tops[i]) << i;
        EXPECT_EQ(item.width, 300) << "as wide as the view";
        EXPECT_EQ(item.getContent()->getPosition(), Vec2(150, item.height / 2)) << "centred";
        EXPECT_EQ(UIListView::Item::of(*item.getContent()), &item);
    }
    // Scrolled, then one more added at the end and placed: the content stays where it was.
    dragInFrames(kit, {250, 200}, {0, 25}, 2);
    // The drag was two steps of 25, so the first row's top goes from 400 to 450. The half second
    // lets any movement after the release end before the container's position is noted.
    kit.advance(0.5);
    EXPECT_FLOAT_EQ(topOf(*list, *list->getItems()[0]), 450);
    const Vec2 scrolled = list->container->getPosition();
    list->pushBackCustomItem(block(200, 80));
    // Called in place of reload(): it gives the new row its place and keeps the scroll offset,
    // which the next line compares with the one noted before.
    list->resetItemPosition();
    EXPECT_EQ(list->container->getPosition(), scrolled);
    EXPECT_FLOAT_EQ(list->getItems()[4]->getPositionY(), 0) << "the new last row at the bottom of the run";
}

TEST_F(ListViewTest, ContentStandsByTheAlignmentUnlessAMarginIsSet) {
    using L = UIListView;
    using M = varo::UIListViewItem::Margin;
    // The content is 100 x 40 and the list 300 x 400. Across a vertical list the left edge gives x
    // = 100 / 2 = 50 and the right one 300 - 50 = 250. Across a horizontal list the top gives y =
    // 400 - 20 = 380. An alignment that belongs to the other axis falls back to the middle, as in
    // the last row, where y = 200.
    struct Case {
        int direction, alignment;
        // The first three values are left, right and top. Left 10 puts the centre at 10 + 50 = 60,
        // and right 10 puts it at 300 - 10 - 50 = 240.
        M margin;
        Vec2 centre;
    } cases[] = {
        {L::DIRECTION_VERTICAL, L::ALIGNMENT_LEFT, {}, {50, 20}},
        {L::DIRECTION_VERTICAL, L::ALIGNMENT_RIGHT, {}, {250, 20}},
        {L::DIRECTION_VERTICAL, L::ALIGNMENT_VCENTER, {}, {150, 20}},
        {L::DIRECTION_VERTICAL, L::ALIGNMENT_RIGHT, {10, 0, 0, 0}, {60, 20}},  // a margin ignores the alignment
        {L::DIRECTION_VERTICAL, L::ALIGNMENT_LEFT, {0, 10, 5, 0}, {240, 20}},  // 5 taller, top margin 5
        {L::DIRECTION_HORIZONTAL, L::ALIGNMENT_TOP, {}, {50, 380}},
        {L::DIRECTION_HORIZONTAL, L::ALIGNMENT_BOTTOM, {}, {50, 20}},
        {L::DIRECTION_HORIZONTAL, L::ALIGNMENT_RIGHT, {}, {50, 200}},
    };
    for (const auto& c : cases) {
        auto list = make(false, c.direction);
        list->setAlignment(c.alignment);
        auto item = list->newItem(block(100, 40));
        item->setMargin(c.margin);
        item->setItemSize(100, 40);
        list->addItem(item);
        list->reload();
        EXPECT_EQ(item->getContent()->getPosition(), c.centre) << c.direction << "/" << c.alignment;
        // Each case builds its own list, so this one leaves the screen before the next is shown.
        list->removeFromParent();
    }
}

TEST_F(ListViewTest, RemovingAnItemClosesTheGapAndTheLastOneLeavesNothing) {
    auto list = make(false);
    for (float h : {100.0f, 150.0f, 200.0f, 100.0f}) list->pushBackCustomItem(block(300, h));
    list->reload();
    auto* first = list->getItems()[0].get();
    // Drops what was heard up to here, so that the later comparison holds only what the removal
    // causes.
    events.clear();
    // The return value tells whether items remain: the list itself while there are some, nullptr
    // once the last has gone. Here 550 - 100 = 450 is left, still longer than the view.
    EXPECT_EQ(list->removeItem(first, false, true), list.get());
    EXPECT_EQ(list->size.height, 450);
    // The second row's top was already at 300 and is now the first one's. That leaves a gap of 100
    // at the top of the view, which the spring-back closes to bring it to 400.
    EXPECT_FLOAT_EQ(topOf(*list, *list->getItems()[0]), 300) << "no item moves";
    EXPECT_TRUE(list->isMoving()) << "the spring-back starts at once";
    kit.advance(0.35);
    // Visibility events also arrive while the content springs back. They are taken out so that the
    // two scroll events can be compared exactly, in their order.
    std::erase_if(events, [](const std::string& e) { return e.rfind("item", 0) == 0; });
    EXPECT_EQ(events, (std::vector<std::string>{"scrollToTopEnd", "scrollMoveEnd"}));
    EXPECT_FLOAT_EQ(topOf(*list, *list->getItems()[0]), 400);
    // The middle one, by its content: the one above comes down by its height.
    auto* second = list->getItems()[1].get();
    // The heights are now 150, 200, 100 and 100. The second is 200 high, hence the drop of 200
    // expected for the row above it after the removal.
    list->pushBackCustomItem(block(300, 100));
    list->reload();
    EXPECT_EQ(list->removeItem(second->getContent(), false), list.get());
    EXPECT_FLOAT_EQ(topOf(*list, *list->getItems()[0]), 400 - 200);
    while (list->getItems().size() > 1) list->removeItem(list->getItems().back().get(), false, true);
    // One item is left after the loop, so this call empties the list and has to return nullptr.
    EXPECT_EQ(list->removeItem(list->getItems()[0].get(), false, true), nullptr);
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_EQ(list->removeItem(block(10, 10).get()), list.get()) << "an item not in the list changes nothing";
}

TEST_F(ListViewTest, AResizedItemMovesItsLowerEdgeAndTheRowsBelowDownWhileTheOnesAboveStay) {
    auto list = make(false);
    for (int i = 0; i < 4; ++i) list->pushBackCustomItem(block(300, 100));
    list->reload();
    // Takes the row's lower left corner to world coordinates, so a shift of the container counts
    // as much as a shift of the row inside it. Positions start at 1, while getItems() is indexed
    // from 0.
    auto worldBottom = [&](int pos) { return list->getItem(pos)->convertToWorldSpace({0, 0}).y; };
    const float before[] = {worldBottom(1), worldBottom(2), worldBottom(3), worldBottom(4)};
    // The row grows from 100 to 150 with its upper edge held, so its lower edge and the rows below
    // it have to end exactly 50 lower.
    list->getItem(2)->setItemSize(300, 150);
    // Half of the 0.2 s: the edge must have left its old place without having reached the new one,
    // which a jump to the end would fail.
    kit.advance(0.1);
    EXPECT_LT(worldBottom(2), before[1]);
    EXPECT_GT(worldBottom(2), before[1] - 50) << "on its way over 0.2 s";
    kit.advance(0.5);
    EXPECT_FLOAT_EQ(worldBottom(1), before[0]) << "the row above stays";
    for (int pos = 2; pos <= 4; ++pos) EXPECT_FLOAT_EQ(worldBottom(pos), before[pos - 1] - 50) << pos;
    // Four rows of 100 plus the 50 added. The content's centre follows the new height: 150 / 2 =
    // 75.
    EXPECT_EQ(list->size.height, 450);
    EXPECT_EQ(list->getItem(2)->getContent()->getPosition(), Vec2(150, 75)) << "the content stays centred";
}

TEST_F(ListViewTest, ATapHitsTheItemUnderItButNotTheBorderBetweenTwo) {
    auto list = make(false);
    for (int i = 0; i < 3; ++i) list->pushBackCustomItem(block(300, 100));
    std::vector<std::optional<int>> hits;
    std::vector<Vec2> points;
    list->onTouch([&](const ListViewEvent& e) {
        // Other events reach this handler too. Only clicks are kept, so that the two vectors stay
        // in step with the taps, one entry for each.
        if (e.name != "clicked") return;
        hits.push_back(e.itemPos);
        points.push_back(e.point);
    });
    kit.tapAt({200, 450});  // before the first layout nothing is hit
    list->reload();
    kit.tapAt({200, 450});  // 50 into the first row from the top
    // The view's top is at 500 on the screen, so row 1 covers 400 to 500 and row 2 covers 300 to
    // 400. A point exactly on 400 belongs to neither, and the click is still told, without a
    // position.
    kit.tapAt({200, 400});  // the border of rows 1 and 2
    kit.tapAt({200, 330});
    EXPECT_EQ(hits, (std::vector<std::optional<int>>{std::nullopt, 1, std::nullopt, 2}));
    EXPECT_EQ(points[1], Vec2(100, 50)) << "in the row's terms";
    // Row 2 starts at 300 on the screen, so the tap at 330 is 30 above its lower edge. The x is
    // 200 less the view's left edge at 100.
    EXPECT_EQ(points[3], Vec2(100, 30));
}

TEST_F(ListViewTest, AWidgetInARowHearsATapInsideTheViewOnly) {
    auto list = make(false);
    auto widget = ui::Widget::create();
    widget->setContentSize({300, 100});
    widget->setAnchorPoint({0, 0});
    widget->setTouchEnabled(true);
    int clicks = 0;
    widget->addClickEventListener([&](ui::Widget&) { ++clicks; });
    list->pushBackCustomItem(widget);
    // Five rows make 500, which is 100 more than the view. The drag by 100 below can therefore
    // stay where it ends and does not spring back.
    for (int i = 0; i < 4; ++i) list->pushBackCustomItem(block(300, 100));
    list->reload();
    kit.tapAt({200, 450});  // the first row, inside the view
    EXPECT_EQ(clicks, 1);
    // Scrolled so that the row stands above the view: a tap there is outside.
    dragInFrames(kit, {250, 200}, {0, 100}, 4);
    kit.advance(1);
    // After the scroll the first row covers 500 to 600 on the screen, while the view ends at 500.
    // The tap meets the widget's own area but not the view, so the count must stay at 1.
    kit.tapAt({200, 520});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ListViewTest, ItemsThatComeIntoViewOrLeaveItAreToldByPosition) {
    auto list = make(false);
    for (float h : {100.0f, 150.0f, 200.0f, 100.0f}) list->pushBackCustomItem(block(300, h));
    list->reload();
    // The first frames only record which rows are seen. Without them the events after the drag
    // would have no earlier state to differ from.
    kit.stepFrames(2);
    EXPECT_TRUE(events.empty()) << "the first measure tells nothing";
    // 110 up, with a slow last step so that nothing glides.
    auto& d = Director::shared();
    d.touchBegan(0, {250, 200});
    // The steps are 50, 50, 5 and 5, together 110. That is less than the 150 of content outside
    // the view, so no spring-back disturbs the result.
    for (float y : {250.0f, 300.0f, 305.0f, 310.0f}) d.touchMoved(0, {250, y});
    d.touchEnded(0, {250, 310});
    events.clear();
    kit.stepFrames(1);
    // After the move row 1 covers 410 to 510 and is gone, row 2 reaches 410 and is cut at the top,
    // row 3 covers 60 to 260 and is whole, and row 4 covers -40 to 60 and is cut at the bottom.
    EXPECT_EQ(events, (std::vector<std::string>{"itemDisappear 1", "itemAppearChange 2", "itemAppear 3",
                                                "itemAppearChange 4"}));
    events.clear();
    kit.stepFrames(3);
    EXPECT_TRUE(events.empty()) << "only changes are told";
}

TEST_F(ListViewTest, OnDemandRowsLoadToTwiceTheViewAndFollowADrag) {
    auto list = make(true);
    Rows rows(50);
    list->setDelegate(&rows);
    list->reload();
    EXPECT_EQ(loadedRows(*list), range(1, 9)) << "900 is the first length past 800";
    EXPECT_EQ(rows.made, 9);
    kit.stepFrames(3);
    EXPECT_EQ(loadedRows(*list), range(1, 9)) << "settled";
    // Kept to recognise the same object later, under another row number.
    auto* firstItem = list->getItems()[0].get();
    rows.asked.clear();
    // 800 up: the top rows go one at a time, while the rest still cover the
    // view and the overhang without them still passes 400.
    dragInFrames(kit, {250, 150}, {0, 20}, 40);
    kit.stepFrames(1);
    // The view now shows rows 9 to 12. Above it, rows 4 to 8 are 500 long; without row 4 only 400
    // would be left, which does not pass 400, so row 4 stays. Below it, loading stops at row 17
    // for the same reason: 16 would give just 400.
    EXPECT_EQ(loadedRows(*list), range(4, 17));
    std::vector<std::string> unloads;
    for (auto& a : rows.asked)
        if (a.rfind("UnloadCell", 0) == 0) unloads.push_back(a);
    EXPECT_EQ(unloads, (std::vector<std::string>{"UnloadCell 1", "UnloadCell 2", "UnloadCell 3"}));
    // Row 1's item came back off the free queue for the next row loaded.
    EXPECT_TRUE(list->getItemPos(firstItem).has_value());
    // The flag marks an item that came from the queue and is not yet placed. Once the item is in
    // the list again it must be down.
    EXPECT_FALSE(firstItem->bFromFreeQueue_);
    EXPECT_GT(firstItem->idx_, 9);
    // And back down: the rows before the run load again, one per pass.
    rows.asked.clear();
    dragInFrames(kit, {250, 450}, {0, -20}, 40);
    kit.advance(1);
    EXPECT_EQ(loadedRows(*list), range(1, 9));
    // Exactly one request for row 1 on the way back: a row that is loaded already must not be
    // asked for again.
    EXPECT_EQ(std::count(rows.asked.begin(), rows.asked.end(), "Cell 1"), 1);
    EXPECT_EQ(std::count(rows.asked.begin(), rows.asked.end(), "Cell 0"), 0) << "no row before the first";
    // The loads add up to at least 20: rows 1 to 9, then 10 to 17, then 1 to 3 again. At most 18
    // new items can only be met by taking some from the queue.
    EXPECT_LE(rows.made, 18);
}

TEST_F(ListViewTest, AFreeItemTakenBackIsTheOldestAndHoldsNoQueuePlace) {
    auto list = make(true);
    Rows rows(50);
    list->setDelegate(&rows);
    list->reload();
    dragInFrames(kit, {250, 150}, {0, 20}, 30);  // 600 up: row 1 goes
    kit.stepFrames(1);
    // Rows 1 to 6 are above the view. Dropping row 1 leaves 500 there, but dropping row 2 as well
    // would leave just 400, so the run starts at 2.
    ASSERT_EQ(loadedRows(*list).front(), 2);
    rows.reuse = false;  // from now on new items: the queue fills
    dragInFrames(kit, {250, 150}, {0, 20}, 20);
    kit.stepFrames(1);
    const size_t queued = list->freeItemCount();
    ASSERT_GT(queued, 1u);
    // Taking an item out frees its place at once, whether or not it is used afterwards. Its flag
    // stays up, since it has not been put into a list.
    auto oldest = list->dequeueItem();
    ASSERT_TRUE(oldest);
    EXPECT_TRUE(oldest->bFromFreeQueue_);
    EXPECT_EQ(oldest->idx_, 2) << "the first unloaded after the reuse stopped";
    EXPECT_EQ(list->freeItemCount(), queued - 1);
}

TEST_F(ListViewTest, TheFreeQueueIsCappedWhileScrollingAndTrimmedOnReload) {
    auto list = make(true);
    Rows rows(200);
    rows.reuse = false;  // a delegate that never takes an item back
    list->setDelegate(&rows);
    list->reload();
    size_t peak = 0;
    // 150 drags of 40 make 6000, or 60 rows of 100. With 200 rows the end of the list is never
    // reached, so rows keep being unloaded.
    for (int i = 0; i < 150; ++i) {
        dragInFrames(kit, {250, 150}, {0, 40}, 1);
        kit.stepFrames(1);
        peak = std::max(peak, list->getItems().size());
        // The cap follows the largest number of rows held at one time so far, doubled, and does
        // not fall below kMinFreeItems. It is checked after each step, since a check at the end
        // would miss a passing excess.
        ASSERT_LE(list->freeItemCount(), std::max<size_t>(ListViewBase::kMinFreeItems, 2 * peak)) << i;
    }
    EXPECT_GT(rows.made, 60) << "the drag went far";
    ASSERT_GT(list->freeItemCount(), 4u);
    rows.n = 2;
    // The reload with two rows gives back the whole long run, and the queue still has to come down
    // to the minimum.
    list->reload();
    EXPECT_EQ(loadedRows(*list), range(1, 2));
    EXPECT_LE(list->freeItemCount(), ListViewBase::kMinFreeItems);
}

TEST_F(ListViewTest, AnEmptyListSaysSoOncePerChangeAtDebugLevel) {
    LevelLog log;
    auto list = make(true);
    Rows rows(0);
    list->setDelegate(&rows);
    list->reload();
    // Thirty frames with nothing to show: a message for each frame would be counted here.
    kit.stepFrames(30);
    EXPECT_TRUE(list->getItems().empty());
    ASSERT_EQ(log.with("items count is 0").size(), 1u);
    EXPECT_EQ(log.with("items count is 0")[0].level, LogLevel::Debug);
    rows.n = 3;
    // The rows in between make the second emptying a new change. The log is not cleared, so the
    // final count of 2 includes the first message.
    list->reload();
    kit.stepFrames(5);
    rows.n = 0;
    list->reload();
    kit.stepFrames(30);
    EXPECT_EQ(log.with("items count is 0").size(), 2u);
}

TEST_F(ListViewTest, ARowWithoutAnItemEndsTheFillAndIsNoError) {
    LevelLog log;
    auto list = make(true);
    Rows rows(20);
    rows.nilAt = 4;
    list->setDelegate(&rows);
    list->reload();
    // Rows 5 to 20 exist, but the fill goes in order and stops at the first row without an item,
    // so none of them is loaded.
    EXPECT_EQ(loadedRows(*list), range(1, 3));
    kit.stepFrames(3);
    EXPECT_EQ(loadedRows(*list), range(1, 3)) << "asked again each frame, still nothing";
    const auto lines = log.with("load nil item");
    // The number of lines is left open because the row is asked for again on later frames. Only
    // their level is fixed.
    ASSERT_FALSE(lines.empty());
    for (auto& l : lines) EXPECT_EQ(l.level, LogLevel::Debug);
}

TEST_F(ListViewTest, TheHitTestByRowSizesTellsTheDelegateTheRowAndThePointInIt) {
    auto list = make(true);
    Rows rows(10);
    list->setDelegate(&rows);
    list->reload();
    // Row 3 covers -200 to -300, so -250 is 50 above its lower edge; x is passed on as it is. The
    // second point, -2000, lies beyond ten rows of 100 and must not reach the delegate.
    list->notifyItem({40, -250});  // rows hang below the container's origin
    list->notifyItem({40, -2000});
    ASSERT_EQ(rows.clicks.size(), 1u);
    EXPECT_EQ(rows.clicks[0].first, 3);
    EXPECT_EQ(rows.clicks[0].second, Vec2(40, 50));
    // Rows of an on-demand list belong to its delegate's count, so removing one by hand is refused
    // by an assertion.
    EXPECT_THROW(list->removeItem(list->getItems()[0].get(), false, true), AssertionFailure);
}

// The third name: the list with nothing added to its enter, exit and cleanup.
TEST_F(ListViewTest, TheTQListIsTheListUnderItsOwnName) {
    LevelLog log;
    auto list = make<varo::TQListView>(true);
    Rows rows(40);
    list->setDelegate(&rows);
    list->reload();
    EXPECT_EQ(loadedRows(*list).front(), 1);
    EXPECT_EQ(list->typeName(), "TQListView");
    Rows none(0);
    // A new delegate takes effect with the reload that follows. With a count of 0 it brings out
    // the message that carries the type's name.
    list->setDelegate(&none);
    list->reload();
    kit.stepFrames(1);
    EXPECT_EQ(log.with("TQListView: items count is 0").size(), 1u);
}

TEST_F(ListViewTest, TheCachedListBehavesAsTheListUnderItsOwnName) {
    LevelLog log;
    auto plain = make<UIListView>(true);
    auto cached = make<UIListViewCache>(true);
    Rows a(40), b(40);
    plain->setDelegate(&a);
    cached->setDelegate(&b);
    plain->reload();
    cached->reload();
    dragInFrames(kit, {250, 150}, {0, 20}, 30);  // both lists lie under the finger: the cached one on top
    // 600 up puts rows 7 to 10 in the view, with five rows kept on either side.
    EXPECT_EQ(loadedRows(*cached), range(2, 15));
    // The plain list gets the same 30 steps of 20, with a frame after each, because loading goes
    // on frame by frame. The comma keeps both calls in the loop body.
    for (int i = 0; i < 30; ++i) plain->scrollBy(0, 20), kit.stepFrames(1);
    EXPECT_EQ(loadedRows(*plain), loadedRows(*cached));
    // Compares the full sequence of requests, loads and unloads, and not just the rows left at the
    // end.
    EXPECT_EQ(a.asked, b.asked);
    // Written as a try block because the exact text matters: it has to carry the cached list's own
    // name.
    try {
        cached->removeItem(cached->getItems()[0].get(), false, true);
        FAIL();
    } catch (const AssertionFailure& e) {
        EXPECT_STREQ(e.what(), "UIListViewCache:removeItem() - syncload not support remove");
    }
    Rows none(0);
    cached->setDelegate(&none);
    cached->reload();
    kit.stepFrames(1);
    EXPECT_EQ(log.with("UIListViewCache: items count is 0").size(), 1u);
}

TEST_F(ListViewTest, AnItemTheDelegateKeepsOutlivesItsList) {
    Rows rows(20);
    // Declared outside the block, as the rows are, so that both outlive the list. The pointer
    // shares ownership of the item.
    UIListView::ItemPtr kept;
    {
        auto list = make(true);
        list->setDelegate(&rows);
        list->reload();
        kept = list->getItems()[2];
        list->removeFromParent(true);
    }
    kit.stepFrames(1);
    kept->setItemSize(300, 150);  // tells a list that is gone: nothing happens
    EXPECT_EQ(kept->getItemSize(), Size(300, 150));
}

TEST_F(ListViewTest, TheFactoryTakesTheViewFromTheSizeAndInsertsNodesWhereAsked) {
    auto params = [](std::optional<Rect> view, std::optional<Size> size) {
        varo::factory::ListParams p;
        p.viewRect = view;
        p.size = size;
        return p;
    };
    // With neither value the view is empty, a size alone gives a view of that size at the origin,
    // and a given rectangle wins over the size.
    struct Case {
        varo::factory::ListParams params;
        Rect view;
    } cases[] = {
        {{}, Rect(0, 0, 0, 0)},
        {params(std::nullopt, Size(300, 500)), Rect(0, 0, 300, 500)},
        {params(Rect(10, 20, 200, 100), Size(300, 500)), Rect(10, 20, 200, 100)},
    };
    for (const auto& c : cases) {
        auto list = varo::factory::newListView(c.params);
        EXPECT_EQ(list->getViewRect(), c.view);
        EXPECT_TRUE(list->isVertical());
    }
    auto list = kit.show(varo::factory::newListView(params(std::nullopt, Size(300, 400))));
    auto a = block(300, 100), b = block(300, 50);
    list->insertCustomItem(a);
    // Position 1 is the top row, so b goes in before a although it is added later.
    list->insertCustomItem(b, 1);
    list->reload();
    EXPECT_EQ(UIListView::Item::of(*b), list->getItem(1));
    EXPECT_EQ(list->getItem(1)->height, 50);
    EXPECT_FLOAT_EQ(topOf(*list, *list->getItem(1)), 400);
}

TEST_F(ListViewTest, ADelegateThatGivesAnItemAlreadyShownIsRefused) {
    struct SameItem : varo::ListDelegate {
        int count(ListViewBase&) override { return 20; }
        varo::UIListViewItem::Ptr cell(ListViewBase& list, int) override {
            // Made once and returned for every row, so from row 2 on the list is offered an item
            // it already holds.
            if (!item) {
                item = list.newItem(block(300, 100));
                item->setItemSize(300, 100);
            }
            return item;
        }
        varo::UIListViewItem::Ptr item;
    } same;
    LevelLog log;
    auto list = make(true);
    list->setDelegate(&same);
    list->reload();
    kit.stepFrames(2);
    // Row 1 is kept and the repeated item ends the fill. The single child shows that the item was
    // not added to the container again.
    EXPECT_EQ(loadedRows(*list), std::vector<int>{1});
    EXPECT_EQ(list->container->getChildrenCount(), 1u);
    ASSERT_FALSE(log.with("is already loaded").empty());
    // Logged as an error, unlike a row without an item, which is only a debug line.
    EXPECT_EQ(log.with("is already loaded")[0].level, LogLevel::Error);
}
