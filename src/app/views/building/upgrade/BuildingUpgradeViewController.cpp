/*
 * Sends the upgrade requests of one building and decides which screen the player sees next. The
 * three button callbacks feed one send helper, each with its own mode; the two gold ones first
 * have to pass the base class's gold tap check, while the normal one asks the build queue rule.
 * Afterwards the jump methods read the city's current levels and either pop this screen or go to
 * the main view. The building's ids are set after creation, so init must not rely on them.
 */
#include "app/views/building/upgrade/BuildingUpgradeViewController.h"

#include "app/Mgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/constant/StateDefine.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/logic/TableChecks.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/GeneralLogicRules.h"
#include "app/util/I18n.h"
#include "app/widgets/PopupPlacement.h"

namespace varo {

namespace {

// The building's level and its type's top level; nothing once it is gone.
struct Levels {
    int64_t level = 0;
    int64_t top = 0;
};
// Empty when there is no current city, no instance number, or no such building in the city; both
// jump methods then go to the main view.
std::optional<Levels> levelsOf(int64_t type, std::optional<int64_t> instance) {
    const CityItem* city = BuildingLogic::city::current();
    if (!city || !instance) return std::nullopt;
    auto building = BuildingLogic::city::building(*city, type, *instance);
    if (!building) return std::nullopt;
    return Levels{building->level, BuildLT::GetBuildingMaxLevel(type)};
}

// The building levels and item counts the level asks for are held.
bool prerequisitesMet(int64_t type, int64_t level) {
    const auto cond = BuildLT::GetBuildCond(type, level).value_or(BuildingLogic::AmountMap{});
    // Only the part of the condition inside the prerequisite ranges is checked; whatever else the
    // level costs plays no part here.
    const auto split = GeneralLogic::SeparateCond(cond, GeneralLogic::prerequisiteRanges());
    return BuildingLogic::checkBuildingCond(split.inList).state == StateDefine::OperateState::NotCond;
}

}  // namespace

std::shared_ptr<BuildingUpgradeViewController> BuildingUpgradeViewController::create() {
    return plat::makeNode<BuildingUpgradeViewController>();
}

void BuildingUpgradeViewController::init() {
    setName(kScreenName);
    initWidget();
}

void BuildingUpgradeViewController::translateWidget() {
    BuildingUpgradeBaseController::translateWidget();
    setTitle(i18nText("upgrade"));
}

void BuildingUpgradeViewController::viewDidLoad() {
    BuildingUpgradeBaseController::viewDidLoad();
    refreshUpgradeBtn();
    listenForCosts();
}

void BuildingUpgradeViewController::send(int64_t mode) { mgr<CityMgr>().UpgradeBuilding(oid_, pid_.value_or(0), mode); }

void BuildingUpgradeViewController::btnInstantCallback() {
    // A refused tap ends here, before a request goes out or the screen changes.
    if (!takeGoldTap()) return;
    send(upgrade::ProductionMode::PM_Instant);
    upgradeJumpTo();
}

void BuildingUpgradeViewController::btnNowCallback() {
    if (!takeGoldTap()) return;
    send(upgrade::ProductionMode::PM_Replace);
    upgradeJumpTo();
}

void BuildingUpgradeViewController::btnNormalCallback() {
    switch (upgrade::queueRule()) {
        case upgrade::QueueStep::Send:
            send(upgrade::ProductionMode::PM_Resources);
            upgradeJumpTo();
            break;
        case upgrade::QueueStep::Offer:
            upgradeJumpTo2();
            break;
        case upgrade::QueueStep::Nothing:
            break;
    }
}

void BuildingUpgradeViewController::leave() {
    // Popping can drop the stack's reference to this screen, so a local one keeps it alive until
    // the method returns.
    auto keep = shared_from_this();
    if (auto* stack = navigationController(); stack && stack->topViewController() == this)
        stack->popViewControllerAnimated(true);
}

void BuildingUpgradeViewController::upgradeJumpTo() {
    // The city still holds the level from before the request.
    const auto levels = levelsOf(oid_, pid_);
    // At level 4 of 30 the request leads to 5, so the prerequisites of 6 are tested. At 29 of 30
    // there is no level after that, since 30 is not below 30, and the player goes to the main
    // view.
    if (levels && levels->level + 1 < levels->top && prerequisitesMet(oid_, levels->level + 2))
        leave();
    else
        functionCommon::popToMain();
}

void BuildingUpgradeViewController::upgradeJumpTo2() {
    const auto levels = levelsOf(oid_, pid_);
    // Nothing has been sent on this path, so the test is for level + 1, not level + 2 as after a
    // request.
    if (!levels || levels->level >= levels->top || !prerequisitesMet(oid_, levels->level + 1)) {
        functionCommon::popToMain();
        return;
    }
    // The rule is asked again at this point; if it no longer says to offer a queue, the screen
    // just closes.
    if (upgrade::queueRule() == upgrade::QueueStep::Offer)
        upgrade::offerExtraBuildQueue();
    else
        leave();
}

namespace {
// The demo city's castle.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    BuildingUpgradeViewController::kScreenName, ScreenKind::Screen,
    [](const plat::Record& args) {
        auto screen = BuildingUpgradeViewController::create();
        screen->setBuildingID(plat::field<int64_t>(args, "ObjectID", 20000),
                              plat::field<int64_t>(args, "PrivateID", 1));
        return screen;
    },
    ScreenOptions().demo(R"({"ObjectID": 20000, "PrivateID": 1})").needs(std::string(TableChecks::kBuildings))};
}  // namespace

}  // namespace varo
