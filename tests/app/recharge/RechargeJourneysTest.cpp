// Purchases as a player makes them, over loopback to the demo account with
// the demo's purchase server on loopback HTTP and the desktop store: the
// side bar's featured timed pack of $4.99 with 600 diamonds (two recharge
// vouchers held: the voucher choice before the charge) and its credit; the
// header's recharge button, the recharge page, a pack's price button, and
// the gold and the VIP points the credit brings.
#include <gtest/gtest.h>

#include <memory>

#include "app/Mgr.h"
#include "app/constant/objectCate.h"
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
    walk(featuredPackBought(*side_, "Vouchers: 2"));
    if (HasFatalFailure() || IsSkipped()) return;
    // what, tap, screen on top, texts shown, window, until, missing
    walk({{"the header's gold", {}, "", {"1,880"}, "", {}, ""}});
    EXPECT_EQ(goods(kGold), 1280 + 600);
    EXPECT_EQ(side_->purchases().counts().credited, 1);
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

}  // namespace
