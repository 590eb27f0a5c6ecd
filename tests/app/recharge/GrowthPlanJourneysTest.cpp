// The growth plans as a player finds them from a recharge voucher, over
// loopback to the demo account (two vouchers in the bag): the bottom bar's
// items, a voucher's use, the top-up screen, its growth-plan row, the three
// plans with their prices, and back to the city through each screen.
#include <gtest/gtest.h>

#include "app/support/MainSceneJourney.h"

namespace growthplan {

class GrowthPlanJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
};

TEST_F(GrowthPlanJourneys, TheGrowthPlansFromAVouchersTopUp) {
    walk({
        {"items", widget("btn_panel_2"), "ShopBagviewController", {"Recharge Voucher I"}, "", {}, ""},
        {"a voucher's use",
         inRowShowing("prop_item_cell", "Recharge Voucher I", "btn_buy"),
         "FirstPayLayer",
         {"Top Up", "$4.99", "Limit 3/3 on first purchase"},
         "",
         {},
         ""},
        {"the growth plan",
         inRowShowing("FirstPayCell", "Growth Plan", "btn_recharge"),
         "GrowUpPlanController",
         {"Growth Plan", "7-day Plan", "Pay 500, get 120 a day (840 in total)", "30-day Plan", "2000",
          "Buy the plan and claim Gold as your base grows"},
         "",
         {},
         ""},
        {"back to the top-up", titleBar("btn_return"), "FirstPayLayer", {"Top Up"}, "", {}, ""},
        {"back to the items", titleBar("btn_return"), "ShopBagviewController", {"Items"}, "", {}, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

}  // namespace growthplan
