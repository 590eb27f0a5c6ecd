/*
 * Lets the player repair a damaged turret with resources, finish the repair at once with gold, or
 * speed up one that is running. Refresh is the centre: it takes a new cost snapshot into cost_,
 * rebuilds the resource rows and sets both buttons, the prices and the timer from the repair
 * state. The button callbacks decide from that same snapshot. A request sets requestOut_, which
 * holds both buttons off until the module's answer clears it and refreshes again. Events for hit
 * points and for the closing resource window also lead back to Refresh.
 */
#include "app/views/turret/BatteryTreatController.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/macros.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Queues.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/building/ResourceCellLayer.h"
#include "app/models/ErrHandle.h"
#include "app/models/TipWindow.h"
#include "app/models/gViewEvent.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/QueueLogic.h"
#include "app/models/troops/BuildingBatteryItem.h"
#include "app/models/troops/BuildingBattryMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Time.h"
#include "app/widgets/UIButton.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"
#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
constexpr plat::Color kShortRed{255, 20, 8};
namespace PM = WholeDefine::ProductionMode;
}  // namespace

std::shared_ptr<BatteryTreatController> BatteryTreatController::create(int64_t type) {
    return plat::makeNode<BatteryTreatController>(plat::constructWith(type));
}

void BatteryTreatController::init() {
    setName(kScreenName);
    initWidget();
    // Listening starts before the first Refresh but after the layout is loaded, since the
    // callbacks write to its labels and buttons.
    listen();
    Refresh();
}

void BatteryTreatController::initWidget() {
    loadLayout(plat::Director::shared().getWinSize().height - kTitleBarHeight, 0);
    setTitle(DescriptionLT::GetName(type()));
    if (auto* t = label("lab_info")) t->setString(i18nText("build_battery_repair_require"));
    if (auto* t = label("lab_immediately")) t->setString(i18nText("build_battery_repair_immediately"));
    if (auto* t = label("lab_upgrade")) t->setString(i18nText("build_battery_repair_but"));
    registerWidget();
}

void BatteryTreatController::registerWidget() {
    auto connect = [&](const char* name, void (BatteryTreatController::*action)()) {
        if (auto* b = button(name))
            b->onButtonClicked(
                plat::weakly(this, [action](BatteryTreatController& self, ButtonEvent&) { (self.*action)(); }));
    };
    connect("btn_upgrade", &BatteryTreatController::treatBtCallBack);
    connect("btn_immediately", &BatteryTreatController::immediatelyBtCallBack);
}

void BatteryTreatController::listen() {
    // This event leaves the whole stack of screens for the root, not just this one.
    listeners_ += mgr<BuildingBattryMgr>().addEventListener<BuildingBattryMgr::BatteryUnlockDataRefresh>(
        [] { navigator().popToRootViewController(); });
    // The player may hold more resources after that window closes, so the stock, the rows and the
    // buttons are worked out again.
    listeners_ += gViewEvent().addEventListener<ViewEvents::CloseResourceGet>([this] { Refresh(); });
    listeners_ +=
        mgr<BuildingBattryMgr>().addEventListener<BuildingBattryMgr::BatteryCurrentHpRefresh>([this] { Refresh(); });
    // Either answer ends the wait; a refused repair may be asked again.
    listeners_ += mgr<BuildingBattryMgr>().addModuleEventListener<BuildingBattryMgr::UnlockAnswered>([this] {
        // An answer that arrives while this screen waits for nothing is passed over without a
        // refresh.
        if (!requestOut_) return true;
        requestOut_ = false;
        Refresh();
        return true;
    });
}

