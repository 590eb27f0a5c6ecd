// The alliance shop against the test server with the demo account (a
// vice-president of alliance 71) whose stock answer names real shop rows:
// the sections by what is in stock, the rebuild half a second after a stock
// event, the grid's size, and the buy pop-up's count, limit and price as the
// loyalty held changes and while a purchase is out; the moneys' icons as
// drawn.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/AllianceLT.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtLogic.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/support/ReadingMirror.h"
#include "app/support/SideBySide.h"
#include "app/support/StartOfPlayFixture.h"
#include "app/util/I18n.h"
#include "app/views/alliance/AllianceShopScreens.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Label.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/testkit/ScreenKit.h"
#include "platform/ui/Slider.h"

namespace allianceshoptest {
namespace {

using namespace varo;
using plat::Record;
namespace gc = globalcmd;

// Two rows of the shop's table that the stock answer names. A row listed with 0 is not the same as
// a row left out: kSoldOut still shows its held count in the buy pop-up, while 121000, which no
// answer here lists, shows none.
constexpr int64_t kStocked = 121005, kSoldOut = 121006;

// Both of the server's answers, to the shop's request and to a purchase, have this one shape; only
// the action and the stock differ.
Record shopAnswer(const char* action, Record stock) {
    return Record{{"cmd", "CMD_ALLIANCE_MODULE"},
                  {"action", action},
                  {"pbtype", "tutorial.AllianceShopPB"},
                  {"record", {{"err", 0}, {"shopItemList", std::move(stock)}}}};
}
// Both rows are listed even when a count is 0, so a sold-out row reaches the client as an entry
// with value 0.
Record stockOf(int64_t stocked, int64_t soldOut) {
    return Record::array(
        {Record{{"key", kStocked}, {"value", stocked}}, Record{{"key", kSoldOut}, {"value", soldOut}}});
}

// A base and not a member of the test class: bases are built in the order they are listed, so the
// kit is there before StartOfPlayFixture and goes after it.
struct WithShopScreens {
    plat::testkit::ScreenKit kit;
};

class AllianceShopTest : public WithShopScreens, public startofplay::StartOfPlayFixture {
protected:
    static constexpr int64_t kSelf = 5001;

