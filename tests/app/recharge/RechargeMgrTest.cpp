// The purchase manager's data side over loopback: the split of the list into
// timed and fixed packs, the countdown and its one question per expiry, the
// month cards, the prices, and the tables of its pure rules.
#include <algorithm>

#include "app/ModuleMgr.h"
#include "app/constant/globalcmd.h"
#include "app/models/shop/RechargeMgr.h"
#include "app/models/shop/StoreProducts.h"
#include "app/recharge/RechargeFixture.h"
#include "platform/core/FrameLoop.h"
#include "platform/store/Settings.h"

namespace recharge {
namespace {

using plat::Record;
using varo::RechargeMgr;
namespace gc = varo::globalcmd;

// Keeps the rows' order, so one comparison with a list of ids checks both which rows were chosen
// and how they are sorted. Each pointer is dereferenced without a test, so no row may be null.
std::vector<int64_t> idsOf(const std::vector<RechargeMgr::RowPtr>& rows) {
    std::vector<int64_t> ids;
    for (const auto& r : rows) ids.push_back(r->id);
    return ids;
}

// `count` is what has been used of `maxCount`: limit(0, 1) leaves one purchase, limit(1, 1) is
// bought up, and limit(0, 0) keeps a fixed row off sale.
Record limit(int64_t count, int64_t maxCount) { return {{"count", count}, {"maxCount", maxCount}}; }

// One push feeds all the getters, and a second push then shows that a new list replaces the old
// one instead of adding to it.
TEST_F(RechargeFixture, TheListSplitsIntoFeaturedTimedPacksAndTheFixedRowsOnSale) {
    play();
    pushList(Record::array({
        row(1, false, 4.99, 100, 0, Record(), 600, 0),   // A
        row(2, false, 4.99, 100, 0, Record(), 300, 1),   // B
        row(10, true, 9.99, 660, 60, limit(0, 1)),       // bonus row of 9.99
        row(11, true, 9.99, 600, 0, limit(0, 9)),        // plain row of the same price
        row(12, true, 1.99, 120, 0, limit(0, 0)),        // a limit of 0: not on sale
        row(3, false, 4.99, 100, 0, Record(), 900, 0),   // C
        row(4, false, 4.99, 100, 0, Record(), 1200, 1),  // D
    }));
    auto& r = recharge();
    // B and D, whose last argument is 1, come before A and C, whose last argument is 0. B
    // therefore is the active pack, though A was received first.
    EXPECT_EQ(idsOf(r.getTopRechargeData()), (std::vector<int64_t>{2, 4, 1, 3}));
    ASSERT_TRUE(r.getActiveTopRechargeData());
    EXPECT_EQ(r.getActiveTopRechargeData()->id, 2);
    // Rows 10 and 11 cost the same 9.99 and the one with a bonus wins the place; row 12 drops out
    // for its limit of 0.
    EXPECT_EQ(idsOf(r.getBottomRechargeData()), (std::vector<int64_t>{10}));
    // The merged list: timed first, then fixed, each as received; one row object.
    EXPECT_EQ(idsOf(r.rechargeList()), (std::vector<int64_t>{1, 2, 3, 4, 10, 11, 12}));
    // Shared pointers compare by address, so this demands the very same row object from both
    // getters and not an equal copy.
    EXPECT_EQ(r.GetRechargeInfo(10), r.getBottomRechargeData()[0]);
    // The row was sent with 660 in all and a bonus of 60, so 660 - 60 = 600 is kept as the base.
    EXPECT_EQ(r.GetRechargeInfo(10)->toAmount, 600) << "the base diamonds without the bonus";
    // The limit sent as 0 reads back as 9999, although row 12 is absent from the fixed rows on
    // sale. The stored limit alone therefore does not tell whether a row was left out.
    EXPECT_EQ(r.GetRechargeInfo(12)->limitData->maxCount, 9999);
    // The activity time is that of the last timed row received (D).
    EXPECT_EQ(r.GetActivityTime(), 1200);
    // An id may be given as text. Text that is no number and an id that is not in the list both
    // give 0, the same value as a pack that has run out.
    EXPECT_EQ(r.getTopRechargeRemainByID("3"), 900);
    EXPECT_EQ(r.getTopRechargeRemainByID("x3"), 0);
    EXPECT_EQ(r.getTopRechargeRemainByID(99), 0);
    EXPECT_TRUE(r.isRechargeDataBack());

    // Once the bonus is bought up, the plain row of its price stands instead.
    pushList(Record::array({row(10, true, 9.99, 660, 60, limit(1, 1)), row(11, true, 9.99, 600, 0, limit(0, 9))}));
    // Row 10 now stands at 1 of 1, so row 11 takes the place of the 9.99 price. The new list holds
    // no timed row, which empties the featured packs and takes the activity time back to 0.
    EXPECT_EQ(idsOf(r.getBottomRechargeData()), (std::vector<int64_t>{11}));
    EXPECT_TRUE(r.getTopRechargeData().empty());
    EXPECT_EQ(r.GetActivityTime(), 0);
}

TEST_F(RechargeFixture, ARunOutPackAsksForTheListOnceUntilANewListComes) {
    // The server does not answer the list request here.
    play(startofplay::withoutRules(startofplay::demoAccount(), "CMD_SHOP_MODULE", "CTS_RECHARGE_LIST"));
    // Both packs arrive with 0 seconds left, so both are due at once. With the list request
    // unanswered, no new list can come in between and permit another question.
    pushList(Record::array({row(1, false, 4.99, 100, 0, Record(), 0), row(2, false, 4.99, 100, 0, Record(), 0)}));
    // Counted from here because logging in may have sent list requests of its own; the checks
    // below look at the increase alone.
    const size_t before = listRequests();
    clock.advance(2);
    ASSERT_TRUE(stepUntil([&] { return listRequests() == before + 1; }));
    clock.advance(10);
    // Handles what is under way before the count is compared, so that a surplus request would have
    // had its chance to show.
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(listRequests(), before + 1) << "two packs ending, ten ticks: one question";
    // A new list (still with a pack at 0) may ask again, once.
    pushList(Record::array({row(1, false, 4.99, 100, 0, Record(), 0)}));
    // The push above lifts the block on asking: the count goes to before + 2, and five more
    // seconds with the pack still at 0 leave it there.
    clock.advance(5);
    ASSERT_TRUE(stepUntil([&] { return listRequests() == before + 2; }));
    clock.advance(5);
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(listRequests(), before + 2);
}

TEST_F(RechargeFixture, TheTimedPacksCountDownAndANewLoginEmptiesEveryList) {
    play();
    pushList(Record::array({row(1, false, 4.99, 100, 0, Record(), 600), row(10, true, 0.99, 60)}));
    clock.advance(100);
    // 600 seconds less the 100 that passed leave 500; the tolerance of 1 allows for a tick falling
    // on either side.
    EXPECT_NEAR(recharge().getTopRechargeRemainByID(1), 500, 1);
    EXPECT_NEAR(recharge().GetActivityTime(), 500, 1);
    // Stands for the new login. It must clear the timed, fixed and merged lists, the arrival flag
    // and the activity time together, or a screen could show old packs before the new list
    // arrives.
    recharge().Refresh();
    EXPECT_TRUE(recharge().getTopRechargeData().empty()) << "no pack of the last session is offered";
    EXPECT_TRUE(recharge().getBottomRechargeData().empty());
    EXPECT_TRUE(recharge().rechargeList().empty());
    EXPECT_FALSE(recharge().isRechargeDataBack());
    EXPECT_EQ(recharge().GetActivityTime(), 0);
}

TEST_F(RechargeFixture, TheDemoListCarriesPricesFromTheStoreOrInDollars) {
    // Product, price and currency sign as the store reports them. The list is reached by reference
    // and outlives the test, so it is filled before the rows arrive and cleared at the end to keep
    // these prices out of other tests.
    varo::functionCommon::getPriceStr() = {{"com.vandrel.gold.60", "0,89", "€"}, {"com.vandrel.gold.300", "4.99", "$"}};
    play();
    recharge().ReqRechargeList();
    ASSERT_TRUE(stepUntil([&] { return recharge().isRechargeDataBack(); }));
    // The store's own text is shown as it is, decimal comma included, with the euro sign behind
    // the number. Such a row carries no `order_amount`.
    EXPECT_EQ(recharge().GetRechargeInfo(123101)->priceStr, "0,89€");
    EXPECT_FALSE(recharge().GetRechargeInfo(123101)->order_amount.has_value());
    EXPECT_EQ(recharge().GetRechargeInfo(123103)->priceStr, "$4.99");
    // The store list has no entry with this price, so the text comes from the row's dollar amount,
    // and `order_amount` holds the same 19.99 as a number.
    EXPECT_EQ(recharge().GetRechargeInfo(123104)->priceStr, "$19.99");
    EXPECT_DOUBLE_EQ(recharge().GetRechargeInfo(123104)->order_amount.value_or(0), 19.99);
    EXPECT_EQ(recharge().GetRechargeLv(), 2);
    EXPECT_TRUE(recharge().GetFirst());
    EXPECT_TRUE(recharge().GetFirstRecharge().empty());
    varo::functionCommon::getPriceStr().clear();
}

// Pushed replies first cover the card rules in isolation; the demo server then answers a real
// request and a real claim. The refresh counter runs on through both halves, so their order
// matters.
TEST_F(RechargeFixture, MonthCardsCountAnyUnclaimedCardAndARefusalKeepsTheRecord) {
    play();
    int refreshed = 0;
    // One event is expected for each accepted reply and none for a refused one, which makes the
    // counter the sign that a reply was taken in.
    subs += varo::mgr<varo::RechargeMgr>().addEventListener(
        [&](const varo::RechargeMgr::MonthCardRefresh&) { ++refreshed; });
    // Pushes one month card reply and handles it before returning, so the caller can read the
    // manager at once. A nonzero `err` makes it a refusal.
    auto cards = [&](Record list, int64_t err = 0) {
        push({{"cmd", "CMD_SHOP_MODULE"},
              {"action", "STC_GET_MONTHCARD_DATA_BACK"},
              {"pbtype", "tutorial.RechargeListPB"},
              {"record", {{"err", err}, {"monthCardData", list}}}});
        ASSERT_TRUE(handleRepliesSoFar());
    };
    auto card = [](int64_t id, bool claimed, int64_t days) {
        return Record{{"cardID", id}, {"claimed", claimed}, {"remainDay", days}};
    };
    struct Case {
        Record list;
        bool canReach;
        bool oneDay;
    };
    // A reward can be reached as soon as one card is unclaimed. The one-day warning needs an
    // unclaimed card with one day left: in the third row the card with 1 day is claimed and the
    // unclaimed one has 9, so there is no warning.
    const std::vector<Case> cases = {
        {Record::array(), false, false},
        {Record::array({card(1, false, 1)}), true, true},
        {Record::array({card(1, true, 1), card(2, false, 9)}), true, false},  // the second card counts
        {Record::array({card(1, true, 1), card(2, true, 1)}), false, false},
        {Record::array({card(1, true, 4), card(2, false, 1)}), true, true},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        cards(cases[i].list);
        EXPECT_TRUE(recharge().isMonthCardDataBack());
        EXPECT_EQ(recharge().isMonthCardRewardcanReach(), cases[i].canReach) << i;
        EXPECT_EQ(recharge().checkRemainOneDays(), cases[i].oneDay) << i;
    }
    EXPECT_EQ(refreshed, int(cases.size()));
    // The last case above left an unclaimed card, so "can reach" is true before this refusal. The
    // refusal carries an empty list, which would turn it false if it were stored. Keep a case with
    // an unclaimed card last, or this check proves nothing.
    cards(Record::array(), 1001);
    EXPECT_TRUE(recharge().isMonthCardRewardcanReach()) << "the refused reply leaves the last record";
    EXPECT_EQ(refreshed, int(cases.size()));

    // The demo's cards: one to claim; the claim takes it.
    recharge().ReqMonthCardData();
    // Five cases gave five refreshes and the refusal gave none, so the demo's reply is the sixth
    // and the claim's the seventh.
    ASSERT_TRUE(stepUntil([&] { return refreshed == int(cases.size()) + 1; }));
    EXPECT_TRUE(recharge().isMonthCardRewardcanReach());
    EXPECT_EQ(recharge().getMonthCardData().rechargeData.size(), 2u);
    EXPECT_EQ(recharge().getMonthCardData().rechargeData[0]->priceStr, "$4.99");
    recharge().ReqMonthCardReward(123131);
    ASSERT_TRUE(stepUntil([&] { return refreshed == int(cases.size()) + 2; }));
    EXPECT_FALSE(recharge().isMonthCardRewardcanReach());
    // The claim must have gone out exactly once and with the id of the card asked for, not merely
    // have changed the local record.
    const auto sent = sentBodies(gc::CMD_SHOP_MODULE, gc::CTS_GET_MONTHCARD_REWARD, "tutorial.MonthCardPB");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["cardID"], 123131);
}

// ---- pure rules ----

TEST(RechargeRules, FixedRowsOfferEachPriceOnceAndWebRowsAboveCastleLevelSeven) {
    // Sets just the fields that the selection reads. `sort` is not set here, so the values checked
    // at the end come from the selection itself.
    auto make = [](int64_t id, double price, int64_t bonus, int64_t count, int64_t maxCount) {
        auto r = std::make_shared<varo::RechargeCmd::RechargeRow>();
        r->id = id;
        r->fixed = true;
        r->originalAmount = price;
        r->scalesAmount = bonus;
        r->limitData = varo::RechargeCmd::LimitData{count, maxCount};
        return r;
    };
    const std::vector<RechargeMgr::RowPtr> rows = {
        make(1, 0.99, 6, 0, 1),         // bonus
        make(2, 0.99, 0, 0, 5),         // plain, same price: left out
        make(3, 4.99, 0, 0, 5),         // plain
        make(123120, 49.99, 10, 0, 1),  // web row with a bonus
        make(123121, 99.99, 0, 1, 1),   // web row sold out
        make(4, 1.99, 0, 0, 0),         // no limit: not on sale
    };
    struct Case {
        int64_t castle;
        std::vector<int64_t> ids;
    };
    // At castle 7 both web rows are left out, which leaves 1 and 3. At castle 8 they join: rows
    // with a bonus (1, 123120) come before those without (3, 123121), each group in the order
    // received. Row 123121 stays although its 1 of 1 is used up, while row 4 with a limit of 0 is
    // dropped.
    for (const Case& c : {Case{7, {1, 3}}, Case{8, {1, 123120, 3, 123121}}}) {
        EXPECT_EQ(idsOf(RechargeMgr::selectFixedRows(rows, c.castle)), c.ids) << "castle " << c.castle;
    }
    // The selection also marks each row for the screen's later sorting: 1 for web row 123120 and 2
    // for ordinary row 1. The list itself is not yet in that order.
    EXPECT_EQ(RechargeMgr::selectFixedRows(rows, 8)[1]->sort, 1);
    EXPECT_EQ(RechargeMgr::selectFixedRows(rows, 8)[0]->sort, 2);
}

TEST(RechargeRules, PricesRoundHalfUpToCentsInTheirShortestForm) {
    struct Case {
        double amount;
        const char* text;
    };
    // 4.994 is 499.4 cents and goes down to 499, whereas 4.995 is 499.5 and goes up to 500. Zeros
    // at the end are dropped, so 500 cents read "$5" and 10 cents "$0.1".
    for (const Case& c : {Case{4.994, "$4.99"}, Case{4.995, "$5"}, Case{10, "$10"}, Case{5, "$5"}, Case{4.99, "$4.99"},
                          Case{0.1, "$0.1"}, Case{19.999, "$20"}})
        EXPECT_EQ(RechargeMgr::dollarPrice(c.amount), c.text) << c.amount;
    EXPECT_DOUBLE_EQ(RechargeMgr::roundCents(4.994), 4.99);

    // "@@" parts the entries and "__" the three fields of an entry. "broken" has a single field
    // and is skipped without spoiling the two good entries before it.
    auto entries = RechargeMgr::splitPriceText("gold.60__4.99__$@@gold.300__4,99__€@@broken");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], (std::vector<std::string>{"gold.60", "4.99", "$"}));
    // The dollar sign goes before the number and the euro sign after it. The number stays text
    // throughout, so a decimal comma survives.
    EXPECT_EQ(RechargeMgr::priceText(entries[0][1], entries[0][2]), "$4.99");
    EXPECT_EQ(RechargeMgr::priceText(entries[1][1], entries[1][2]), "4,99€");
    EXPECT_TRUE(RechargeMgr::splitPriceText("").empty());
}

