/*
 * Fills a wheel with the building types for one slot and keeps the panel below in step with the
 * selected one. selectItem sets index_ and oid_, previews the building through the city camera and
 * refreshes buttons and condition rows; design drawing, food and city events run refreshUpgradeBtn
 * again later. Both buttons can end in create, which sets sent_, sends the request and pops to the
 * main screen. sent_ holds both buttons off until the next city change, and isDiamondPage_ turns
 * the instant button into a way to the sharing screen.
 */
#include "app/views/building/build/BuildingListController.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/StateDefine.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Queues.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/building/BuildScreens.h"
#include "app/kit/building/BuildingCellLayer.h"
#include "app/kit/city/CityCamera.h"
#include "app/kit/lists/CircleScroll.h"
#include "app/models/city/BuildingLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/BagMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/I18n.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

namespace OS = StateDefine::OperateState;
namespace guide = WholeDefine::guideID;

constexpr float kWheelWidth = 260;
constexpr float kWheelBottomGap = 10;
constexpr float kTopReserve = 110;  // the title bar and the top strip

// The steps that point at the instant button; a tap there builds at once.
constexpr std::pair<int64_t, int64_t> kInstantGuides[] = {
    {guide::op_BuildFarm, 5}, {guide::op_BuildBarrack, 5}, {guide::op_BuildArmor, 6}};
// The steps that point at the build button; the tutorial itself moves on.
constexpr std::pair<int64_t, int64_t> kBuildGuides[] = {{guide::op_Loggingfield, 4},
                                                        {guide::op_MoreBuild, 6},
                                                        {guide::op_BuildStone, 5},
                                                        {guide::op_Storehouse, 5},
                                                        {guide::op_BuildAirfield, 5}};
// The guides told that the picker stands, in this order.
constexpr int64_t kFinishedGuides[] = {guide::op_Loggingfield, guide::op_BuildBarrack, guide::op_BuildAirfield,
                                       guide::op_MoreBuild,    guide::op_BuildArmor,   guide::op_BuildFarm,
                                       guide::op_BuildStone,   guide::op_Storehouse};

void showWidget(const WidgetStore& widgets, const char* name, bool visible) {
    widgets.require(name).setVisible(visible);
}

}  // namespace

std::shared_ptr<BuildingListController> BuildingListController::create(Param param) {
    return plat::makeNode<BuildingListController>(param);
}

UIPushButton* BuildingListController::buildButton() const { return widgets_.get<UIPushButton>("btn_build"); }
UIPushButton* BuildingListController::instantButton() const { return widgets_.get<UIPushButton>("btn_immediately"); }

// Null for a type that buildList did not put on the wheel.
BuildingCellLayer* BuildingListController::cellOf(int64_t type) const {
    auto it = itemList_.find(type);
    return it == itemList_.end() ? nullptr : it->second.get();
}

void BuildingListController::init(Param param) {
    setName("BuildingListController");
    buildTag_ = param.buildTag;
    defaultID_ = param.defaultID;
    // Tag 1025 is inner, 2000 itself no longer is; the flag picks the types buildList asks for.
    isInner_ = buildTag_ < 2000;
    buildscreens::loadPanel(*this, widgets_);
    translateWidget();

    functionCommon::bindButton(buildButton(), this, &BuildingListController::btnBuildClick);
    functionCommon::bindButton(instantButton(), this, &BuildingListController::btnImmediatelyClick);
    listening_ += mgr<BagMgr>().addModuleEventListener([this](const BagMgr::GoodsChanged& e) {
        if (buildscreens::isDesignDrawing(e.id.ObjectID)) refreshUpgradeBtn();
    });
    listening_ += mgr<PlayerMgr>().addObjectIDEventListener<PlayerMgr::GoodsChanged>(buildscreens::kFood, 0,
                                                                                     [this] { refreshUpgradeBtn(); });
    // The city's next push answers a request sent from here: the buttons
    // follow the city again.
    listening_ += mgr<CityMgr>().addModuleEventListener<CityMgr::BuildingChanged>([this] {
        // City changes that no request is waiting for are ignored. sent_ has to fall before the
        // refresh, which would otherwise leave both buttons disabled.
        if (!sent_) return;
        sent_ = false;
        refreshUpgradeBtn();
    });
    buildList();
}

