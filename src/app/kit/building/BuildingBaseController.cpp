/*
 * Draws the head panel of a building's screen and handles its buttons. refreshView is the centre:
 * it reads the level from the city, then lets checkTimeQueue pick the idle or the upgrading row
 * and add or remove the time bar. While the bar exists, a tick each second redraws the time and
 * decides what the speed button does. The queue list is cached in buildingQueue_ and renewed by
 * queue events, refreshes and a confirmed cancel. onCleanup ends the listeners and the tick.
 */
#include "app/kit/building/BuildingBaseController.h"

#include <cmath>
#include <map>

#include "app/Mgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Queues.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/bars/TimeLoadingBarBase.h"
#include "app/kit/moreinfo/BuildingMoreInfo.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/models/ErrHandle.h"
#include "app/models/city/BuildingLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/models/queue/QueueLogic.h"
#include "app/models/queue/QueueRequests.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

constexpr const char* kSpeedTexture = "#button_levelUp.png";
constexpr const char* kBunkerIcon = "#icon_bunker_small.png";

// The picture's scale on the head by building type; every other type 1.
double pictureScale(int64_t type) {
    using namespace Build_Cate;
    // Built on the first call and kept for later ones.
    static const std::map<int64_t, double> scales = {
        {Build_Castle, 0.55},   {Build_Wall, 0.65},      {Build_Barrack, 0.8},       {Build_Embassy, 0.9},
        {Build_Prison, 0.6},    {Build_Villa, 0.75},     {Build_Smithy, 0.8},        {Build_Storehouse, 0.7},
        {Build_Institute, 0.8}, {Build_Watchtower, 0.6}, {Build_HeroCemetery, 0.75}, {Build_HeroExpAltar, 0.8},
        {Build_WarHalls, 0.7},  {Build_Market, 0.75},    {Build_ArmouredBase, 0.85}, {Build_Airport, 0.55},
        {Build_Gold, 1.2}};
    auto it = scales.find(type);
    return it == scales.end() ? 1.0 : it->second;
}

// On screens lower than kShortScreen, refreshView hides the head's bottom line for these types.
bool dropsLineOnShortScreen(int64_t type) {
    using namespace Build_Cate;
    return type == Build_Barrack || type == Build_ArmouredBase || type == Build_Airport || type == Build_Wall;
}

// A missing node or one that is not a text is passed over, since the cast then gives null.
void setNodeText(plat::Node* node, const std::string& text) {
    if (auto* t = dynamic_cast<plat::ui::Text*>(node)) t->setString(text);
}

}  // namespace

// The literals outlive any caller. The switch has no default, so a compiler can warn when a mode
// is added without a name.
const char* speedModeName(BuildingBaseController::SpeedMode mode) {
    using M = BuildingBaseController::SpeedMode;
    switch (mode) {
        case M::SpeedUp:
            return "SpeedUp";
        case M::Free:
            return "Free";
        case M::Help:
            return "Help";
        case M::None:
            break;
    }
    return "";
}

void BuildingBaseController::init(const std::string& name) {
    setName(name);
    setContentSize(plat::Director::shared().getWinSize());
    // The widgets come before the listeners, because an event leads straight to refreshView, which
    // needs the head panel.
    initWidget();
    // Held for the call: the building's removal pops the screen.
    cityListener_ = mgr<CityMgr>().addModuleEventListener<CityMgr::BuildingChanged>(plat::weakly(
        this, [](BuildingBaseController& self, const CityMgr::BuildingChanged& e) { self.refreshView(&e); }));
    // This handler holds a plain `this`, so its subscription must not outlast the screen;
    // onCleanup cancels it.
    queueListener_ = mgr<TimeQueueMgr>().addModuleEventListener(
        [this](const TimeQueueMgr::QueueChanged& e) { updateBuildQueue(e.queueType); });
}

float BuildingBaseController::screenHeight() const { return plat::Director::shared().getWinSize().height; }

