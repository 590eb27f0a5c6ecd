/*
 * Shows a turret's present values as a list of rows and leads on to the upgrade and repair
 * screens. Setup loads the layout, looks up whether a next level exists and connects the buttons;
 * the first Refresh then fills the list, and each later hit-point event runs Refresh again.
 * Refresh reads the turret record for level and hit points and the battery table for the other
 * values. The two button callbacks change nothing themselves, they only push another screen.
 */
#include "app/views/turret/BatteryCurrPropertyController.h"

#include "app/ModuleMgr.h"
#include "app/config/ltable/BatteryLT.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/ViewEventEnum.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/troops/BuildingBatteryItem.h"
#include "app/models/troops/BuildingBattryMgr.h"
#include "app/util/I18n.h"
#include "app/views/turret/BatteryCellLayer.h"
#include "app/views/turret/TurretRepair.h"
#include "app/widgets/UIButton.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<BatteryCurrPropertyController> BatteryCurrPropertyController::create(int64_t type) {
    return plat::makeNode<BatteryCurrPropertyController>(plat::constructWith(type));
}

void BatteryCurrPropertyController::init() {
    setName(kScreenName);
    initWidget();
    Refresh();
    // The subscription comes last, when the layout and the first rows are already in place. Its
    // callback holds a plain this, so it must be cancelled in onCleanup.
    hpListener_ =
        mgr<BuildingBattryMgr>().addEventListener<BuildingBattryMgr::BatteryCurrentHpRefresh>([this] { Refresh(); });
}

void BatteryCurrPropertyController::initWidget() {
    // The name line stands below the title bar.
    loadLayout(plat::Director::shared().getWinSize().height, kTitleBarHeight);
    setTitle(DescriptionLT::GetName(type()));
    if (auto* t = label("lab_info")) t->setString(i18nText("build_battery_current_propert"));
    for (const char* hidden : {"lab_dm_count", "img_gold", "lab_immediately", "img_time", "lab_time", "lab_upgrade"})
        widgets_.require(hidden).setVisible(false);
    if (auto* b = button("btn_upgrade")) b->setButtonLabelString(i18nText("building_btn_upgrade"));
    if (auto* b = button("btn_immediately")) b->setButtonLabelString(i18nText("build_battery_repair_but"));
    const BuildingBatteryItem* record = turret::recordOf(id_);
    // Looked up before the first Refresh, which uses the result for the upgrade button. A turret
    // without a record counts as level 0, so the lookup then asks for level 1.
    noNextLevel_ = !BuildLT::GetBaseInfo(type(), (record ? record->level() : 0) + 1);
    registerWidget();
}

void BatteryCurrPropertyController::registerWidget() {
    // Ties a button name to a member function and skips names the layout lacks. The handler
    // reaches the screen through plat::weakly instead of capturing this, so the button does not
    // own the screen that holds it.
    auto connect = [&](const char* name, void (BatteryCurrPropertyController::*action)()) {
        if (auto* b = button(name))
            b->onButtonClicked(
                plat::weakly(this, [action](BatteryCurrPropertyController& self, ButtonEvent&) { (self.*action)(); }));
    };
    connect("btn_upgrade", &BatteryCurrPropertyController::lButtCallback);
    connect("btn_immediately", &BatteryCurrPropertyController::rButtCallback);
}

void BatteryCurrPropertyController::Refresh() {
    // The list and rows_ both refer to the rows, so both are emptied before rebuilding; otherwise
    // rows() would still return rows that are no longer on screen.
    if (list_) list_->removeAllItems();
    rows_.clear();
    const BuildingBatteryItem* record = turret::recordOf(id_);
    const int64_t level = record ? record->level() : 0;
    writeName(level);
    // A value the table does not have for this type and level is shown as 0, so the row stays in
    // the list.
    auto value = [&](std::optional<double> v) { return v.value_or(0); };
    const double hp = record ? double(record->batteryData().buildHp) : 0;
    // The order here is the order on screen. Only Hp passes a maximum, which makes its row read as
    // a pair and turn red when short: buildHp 300 against a table value of 500 gives a red
    // "300/500".
    const std::vector<BatteryCellLayer::Param> params = {
        {"RangAttack", value(BatteryLT::getRangAttack(type(), level)), std::nullopt, "icon_army_speed.png",
         "str_sky_attack_title"},
        {"Attack", value(BatteryLT::getAttack(type(), level)), std::nullopt, "icon_mini_attack.png",
         "str_ground_attack_title"},
        {"Hp", hp, value(BatteryLT::getHp(type(), level)), "icon_army_life.png", "battery_property_Hp"},
        {"Range", value(BatteryLT::getRange(type(), level)), std::nullopt, "icon_mini_assembly.png",
         "battery_property_Range"},
        {"Power", value(BatteryLT::getPower(type(), level)), std::nullopt, "icon_power.png", "battery_property_Power"},
        {"AutoRepair", value(BatteryLT::getAutoRepair(type(), level)), std::nullopt, "icon_mini_load.png",
         "battery_property_AutoRepair"},
    };
    // Rows are created and kept in rows_ even when the layout has no list.
    for (const auto& p : params) {
        auto row = BatteryCellLayer::create(p);
        rows_.push_back(row);
        if (list_) list_->pushBackCustomItem(row);
    }
    if (list_) list_->doLayout();
    // Both limits must allow the upgrade: a next level has to exist in the table, and the level
    // must be below the type's maximum. With a maximum of 10, level 9 can pass and level 10
    // cannot.
    if (auto* b = button("btn_upgrade"))
        b->setButtonEnabled(!noNextLevel_ && level < BuildLT::GetBuildingMaxLevel(type()));
}

void BatteryCurrPropertyController::lButtCallback() {
    // The upgrade screen is told the exact building by both ids, whereas the repair screen below
    // gets only the turret type.
    navigator().pushViewController(VARO_SCREEN("BuildingUpgradeController"),
                                   {{"ObjectID", id_.ObjectID}, {"PrivateID", id_.PrivateID}}, false);
}

void BatteryCurrPropertyController::rButtCallback() {
    navigator().pushViewController(VARO_SCREEN("BatteryTreatController"), {{"type", type()}}, false);
}

void BatteryCurrPropertyController::onCleanup() {
    // Cancelled before the base class cleans up, so a late hit-point event cannot rebuild rows on
    // a screen being taken down.
    hpListener_.cancel();
    TurretScreenBase::onCleanup();
}

namespace {
// args: {type}: the anti-air (20020) or the ground turret (20021).
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    BatteryCurrPropertyController::kScreenName, ScreenKind::Screen,
    [](const plat::Record& args) {
        return BatteryCurrPropertyController::create(plat::field<int64_t>(args, "type", Build_Cate::Build_Battery_1));
    },
    ScreenOptions().demo(R"({"type": 20020})")};
}  // namespace

}  // namespace varo
