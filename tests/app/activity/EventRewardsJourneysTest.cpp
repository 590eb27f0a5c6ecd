// The events' rewards as a player looks them over, over loopback to the demo
// account: a total recharge tier's reward icon and a newcomer day's wide
// reward icon each open the object's detail; and the investment plan's row
// leads to the plan, bought with the gold held (8,000 here).
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/activity/ActivityRoads.h"
#include "app/models/shop/ShopMgr.h"
#include "app/support/ScenarioVariants.h"
#include "app/support/StartOfPlayFixture.h"

namespace eventrewards {

// Takes the shared roads to the recharge and newcomer screens and goes on from there to a reward's
// detail. The plan's test walks its own way.
class EventRewardsJourneys : public testutil::ActivityRoads<testutil::MainSceneJourney> {
protected:
    // Not a SetUp, because the investment plan's test enters with a changed account.
    void enter() {
        enterMainScene();
        closeTips();
    }
    // `screen` is the one under the detail and must still be on top after the back key. The
    // condition waits until no window is left, so the next tap meets the screen.
    Step detailClosed(const std::string& screen) {
        return {"the detail closed", backKey(), screen, {}, "", [this] { return windows().empty(); }, ""};
    }
};

// Goes as far as the recharge screen, opens the first reward and returns through both screens to
// the city.
TEST_F(EventRewardsJourneys, ATotalRechargeTiersRewardIconShowsItsDetail) {
    enter();
    auto steps = totalRechargeFromTheGoldMinesPermit();
    // The road's last step goes back to the upgrade. It is dropped so that the walk ends on the
    // recharge screen.
    steps.pop_back();
    walk(steps);
    walk({
        {"the first tier's first reward",
         widget("item_reward_1"),
         "RechargeActController",
         {"Info", "Gold of your Base"},
         "ExchangeDetailWindow",
         {},
         ""},
        detailClosed("RechargeActController"),
        {"back to the upgrade", titleBar("btn_return"), "BuildingUpgradeController", {"Gold Mine Permit"}, "", {}, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

// Looks at a reward without claiming the day, so the account keeps its open day.
TEST_F(EventRewardsJourneys, ANewcomerDaysWideRewardIconShowsItsDetail) {
    enter();
    // The 0 is the bag's count used by the claim step's condition. That step is dropped just
    // below, so the number plays no part.
    auto steps = newcomerDayClaimed(0);
    steps.pop_back();
    walk(steps);
    walk({
        {"the first day's first reward",
         widget("item_reward_1"),
         "NewhandRewardController",
         {"Info", "Gold of your Base"},
         "ExchangeDetailWindow",
         {},
         ""},
        detailClosed("NewhandRewardController"),
    });
    // This road starts from the newcomer screen with no window over it, which detailClosed has
    // waited for.
    walk(newcomerBackHome());
}

// With 8,000 gold, enough for the plan's 5,000.
TEST_F(EventRewardsJourneys, TheInvestmentPlanIsBought) {
    // The account is a copy to be changed, and the change must be made before entering, as the
    // loopback connection answers from the scenario it is given.
    plat::Record scenario = startofplay::demoAccount();
    testutil::forEveryObject(scenario, [](plat::Record& o) {
        // Both the id 342 and the count 1280 must match, so other objects, and entries of the same
        // id with another count, stay as they are. The defaults of 0 make an object without these
        // fields no match.
        if (o.contains("objectid") && o["objectid"].is_object() &&
            plat::field<int64_t>(o["objectid"], "ObjectID", 0) == 342 && plat::field<int64_t>(o, "Count", 0) == 1280)
            o["Count"] = 8000;
    });
    enterMainScene(true, scenario);
    closeTips();
    walk({
        {"the events button",
         widgetIn("ActivitySetButton", "actionButton"),
         "ActivitySetController",
         {"Investment Plan"},
         "",
         {},
         ""},
        {"the investment plan's row",
         widgetShowing("ActivitySetCell", "Investment Plan"),
         "InvestmentPlanController",
         {"Investment Plan", "Topped up: 6,000 Gold", "Return rate: 400%", "Base Lv.6", "Base Lv.10"},
         "",
         {},
         ""},
        {"buy it",
         widgetIn("Investment_plan", "btn_recharge"),
         "InvestmentPlanController",
         {"Buy the Plan"},
         "SimpleTipWindow",
         {},
         ""},
        {"sure",
         textShown("OK"),
         "InvestmentPlanController",
         {"Purchased"},
         "",
         [] {
             // The plan may be absent, so it is tested before isBuy is read. Waiting for it proves
             // the purchase reached the manager and not just the screen's text.
             const auto plan = varo::mgr<varo::ShopMgr>().GetCityGrowPlanList();
             return plan && plan->isBuy;
         },
         ""},
        {"back to the events", titleBar("btn_return"), "ActivitySetController", {"Investment Plan"}, "", {}, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

}  // namespace eventrewards