    // The own alliance's rows cached; the stock answer holds 3 of one row
    // and none of another when `stocked`, nothing otherwise.
    void play(bool stocked = true) {
        // Each withFirstRule takes the scenario the one before returned, so the one that connects
        // holds both rules, the shop's request and the purchase.
        Record scenario = startofplay::demoAccount();
        Record rule = {
            {"cmd", "CMD_ALLIANCE_MODULE"},
            {"action", "CTS_REQUEST_ALLIANCE_SHOP"},
            {"request", {{"pbtype", "tutorial.AllianceShopPB"}}},
            {"send",
             Record::array({shopAnswer("STC_REQUEST_ALIIANCE_SHOP_BACK", stocked ? stockOf(3, 0) : Record::array())})}};
        scenario = startofplay::withFirstRule(scenario, rule);
        // The request is matched without a row or a count, so a purchase is answered with the same
        // stock, 2 of kStocked and none of kSoldOut. After play() that takes 3 down to 2; after
        // play(false) it brings the first stock there is.
        Record buy = {{"cmd", "CMD_ALLIANCE_MODULE"},
                      {"action", "CTS_GET_ALLIANCE_SHOP_ITEM"},
                      {"request", {{"pbtype", "tutorial.AllianceShopPB"}}},
                      {"send", Record::array({shopAnswer("STC_GET_ALLIANCE_SHOP_ITEM_BACK", stockOf(2, 0))})}};
        scenario = startofplay::withFirstRule(scenario, buy);
        connectTo(scenario);
        mgr<PlayerMgr>().SetPayerid(kSelf);
        auto& base = mgr<AllianceBaseMgr>();
        base.Init();
        // The ASSERT macros return from the function they stand in, so they need one that returns
        // void; this is why play() and holdLoyalty() return nothing.
        ASSERT_TRUE(stepUntil([&] { return base.GetPlayerInfo().value != nullptr; }));
        auto& ext = mgr<AllianceExtMgr>();
        bool stored = false;
        // Listening starts before the request goes out, so the answer's event cannot be missed.
        // The listener writes to a local by reference; s is declared after stored and so is
        // destroyed before it.
        auto s = ext.addModuleEventListener([&](const AllianceExtMgr::ShopChanged& e) {
            // Events of another managerID do not count: only the loyalty shop's tells that the
            // stock has been taken in.
            if (e.managerID == objectCateID::ALLIANCE_LOYALTY_SHOP_ITEM) stored = true;
        });
        ext.RequestAllianceShop();
        ASSERT_TRUE(stepUntil([&] { return stored; }));
    }
    // The points pushed are the total held, not an addition, whatever the action is called: 20000
    // followed by 8000 leaves 8000. The call returns once the client holds that total, so a test
    // can read the pop-up straight after it.
    void holdLoyalty(int64_t points) {
        // The start of play's answers first: a late one carrying the
        // alliance's loyalty would overwrite the pushed points.
        ASSERT_TRUE(handleRepliesSoFar());
        push(
            Record{{"cmd", "CMD_ALLIANCE_MEMBER_MODULE"},
                   {"action", "STC_ADD_ALLIANCE_LOYALTY_BACK"},
                   {"pbtype", "tutorial.LoyaltyDataPB"},
                   {"record", {{"err", 0}, {"loyaltyData", {{"key", objectCateID::LOYAL_POINT}, {"value", points}}}}}});
        ASSERT_TRUE(stepUntil([&] { return AllianceExtLogic::GetAllianceLoyalty().loyalty == points; }));
    }
    // The steps of a screen's opening are called by hand once the kit shows it. The sections'
    // first build happens in here, so rebuilds() is 1 when the shop is returned and the tests
    // count on from there.
    std::shared_ptr<AllianceShopController> openShop() {
        auto shop = kit.show(AllianceShopController::create());
        shop->bindWidget();
        shop->translateWidget();
        shop->viewDidLoad();
        return shop;
    }
    // The titles come in the order of the rows, so a comparison checks the sections' order as well
    // as their presence. Rows of another name, such as the grids, are passed over; a title row
    // must have a Label called lab_title, as the cast is not checked.
    static std::vector<std::string> sectionTitles(const AllianceShopController& shop) {
        std::vector<std::string> out;
        for (auto* row : shop.rows())
            if (row->getName() == "section_title")
                out.push_back(static_cast<plat::Label*>(row->getChildByName("lab_title"))->getString());
        return out;
    }
    // Sends the event alone, with no request and no change to the stock held, for tests that are
    // about the rebuild and not about what it shows.
    static void stockEvent(int64_t managerID, const char* type = "CHANGE") {
        mgr<AllianceExtMgr>().dispatchModuleEvent(AllianceExtMgr::ShopChanged{type, managerID});
    }
    static std::string text(const AllianceShopBuyLayer& pop, const char* name) {
        return pop.widgets().require<plat::Label>(name).getString();
    }
    static bool enabled(const AllianceShopBuyLayer& pop, const char* name) {
        return pop.widgets().require<UIPushButton>(name).isButtonEnabled();
    }
};

// Three cells to a row, with 20 over, under and between the rows: height = rows * 200 + (rows + 1)
// * 20, so seven cells give 600 + 80 = 680. The gap of 51 stands on both sides of each column: 3 *
// 132 + 4 * 51 = 600 across.
TEST_F(AllianceShopTest, AGridOfSevenHasThreeRowsAndTheSeventhCellStartsTheThird) {
    struct Case {
        size_t cells;
        int rows;
        float height;
    } cases[] = {{1, 1, 240}, {3, 1, 240}, {4, 2, 460}, {7, 3, 680}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cells);
        const auto g = allianceshop::gridOf(c.cells, 132, 200);
        EXPECT_EQ(g.rows, c.rows);
        EXPECT_FLOAT_EQ(g.height, c.height);
        EXPECT_FLOAT_EQ(g.gap, 51);
    }
    std::vector<AllianceExtLogic::ShopEntry> seven(7, AllianceExtLogic::ShopEntry{121000, 0, std::nullopt});
    auto grid = kit.show(AllianceShopListView::create(seven));
    // The maker may be handed no entry, and then builds its cell from an empty one.
    grid->setCellWidget([](const AllianceExtLogic::ShopEntry* e) -> std::shared_ptr<AllianceTestCell> {
        return AllianceShopCell::create(e ? *e : AllianceExtLogic::ShopEntry{});
    });
    EXPECT_FLOAT_EQ(grid->getContentSize().height, 680);
    EXPECT_TRUE(grid->cells().empty()) << "one cell per tick, none at once";
    // Ten steps for seven cells leave some to spare, so the count below also shows that the
    // filling stops at the last entry.
    kit.advance(AllianceShopListView::kFillStep * 10);
    ASSERT_EQ(grid->cells().size(), 7u);
    // Index 6 is the first cell of the third row: x is one gap, and y is 680 - 3 * (200 + 20) =
    // 20, as positions are measured from the bottom.
    EXPECT_FLOAT_EQ(grid->cells()[6]->getPositionX(), 51);
    EXPECT_FLOAT_EQ(grid->cells()[6]->getPositionY(), 20) << "the third row, 20 over the bottom";
    EXPECT_FLOAT_EQ(grid->cells()[0]->getPositionY(), 680 - 20 - 200);
    // The third column: two cells and two gaps past the first, 51 + 366 = 417.
    EXPECT_FLOAT_EQ(grid->cells()[2]->getPositionX(), 51 + 2 * (132 + 51));
}

TEST_F(AllianceShopTest, TheStockSectionShowsOnlyWithStockAndRebuildsHalfASecondAfterAStockEvent) {
    // An empty stock list, so that the purchase further down is what brings the stock section in.
    play(false);
    auto shop = openShop();
    const std::vector<std::string> without = {i18nText("basic_gain"), i18nText("design_page")};
    EXPECT_EQ(sectionTitles(*shop), without);
    EXPECT_EQ(shop->rebuilds(), 1);

    // The marks leave the shop alone.
    stockEvent(objectCateID::ALLIANCE_FUND_SHOP_ITME);
    // Past the half second, so a rebuild put off by that event would have been counted by now.
    kit.advance(0.6);
    EXPECT_EQ(shop->rebuilds(), 1);

    // A real purchase and not stockEvent(): the section needs stock to show, and the answer brings
    // 2 of kStocked along with the event.
    mgr<AllianceExtMgr>().GetAllianceShopItem(kStocked, 1);
    ASSERT_TRUE(stepUntil([&] { return !mgr<AllianceExtMgr>().shopRequestOut(); }));
    // 0.4 and then 0.15 make 0.55: the two checks stand on either side of the half second.
    kit.advance(0.4);
    EXPECT_EQ(shop->rebuilds(), 1) << "not before half a second";
    kit.advance(0.15);
    EXPECT_EQ(shop->rebuilds(), 2);
    // The stock section goes in between the other two, not at the end.
    const std::vector<std::string> with = {i18nText("basic_gain"), i18nText("shop_items"), i18nText("design_page")};
    EXPECT_EQ(sectionTitles(*shop), with);

    // Any type of stock event rebuilds.
    stockEvent(objectCateID::ALLIANCE_LOYALTY_SHOP_ITEM, "REFRESHLIST");
    kit.advance(0.55);
    EXPECT_EQ(shop->rebuilds(), 3);
}

// The moneys' icons as the player sees them, in each played language: whole
// within the line's height beside their amounts. At their pictures' own
// sizes the loyalty coin lay over the first figure of each price and the
// honour medal's card stood over the title bar.
TEST_F(AllianceShopTest, EachMoneysIconLiesWithinItsLineBesideItsAmountInEachLanguage) {
    // Without stock the shop still has its two other sections, whose grids give the cells measured
    // below.
    play(false);
    // The coin's sheet: its own size, not a stand-in's, shows the fault.
    ASSERT_TRUE(plat::SpriteFrameCache::shared().addSpriteFramesWithFile("CommonPerfect.plist"));
    testutil::inEachPlayedLanguage([&](const std::string&) {
        // Opened anew for each language and taken down at the end of the round, so that each is
        // measured on a shop laid out in that language.
        auto shop = openShop();
        kit.advance(AllianceShopListView::kFillStep * 2);  // the grids' first cells
        const WidgetStore& header = shop->header()->widgets();
        const plat::Rect top = testutil::drawnBox(*shop->header());
        // The header's two lines come first and the cells' follow; the loop over the first two at
        // the end relies on that order.
        std::vector<std::pair<const plat::Node*, const plat::Node*>> lines = {
            {&header.require("img_icon"), &header.require("lab_num")},
            {&header.require("img_honor"), &header.require("lab_honor_num")}};
        for (const auto* row : shop->rows())
            if (const auto* grid = dynamic_cast<const AllianceShopListView*>(row)) {
                // front() needs a cell, and cells come one per tick: this is what the two fill
                // steps above are for.
                ASSERT_FALSE(grid->cells().empty());
                const WidgetStore& cell = grid->cells().front()->widgets();
                lines.push_back({&cell.require("img_icon"), &cell.require("lab_num")});
            }
        // Without a grid the checks below would pass on the header's two lines alone.
        ASSERT_GT(lines.size(), 2u) << "no grid";
        for (const auto& [icon, amount] : lines) {
            const plat::Rect drawn = testutil::drawnBox(*icon);
            // The lower bound catches a picture that is missing or drawn tiny, which would pass
            // the upper bound and lie clear of its amount.
            EXPECT_GT(drawn.size.width, 20) << icon->getName();
            EXPECT_LE(std::max(drawn.size.width, drawn.size.height), 36.5f) << icon->getName();
            EXPECT_TRUE(testutil::apart(drawn, testutil::drawnBox(*amount))) << icon->getName() << " over its amount";
        }
        // Only the header's icons are held against the title bar; the cells' lie in the grids.
        for (size_t i = 0; i < 2; ++i)
            EXPECT_TRUE(testutil::within(top, testutil::drawnBox(*lines[i].first))) << lines[i].first->getName();
        shop->removeFromParent();
    });
    plat::SpriteFrameCache::shared().removeSpriteFramesFromFile("CommonPerfect.plist");
}

// The test keeps its own pointer to the shop, so the count can still be read after the shop has
// left the screen. The 1 is the build at opening.
TEST_F(AllianceShopTest, LeavingWithinHalfASecondOfAStockEventRebuildsNothing) {
    play();
    auto shop = openShop();
    stockEvent(objectCateID::ALLIANCE_LOYALTY_SHOP_ITEM);
    shop->removeFromParent();
    kit.advance(0.6);
    EXPECT_EQ(shop->rebuilds(), 1);
}

TEST_F(AllianceShopTest, TheLoyaltyPopUpWithTwentyThousandOpensAtOneWithLimitTwo) {
    play();
    holdLoyalty(20000);
    // The numbers below rest on this price: 20000 / 7000 is 2 with 6000 left over. If the table's
    // row changes, the test stops here and not at a puzzling count.
    ASSERT_EQ(allianceshop::memberPrice(121000).amount, 7000);
    auto pop = kit.show(AllianceLoyaltyShopBuyView::create(121000));
    EXPECT_EQ(pop->buyNum(), 1);
    EXPECT_EQ(pop->limitNum(), 2);
    EXPECT_FALSE(pop->widgets().require("lab_have_num").isVisible()) << "no stock entry";
    // The slider's far end picks the limit, and the cost shown is for the whole count: 2 * 7000.
    pop->sliderEvent(100);
    EXPECT_EQ(pop->buyNum(), 2);
    EXPECT_EQ(text(*pop, "lab_buy_take"), "14,000");
    // At the limit the plus changes nothing.
    pop->btnAddCheck();
    EXPECT_EQ(pop->buyNum(), 2);
    pop->btnReduceCheck();
    EXPECT_EQ(pop->buyNum(), 1);
    // A count of 1 out of 2 is the slider's start, so the minus has moved the slider back along
    // with the count.
    EXPECT_EQ(pop->slider()->getPercent(), 0);
}

// The buy pop-up's count row reads from the right in Arabic, as every
// slider: the minus at the right where the count starts, the slider growing
// leftwards to the plus, and the price read from its icon at the right.
TEST_F(AllianceShopTest, TheBuyPopUpsCountRowReadsFromTheRightInArabic) {
    play();
    // Enough for two, as below the price of one the row's buttons would be off.
    holdLoyalty(20000);
    testutil::expectTurnedOverInArabic(
        [&] {
            auto pop = kit.show(AllianceLoyaltyShopBuyView::create(121000));
            // Off the middle on purpose: at 50 a slider that fills from the left and one that
            // fills from the right look alike.
            pop->slider()->setPercent(30);
            return pop;
        },
        {"img_obj", "lab_name", "btn_reduce", "btn_add", "slider_num", "img_money", "lab_buy_take", "btn_buy"}, "view");
}

// The cases fit count = 1 + (limit - 1) * percent / 100, rounded up: limit 2 at 30 gives 1.3, so
// 2. The way back is (count - 1) / (limit - 1): 3 of 5 is 50. With a limit of 1 that would divide
// by zero, and the slider stands at 100. Going there and back need not return the position: 30
// comes back as 100.
TEST_F(AllianceShopTest, TheSliderMapsPositionsToCountsAndBack) {
    struct Case {
        int64_t limit;
        int percent;
        int64_t count;
        int back;
    } cases[] = {{2, 0, 1, 0}, {2, 100, 2, 100}, {2, 30, 2, 100}, {1, 50, 1, 100}, {5, 50, 3, 50}, {5, 100, 5, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.limit << " at " << c.percent);
        EXPECT_EQ(allianceshop::countAtSlider(c.limit, c.percent), c.count);
        EXPECT_EQ(allianceshop::sliderAtCount(c.count, c.limit), c.back);
    }
    EXPECT_EQ(allianceshop::affordable(20000, 7000), 2);
    EXPECT_EQ(allianceshop::affordable(20000, 0), 0) << "a row without a price sells none";
}

TEST_F(AllianceShopTest, AStockedItemWithMoneyForMoreIsLimitedByItsStock) {
    play();
    holdLoyalty(1000000);
    auto pop = kit.show(AllianceLoyaltyShopBuyView::create(kStocked));
    ASSERT_EQ(pop->haveNum(), 3);
    // The loyalty must pay for more than the stock holds, or a limit of 3 would not show which of
    // the two had set it.
    ASSERT_GT(pop->maxNum(), 3);
    EXPECT_TRUE(pop->widgets().require("lab_have_num").isVisible());
    EXPECT_EQ(pop->limitNum(), 3);
    pop->sliderEvent(100);
    EXPECT_EQ(pop->buyNum(), 3);
    pop->btnAddCheck();
    EXPECT_EQ(pop->buyNum(), 3);
}

TEST_F(AllianceShopTest, ASoldOutStockEntryOffersNothingWhateverTheLoyalty) {
    play();
    holdLoyalty(1000000);
    auto pop = kit.show(AllianceLoyaltyShopBuyView::create(kSoldOut));
    // The loyalty alone would allow some, so the limit of 0 comes from the stock entry.
    EXPECT_GT(pop->maxNum(), 0);
    EXPECT_EQ(pop->limitNum(), 0);
    EXPECT_TRUE(pop->widgets().require("lab_have_num").isVisible());
    EXPECT_FALSE(enabled(*pop, "btn_buy"));
    EXPECT_EQ(text(*pop, "lab_buy_num"), "0");
}

TEST_F(AllianceShopTest, TheLimitFollowsTheLoyaltyHeldWhileThePopUpIsOpen) {
    play();
    holdLoyalty(20000);
    auto pop = kit.show(AllianceLoyaltyShopBuyView::create(121000));
    // The count is taken up to 2 first, so that the falling limit has to pull it down.
    pop->sliderEvent(100);
    ASSERT_EQ(pop->buyNum(), 2);
    // Spent elsewhere: two no longer can be paid.
    holdLoyalty(8000);
    // 8000 / 7000 is 1, and the count and the cost shown follow with no tap.
    EXPECT_EQ(pop->limitNum(), 1);
    EXPECT_EQ(pop->buyNum(), 1);
    EXPECT_EQ(text(*pop, "lab_buy_take"), "7,000");
    // Below the price of one the limit is 0 and buying is off.
    holdLoyalty(100);
    EXPECT_EQ(pop->limitNum(), 0);
    EXPECT_FALSE(enabled(*pop, "btn_buy"));
    EXPECT_EQ(text(*pop, "lab_buy_num"), "0");
    // 21000 is exactly three times the price, and the third still counts. The buy button comes
    // back in the same pop-up.
    holdLoyalty(21000);
    EXPECT_EQ(pop->limitNum(), 3);
    EXPECT_TRUE(enabled(*pop, "btn_buy"));
}

TEST_F(AllianceShopTest, TooLittleLoyaltyOpensWithEveryBuyControlOffAndSendsNothing) {
    play();
    holdLoyalty(100);
    auto pop = kit.show(AllianceLoyaltyShopBuyView::create(121000));
    EXPECT_EQ(pop->limitNum(), 0);
    EXPECT_EQ(text(*pop, "lab_buy_num"), "0");
    // With a count of 0 the price of one is shown, not a cost of 0.
    EXPECT_EQ(text(*pop, "lab_buy_take"), "7,000");
    for (const char* b : {"btn_buy", "btn_add", "btn_reduce"}) EXPECT_FALSE(enabled(*pop, b)) << b;
    // Counted before the tap, so the check compares against what had already been sent.
    const size_t sent = receivedFor(gc::CMD_ALLIANCE_MODULE, gc::CTS_GET_ALLIANCE_SHOP_ITEM).size();
    // Called directly, past the disabled button: the handler itself must refuse. The replies are
    // then handled, so that a purchase sent by mistake would be in the server's list before it is
    // counted again.
    pop->btnBuyCheck();
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(receivedFor(gc::CMD_ALLIANCE_MODULE, gc::CTS_GET_ALLIANCE_SHOP_ITEM).size(), sent);
}

TEST_F(AllianceShopTest, APurchaseHoldsThePopUpsButtonsUntilTheAnswerThenCloses) {
    play();
    holdLoyalty(20000);
    auto pop = kit.show(AllianceLoyaltyShopBuyView::create(kStocked));
    const size_t sent = receivedFor(gc::CMD_ALLIANCE_MODULE, gc::CTS_GET_ALLIANCE_SHOP_ITEM).size();
    // Both calls go straight to the handler, so the second is refused by the pop-up's own waiting
    // state and not by the disabled button.
    pop->btnBuyCheck();
    pop->btnBuyCheck();
    EXPECT_TRUE(pop->waitingForAnswer());
    EXPECT_FALSE(enabled(*pop, "btn_buy"));
    // The pop-up closes on the answer and not on the tap.
    EXPECT_FALSE(pop->isClosed());
    ASSERT_TRUE(stepUntil([&] { return pop->isClosed(); }));
    EXPECT_EQ(receivedFor(gc::CMD_ALLIANCE_MODULE, gc::CTS_GET_ALLIANCE_SHOP_ITEM).size(), sent + 1)
        << "two taps, one purchase";
    // The count the answer carries, down from the 3 that play() put in stock.
    EXPECT_EQ(AllianceExtLogic::GetShopItemCount(kStocked), 2);
}

}  // namespace
}  // namespace allianceshoptest