void BuildingListController::translateWidget() {
    setTitle(i18nText("building_list"));
    setText(widgets_, "lab_info", i18nText("build_condition"));
    setText(widgets_, "lab_build", i18nText("btn_title_build"));
    setText(widgets_, "lab_immediately", i18nText("instant_build"));
}

void BuildingListController::buildList() {
    const plat::Size win = plat::Director::shared().getWinSize();
    const auto* info = widgets_.get("panel_building_info");
    const float bottom = info ? info->getContentSize().height + kWheelBottomGap : 350;
    // The wheel takes the room between panel and top strip. In a window 960 high with a panel of
    // 340, bottom is 350 and the height 960 - 350 - 110 = 500; in one 600 high, the 140 left is
    // raised to 200.
    const float height = std::max(200.0f, win.height - bottom - kTopReserve);
    wheel_ = CircleScroll::create(plat::Rect(0, 0, kWheelWidth, height));
    wheel_->setPosition(0, bottom);
    (contentLayer() ? contentLayer() : this)->addChild(wheel_, 2);

    // Positions count from 1. If defaultID_ matches the third entry, the wheel starts at 3;
    // without a match it starts at 1.
    int position = 0;
    int initial = 1;
    for (const auto& entry : BuildingLogic::GetCreateBuildingList(isInner_)) {
        ++position;
        if (defaultID_ && entry.BuildID == *defaultID_) initial = position;
        auto cell = BuildingCellLayer::create();
        cell->setBuildingID(entry.BuildID, entry.isCanCreate, std::nullopt, {}, isInner_, true);
        wheel_->pushItem(cell);
        cellListItem_[position] = entry.BuildID;
        itemList_[entry.BuildID] = cell;
    }
    // Set before the index and refreshView, so that a selection made by either can reach
    // selectItem.
    wheel_->setSelectCallBack(plat::weakly(this, [](BuildingListController& s, int index) { s.selectItem(index); }));
    wheel_->setSelectIndex(initial);
    if (cellListItem_.empty()) {
        // Nothing may stand on this side: nothing to select or build.
        if (auto* b = buildButton()) b->setButtonEnabled(false);
        if (auto* b = instantButton()) b->setButtonEnabled(false);
        return;
    }
    wheel_->refreshView();
}

void BuildingListController::selectItem(int index) {
    // A repeated position would only rebuild the same preview and rows. An index that is not in
    // the list leaves the previous selection standing.
    if (index_ == index) return;
    auto it = cellListItem_.find(index);
    if (it == cellListItem_.end()) return;
    index_ = index;
    oid_ = it->second;
    cityCamera().addBuildingLayer(int(buildTag_), int(oid_));

    // Reset before refreshUpgradeBtn, which shows the sharing page again while the flag is set;
    // otherwise one type's page would carry over to the next. The icon and caption undo what
    // showDiamondPage changed.
    isDiamondPage_ = false;
    showWidget(widgets_, "img_dm", true);
    if (auto* b = instantButton()) b->setButtonLabelString("");
    refreshUpgradeBtn();

    const auto check = BuildingLogic::IsCanUpgradeBuilding(oid_);
    if (auto* list = buildscreens::clearedConditions(widgets_))
        rows_ = buildscreens::addConditionRows(*list, check.record.Preposition, check.record.ResourceCond);
    // Has to follow refreshUpgradeBtn, which writes the price and sets the button from the build
    // state.
    if (check.record.Preposition.count(buildscreens::kGoldDesign) && !buildscreens::isDesktop()) showDiamondPage();
    setText(widgets_, "lab_name", DescriptionLT::GetName(oid_));
    addGuide();
}

// Enables the instant button even where refreshUpgradeBtn turned it off for a missing
// prerequisite, since a tap here opens the sharing screen and builds nothing. Only a request under
// way keeps it disabled.
void BuildingListController::showDiamondPage() {
    isDiamondPage_ = true;
    if (auto* b = instantButton()) {
        b->setButtonEnabled(!sent_);
        b->setButtonLabelString(i18nText("btn_title_getresource"));
    }
    showWidget(widgets_, "img_dm", false);
    showWidget(widgets_, "lab_immediately", false);
    setText(widgets_, "lab_dm_count", "");
}