void BuildingBaseController::initWidget() {
    // Makes a repeated call harmless: a second head panel would lie over the first and the buttons
    // would be wired twice. After a failed load headPanel_ is still null, so a later call tries
    // again.
    if (headPanel_) return;
    auto loaded = factory::loadLayer(kHeadLayout, &head_);
    if (!loaded) return;
    headPanel_ = loaded->root.get();
    // Both heights are taken off the window height, which leaves room for the top strip above the
    // head.
    headPanel_->setPosition(0, screenHeight() - kTopHeight - kHeadHeight);
    addChild(loaded->root, 1);
    // Binds a button name to a member function. The weak wrapper keeps a late tap from reaching a
    // screen that is gone.
    const auto wire = [this](const char* name, void (BuildingBaseController::*action)()) {
        functionCommon::registerButtonEvent(
            button(name), plat::weakly(this, [action](BuildingBaseController& s, UIButton&) { (s.*action)(); }));
    };
    wire("btn_deconstruct", &BuildingBaseController::btnDeconstructCallback);
    wire("btn_upgrade", &BuildingBaseController::btnUpgradeCallback);
    wire("btn_cancel", &BuildingBaseController::btnCancelCallback);
    wire("btn_speed_up", &BuildingBaseController::btnSpeedUpCallback);
    wire("btn_info", &BuildingBaseController::btnMoreInfoCallBack);
}

UIPushButton* BuildingBaseController::button(const std::string& name) const { return head_.get<UIPushButton>(name); }

void BuildingBaseController::translateWidget() {
    SimpleControllerBase::translateWidget();
    const auto label = [this](const char* name, const char* key) {
        if (auto* b = button(name)) b->setButtonLabelString(i18nText(key));
    };
    label("btn_deconstruct", "building_btn_deconstruct");
    label("btn_upgrade", "building_btn_upgrade");
    label("btn_cancel", "btn_title_cancel");
    label("btn_speed_up", "btn_title_speedup");
}

void BuildingBaseController::viewDidLoad() {
    SimpleControllerBase::viewDidLoad();
    refreshView();
}

// Redraws on each entry as well, since level and queue may have changed while the screen was not
// shown.
void BuildingBaseController::onEnter() {
    SimpleControllerBase::onEnter();
    refreshView();
}

// Empty means there is no current city or no such building, which callers keep apart from a real
// level of 0. It is looked up each time and not cached, so it follows the city data.
std::optional<int64_t> BuildingBaseController::buildingLevel() const {
    const CityItem* city = BuildingLogic::city::current();
    if (!city) return std::nullopt;
    const BuildingItem* b = city->GetBuilding({oid(), pid()});
    if (!b) return std::nullopt;
    return b->level();
}

void BuildingBaseController::refreshView(const CityMgr::BuildingChanged* event) {
    // Only the removal of this very building, matched by both ids, closes the screen. Every other
    // event, other buildings' included, falls through to a full redraw.
    if (event && event->op == WholeDefine::OperateType::REMOVE && event->id == ObjectIdPair{oid(), pid()}) {
        // Only while this screen is the top one: a pop must never take
        // another screen with it.
        if (auto* stack = navigationController(); stack && stack->topViewController() == this)
            stack->popViewControllerAnimated(true);
        // Returns even when nothing was popped: the building is gone, and there is nothing left to
        // draw for it.
        return;
    }
    const auto level = buildingLevel();
    if (!level) {
        // No such building in the city: one row of buttons, not both the
        // idle and the upgrading one over each other.
        setUpgradeStatus(true);
        return;
    }
    // Level 3 of a type that ends at 30 reads "3/30".
    setNodeText(head_.get("lab_cur_level"),
                std::to_string(*level) + "/" + std::to_string(BuildLT::GetBuildingMaxLevel(oid())));
    if (auto* picture = head_.get<plat::ui::ImageView>("img_build_name")) {
        if (oid() == Build_Cate::Build_Bunker) {
            picture->loadTexture(kBunkerIcon);
            picture->setScale(1);
        } else {
            // A level of 0 takes the picture of level 1, so the model lookup is not asked for a
            // level below 1.
            picture->loadTexture("#" + BuildLT::GetModelID(oid(), std::max<int64_t>(*level, 1)).value_or("") + ".png");
            picture->setScale(float(pictureScale(oid())));
        }
    }
    // Decides which button row is visible, so it has to run on every refresh that finds the
    // building.
    checkTimeQueue();
    head_.require("img_bottom_line").setVisible(!(screenHeight() < kShortScreen && dropsLineOnShortScreen(oid())));
}

