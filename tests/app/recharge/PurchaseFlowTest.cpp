// What a buy button may start and how the credit push ends it, over
// loopback: the voucher choice first, one purchase at a time, no purchase of
// a pack past its time, unlisted or bought up, and the credit's results.
#include "app/ModuleMgr.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/globalcmd.h"
#include "app/models/shop/RechargeMgr.h"
#include "app/recharge/RechargeFixture.h"

namespace recharge {
namespace {

using plat::Record;
using varo::RechargeMgr;
namespace gc = varo::globalcmd;

// Builds the server's credit push. The raw list holds the values in reading order, each under its
// type: a result byte, the pack's ID, then the amount. Byte 1, int 11, int 300 is a success for
// pack 11 with its 300. Passing fewer values makes a push that is cut short.
Record credit(std::vector<Record> raw) {
    return {{"cmd", "CMD_GAME_MOREMONEY"}, {"action", "STC_MOREMONEY_RECHARGE_BACK"}, {"raw", raw}};
}

class PurchaseFlow : public RechargeFixture {
protected:
    void SetUp() override {
        RechargeFixture::SetUp();
        // The list is what the test pushes: the server does not answer it.
        play(startofplay::withoutRules(startofplay::demoAccount(), "CMD_SHOP_MODULE", "CTS_RECHARGE_LIST"));
        // One row for each situation: pack 1 is timed with 600 left and 0 of 2 bought, pack 2 is
        // timed with nothing left, pack 10 is fixed and at its limit of 3, and pack 11 is fixed
        // with no limit.
        pushList(Record::array({row(1, false, 4.99, 600, 0, Record({{"count", 0}, {"maxCount", 2}}), 600, 1),
                                row(2, false, 1.99, 100, 0, Record(), 0),
                                row(10, true, 0.99, 60, 0, Record({{"count", 3}, {"maxCount", 3}})),
                                row(11, true, 4.99, 300)}));
        // Records each change of the purchase state in order. The listener writes to a member of
        // this class, so it must be dropped before the fixture is destroyed; the base TearDown
        // clears subs.
        subs += recharge().addModuleEventListener(
            [this](const RechargeMgr::PurchaseStateChanged& e) { states.push_back(e.out); });
    }
    size_t voucherRequests() const { return receivedFor(gc::CMD_GAME_MOREMONEY, gc::CTS_REQUEST_USE_VOUCHER).size(); }
    std::vector<bool> states;
};

TEST_F(PurchaseFlow, TheVoucherAnswerComesBeforeTheChargeAndOnePurchaseIsOutAtATime) {
    // The two numbers name the voucher to use; they come out below as ObjectID and PrivateID of
    // the request, with the pack as EntityID.
    ASSERT_TRUE(recharge().Buy(recharge().GetRechargeInfo(11), 100006, 9));
    EXPECT_FALSE(recharge().Buy(recharge().GetRechargeInfo(11)));
    // The block covers the manager as a whole: another pack is refused as well, and so is
    // Recharge, which is called here without going through Buy.
    EXPECT_FALSE(recharge().Recharge(recharge().GetRechargeInfo(1)));
    EXPECT_TRUE(store->purchases.empty()) << "nothing is charged before the voucher answer";
    ASSERT_TRUE(stepUntil([&] { return !store->purchases.empty(); }));
    const auto sent = sentBodies(gc::CMD_GAME_MOREMONEY, gc::CTS_REQUEST_USE_VOUCHER, "tutorial.ObjectID");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["EntityID"], 11);
    EXPECT_EQ(sent[0]["ObjectID"], 100006);
    EXPECT_EQ(sent[0]["PrivateID"], 9);
    ASSERT_EQ(store->purchases.size(), 1u);
    EXPECT_EQ(store->purchases[0].product, "com.vandrel.p11");
    EXPECT_EQ(store->purchases[0].packageId, 11);
    // The listed price of 4.99 reaches the store as the whole number 499.
    EXPECT_EQ(store->purchases[0].price, 499);
    // Handing the charge to the store does not end the purchase; it stays out until the credit,
    // the time-out or purchaseEnded().
    EXPECT_TRUE(recharge().purchaseOut());
    EXPECT_FALSE(recharge().Buy(recharge().GetRechargeInfo(1)));