TEST(RechargeRules, EachPurchaseGoesToItsPayeeByIdAndPlatform) {
    using P = RechargeMgr::Payee;
    struct Case {
        int64_t id;
        bool android;
        bool product;
        P payee;
    };
    // The web page ids are decided first and need no store product. On Android two further payees
    // take their ids, again with or without a product; elsewhere the same ids go to the store.
    // `NoProduct` is the outcome where the store would be the payee but has nothing to sell.
    for (const Case& c :
         {Case{123117, false, true, P::WebPage}, Case{123124, true, false, P::WebPage},
          Case{123127, true, true, P::OceanPay}, Case{123129, true, false, P::OceanPay},
          Case{123127, false, true, P::Store}, Case{123130, true, true, P::Paymentwall},
          Case{123130, false, true, P::Store}, Case{123001, true, true, P::Store}, Case{123001, false, true, P::Store},
          Case{123001, false, false, P::NoProduct}, Case{123130, false, false, P::NoProduct}})
        EXPECT_EQ(RechargeMgr::payeeFor(c.id, c.android, c.product), c.payee) << c.id << " " << c.android;
}

TEST(RechargeRules, TheWebPageSignsTheFieldsRunTogetherAndNeedsItsWord) {
    // The digests of the texts the payment page checks: game 6, server,
    // player, recharge id and the word with nothing between them.
    struct Case {
        int64_t server, player, recharge;
        const char* word;
        const char* digest;
    };
    // For the first case the text begins 6, 12, 5000, 123120 run together as 6125000123120, and
    // the word follows. Changing the order or adding a separator changes the digest and the page
    // would refuse it.
    for (const Case& c : {Case{12, 5000, 123120, "abcdefghi", "5e879a189ceba5ae935d5a14e73b6e4f"},
                          Case{1, 500, 123117, "abcdefghi", "b64b008e95d2c4fa35f3ea6602e06bdf"},
                          Case{1, 12, 123120, "word", "771f9fee83f6be027f082e1b417948d7"},
                          // The page's own form runs server 1 with player 23 and
                          // server 12 with player 3 into one text.
                          Case{1, 23, 123120, "word", "49e10a048e008d1b5bd946e39c7ad723"},
                          Case{12, 3, 123120, "word", "49e10a048e008d1b5bd946e39c7ad723"}})
        EXPECT_EQ(RechargeMgr::webSignature(c.server, c.player, c.recharge, c.word), c.digest)
            << c.server << " " << c.player << " " << c.recharge;
    // The settings are shared by the whole process. Both keys are removed first so that no earlier
    // value gives an address, and again at the end so that later tests find none.
    auto& settings = plat::Settings::shared();
    settings.remove(RechargeMgr::kWebPayHostKey);
    settings.remove(RechargeMgr::kWebPaySignWordKey);
    EXPECT_FALSE(RechargeMgr::webPaymentUrl(5000, 12, 123120)) << "no word, no web payment";
    settings.setString(RechargeMgr::kWebPayHostKey, "pay.example.com");
    // A host without the word still gives no address, since the signature could not be made.
    EXPECT_FALSE(RechargeMgr::webPaymentUrl(5000, 12, 123120));
    settings.setString(RechargeMgr::kWebPaySignWordKey, "abcdefghi");
    // Mind the argument order: this call takes the player before the server, while `webSignature`
    // takes the server before the player. Both are plain integers, so the compiler does not notice
    // a swap.
    auto url = RechargeMgr::webPaymentUrl(5000, 12, 123120);
    ASSERT_TRUE(url);
    EXPECT_EQ(*url, "https://pay.example.com/mobile_index.html?gameid=6&playid=5000&serverid=12&amountid=123120&sign=" +
                        RechargeMgr::webSignature(12, 5000, 123120, "abcdefghi"));
    settings.remove(RechargeMgr::kWebPayHostKey);
    settings.remove(RechargeMgr::kWebPaySignWordKey);
}

