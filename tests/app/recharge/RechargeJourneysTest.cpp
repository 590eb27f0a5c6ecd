// Purchases as a player makes them, over loopback to the demo account with
// the demo's purchase server on loopback HTTP and the desktop store: the
// side bar's featured timed pack of $4.99 with 600 diamonds (two recharge
// vouchers held: the voucher choice before the charge) and its credit; the
// header's recharge button, the recharge page, a pack's price button, and
// the gold and the VIP points the credit brings; the recharge voucher that
// comes with the featured pack, its arrival window and its way to the
// recharge page.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/Mgr.h"
#include "app/constant/objectCate.h"
#include "app/models/general/BagMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/recharge/PurchaseSide.h"
#include "app/support/MainSceneJourney.h"

namespace {

constexpr int64_t kGold = 342;

class RechargeJourneys : public testutil::PurchaseRoads<testutil::MainSceneJourney> {
protected:
    void SetUp() override {
        side_ = std::make_unique<testutil::PurchaseSide>();
        enterMainScene();
        closeTips();
        side_->open(startofplay::demoAccount(), *server);
    }
    void TearDown() override { side_.reset(); }
    static int64_t goods(int64_t id) { return varo::mgr<varo::PlayerMgr>().GetGoodsCount(id); }

    std::unique_ptr<testutil::PurchaseSide> side_;
};

TEST_F(RechargeJourneys, TheFeaturedPackToItsCredit) {
    constexpr int64_t kRenameCard = 102005;  // the pack's goods beside its diamonds
    const double cards = varo::mgr<varo::BagMgr>().GetCountByOID(kRenameCard);
    auto steps = featuredPackBought(*side_, "Vouchers: 2");
    steps.front().texts.push_back("Player Rename Card");
    walk(steps);
    if (HasFatalFailure() || IsSkipped()) return;
    // what, tap, screen on top, texts shown, window, until, missing
    walk({{"the header's gold", {}, "", {"1,880"}, "", {}, ""}});
    EXPECT_EQ(goods(kGold), 1280 + 600);
    EXPECT_EQ(side_->purchases().counts().credited, 1);
    ASSERT_TRUE(stepUntil([&] { return varo::mgr<varo::BagMgr>().GetCountByOID(kRenameCard) == cards + 2; }))
        << "the purchase server credits the two rename cards the row lists";
}

// The purchase server credits and pushes, but its answer is lost: the
// receipt waits for its retry, yet the player, whose diamonds came, is told
// the success alone, whichever of the push and the lost answer came first;
// the retry's "already credited" reports the purchase and shows nothing.
TEST_F(RechargeJourneys, ACreditWhoseAnswerIsLostShowsTheSuccessAloneAndIsReportedAtTheRetry) {
    side_->purchases().loseNextCreditAnswers(1);
    const int64_t gold = goods(kGold);
    auto steps = featuredPackBought(*side_);
    // The diamonds in and the lost answer heard: both outcomes are known.
    steps.at(2).until = [&] {
        const auto kept = varo::ReceiptFile().load();
        return goods(kGold) == gold + 600 && kept.size() == 1 && kept[0].attempts == 1;
    };
    steps.resize(3);
    walk(steps);
    if (HasFatalFailure() || IsSkipped()) return;
    auto tipsUp = [this] {
        const auto up = windows();
        return std::count(up.begin(), up.end(), "SimpleTipWindow");
    };
    auto safeNoteShown = [this] {
        for (const auto& text : textsShown())
            if (text.find("Your purchase is safe") != std::string::npos) return true;
        return false;
    };
    settle(1);
    EXPECT_EQ(tipsUp(), 1) << whatIsShown();
    EXPECT_FALSE(safeNoteShown()) << whatIsShown();
    EXPECT_EQ(side_->reported("purchase"), 0u);
    // The tip's ok and on, as when the answer came.
    auto rest = featuredPackBought(*side_);
    rest.erase(rest.begin(), rest.begin() + 3);
    walk(rest);
    if (HasFatalFailure()) return;
    // The retry hears "already credited": reported now, once, and nothing shown.
    ASSERT_TRUE(
        settleUntil([&] { return side_->receiptsWaiting() == 0; }, varo::PurchaseReceipts::kFirstRetrySeconds + 5));
    settle(1);
    EXPECT_EQ(windows(), std::vector<std::string>{});
    EXPECT_EQ(side_->purchases().counts().repeated, 1);
    EXPECT_EQ(side_->purchases().counts().credited, 1);
    EXPECT_EQ(side_->reported("purchase"), 1u);
}

TEST_F(RechargeJourneys, APackBoughtOnTheRechargePageBringsItsGoldAndVipPoints) {
    const int64_t gold = goods(varo::objectCateID::GOLD), points = goods(varo::objectCateID::VIP_EXP);
    walk({
        {"the header's recharge button", widget("btn_recharge"), "FirstPayLayer", {"$0.99"}, "", {}, ""},
        {"the first-purchase pack's price",
         inRowShowing("FirstPayCell", "$0.99", "btn_recharge"),
         "FirstPayLayer",
         {"$0.99"},
         "RechargeVoucherLayer",
         {},
         ""},
        {"buy in the voucher window",
         widget("btn_recharge"),
         "FirstPayLayer",
         {},
         "",
         [&] { return goods(varo::objectCateID::GOLD) > gold; },
         ""},
    });
    EXPECT_EQ(goods(varo::objectCateID::GOLD), gold + 66) << "pack 123101: 60 and 6 more on the first purchase";
    EXPECT_GT(goods(varo::objectCateID::VIP_EXP), points);
}

// A recharge voucher that comes with the featured pack: its arrival window
// over the pack (the voucher's name, the count that came, its top-up
// button) leads to the recharge page; the bag holds one voucher more.
TEST_F(RechargeJourneys, AVoucherThatComesWithAPackShowsItsArrivalAndLeadsToTheRechargePage) {
    constexpr int64_t kArrivingVoucher = 100006;
    auto held = [] { return varo::mgr<varo::BagMgr>().GetCountByOID(kArrivingVoucher); };
    const double before = held();
    auto steps = featuredPackBought(*side_);
    steps.resize(3);
    walk(steps);
    if (HasFatalFailure() || IsSkipped()) return;
    walk({
        {"ok",
         textShown("OK"),
         "",
         {"Get Items", "Recharge Voucher I", "Return: 1", "Top Up"},
         "RechargeVoucherWindow",
         [&] { return held() == before + 1; },
         ""},
        {"top up",
         widget("btn_use"),
         "FirstPayLayer",
         {},
         "",
         [this] {
             const auto up = windows();
             return std::find(up.begin(), up.end(), "RechargeVoucherWindow") == up.end();
         },
         ""},
    });
}

}  // namespace