// Exactly one of the idle and upgrading rows is visible afterwards; the info panel is shown in
// both cases.
void BuildingBaseController::setUpgradeStatus(bool isNormal) {
    head_.require("panel_upgrade").setVisible(isNormal);
    head_.require("panel_upgrading").setVisible(!isNormal);
    head_.require("panel_more_info").setVisible(true);
    // Forgets the mode of the last upgrade, so the next one draws the speed button anew.
    if (isNormal) state_ = SpeedMode::None;
    // Demolishing is offered only while the building stands idle.
    if (auto* b = button("btn_deconstruct"); b && isNormal && !deconstructLocked_)
        b->setButtonEnabled(BuildingLogic::IsCanDemolishBuilding(oid(), pid()));
}

void BuildingBaseController::setbtnDeconstructBright() {
    // The flag is needed besides the disabling below: without it the next refresh through
    // setUpgradeStatus would enable the button again.
    deconstructLocked_ = true;
    if (auto* b = button("btn_deconstruct")) b->setButtonEnabled(false);
}

// Finds this building's entry in the cached list and notes its timer id in buildTimeID_, which
// keeps its old value when nothing matches. It does not renew the list, so the answer is as fresh
// as buildingQueue_. The record is returned as a copy and stays valid when the list is replaced.
std::optional<QueueRecord> BuildingBaseController::isBuildBuilding() {
    for (const auto& q : buildingQueue_) {
        // Both ids must match, as several buildings can share a type; an absent id counts as 0.
        if (q.ObjectID.value_or(0) == oid() && q.PrivateID.value_or(0) == pid()) {
            buildTimeID_ = q.timeID();
            return q;
        }
    }
    return std::nullopt;
}

void BuildingBaseController::updateBuildQueue(int64_t queueType) {
    // Only the cache is renewed here. A running bar picks up the new record at its next tick,
    // while adding or removing the bar waits for checkTimeQueue.
    if (queueType == WholeDefine::QueueType::BuildingProQue) buildingQueue_ = QueueLogic::GetBuildingTimeQueue();
}

void BuildingBaseController::checkTimeQueue() {
    buildingQueue_ = QueueLogic::GetBuildingTimeQueue();
    const auto running = isBuildBuilding();
    // Set before the bar is added: the idle state resets state_, and the first tick of a new bar
    // sets it again.
    setUpgradeStatus(!running);
    if (running) {
        // An existing bar is kept, since its tick hands it the current record each second.
        if (!lb_time_) addTimeBar(*running);
    } else if (lb_time_) {
        // The tick stops before the bar goes. The reset lets the next upgrade build a new bar, as
        // addTimeBar is only called while lb_time_ is empty.
        barTick_.cancel();
        lb_time_->removeFromParent();
        lb_time_.reset();
    }
}

void BuildingBaseController::addTimeBar(const QueueRecord& queue) {
    auto* host = head_.get("panel_loading_bar");
    if (!host) return;
    TimeBarParam param;
    param.timeInfo = queue.timeInfo;
    // An empty text, not an absent one: with no fixed text the bar would write the time itself
    // during construction.
    param.text = "";
    param.size = plat::Size{kBarWidth, kBarHeight};
    lb_time_ = TimeLoadingBarBase::create(param);
    // The screen writes the time itself, from the latest list, once a second.
    lb_time_->stopTimer();
    // Anchored at the middle of its left edge, so half the host's height centres it vertically.
    lb_time_->setAnchorPoint({0, 0.5f});
    lb_time_->setPosition(0, host->getContentSize().height / 2);
    lb_time_->setTextColor({255, 255, 255});
    host->addChild(lb_time_);
    barTick_ = schedule([this](double) { tickTimeBar(); }, 1.0);
    // The schedule first fires after a second; this call fills the bar at once.
    tickTimeBar();
}

void BuildingBaseController::tickTimeBar() {
    if (!lb_time_) return;
    // Without a running entry the last drawing stays, and removing the bar is left to
    // checkTimeQueue.
    if (const auto running = isBuildBuilding(); running && running->timeInfo) {
        // The list may hold a new record object for the same building after an update, so the bar
        // is pointed at the current one. This alone redraws nothing; setUpgradeTime does.
        lb_time_->setTimeInfo(running->timeInfo);
        updateState(*running->timeInfo);
        setUpgradeTime();
    }
}

