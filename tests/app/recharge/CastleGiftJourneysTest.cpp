// The castle's level gift as a player meets it, over loopback to the demo
// account with no notice to show and the day's login bonus taken (so the
// gift is the start of play's pop-up): the gift of castle level 2 pops up
// with its contents, its get button buys it, and on the shop's answer (the
// gift bought) the next gift the castle's level meets takes its place; the
// back key closes it.
#include <gtest/gtest.h>

#include "app/constant/globalcmd.h"
#include "app/support/MainSceneJourney.h"
#include "app/support/ScenarioVariants.h"

namespace castlegift {

namespace gc = varo::globalcmd;

constexpr int64_t kGiftShop = 2504;
constexpr int64_t kLevelTwoGift = 125001;
constexpr int64_t kLoginBonus = 101;

// The demo account as it starts once the day's notices were read and its
// login bonus taken, with the shop's answer to the gift's purchase: the
// gift's row with its one purchase made.
plat::Record giftIsTheStartsPopUp() {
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
    scenario["rules"].insert(scenario["rules"].begin(), rule);
    return scenario;
}

class CastleGiftJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene(false, giftIsTheStartsPopUp());
        closeTips();
    }
};

TEST_F(CastleGiftJourneys, TheLevelGiftPopsUpAtTheStartAndItsGetBuysIt) {
    walk({
        {"the start of play",
         {},
         "",
         {"Upgrade", "5000 Food", "10000 Stone", "10000 Wood", "10000 Ore", "5000 Silver", "Base Rename Card", "Get"},
         "MainFortUpgrade",
         {},
         ""},
        // The next gift the castle's level meets takes its place.
        {"get",
         textShown("Get"),
         "",
         {"10000 Food Bundle", "50000 Stone", "100000 Silver", "Get"},
         "MainFortUpgrade",
         [this] { return !receivedFor(gc::CMD_SHOP_MODULE, gc::CTS_REQUEST_SHOP_BUY).empty(); },
         ""},
        {"closed", backKey(), "", {}, "", [this] { return windows().empty(); }, ""},
    });
    if (HasFatalFailure() || IsSkipped()) return;
    const auto bought = sentBodies(gc::CMD_SHOP_MODULE, gc::CTS_REQUEST_SHOP_BUY, "tutorial.ShopPB");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0]["shopID"], kLevelTwoGift);
}

}  // namespace castlegift
