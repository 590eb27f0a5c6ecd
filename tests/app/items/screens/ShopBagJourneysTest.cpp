// The items screen as a player opens it from the bottom bar, over loopback
// to the demo account: the bag with its items and tabs, an item used (the
// server pushes its use), the shop's side, and back on the city.
#include <gtest/gtest.h>

#include "app/support/MainSceneJourney.h"

namespace shopbag {

class ShopBagJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
};

TEST_F(ShopBagJourneys, TheBagAnItemUsedAndTheShop) {
    walk({
        {"items",
         widget("btn_panel_2"),
         "ShopBagviewController",
         {"Items", "Bag", "Shop", "50 VIP Points", "Owned: 3", "Recharge Voucher I"},
         "",
         {},
         ""},
        {"the VIP points' use",
         inRowShowing("prop_item_cell", "50 VIP Points", "btn_buy"),
         "ShopBagviewController",
         {"Adds 50 VIP Points towards your next VIP level", "1"},
         "BagItemWindow",
         {},
         ""},
        {"use one", widget("btn_use"), "ShopBagviewController", {"50 VIP Points", "Owned: 2"}, "", {}, ""},
        {"the shop", widget("btn_left"), "ShopBagviewController", {"Shop"}, "", {}, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

}  // namespace shopbag
