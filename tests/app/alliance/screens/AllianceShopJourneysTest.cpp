// The alliance shop as a player plays it, over loopback to the demo account
// (a vice-president of alliance 71) who has earned 20000 loyalty points: from the
// hub's shop row to the alliance shop, a purchase from the stock and the
// sold-out item refused, and back to the hub.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/alliance/screens/AllianceHubJourney.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/kit/menus/MenuCell.h"
#include "app/kit/menus/MenuScrollView.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/alliance/AllianceExtLogic.h"
#include "app/scenes/ScreenFeedbackHost.h"
#include "app/support/MainSceneJourney.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/views/alliance/AllianceShopScreens.h"
#include "app/views/alliance/AllianceViewController.h"
#include "app/widgets/list/UIListView.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"

namespace {

using plat::Record;

// Both tests of stock use these two shop rows. The first is expected to show 5 before the purchase
// and 4 after it; the second shows 0 in the shop and again in the purchase answer.
constexpr int64_t kStockedRow = 121005, kSoldOutRow = 121006;

// The demo account whose purchase answers as the server does.
Record withPurchase() {
    // A purchase of one of the stocked row: the stock answer and the loyalty
    // it cost, as the server sends them.
    const auto spent = static_cast<int64_t>(varo::allianceshop::memberPrice(kStockedRow).amount);
    // The answer sends two messages for one request, the loyalty first and then the stock. Both
    // carry totals, not differences: the loyalty left is 20000 less the price of one item, and the
    // stock becomes 4, down from 5. The values are fixed, so they fit only a purchase of one made
    // from a balance of 20000, the amount the test pushes.
    Record buy = {
        {"cmd", "CMD_ALLIANCE_MODULE"},
        {"action", "CTS_GET_ALLIANCE_SHOP_ITEM"},
        {"request", {{"pbtype", "tutorial.AllianceShopPB"}}},
        {"send",
         Record::array({Record{{"cmd", "CMD_ALLIANCE_MEMBER_MODULE"},
                               {"action", "STC_USE_ALLIANCE_LOYALTY_BACK"},
                               {"pbtype", "tutorial.LoyaltyDataPB"},
                               {"record", {{"err", 0}, {"loyaltyData", {{"key", 362}, {"value", 20000 - spent}}}}}},
                        Record{{"cmd", "CMD_ALLIANCE_MODULE"},
                               {"action", "STC_GET_ALLIANCE_SHOP_ITEM_BACK"},
                               {"pbtype", "tutorial.AllianceShopPB"},
                               {"record",
                                {{"err", 0},
                                 {"shopItemList", Record::array({Record{{"key", kStockedRow}, {"value", 4}},
                                                                 Record{{"key", kSoldOutRow}, {"value", 0}}})}}}}})}};
    return startofplay::withFirstRule(startofplay::demoAccount(), buy);
}

class AllianceShopJourneys : public testutil::AllianceHubJourney {
protected:
    // The purchase rule has to be part of the account before the game is entered, so each test
    // here starts with it, even those that buy nothing.
    void SetUp() override { enterWithFeedback(withPurchase()); }
    varo::AllianceShopController* shop() const { return top<varo::AllianceShopController>(); }
    // The cell of the shop row, dragged into the list's view.
    std::function<plat::Node*()> cellOf(int64_t shopID) {
        // Each call searches the rows afresh and keeps no pointer to a row or cell between calls,
        // so a redrawn list does no harm. A null result means there is nothing to tap yet: another
        // screen is on top, the cell is absent, or it was just dragged.
        return [this, shopID]() -> plat::Node* {
            auto* s = shop();
            if (!s) return nullptr;
            for (auto* row : s->rows()) {
                auto* grid = dynamic_cast<varo::AllianceShopListView*>(row);
                if (!grid) continue;
                for (const auto& cell : grid->cells()) {
                    auto* shopCell = dynamic_cast<varo::AllianceShopCell*>(cell.get());
                    if (!shopCell || shopCell->shopID() != shopID) continue;
                    auto* detail = shopCell->widgets().get("btn_detail");
                    const plat::Rect view = s->list()->getViewRectInWorldSpace();
                    // It is the detail button that must lie within the list's view, since that is
                    // the node to be tapped. Otherwise one drag of 100 is made and null returned,
                    // so the button is measured again on the next call and not while the list
                    // moves.
                    if (inside(view, *detail)) return detail;
                    dragUp(view, 100);
                    return nullptr;
                }
            }
            return nullptr;
        };
    }
    // The stock badge of the row's cell in the shop.
    std::string badgeOf(int64_t shopID) const {
        // An empty string stands for no shop on top or no cell for the row, so a comparison with a
        // number fails as a plain mismatch.
        if (!shop()) return "";
        for (auto* row : shop()->rows())
            if (auto* grid = dynamic_cast<varo::AllianceShopListView*>(row))
                for (const auto& cell : grid->cells())
                    if (auto* c = dynamic_cast<varo::AllianceShopCell*>(cell.get()); c && c->shopID() == shopID)
                        return c->widgets().require<plat::Label>("lab_obj_num").getString();
        return "";
    }
    // Null when no window is in front or the front one is of another type, so the tests assert it
    // before reading from it.
    const varo::AllianceShopBuyLayer* pop() const { return dynamic_cast<const varo::AllianceShopBuyLayer*>(front()); }
};

// The order matters: the loyalty is pushed before the shop menu opens, the price is read while the
// pop-up is open, and the sold-out row is tried only after the purchase has been answered.
TEST_F(AllianceShopJourneys, ABuyFromTheStockRedrawsItAndTheSoldOutItemIsRefused) {
    const std::string name = varo::DescriptionLT::GetName(kStockedRow);
    // Checks the model's count as well as the six rows on screen, so the step is not met by a list
    // drawn before the stock is known. The test for the shop comes first because the rows are read
    // through it.
    auto stockShown = [this] {
        return shop() && varo::AllianceExtLogic::GetShopItemCount(kStockedRow) == 5 && shop()->rows().size() == 6;
    };
    walk({
        toTheHub(),
    });
    // A fatal failure inside a helper ends only that helper, so the test has to stop itself here
    // and after the later walks.
    if (HasFatalFailure() || IsSkipped()) return;
    // The hub's requests answered first, so that no later member row takes
    // back what the push gives.
    settle(2);
    // The player has earned 20000 loyalty points.
    pushAndWait(Record{{"cmd", "CMD_ALLIANCE_MEMBER_MODULE"},
                       {"action", "STC_ADD_ALLIANCE_LOYALTY_BACK"},
                       {"pbtype", "tutorial.LoyaltyDataPB"},
                       {"record", {{"err", 0}, {"loyaltyData", {{"key", 362}, {"value", 20000}}}}}});
    walk({
        {"the hub's row 2, the shop menu", hubRow(2), "AllianceShopListController", {"20,000"}, "", {}, ""},
        {"the alliance shop",
         textShown(varo::i18nText("items_shop")),
         "AllianceShopController",
         {varo::i18nText("shop_items"), "20,000"},
         "",
         stockShown,
         ""},
        {"the stocked item",
         cellOf(kStockedRow),
         "AllianceShopController",
         {name, varo::i18nText("items_lab_alliance_own", {{"num", "5"}})},
         "AllianceLoyaltyShopBuyView",
         {},
         ""},
    });
    if (HasFatalFailure() || IsSkipped()) return;
    ASSERT_NE(pop(), nullptr);
    EXPECT_EQ(pop()->buyNum(), 1);
    // Read now because the purchase closes the pop-up, after which pop() gives null.
    const double price = pop()->price();
    // The answer in, and with it the pop-up gone.
    auto bought = [this] { return varo::AllianceExtLogic::GetShopItemCount(kStockedRow) == 4 && windows().empty(); };
    // The expected balance comes from the price in the pop-up, while the server's answer uses
    // memberPrice, so the text appears only if both agree. With a price of 500, both would come to
    // 19500.
    const std::string left = varo::functionCommon::convertkDecimalStyle(20000 - price);
    walk({
        {"buy", widget("btn_buy"), "AllianceShopController", {left}, "", bought, ""},
    });
    if (HasFatalFailure() || IsSkipped()) return;
    settle(1);
    // The wait above looked at the model's count and the closed window; this reads the label in
    // the cell, which shows that the list itself was redrawn.
    EXPECT_EQ(badgeOf(kStockedRow), "4") << "the stock redrawn";
    walk({
        {"the sold-out item",
         cellOf(kSoldOutRow),
         "AllianceShopController",
         {varo::i18nText("items_lab_alliance_own", {{"num", "0"}})},
         "AllianceLoyaltyShopBuyView",
         {},
         ""},
    });
    if (HasFatalFailure() || IsSkipped()) return;
    ASSERT_NE(pop(), nullptr);
    // The sold-out item still opens its pop-up; what marks it as unavailable is the limit of 0.
    EXPECT_EQ(pop()->limitNum(), 0) << "none left to sell";
    // The pop-up takes the first step back, leaving the shop on screen. The next two leave the
    // shop and then the menu, each confirmed before the following one.
    back();
    walk({{"its pop-up closed", {}, "AllianceShopController", {}, "", {}, ""}});
    back();
    walk({{"back to the menu", {}, "AllianceShopListController", {}, "", {}, ""}});
    back();
    walk({{"back to the hub", {}, "AllianceViewController", {}, "", {}, ""}});
}

// No loyalty is pushed here, so the menu step expects no balance text, unlike the purchase test.
TEST_F(AllianceShopJourneys, TheCatalogueFromTheShopMenuAndBackToTheHub) {
    walk({
        toTheHub(),
        {"the hub's row 2, the shop menu", hubRow(2), "AllianceShopListController", {}, "", {}, ""},
        {"the catalogue",
         textShown(varo::i18nText("items_menu")),
         "AllianceCatalogueController",
         {varo::i18nText("battle")},
         "",
         {},
         ""},
    });
    if (HasFatalFailure() || IsSkipped()) return;
    back();
    walk({{"back to the menu", {}, "AllianceShopListController", {}, "", {}, ""}});
    back();
    walk({{"back to the hub", {}, "AllianceViewController", {}, "", {}, ""}});
}

// The statistics open straight from the hub with no menu between, so a single step back must
// return there.
TEST_F(AllianceShopJourneys, TheStatisticsFromTheHubAndBack) {
    walk({
        toTheHub(),
        {"the hub's row 11, the statistics", hubRow(11), "AlianceStaAndPropertyController", {}, "", {}, ""},
    });
    if (HasFatalFailure() || IsSkipped()) return;
    back();
    walk({{"back to the hub", {}, "AllianceViewController", {}, "", {}, ""}});
}

}  // namespace
