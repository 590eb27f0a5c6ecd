#pragma once
// The events' roads shared by their journeys and the unattended session:
// the newcomer login ladder's open day claimed from the events list, and
// the total recharge's tiers reached from the gold mine's permit row.
// `Journey` is the fixture they walk in (a MainSceneJourney).
#include <cstdint>
#include <vector>

#include "app/Mgr.h"
#include "app/models/activity/NewhandActMgr.h"
#include "app/models/general/ItemMgr.h"
#include "app/support/MainSceneJourney.h"
#include "platform/engine/Director.h"

namespace testutil {

template <class Journey>
class ActivityRoads : public Journey {
protected:
    using Step = typename Journey::Step;

    // The item the demo's open login day (day 7) gives.
    static constexpr int64_t kNewcomerDayItem = 90001;

    // From the main scene, once its first requests brought the newcomer
    // list and the server clock: the events button, the newcomer row, day 7
    // claimed; it ends on the newcomer screen once the bag holds more of the
    // day's item than `before` and the award's fly-up is gone.
    std::vector<Step> newcomerDayClaimed(int64_t before) {
        return {
            {"the newcomer events come in",
             {},
             "",
             {},
             "",
             [] {
                 const auto& n = varo::mgr<varo::NewhandActMgr>();
                 return n.isEventAct() && !n.isEventEnd();
             },
             ""},
            {"the events button",
             this->widgetIn("ActivitySetButton", "actionButton"),
             "ActivitySetController",
             {"Newcomer Events"},
             "",
             {},
             ""},
            {"the newcomer row",
             this->widgetIn("NewhandSetCell", "btn_to"),
             "NewhandRewardController",
             {"Login Days", "Day 7", "Log in every day"},
             "",
             {},
             ""},
            {"claim day 7",
             this->widget("btn_get"),
             "NewhandRewardController",
             {"Day 8"},
             "",
             [before] {
                 return varo::mgr<varo::ItemMgr>().GetItemCount(kNewcomerDayItem, 0) > before &&
                        !namedIn(plat::Director::shared().getRunningScene(), "DisplayAward");
             },
             ""},
        };
    }
    // From the main scene: the demo's gold mine (level 2, slot 2006) needs
    // 20 permits for level 3, which the total recharge's tiers give; its
    // upgrade's permit row opens the total recharge, and back on the upgrade.
    std::vector<Step> totalRechargeFromTheGoldMinesPermit() {
        return {
            {"the gold mine", this->cityBuilding(2006), "", {}, "", {}, ""},
            {"the ring's upgrade",
             this->ringButton("icon_pop_click_upgrade.png"),
             "BuildingUpgradeController",
             {"Gold Mine Permit"},
             "",
             {},
             ""},
            {"the permit's row",
             this->inRowShowing("ResourceCellLayer", "Gold Mine Permit", "btn_getresource"),
             "RechargeActController",
             {"Topped up: 300"},
             "",
             {},
             ""},
            {"back", this->titleBar("btn_return"), "BuildingUpgradeController", {"Gold Mine Permit"}, "", {}, ""},
        };
    }
    // From the newcomer screen back to the main scene over the events list.
    std::vector<Step> newcomerBackHome() {
        return {
            {"back", this->titleBar("btn_return"), "ActivitySetController", {"Newcomer Events"}, "", {}, ""},
            {"back again", this->titleBar("btn_return"), "", {}, "", {}, ""},
        };
    }
};

}  // namespace testutil
