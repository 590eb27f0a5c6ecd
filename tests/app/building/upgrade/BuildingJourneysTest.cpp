// Building as a player does it, over loopback to the demo account (one
// build queue, the smithy's upgrade running in it, VIP 3): a free slot inside
// the walls, the build picker and a building started there, the queue
// panel's free finish that completes it; then a farm's ring, its upgrade
// screen whose normal upgrade offers the extra build queue while the
// smithy's upgrade runs, the upgrade with gold for what is short, and its
// free finish from the queue panel.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/scenes/MainLayer.h"
#include "app/support/MainSceneJourney.h"
#include "app/views/city/MainCityLayer.h"

namespace {

constexpr int64_t kFreeInnerSlot = 1012;
constexpr int64_t kFarmSlot = 2001;

class BuildingJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
    // The level of the building standing on the slot, when one stands there.
    static std::optional<int64_t> levelOn(int64_t tag) {
        auto* city = varo::gMainLayer() ? varo::gMainLayer()->layerMainCity() : nullptr;
        auto* slot = city ? city->slots().byTag(tag) : nullptr;
        const auto* item = varo::mgr<varo::CityMgr>().GetCurrentCityItem();
        if (!slot || !slot->building || !item) return std::nullopt;
        const auto* b = item->GetBuilding(*slot->building);
        return b ? std::optional<int64_t>(b->level()) : std::nullopt;
    }
    static std::function<bool()> levelIs(int64_t tag, int64_t level) {
        return [tag, level] { return levelOn(tag) == level; };
    }
    // The building on the slot has work running (a build or an upgrade).
    static std::function<bool()> busyOn(int64_t tag) {
        return [tag] {
            auto* city = varo::gMainLayer() ? varo::gMainLayer()->layerMainCity() : nullptr;
            auto* slot = city ? city->slots().byTag(tag) : nullptr;
            const auto* item = varo::mgr<varo::CityMgr>().GetCurrentCityItem();
            const auto* b = slot && slot->building && item ? item->GetBuilding(*slot->building) : nullptr;
            return b && b->busy();
        };
    }
};

TEST_F(BuildingJourneys, ABuildingOnAFreeSlotFinishedFreeThenAFarmUpgradedWithGoldAndFinishedFree) {
    const std::optional<int64_t> farm = levelOn(kFarmSlot);
    ASSERT_TRUE(farm);
    // what, tap, screen on top, texts shown, window, until, missing
    walk({
        {"a free slot inside the walls",
         cityBuilding(kFreeInnerSlot),
         "BuildingListController",
         {"Buildings", "Build", "Build Now"},
         "",
         {},
         ""},
        {"build the one picked", widget("btn_build"), "", {}, "", levelIs(kFreeInnerSlot, 0), ""},
        // Under the VIP's free time: the queue panel's row finishes it.
        {"the queue row's free finish", widgetShowing("btn_state", "Free"), "", {}, "", levelIs(kFreeInnerSlot, 1), ""},
        {"a farm", cityBuilding(kFarmSlot), "", {}, "", {}, ""},
        {"the ring's upgrade",
         ringButton("icon_pop_click_upgrade.png"),
         "BuildingUpgradeController",
         {"Farm Lv." + std::to_string(*farm), "Upgrade", "Upgrade Now"},
         "",
         {},
         ""},
        // The smithy's upgrade holds the one queue.
        {"upgrade", widget("btn_upgrade"), "BuildingUpgradeController", {"Extra Build Queue"}, "PropWindow", {}, ""},
        {"no extra queue", widget("btn_top_close"), "BuildingUpgradeController", {"Upgrade Now"}, "", {}, ""},
        // Gold stands in for what is short; the upgrade still takes its time.
        {"upgrade now, with gold",
         widget("btn_immediately"),
         "",
         {"Farm Lv." + std::to_string(*farm + 1)},
         "",
         busyOn(kFarmSlot),
         ""},
        {"the farm's free finish", widgetShowing("btn_state", "Free"), "", {}, "", levelIs(kFarmSlot, *farm + 1), ""},
    });
}

}  // namespace
