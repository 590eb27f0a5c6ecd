// The exchange shop over the demo account: how many exchanges a one-cost
// row allows (a rate of 0 is limited by the exchanges left only) and the
// slider that gives; the screen builds its cells one a tick, and a row's
// exchange opens the detail window with its count.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/constant/objectCate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/shop/ShopMgr.h"
#include "app/support/OpenScreen.h"
#include "app/support/ScreenFixture.h"
#include "app/views/items/exchange/ExchangeDetailWindow.h"
#include "app/views/lottery/ExchangeShopController.h"
#include "platform/engine/Label.h"

namespace {

using varo::ExchangeDetailWindow;
namespace exchange = varo::exchange;

// The count is the smaller of the exchanges left and the whole exchanges the owned items pay: 35
// owned at 10 each pay 3, below the 5 left. A rate of 0 must not divide, so there the 4 left stand
// alone.
TEST(ExchangeCount, TheSliderFollowsTheExchangesLeftAndWhatTheCostItemPays) {
    struct Case {
        const char* what;
        int64_t left, owned, rate;
        int64_t most;
        // The slider's least and greatest value, and a flag that is true where nothing can be
        // exchanged. For a count of 0 or 1 the greatest value is 0.1 above the least, so the range
        // never has zero length.
        ExchangeDetailWindow::Bounds bounds;
    } cases[] = {
        {"10 each, 35 owned, 5 left", 5, 35, 10, 3, {1, 3, false}},
        {"none owned", 5, 0, 10, 0, {0, 0.1, true}},
        {"one", 5, 10, 10, 1, {1, 1.1, false}},
        {"no exchange left", 0, 100, 10, 0, {0, 0.1, true}},
        {"a rate of 0: the exchanges left alone", 4, 0, 0, 4, {1, 4, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int64_t most = exchange::maxExchanges(c.left, c.owned, c.rate);
        EXPECT_EQ(most, c.most);
        EXPECT_EQ(ExchangeDetailWindow::boundsOf(most), c.bounds);
    }
}

class ExchangeShopScreen : public testutil::ScreenFixture {
protected:
    void SetUp() override {
        testutil::useShippedTexts();
        loadDemoCity();
    }
    // Runs before the fixture's own members are destroyed, so the screens leave the scene while
    // what they were shown over still exists.
    void TearDown() override { kit.scene().removeAllChildren(); }
};

TEST_F(ExchangeShopScreen, CellsComeOneATickAndARowOpensItsDetail) {
    auto& shops = varo::mgr<varo::ShopMgr>();
    shops.ReqShopInfo(varo::objectCateID::GOBLIN_SHOP_ITEM);
    // The reply comes in over later frames. Waiting for key 0 also makes the at(0) calls below
    // valid.
    ASSERT_TRUE(stepUntil([&] {
        const auto* held = shops.GetShopInfo(varo::objectCateID::GOBLIN_SHOP_ITEM);
        return held && held->count(0);
    }));
    const auto* goods = shops.GetShopInfo(varo::objectCateID::GOBLIN_SHOP_ITEM);
    const size_t rows = goods->at(0).size();
    // With a single row, one cell a tick and all at once would look the same.
    ASSERT_GT(rows, 1u);
    auto screen = testutil::openAsTheStackDoes(kit, varo::ExchangeShopController::create(2550));
    EXPECT_EQ(screen->builtCells(), 0u);
    // Just over one tick of a thirtieth of a second; the bound of 2 leaves room for a second tick
    // falling into the step.
    kit.advance(1.0 / 30 + 0.001);
    EXPECT_LE(screen->builtCells(), 2u) << "one a tick, never all at once";
    // A tick for each row and half a second to spare: 12 rows would get 0.9 seconds.
    kit.advance(double(rows) / 30 + 0.5);
    EXPECT_EQ(screen->builtCells(), rows);
    const auto& first = goods->at(0).front();
    auto* cell = screen->cell(first.shopID);
    ASSERT_NE(cell, nullptr);
    // Emptied first, so that the last opened name can only come from the exchange below.
    varo::ScreenRegistry::global().clearOpened();
    // The demo account's goods decide whether the first row can be exchanged; the detail window is
    // checked for an enabled row with a single cost.
    if (cell->button()->isButtonEnabled() && first.cond.size() == 1) {
        cell->exchangeObject();
        ASSERT_FALSE(varo::ScreenRegistry::global().opened().empty());
        EXPECT_EQ(varo::ScreenRegistry::global().opened().back().name, "ExchangeDetailWindow");
    }
}

// The cost label: an old price above the price shows the discount, an old
// price equal to it (or none) the price alone.
TEST_F(ExchangeShopScreen, ARowShowsADiscountOnlyWhereTheOldPriceIsHigher) {
    // The first and last case have the same higher old price and differ only in the flag given to
    // the cell, so the flag alone can hide the discount. The discount text has no thousands
    // separators, the plain price has them.
    const struct {
        const char* what;
        std::vector<varo::GeneralLogic::KeyValue> old;
        bool discount;
        const char* shown;
    } cases[] = {
        {"a discount", {{341, 25000}}, true, "25000 > 20000"},
        {"an old price equal to the price", {{341, 20000}}, true, "x20,000"},
        {"no old price", {}, true, "x20,000"},
        {"a shop without the discount display", {{341, 25000}}, false, "x20,000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The row is made by hand, so the prices do not depend on the shop's reply. It has one
        // cost, whose label is lab_cost_1.
        varo::ShopItem::Goods row;
        row.shopID = 126000;
        row.cond = {{341, 20000}};
        row.oldCond = c.old;
        row.result = {{46200, 1}};
        row.limitData.maxCount = 5;
        auto cell = kit.show(varo::ExchangeShopCellView::create(row, c.discount));
        auto* label = dynamic_cast<plat::Label*>(cell->getChildByName("lab_cost_1"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.shown);
        cell->removeFromParent();
    }
}

}  // namespace