void BuildingBaseController::setUpgradeTime() {
    if (!lb_time_) return;
    const auto running = isBuildBuilding();
    if (!running || !running->timeInfo) return;
    const TimeInfo& t = *running->timeInfo;
    // A record slightly past its end, say at -2, is written as 0 seconds.
    lb_time_->setLBText(functionCommon::getTimeStringBySeconds(double(std::max<int64_t>(t.remaining, 0))));
    // With 150 of 600 seconds left, 450 / 600 * 100 gives 75. An interval of 0 or less shows a
    // full bar even with time left, unlike TimeLoadingBarBase::percentOf, which gives 0 there.
    const double percent =
        t.interval > 0 ? std::floor(double(t.interval - t.remaining) / double(t.interval) * 100.0) : 100.0;
    lb_time_->setLBPercent(percent);
}

void BuildingBaseController::updateState(const TimeInfo& timeInfo) {
    if (timeInfo.remaining <= 0) {
        // The two flags below keep their last values here; only the drawn mode is forgotten.
        state_ = SpeedMode::None;
        return;
    }
    // Both flags are stored because btnSpeedUpCallback acts on them, not on state_.
    isFreeSpeedUp_ = QueueLogic::CheckQueueIsFree(timeInfo);
    // Asked without a building type: the castle's level-1 exception is the
    // ring menu's, not the home screen's.
    isHelp_ = QueueLogic::CheckQueueIsHelp(timeInfo);
    // Free wins over help, and help over the paid speed-up: a queue that is both free and open to
    // help shows "Free".
    const SpeedMode mode = isFreeSpeedUp_ ? SpeedMode::Free : isHelp_ ? SpeedMode::Help : SpeedMode::SpeedUp;
    // Redraws only on a change of mode, so the textures are not loaded again every second.
    if (state_ == SpeedMode::None || mode != state_) redrawSpeedButton(mode);
}

// All modes share one texture and differ only in the label.
void BuildingBaseController::redrawSpeedButton(SpeedMode mode) {
    if (auto* b = button("btn_speed_up")) {
        b->loadTextureNormal(kSpeedTexture);
        b->loadTexturePressed(kSpeedTexture);
        b->loadTextureDisabled(kSpeedTexture);
        b->setButtonLabelString(i18nText(mode == SpeedMode::Free   ? "btn_title_free"
                                         : mode == SpeedMode::Help ? "btn_title_help"
                                                                   : "btn_title_speedup"));
    }
    // Recorded even when the button is missing, so the ticks do not try again each second.
    state_ = mode;
}

// Follows the flags of the last tick in the order updateState uses for the label, so the tap does
// what the button says. Free needs only the building's ids, help needs the timer and its queue
// type, and the rest goes to the use-items screen.
void BuildingBaseController::btnSpeedUpCallback() {
    const auto running = isBuildBuilding();
    if (!running || !running->timeInfo) return;
    auto* b = button("btn_speed_up");
    if (isFreeSpeedUp_) {
        WaitingView::startWaiting(b);
        QueueRequests::SpeedUpUpgradeByVip(oid(), pid());
    } else if (isHelp_) {
        WaitingView::startWaiting(b);
        QueueRequests::GetAllianceRequestHelp(running->timeID(), running->timeInfo->queueCate);
    } else {
        plat::Record args = QueueLogic::speedUpArgs(running->timeInfo->queueCate, running->timeID(),
                                                    i18nText("speedup_build"), objectCateID::SEEP_UP_ITEM);
        // Adds the building's ids to the common arguments, which are made from the queue alone.
        args["ObjectID"] = oid();
        args["PrivateID"] = pid();
        navigator().pushViewController(VARO_SCREEN("UseItemsController"), args, false);
    }
}

