// The paged list: pages put in at either end push the rows beyond the cap
// off the other end, a pull beyond an end asks the owner with the end row's
// tag and the reading position comes back to that row, and the rows given
// again with more behind them are shown up to the enabled count.
#include "app/kit/CommonViewsFixture.h"
#include "app/kit/lists/DynamicLoadingScrollView.h"
#include "app/lists/ListTestSupport.h"

using namespace varo;
using views_test::CommonViewsTest;

namespace {

class DynamicLoadingScrollViewTest : public CommonViewsTest {
protected:
    static plat::Node::Ptr row(int tag) {
        auto n = plat::Node::create();
        n->setTag(tag);
        n->setContentSize({500, 100});
        return n;
    }
    static DynamicLoadingScrollView::Nodes rows(int from, int to) {
        DynamicLoadingScrollView::Nodes v;
        for (int t = from; t <= to; ++t) v.push_back(row(t));
        return v;
    }
    DynamicLoadingScrollView::Ptr show(int from, int to) {
        DynamicLoadingParam p;
        p.viewRect = plat::Rect(0, 0, 500, 300);
        auto view = DynamicLoadingScrollView::create(p);
        view->setPosition(70, 300);
        kit.show(view);
        view->initWithItem(rows(from, to));
        return view;
    }
    static std::vector<int> tags(const DynamicLoadingScrollView& v) {
        std::vector<int> out;
        for (const auto& item : v.getAllItems()) out.push_back(item->getTag());
        return out;
    }
    // Where a row's top and bottom edges stand in the view.
    static std::pair<float, float> edges(const DynamicLoadingScrollView& v, int tag) {
        const auto* item = dynamic_cast<const UIListViewItem*>(v.getItemByTag(tag));
        const float y = item->getPositionY() + v.listview()->container->getPositionY();
        return {y + item->height, y};
    }
};

TEST_F(DynamicLoadingScrollViewTest, PagesAtEitherEndPushTheRowsBeyondTheCapOffTheOtherEnd) {
    struct Case {
        const char* name;
        bool top;
        std::vector<int> tags;
    };
    const Case cases[] = {
        {"a page at the top: in reverse, then the first 5 old rows", true, {15, 14, 13, 12, 11, 1, 2, 3, 4, 5}},
        {"a page at the bottom: the last 10 rows", false, {4, 5, 6, 7, 8, 11, 12, 13, 14, 15}},
    };
    for (const auto& c : cases) {
        auto view = show(1, 8);
        EXPECT_EQ(view->saveCount(), 10u);
        EXPECT_EQ(view->countOfPage(), 5u);
        if (c.top)
            view->insertItemToTop(rows(11, 15));
        else
            view->insertItemToBottom(rows(11, 15));
        EXPECT_EQ(tags(*view), c.tags) << c.name;
        view->removeFromParent();
    }
    // Without trimming the rows stay.
    auto view = show(1, 8);
    view->insertItemToBottom(rows(11, 15), true, false);
    EXPECT_EQ(view->getItemCount(), 13u);
    view->removeFromTop();
    EXPECT_EQ(view->getItemCount(), 10u);
    view->removeFromBottom(2);
    view->removeItemFromTop();
    view->removeItemByTag(12);
    view->removeItemByTag(99);
    EXPECT_EQ(tags(*view), (std::vector<int>{5, 6, 7, 8, 11, 13}));
    view->removeAllItems();
    view->removeItemFromBottom();
    view->removeFromTop(3);
    const auto info = view->getScrollViewInfo();
    EXPECT_EQ(info.count, 0u);
    EXPECT_FALSE(info.firstTag);
}

TEST_F(DynamicLoadingScrollViewTest, APullAsksForTheNextPageAndKeepsTheReadingPositionOnTheEndRow) {
    auto view = show(1, 6);
    std::vector<std::string> asked;
    view->addDynamicScrollViewEvent([&](int tag) { asked.push_back("top " + std::to_string(tag)); },
                                    [&](int tag) { asked.push_back("bottom " + std::to_string(tag)); });
    view->onListEvent(DynamicLoadingScrollView::kBottomEnd);
    EXPECT_EQ(asked, std::vector<std::string>{"bottom 6"});
    view->insertItemToBottom(rows(7, 11));
    // The row that was last stands with its bottom edge on the view's bottom.
    EXPECT_NEAR(edges(*view, 6).second, 0, 0.01);
    // The rows that left the top ask for nothing more.
    kit.advance(1);
    EXPECT_EQ(asked, std::vector<std::string>{"bottom 6"});
    EXPECT_NEAR(edges(*view, 6).second, 0, 0.01);

    view->onListEvent(DynamicLoadingScrollView::kTopEnd);
    EXPECT_EQ(asked.back(), "top 2");
    view->insertItemToTop(rows(0, 1));
    EXPECT_EQ(view->getScrollViewInfo().firstTag, 1);
    EXPECT_NEAR(edges(*view, 2).first, 300, 0.01);

    // Another event name asks nobody.
    view->onListEvent("");
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(DynamicLoadingScrollViewTest, APageWithoutUpdateAddsAndTrimsButKeepsThePulledRowForTheNext) {
    auto view = show(1, 8);
    view->addTopEventListener([](int) {});
    view->onListEvent(DynamicLoadingScrollView::kTopEnd);  // row 1 remembered
    view->insertItemToTop(rows(11, 12), false);
    EXPECT_EQ(tags(*view), (std::vector<int>{12, 11, 1, 2, 3, 4, 5, 6, 7, 8}));
    // The next page with the update still brings row 1 to the view's top.
    view->insertItemToTop(rows(21, 22));
    EXPECT_EQ(view->getItemCount(), 10u);
    EXPECT_NEAR(edges(*view, 1).first, 300, 0.01);
}

TEST_F(DynamicLoadingScrollViewTest, PullingTheListDownPastItsTopAsksForThePageBefore) {
    auto view = show(1, 6);
    std::vector<int> asked;
    view->addTopEventListener([&](int tag) { asked.push_back(tag); });
    view->addBottomEventListener({});  // ignored
    // The view's top at y 600 of the screen; down by 100 in five steps.
    listtest::dragInFrames(kit, {320, 550}, {0, -20}, 5);
    kit.advance(1);
    EXPECT_EQ(asked, std::vector<int>{1});
}

TEST_F(DynamicLoadingScrollViewTest, RowsGivenAgainWithMoreBehindShowUpToTheEnabledCount) {
    auto view = show(1, 4);
    auto all = rows(1, 6);
    view->refreshItemList(all, 4);
    ASSERT_EQ(view->getItemCount(), 6u);
    std::vector<bool> shown;
    for (const auto& item : view->getAllItems()) shown.push_back(item->isVisible());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, false, false}));
    view->refreshItemList(all, 6);
    EXPECT_EQ(view->getItemCount(), 6u);
    for (const auto& item : view->getAllItems()) EXPECT_TRUE(item->isVisible());
}

}  // namespace