void BatteryTreatController::Refresh() {
    if (list_) list_->removeAllItems();
    rows_.clear();
    cost_ = turret::repairCostOf(id_);
    writeName(cost_.level);
    for (const auto& [resource, need] : cost_.need) {
        auto row = ResourceCellLayer::create();
        // A resource that the stock report does not list counts as 0 owned, so a need of 500 is
        // shown against 0.
        const auto line = cost_.stock.report.find(resource);
        row->setCondition(resource, line == cost_.stock.report.end() ? 0 : line->second.stock, need);
        rows_.push_back(row);
        if (list_) list_->pushBackCustomItem(row);
    }
    if (list_) list_->doLayout();
    auto* repair = button("btn_upgrade");
    auto* instant = button("btn_immediately");
    // The first pass over the state. For Damaged and Whole the buttons get their final setting
    // further down; for Repairing, startTimer turns the left button into the speed-up button.
    switch (cost_.state()) {
        case turret::RepairState::Damaged:
            if (repair) repair->setButtonEnabled(true);
            if (instant) instant->setButtonEnabled(true);
            break;
        case turret::RepairState::Repairing:
            if (instant) instant->setButtonEnabled(false);
            startTimer();
            break;
        case turret::RepairState::Whole:
            break;
    }
    if (auto* price = label("lab_dm_count")) price->setString(std::to_string(cost_.totalGold()));
    if (cost_.state() == turret::RepairState::Damaged) {
        stopTimer();
        // glodCount is the gold that would replace missing resources. Above 0 the stock does not
        // cover the repair, so paying with resources is off and only the gold button can remain
        // on.
        if (repair) repair->setButtonEnabled(cost_.glodCount <= 0);
        refreshRepairBtn(cost_.timeGold);
    }
    if (cost_.state() == turret::RepairState::Whole) {
        stopTimer();
        if (repair) repair->setButtonEnabled(false);
        if (instant) instant->setButtonEnabled(false);
    }
    // This must stay after the state branches: startTimer and refreshRepairBtn switch buttons on,
    // and would undo the lock if they ran later.
    if (requestOut_) {
        // One repair at a time: the buttons wait for the answer.
        if (repair) repair->setButtonEnabled(false);
        if (instant) instant->setButtonEnabled(false);
    }
    if (auto* time = label("lab_time")) time->setString(functionCommon::getTimeStringBySeconds(double(cost_.seconds)));
}

void BatteryTreatController::refreshRepairBtn(int64_t timeGold) {
    (void)timeGold;
    // The gold the button spends is what it shows: the time and the missing
    // resources together.
    const bool enough = mgr<PlayerMgr>().GetGoodsCount(objectCateID::GOLD) >= cost_.totalGold();
    if (auto* instant = button("btn_immediately")) instant->setButtonEnabled(enough);
    const plat::Color colour = enough ? macros::COLOR_WHITE : kShortRed;
    for (const char* name : {"lab_dm_count", "lab_immediately"})
        if (auto* t = label(name)) t->setTextColor(colour);
}

void BatteryTreatController::startTimer() {
    // Refresh can come here many times during one repair, so the earlier timer is cancelled first
    // and only one keeps ticking. stopTimer also hides the glow and resets the caption, which is
    // why both are set again below.
    stopTimer();
    if (auto* repair = button("btn_upgrade")) {
        repair->setButtonEnabled(true);
        if (auto* t = label("lab_upgrade")) t->setString(i18nText("speed_up"));
        // The glow is found again by its name, so it is created once per button and afterwards
        // only shown or hidden.
        if (!repair->getChildByName(kAnimation)) {
            plat::Node::Ptr glow;
            if (plat::FileUtils::shared().isFileExist(std::string(kAnimation) + ".json")) {
                auto& data = plat::ArmatureDataManager::shared();
                // The animation data has to be registered before the armature is created from it
                // by name; the registration is taken back right after.
                data.addArmatureFileInfo(std::string(kAnimation) + ".json");
                auto armature = plat::Armature::create(kAnimation);
                data.removeArmatureFileInfo(std::string(kAnimation) + ".json");
                armature->getAnimation().play("Animation1");
                glow = armature;
            } else {
                glow = plat::Node::create();  // the art is not shipped: the marker stays without a picture
            }
            glow->setName(kAnimation);
            const plat::Size size = repair->getButtonSize();
            glow->setPosition(0, 0);
            glow->setContentSize(size);
            repair->addChild(glow, 1);
        }
        if (auto* glow = repair->getChildByName(kAnimation)) glow->setVisible(true);
    }
    // The callback holds a plain this, so the timer has to be cancelled before the screen goes
    // away.
    timer_ = schedule([this](double) { update(); }, 1.0);
}

