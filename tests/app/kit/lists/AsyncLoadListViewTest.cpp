// The list that keeps only the rows near its view, keyed by player id as the
// blacklist uses it: the first fill, the neighbours asked by tag every
// fifteenth frame, rows dropped once wholly beyond the look-ahead, and a
// removed player's row closing its gap at once.
#include <map>

#include "app/kit/CommonViewsFixture.h"
#include "app/kit/lists/AsyncLoadListView.h"

using namespace varo;
using views_test::CommonViewsTest;

namespace {

class AsyncLoadListViewTest : public CommonViewsTest {
protected:
    std::vector<int> ids;  // the blacklist, in order
    std::vector<std::string> asked;
    float rowHeight = 100;

    std::optional<AsyncLoadListView::Row> rowAt(int pos) {
        if (pos < 0 || pos >= int(ids.size())) return std::nullopt;
        auto n = plat::Node::create();
        n->setContentSize({300, rowHeight});
        return AsyncLoadListView::Row{n, ids[size_t(pos)]};
    }
    int posOf(int id) const {
        for (size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == id) return int(i);
        return -1;
    }
    AsyncLoadListView::Ptr show(int n) {
        for (int i = 0; i < n; ++i) ids.push_back(5000 + i);
        ListViewBase::Options o;
        o.viewRect = plat::Rect(0, 0, 300, 400);
        auto list = AsyncLoadListView::create(o);
        list->setCountListener([this] { return int(ids.size()); });
        list->setInitListener([this](int entry) { return rowAt(entry - 1); });
        list->setBeforeListener([this](int tag) {
            asked.push_back("before " + std::to_string(tag));
            return rowAt(posOf(tag) - 1);
        });
        list->setBehindListener([this](int tag) {
            asked.push_back("behind " + std::to_string(tag));
            return rowAt(posOf(tag) + 1);
        });
        list->setPosition(100, 100);
        kit.show(list);
        list->reload();
        return list;
    }
    static std::vector<int> tags(const AsyncLoadListView& list) {
        std::vector<int> out;
        for (const auto& item : list.getItems()) out.push_back(item->getTag());
        return out;
    }
    static std::vector<int> range(int from, int to) {
        std::vector<int> r;
        for (int i = from; i <= to; ++i) r.push_back(i);
        return r;
    }
    // One adjustment: fifteen frames.
    void adjust() { kit.stepFrames(AsyncLoadListView::kAdjustEvery); }
};

TEST_F(AsyncLoadListViewTest, AShortListLoadsWhollyAndItsEndsAnswerNothing) {
    auto list = show(3);
    EXPECT_EQ(tags(*list), (std::vector<int>{5000, 5001, 5002}));
    adjust();
    EXPECT_EQ(asked, (std::vector<std::string>{"before 5000", "behind 5002"}));
    adjust();
    EXPECT_EQ(asked.size(), 4u);
    EXPECT_EQ(tags(*list).size(), 3u);
    EXPECT_EQ(list->getItemByTag(5001), list->getItems()[1].get());
}

TEST_F(AsyncLoadListViewTest, ALongListKeepsOneViewLengthBeyondEachEdge) {
    auto list = show(200);
    // Rows of 100 until the rows are longer than the view and the look-ahead.
    std::vector<int> first;
    for (int i = 0; i < 9; ++i) first.push_back(5000 + i);
    EXPECT_EQ(tags(*list), first);
    adjust();
    EXPECT_EQ(tags(*list).size(), 9u);

    // Down by 1000: the rows far above the view go, rows come in below.
    list->container->setPosition(list->container->getPositionX(), list->container->getPositionY() + 1000);
    adjust();
    const auto now = tags(*list);
    ASSERT_FALSE(now.empty());
    EXPECT_EQ(list->getItemByTag(5000), nullptr);
    EXPECT_EQ(list->tagItems().size(), now.size());
    // The rows are contiguous and in order.
    for (size_t i = 1; i < now.size(); ++i) EXPECT_EQ(now[i], now[i - 1] + 1);
    // In the view's terms (400 high, look-ahead 400): the rows reach more
    // than 400 below the view, and the first row is needed to reach 400 above.
    const float y = list->container->getPositionY();
    const float top = y + list->getItems().front()->getPositionY() + rowHeight;
    const float bottom = y + list->getItems().back()->getPositionY();
    EXPECT_LT(bottom, -400);
    EXPECT_LE(top - 400 - rowHeight, 400);
    EXPECT_GT(top - 400, 400);
}

TEST_F(AsyncLoadListViewTest, ARemovedPlayersRowClosesItsGapAndTheNextAdjustmentRefills) {
    auto list = show(20);
    const float below = list->getItemByTag(5003)->getPositionY();
    const float removedTop = list->getItemByTag(5002)->getPositionY();
    ids.erase(ids.begin() + 2);  // the owner's list first, as the blacklist does
    list->removeItem(5002);
    EXPECT_EQ(list->getItemByTag(5002), nullptr);
    EXPECT_FLOAT_EQ(list->getItemByTag(5003)->getPositionY(), removedTop);
    EXPECT_GT(list->getItemByTag(5003)->getPositionY(), below);
    EXPECT_EQ(tags(*list).size(), 8u);
    adjust();
    EXPECT_EQ(tags(*list), (std::vector<int>{5000, 5001, 5003, 5004, 5005, 5006, 5007, 5008, 5009}));

    list->removeItem(4242);  // no such row
    EXPECT_EQ(tags(*list).size(), 9u);
}

TEST_F(AsyncLoadListViewTest, AnEmptyListReloadsAtEveryAdjustmentAndPicksUpLaterEntries) {
    auto list = show(0);
    EXPECT_TRUE(list->getItems().empty());
    adjust();
    EXPECT_TRUE(list->getItems().empty());
    ids = {7, 8};
    adjust();
    EXPECT_EQ(tags(*list), (std::vector<int>{7, 8}));
}

}  // namespace