void BuildingBaseController::btnDeconstructCallback() {
    // The institute has a check of its own, made first so that the player gets a reason instead of
    // a button that does nothing.
    if (oid() == Build_Cate::Build_Institute && !QueueLogic::CheckQueue(WholeDefine::QueueType::TechProQue)) {
        ErrHandle::PopupTip(ErrHandle::tipOfKey("tip_error_demolish_technology_is_researching"));
        return;
    }
    // The button may have been drawn before the building left its idle state.
    if (!BuildingLogic::IsCanDemolishBuilding(oid(), pid())) return;
    // The window receives the level as it is now, or 0 if the building cannot be found.
    ScreenRegistry::global().open(VARO_SCREEN("DestroyOrDeconstructWindow"),
                                  {{"oid", oid()}, {"pid", pid()}, {"lv", buildingLevel().value_or(0)}});
}

void BuildingBaseController::btnUpgradeCallback() {
    const auto level = buildingLevel();
    // No level means no building to upgrade, so the tap is dropped without a tip.
    if (!level) return;
    // The comparison also stops a level above the table's maximum.
    if (*level >= BuildLT::GetBuildingMaxLevel(oid())) {
        ErrHandle::PopupTip(ErrHandle::tipOfKey("tip_error_building_is_maxlevel"));
        return;
    }
    navigator().pushViewController(VARO_SCREEN("BuildingUpgradeViewController"),
                                   {{"ObjectID", oid()}, {"PrivateID", pid()}}, false);
}

void BuildingBaseController::btnCancelCallback() {
    // Without a running upgrade no window opens. No timer id is handed to the window; sureCancle
    // finds it again.
    if (!isBuildBuilding()) return;
    SimpleWindow::Param p;
    p.title = i18nText("tip_cancle_title");
    p.content = i18nText("tip_build_cancle_content");
    p.lBtnTitle = i18nText("btn_title_sure");
    p.rBtnTitle = i18nText("btn_title_cancel");
    // The window can outlive this screen; the weak binding then turns the confirmation into a
    // no-op.
    p.lBtnCallback = plat::weakly(this, &BuildingBaseController::sureCancle);
    functionCommon::addWidgetToCurWindow(SimpleWindow::create(p), functionCommon::PopupZ::kWindow);
}

void BuildingBaseController::sureCancle() {
    // The timer is looked up at the confirmation: a record read when the
    // window opened may have ended or been replaced since, and a cancel must
    // only ever name this building's own running timer.
    buildingQueue_ = QueueLogic::GetBuildingTimeQueue();
    const auto running = isBuildBuilding();
    // An upgrade that ended while the window was open leaves no entry, and a timer id of 0 names
    // no timer; both end here without a request.
    if (!running || running->timeID() == 0) return;
    mgr<TimeQueueMgr>().CancelTimeQueue(running->timeID());
}

void BuildingBaseController::btnMoreInfoCallBack() { BuildingMoreInfo::open(oid(), pid()); }

// Puts an icon beside each label, chosen by its place in the list: 0 and 2 get the product of this
// building type, 1 the capacity, 3 the food cost. Callers pass null for a label they lack, since
// leaving it out would shift the icons after it.
void BuildingBaseController::setResBuildIcon(const std::vector<plat::Node*>& labels) {
    // The former icons go first, so repeated calls do not pile them up. icons_ holds plain
    // pointers to nodes their parents own, so those parents must still exist at this point.
    for (auto* icon : icons_) icon->removeFromParent();
    icons_.clear();
    const bool arabic = functionCommon::isArabLanguageVersion();
    for (size_t i = 0; i < labels.size(); ++i) {
        plat::Node* label = labels[i];
        if (!label || !label->getParent()) continue;
        std::string image;
        if (i == 0 || i == 2) image = "#icon_produce" + std::to_string(oid()) + ".png";
        if (i == 1) image = "#icon_capacity.png";
        if (i == 3) image = "#icon_cost_food.png";
        auto icon = plat::Sprite::create(image, {36, 36});
        // The icon ends at the label's position and extends to its left; in Arabic it starts there
        // and extends to the right.
        icon->setAnchorPoint({arabic ? 0.f : 1.f, 0.5f});
        icon->setPosition(label->getPosition());
        label->getParent()->addChild(icon);
        icons_.push_back(icon.get());
    }
}

void BuildingBaseController::onCleanup() {
    // Cancelled before the base cleans up, so no event or tick reaches a screen that is being
    // taken down.
    cityListener_.cancel();
    queueListener_.cancel();
    barTick_.cancel();
    SimpleControllerBase::onCleanup();
}

}  // namespace varo
