/*
 * Sends the order for a new building: each tap callback picks a production mode and hands it to
 * send(), which creates the building and returns to the main screen. The two gold routes first
 * have to pass takeGoldTap(). Type and slot must be set before the screen loads.
 */
#include "app/views/building/upgrade/BuildingBuildViewController.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/logic/TableChecks.h"
#include "app/models/city/CityMgr.h"
#include "app/widgets/PopupPlacement.h"

namespace varo {

std::shared_ptr<BuildingBuildViewController> BuildingBuildViewController::create() {
    return plat::makeNode<BuildingBuildViewController>();
}

void BuildingBuildViewController::init() {
    setName(kScreenName);
    initWidget();
}

void BuildingBuildViewController::translateWidget() {
    BuildingUpgradeBaseController::translateWidget();
    setTitle(DescriptionLT::GetName(oid_));
}

void BuildingBuildViewController::viewDidLoad() {
    BuildingUpgradeBaseController::viewDidLoad();
    refreshUpgradeBtn();
    listenForCosts();
}

// The order goes out before the pop, while the screen whose oid_ and tag_ it reads is surely still
// there.
void BuildingBuildViewController::send(int64_t mode) {
    mgr<CityMgr>().CreateBuilding(oid_, tag_, mode);
    functionCommon::popToMain();
}

void BuildingBuildViewController::btnInstantCallback() {
    if (takeGoldTap()) send(upgrade::ProductionMode::PM_Instant);
}

// Spends no gold, so it needs no takeGoldTap().
void BuildingBuildViewController::btnNormalCallback() { send(upgrade::ProductionMode::PM_Resources); }

void BuildingBuildViewController::btnNowCallback() {
    if (takeGoldTap()) send(upgrade::ProductionMode::PM_Replace);
}

namespace {
// A farm on a free outer slot of the demo city.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    BuildingBuildViewController::kScreenName, ScreenKind::Screen,
    [](const plat::Record& args) {
        auto screen = BuildingBuildViewController::create();
        // No private id is given, as the building does not exist yet.
        screen->setBuildingID(plat::field<int64_t>(args, "ObjectID", 21000), std::nullopt);
        screen->setBuildingPosition(plat::field<int64_t>(args, "tag", 2010));
        return screen;
    },
    ScreenOptions().demo(R"({"ObjectID": 21000, "tag": 2010})").needs(std::string(TableChecks::kBuildings))};
}  // namespace

}  // namespace varo