// Each tick rewrites only the remaining time, read anew from the record; rows, prices and buttons
// wait for the next Refresh. Without a record the time shows as 0.
void BatteryTreatController::update() {
    const BuildingBatteryItem* record = turret::recordOf(id_);
    const int64_t left = record ? record->getRepairTime() : 0;
    if (auto* time = label("lab_time")) time->setString(functionCommon::getTimeStringBySeconds(double(left)));
}

// Undoes what startTimer set up: the tick, the glow and the speed-up caption. It also runs when no
// timer was started, for example in the first Refresh of a damaged turret.
void BatteryTreatController::stopTimer() {
    timer_.cancel();
    if (auto* repair = button("btn_upgrade"))
        if (auto* glow = repair->getChildByName(kAnimation)) glow->setVisible(false);
    if (auto* t = label("lab_upgrade")) t->setString(i18nText("build_battery_repair_but"));
}

void BatteryTreatController::treatBtCallBack() {
    if (requestOut_) return;
    // The same button does two jobs. During a repair it opens the item screen for the battery
    // repair queue, identified by the record's time id; for a damaged turret it asks for
    // confirmation first.
    if (cost_.state() == turret::RepairState::Repairing) {
        const BuildingBatteryItem* record = turret::recordOf(id_);
        if (!record) return;
        navigator().pushViewController(
            VARO_SCREEN("UseItemsController"),
            QueueLogic::speedUpArgs(WholeDefine::QueueType::BatteryCureQue, record->getTimeID(),
                                    i18nText("speedup_battery_repair"), objectCateID::SEEP_UP_ITEM),
            false);
        return;
    }
    if (cost_.state() != turret::RepairState::Damaged) return;
    SureTipParam tip;
    tip.title = i18nText("build_battery_repair_but");
    tip.content = i18nText("build_battery_repair_tip");
    tip.textKey = "build_battery_repair_tip";
    // The request goes out only from the confirmation, which may be answered much later, so the
    // callback reaches the screen weakly and repairBattery checks requestOut_ once more.
    tip.lBtnCallback = plat::weakly(this, [](BatteryTreatController& self) { self.repairBattery(PM::PM_Resources); });
    if (TipWindow* host = ErrHandle::tipWindow()) host->openSureTip(tip, kConfirmZOrder);
}

void BatteryTreatController::immediatelyBtCallBack() {
    if (cost_.state() != turret::RepairState::Damaged) return;
    // The mode follows the missing resources: a glodCount of 30 sends PM_Replace, while 0 sends
    // PM_Instant because the stock already covers the need. Unlike the resource repair, this asks
    // for no confirmation.
    repairBattery(cost_.glodCount > 0 ? PM::PM_Replace : PM::PM_Instant);
}

void BatteryTreatController::repairBattery(int64_t mode) {
    // A second tap (or a confirmation left open) spends nothing twice.
    if (requestOut_) return;
    // Set before the request is sent, so that even an answer delivered during the call finds the
    // wait open and can end it. The Refresh afterwards switches both buttons off while the answer
    // is pending.
    requestOut_ = true;
    mgr<BuildingBattryMgr>().ReqRepairBattery(id_.ObjectID, id_.PrivateID, mode);
    Refresh();
}

void BatteryTreatController::onCleanup() {
    // The timer and several listeners call into this object through a plain this, so both are
    // ended before the base class cleans up.
    stopTimer();
    listeners_.clear();
    TurretScreenBase::onCleanup();
}

namespace {
// args: {type}: the anti-air (20020) or the ground turret (20021).
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    BatteryTreatController::kScreenName, ScreenKind::Screen,
    [](const plat::Record& args) {
        return BatteryTreatController::create(plat::field<int64_t>(args, "type", Build_Cate::Build_Battery_1));
    },
    ScreenOptions().demo(R"({"type": 20020})")};
}  // namespace

}  // namespace varo