// Asks BuildingLogic anew on each call, as stock and queue may have changed since. Before the
// first selection there is no type to check, so early events do nothing.
void BuildingListController::refreshUpgradeBtn() {
    if (!index_) return;
    const auto check = BuildingLogic::IsCanUpgradeBuilding(oid_);
    setText(widgets_, "lab_time", buildscreens::timeText(check.record.RealTime));
    setText(widgets_, "lab_dm_count", buildscreens::priceText(buildscreens::instantGold(check.record)));
    showWidget(widgets_, "lab_immediately", true);
    bool build = false, instant = false;
    switch (check.state) {
        case OS::NotCond:
            build = instant = true;
            break;
        // A full queue or lacking resources rule out only the ordinary build; the instant one
        // stays open.
        case OS::QueueFull:
        case OS::ResourceLack:
            instant = true;
            break;
        default:  // a missing prerequisite, or no level to build
            break;
    }
    if (auto* b = buildButton()) b->setButtonEnabled(build && !sent_);
    if (auto* b = instantButton()) b->setButtonEnabled(instant && !sent_);
    // Last, so that the sharing page overrides the price, caption and enabled state set above.
    if (isDiamondPage_) showDiamondPage();
}

void BuildingListController::btnBuildClick() {
    auto* b = buildButton();
    if (sent_ || !index_ || !b || !b->isButtonEnabled()) return;
    create(WholeDefine::ProductionMode::PM_Resources);
}

void BuildingListController::btnImmediatelyClick() {
    auto* b = instantButton();
    if (sent_ || !index_ || !b || !b->isButtonEnabled()) return;
    // Opening the sharing screen sends no build request, so sent_ stays down and the button can be
    // used again.
    if (isDiamondPage_) {
        // The drawing is earned by sharing; the picker stays below.
        ScreenRegistry::global().open(VARO_SCREEN("FBSharedController"), {{"tab", "REWARD"}});
        return;
    }
    create(WholeDefine::ProductionMode::PM_Replace);
}

void BuildingListController::create(int64_t mode) {
    // Raised before the request, so that a city change arriving during the call can still lower
    // it.
    sent_ = true;
    if (auto* b = buildButton()) b->setButtonEnabled(false);
    if (auto* b = instantButton()) b->setButtonEnabled(false);
    mgr<CityMgr>().CreateBuilding(oid_, buildTag_, mode);
    // Comes last, as the pop can take this screen away.
    functionCommon::popToMain();
}

// Runs at each new selection. The buttons are registered before the finished events go out, so a
// guide reacting to one finds its button in place. Step 5 of op_BuildFarm, for instance, points at
// the instant button and brings its own tap action; step 4 of op_Loggingfield points at the build
// button and is registered without one.
void BuildingListController::addGuide() {
    auto& guides = mgr<GuideMgr>();
    for (const auto& [id, step] : kInstantGuides)
        // Through the same checks as a tap: a disabled or spent button does
        // nothing while highlighted either.
        guides.SetGuideWidget(id, step, instantButton(), plat::weakly(this, [](BuildingListController& s, plat::Node&) {
                                  s.btnImmediatelyClick();
                              }));
    for (const auto& [id, step] : kBuildGuides) guides.SetGuideWidget(id, step, buildButton());
    for (int64_t id : kFinishedGuides) guides.dispatchModuleEvent(GuideMgr::GuideFinished{id});
}

void BuildingListController::onCleanup() {
    // Undoes the camera's move to the slot. The listeners hold a bare this, so they are dropped
    // before the base class cleans up.
    cityCamera().moveBack();
    listening_.clear();
    SimpleControllerBase::onCleanup();
}

namespace {

// args: {buildTag, defaultID}; an inner slot of the demo city that stands empty.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "BuildingListController", ScreenKind::Screen,
    [](const plat::Record& args) {
        BuildingListController::Param p;
        // A missing buildTag becomes 0, which counts as an inner slot. A defaultID that is absent
        // or not an integer stays unset, and the wheel starts at its first entry.
        p.buildTag = plat::field<int64_t>(args, "buildTag", 0);
        if (args.contains("defaultID") && args["defaultID"].is_number_integer())
            p.defaultID = args["defaultID"].get<int64_t>();
        return BuildingListController::create(p);
    },
    ScreenOptions().demo(R"({"buildTag": 1025, "defaultID": 20004})")};

}  // namespace

}  // namespace varo