    // The credit ends it; the buttons come back.
    push(credit({{{"byte", 1}}, {{"int", 11}}, {{"int", 300}}}));
    ASSERT_TRUE(stepUntil([&] { return !recharge().purchaseOut(); }));
    // Exactly one start and one end: the three refused attempts in between announced nothing.
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    ASSERT_TRUE(recharge().Buy(recharge().GetRechargeInfo(1)));
    ASSERT_TRUE(stepUntil([&] { return store->purchases.size() == 2; }));
    // No answer at all: the time-out gives the buttons back.
    clock.advance(RechargeMgr::kPurchaseTimeoutSeconds + 1);
    EXPECT_FALSE(recharge().purchaseOut());
    // The store's refusal does too.
    ASSERT_TRUE(recharge().Buy(recharge().GetRechargeInfo(1)));
    ASSERT_TRUE(stepUntil([&] { return store->purchases.size() == 3; }));
    recharge().purchaseEnded();
    EXPECT_FALSE(recharge().purchaseOut());
}

TEST_F(PurchaseFlow, NoPackIsBoughtPastItsTimeUnlistedOrAtItsLimit) {
    // A row made by hand, since the manager has none with this ID. It is fixed and has no limit,
    // which leaves its absence from the list as the reason for the refusal.
    auto unlisted = std::make_shared<varo::RechargeCmd::RechargeRow>();
    unlisted->id = 99;
    unlisted->productID = "com.vandrel.p99";
    unlisted->fixed = true;
    clock.advance(2);  // pack 2 had no time left
    struct Case {
        RechargeMgr::RowPtr row;
        const char* tip;
    };
    for (const Case& c :
         {Case{recharge().GetRechargeInfo(2), "recharge_pack_ended"},
          Case{recharge().GetRechargeInfo(10), "recharge_pack_sold_out"}, Case{unlisted, "recharge_pack_unlisted"}}) {
        // Cleared for each case, so that the two keys expected below are one from Buy and one from
        // Recharge: both entrances make the check and show the tip.
        tips.tips.clear();
        EXPECT_FALSE(recharge().Buy(c.row)) << c.tip;
        EXPECT_FALSE(recharge().Recharge(c.row)) << c.tip;
        EXPECT_EQ(tipKeys(), (std::vector<std::string>{c.tip, c.tip}));
    }
    EXPECT_EQ(voucherRequests(), 0u);
    EXPECT_TRUE(store->purchases.empty());
    // A refused pack never counts as a purchase out, so listeners hear no start and no end.
    EXPECT_TRUE(states.empty());
}

TEST_F(PurchaseFlow, OnlyACreditOfOneIsASuccessAndItAsksForTheListAndTheCardsAgain) {
    std::vector<std::string> heard;
    subs += varo::mgr<varo::RechargeMgr>().addEventListener(
        [&](const varo::RechargeMgr::RefreshRechargePerson&) { heard.push_back("person"); });
    // The number of tips is taken at the moment of the event, which proves that the success tip
    // was shown before listeners heard of the payment.
    subs += varo::mgr<varo::RechargeMgr>().addEventListener([&](const varo::RechargeMgr::GetPaySuccessRefresh& e) {
        heard.push_back("paid " + std::to_string(e.id) + " after " + std::to_string(tips.tips.size()) + " tip");
    });
    // The counts before the push are kept, as requests may already have been made; the checks
    // below look for exactly one more of each.
    const size_t lists = listRequests();
    const size_t cards = receivedFor(gc::CMD_SHOP_MODULE, gc::CTS_GET_MONTHCARD_DATA).size();
    const size_t solo = receivedFor(gc::CMD_GAME_TASK, gc::CTS_TASK_GET_SOLO_LIST).size();
    // No purchase is out and pack 123001 is not in the pushed list: a credit is handled on its
    // own, whatever started it.
    push(credit({{{"byte", 1}}, {{"int", 123001}}, {{"int", 600}}}));
    ASSERT_TRUE(stepUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard, (std::vector<std::string>{"person", "paid 123001 after 1 tip"}));
    EXPECT_EQ(tipKeys(), std::vector<std::string>{"recharge_success"});
    ASSERT_TRUE(stepUntil([&] {
        return listRequests() == lists + 1 &&
               receivedFor(gc::CMD_SHOP_MODULE, gc::CTS_GET_MONTHCARD_DATA).size() == cards + 1 &&
               receivedFor(gc::CMD_GAME_TASK, gc::CTS_TASK_GET_SOLO_LIST).size() == solo + 1;
    }));

    // A refusal (with the recharge shortcut for too few diamonds), an unknown
    // result and a push cut short: no success, nothing asked again.
    struct Case {
        Record push;
        size_t tips;
        bool rechargeButton;
    };
    // Result 0 carries an error byte, and the one for diamonds adds the button to the tip. Result
    // 2 gives the failure tip without a button. The last says success but lacks the amount, so it
    // is dropped without any tip.
    const std::vector<Case> cases = {
        {credit({{{"byte", 0}}, {{"byte", varo::ErrDefine::Err_Diamond}}}), 1, true},
        {credit({{{"byte", 2}}}), 1, false},
        {credit({{{"byte", 1}}, {{"int", 123001}}}), 0, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        tips.tips.clear();
        push(cases[i].push);
        // Lets the push and whatever it sets off be handled first, so that a count of 0 tips means
        // something.
        ASSERT_TRUE(handleRepliesSoFar());
        ASSERT_EQ(tips.tips.size(), cases[i].tips) << i;
        if (cases[i].tips) {
            EXPECT_NE(tips.tips[0].content.find("Top-up failed"), std::string::npos) << i;
            EXPECT_EQ(tips.tips[0].btnTitle.has_value(), cases[i].rechargeButton) << i;
        }
    }
    // Still the two events and the one list request of the real success, after all three cases.
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(listRequests(), lists + 1);
}

}  // namespace
}  // namespace recharge
