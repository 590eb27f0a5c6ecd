// A pack as a player buys it, over loopback to the demo account (the
// featured timed pack of $4.99 with 600 diamonds; two recharge vouchers
// held): the side bar's recharge button, the pack's window, its buy and the
// voucher choice that comes before the charge.
#include <gtest/gtest.h>

#include "app/support/MainSceneJourney.h"

namespace {

class RechargeJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
};

TEST_F(RechargeJourneys, TheFeaturedPackToItsVoucherChoice) {
    // what, tap, screen on top, texts shown, window, until, missing
    walk({
        {"the recharge button",
         widgetIn("RechargeButton", "actionButton"),
         "",
         {"600", "$4.99", "Recharge Voucher I"},
         "RechargeCell",
         {},
         ""},
        {"buy", widget("btn_buy"), "", {"Vouchers: 2", "Voucher", "$4.99"}, "RechargeVoucherLayer", {}, ""},
        {"the charge and its credit",
         {},
         "",
         {},
         "",
         {},
         "the journeys' fixture has no HTTP side: the purchase server that checks the store's receipt and "
         "credits it runs in the purchase session tests (tests/app/session)"},
    });
}

}  // namespace
