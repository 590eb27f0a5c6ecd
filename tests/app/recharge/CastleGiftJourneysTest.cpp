// The castle's level gift as a player meets it, over loopback to the demo
// account with no notice to show and the day's login bonus taken (so the
// gift is the start of play's pop-up): the gift of castle level 2 pops up
// with its contents, its get button buys it, and on the shop's answer (the
// gift bought) the next gift the castle's level meets takes its place; the
// back key closes it; and with the purchase unanswered, the waiting
// indicator over it until its time-out.
#include <gtest/gtest.h>

#include "app/constant/globalcmd.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/support/MainSceneJourney.h"
#include "app/support/ScenarioVariants.h"

namespace castlegift {

namespace gc = varo::globalcmd;

constexpr int64_t kGiftShop = 2504;
constexpr int64_t kLevelTwoGift = 125001;
constexpr int64_t kLoginBonus = 101;

// The demo account as it starts once the day's notices were read and its
// login bonus taken, with the shop's answer to the gift's purchase (the
// gift's row with its one purchase made), or with that purchase held
// unanswered.
plat::Record giftIsTheStartsPopUp(bool purchaseAnswered) {
    plat::Record scenario = startofplay::demoAccount();
    plat::Record boughtList;
    testutil::forEveryObject(scenario, [&](plat::Record& o) {
        if (o.contains("GMNoticeData") && o["GMNoticeData"].is_array()) o["GMNoticeData"] = plat::Record::array();
        if (o.contains("dailyRewardList") && o.contains("id") && o["id"] == kLoginBonus) o["checked"] = true;
        if (o.contains("managerID") && o["managerID"] == kGiftShop && o.contains("shopItem") && boughtList.is_null()) {
            boughtList = o;
            for (auto& item : boughtList["shopItem"])
                if (item["shopID"] == kLevelTwoGift) item["limitData"]["count"] = 1;
        }
    });
    plat::Record rule = {{"cmd", "CMD_SHOP_MODULE"},
                         {"action", "CTS_REQUEST_SHOP_BUY"},
                         {"request", {{"pbtype", "tutorial.ShopPB"}}},
                         {"when", {{"record.shopID", kLevelTwoGift}}},
                         {"send", plat::Record::array()}};
    rule["send"].push_back({{"cmd", "CMD_SHOP_MODULE"},
                            {"action", "STC_REQUEST_SHOP_BUY_BACK"},
                            {"pbtype", "tutorial.ShopPB"},
                            {"record", boughtList}});
    // Unanswered: the gift's purchase meets a rule that sends nothing, ahead
    // of the shop's other answers.
    if (!purchaseAnswered) rule["send"] = plat::Record::array();
    scenario["rules"].insert(scenario["rules"].begin(), rule);
    return scenario;
}

class CastleGiftJourneys : public testutil::MainSceneJourney {
protected:
    void enter(bool purchaseAnswered) {
        enterMainScene(false, giftIsTheStartsPopUp(purchaseAnswered));
        closeTips();
    }
    Step theGiftPopsUp() {
        return {"the start of play",
                {},
                "",
                {"Upgrade", "5000 Food", "10000 Stone", "10000 Wood", "10000 Ore", "5000 Silver", "Base Rename Card",
                 "Get"},
                "MainFortUpgrade",
                {},
                ""};
    }
    std::function<bool()> purchaseAsked() {
        return [this] { return !receivedFor(gc::CMD_SHOP_MODULE, gc::CTS_REQUEST_SHOP_BUY).empty(); };
    }
};

TEST_F(CastleGiftJourneys, TheLevelGiftPopsUpAtTheStartAndItsGetBuysIt) {
    enter(true);
    walk({
        theGiftPopsUp(),
        // The next gift the castle's level meets takes its place.
        {"get",
         textShown("Get"),
         "",
         {"10000 Food Bundle", "50000 Stone", "100000 Silver", "Get"},
         "MainFortUpgrade",
         purchaseAsked(),
         ""},
        {"closed", backKey(), "", {}, "", [this] { return windows().empty(); }, ""},
    });
    if (HasFatalFailure() || IsSkipped()) return;
    const auto bought = sentBodies(gc::CMD_SHOP_MODULE, gc::CTS_REQUEST_SHOP_BUY, "tutorial.ShopPB");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0]["shopID"], kLevelTwoGift);
}

// While the shop keeps its answer, the waiting indicator stands over the
// gift; at its time-out it goes and the gift stays to be got again.
TEST_F(CastleGiftJourneys, AnUnansweredPurchaseShowsTheWaitUntilItsTimeOut) {
    enter(false);
    walk({
        theGiftPopsUp(),
        {"get", textShown("Get"), "", {}, "WaitingView", purchaseAsked(), ""},
    });
    if (HasFatalFailure() || IsSkipped()) return;
    ASSERT_TRUE(varo::WaitingView::isWaiting());
    // The indicator's own time-out, on the manual clock.
    kit.advance(varo::WaitingView::_default_waiting_time);
    walk({
        {"the wait over",
         {},
         "",
         {"5000 Food", "Get"},
         "MainFortUpgrade",
         [] { return !varo::WaitingView::isWaiting(); },
         ""},
        {"closed", backKey(), "", {}, "", [this] { return windows().empty(); }, ""},
    });
}

}  // namespace castlegift
