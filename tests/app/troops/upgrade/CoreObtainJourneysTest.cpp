// Where the enhancement cores come from, as a player finds it from the
// barracks over loopback to the demo account (25 cores held, 10 an
// enhancement): the barracks' enhancement, enhancements answered until five
// cores are left, the next one short of cores opening the core's window,
// its get button, the ways to get one and the shop among them, and back to
// the city.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/constant/whole/Troops.h"
#include "app/models/general/BagMgr.h"
#include "app/support/MainSceneJourney.h"

namespace coreobtain {

constexpr int64_t kBarracksSlot = 1003;
constexpr double kCost = 10;

class CoreObtainJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
    static double cores() { return varo::mgr<varo::BagMgr>().GetCountByOID(varo::WholeDefine::intensizeCore); }
};

TEST_F(CoreObtainJourneys, TheEnhancementsCoreLeadsToItsShop) {
    walk({
        {"the barracks", cityBuilding(kBarracksSlot), "", {}, "", {}, ""},
        {"its enhancement", ringButton("100004.png"), "TroopIntensiveController", {"Enhance x1"}, "", {}, ""},
    });
    // Each enhancement takes ten cores, until fewer are left.
    while (!HasFatalFailure() && cores() >= kCost) {
        const double before = cores();
        walk({{"enhance",
               widget("btn_intensive"),
               "TroopIntensiveController",
               {},
               "",
               [before] { return cores() == before - kCost; },
               ""}});
    }
    walk({
        {"enhance, short of cores",
         widget("btn_intensive"),
         "TroopIntensiveController",
         {"Owned: 5"},
         "ObtainItemWindow",
         {},
         ""},
        {"get one",
         widget("btn_use"),
         "TroopIntensiveController",
         {"Obtained", "Shop", "Ranking of the Goblin Shop", "Battle", "Lucky Roulette"},
         "ChoiceViewWindow",
         {},
         ""},
        {"the shop", textShown("Shop"), "ShopBagviewController", {}, "", [this] { return windows().empty(); }, ""},
        {"back to the enhancement", titleBar("btn_return"), "TroopIntensiveController", {"Enhance x1"}, "", {}, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

}  // namespace coreobtain
