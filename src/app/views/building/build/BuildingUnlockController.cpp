/*
 * Shows what an area of slots needs before it can be unlocked and sends the unlock request. init
 * loads the panel shared with the build picker, hides what does not apply and calls setResState,
 * which lists the conditions and sets the button. Later food changes and the CloseResourceGet
 * event refresh the button alone.
 */
#include "app/views/building/build/BuildingUnlockController.h"

#include "app/Mgr.h"
#include "app/constant/StateDefine.h"
#include "app/constant/ViewEventEnum.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/building/BuildScreens.h"
#include "app/kit/city/CityCamera.h"
#include "app/models/city/BuildingLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/I18n.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
// What the picker's panel has that unlocking an area does not.
constexpr const char* kHidden[] = {"btn_immediately", "lab_name", "lab_time", "img_time", "lab_build"};
}  // namespace

std::shared_ptr<BuildingUnlockController> BuildingUnlockController::create(Param param) {
    return plat::makeNode<BuildingUnlockController>(param);
}

UIPushButton* BuildingUnlockController::unlockButton() const { return widgets_.get<UIPushButton>("btn_build"); }

void BuildingUnlockController::init(Param param) {
    setName("BuildingUnlockController");
    index_ = param.index;
    buildscreens::loadPanel(*this, widgets_);
    for (const char* name : kHidden) widgets_.require(name).setVisible(false);
    // With its neighbour hidden, the button moves to the middle: x = 320 in a window of 640. Its
    // height stays as laid out.
    if (auto* b = unlockButton()) b->setPosition(plat::Director::shared().getWinSize().width / 2, b->getPositionY());
    translateWidget();

    functionCommon::bindButton(unlockButton(), this, &BuildingUnlockController::btnBuildClick);
    listening_ += gViewEvent().addEventListener<ViewEvents::CloseResourceGet>([this] { refreshUpgradeBtn(); });
    listening_ += mgr<PlayerMgr>().addObjectIDEventListener<PlayerMgr::GoodsChanged>(buildscreens::kFood, 0,
                                                                                     [this] { refreshUpgradeBtn(); });
    // Comes last because it needs the loaded widgets.
    setResState();
}

void BuildingUnlockController::translateWidget() {
    setTitle(i18nText("unlock_blank"));
    widgets_.require<plat::ui::Text>("lab_info").setString(i18nText("unlock_condition"));
    if (auto* b = unlockButton()) b->setButtonLabelString(i18nText("str_jiesuo"));
}

void BuildingUnlockController::setResState() {
    const auto check = BuildingLogic::isCanUnlockTagByIndex(index_);
    // Without a list in the panel no rows are added and rows_ keeps its value.
    if (auto* list = buildscreens::clearedConditions(widgets_))
        rows_ = buildscreens::addConditionRows(*list, check.Preposition, check.ResourceCond);
    refreshUpgradeBtn();
}

void BuildingUnlockController::refreshUpgradeBtn() {
    // NotCond means that no condition is left open, so it is the state that enables the button.
    const bool met = BuildingLogic::isCanUnlockTagByIndex(index_).state == StateDefine::OperateState::NotCond;
    if (auto* b = unlockButton()) b->setButtonEnabled(met && !sent_);
}

void BuildingUnlockController::btnBuildClick() {
    auto* b = unlockButton();
    if (sent_ || !b || !b->isButtonEnabled()) return;
    // Nothing in this class lowers the flag again: one screen sends at most one request, and later
    // refreshes keep the button disabled.
    sent_ = true;
    b->setButtonEnabled(false);
    mgr<CityMgr>().RequestUnlockIndex(index_);
    if (auto stack = gNavigationController()) stack->popViewControllerAnimated(true);
}

void BuildingUnlockController::onCleanup() {
    // Done in cleanup and not in the click handler, so the camera also moves back when the player
    // leaves without unlocking.
    cityCamera().moveBack();
    // The listeners capture a plain this and must not outlive the screen.
    listening_.clear();
    SimpleControllerBase::onCleanup();
}

namespace {

// args: {index} (the area, 1 when absent).
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "BuildingUnlockController", ScreenKind::Screen,
    [](const plat::Record& args) { return BuildingUnlockController::create({plat::field<int64_t>(args, "index", 1)}); },
    ScreenOptions().demo(R"({"index": 1})")};

}  // namespace

}  // namespace varo