TEST(RechargeRules, PurchaseArtFollowsTheEventTable) {
    struct Case {
        int64_t event;
        int style;
        const char* title;
    };
    // Event 77 is not in the table and gets style 999 with the first title picture. It shares that
    // picture with style 1 but stays a style of its own, which the page layout relies on.
    for (const Case& c : {Case{1, 1, "icon_purchase_title_1.png"}, Case{203, 2, "icon_purchase_title_2.png"},
                          Case{211, 3, "icon_purchase_title_3.png"}, Case{209, 4, "icon_purchase_title_4.png"},
                          Case{202, 5, "icon_purchase_title_5.png"}, Case{210, 6, "icon_purchase_title_6.png"},
                          Case{77, 999, "icon_purchase_title_1.png"}}) {
        const auto art = RechargeMgr::getRechargeImageByActivityID(c.event);
        EXPECT_EQ(art.style, c.style) << c.event;
        EXPECT_EQ(art.title, c.title) << c.event;
    }
    // The fixed rows with sort 1 end at 123121; the next id already belongs to the ordinary group,
    // 2.
    EXPECT_EQ(RechargeMgr::getBottomRechargeSort(123121), 1);
    EXPECT_EQ(RechargeMgr::getBottomRechargeSort(123122), 2);
}

}  // namespace
}  // namespace recharge
