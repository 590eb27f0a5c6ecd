/*
 * Puts three tappable signs on the city content and drives each from its own repeating timer. The
 * timers create the board's bubble and the ships' reward buttons, while the ships' tap handlers
 * ask the task and recharge managers for the state at that moment. Both ships share one tap clock
 * through shipTapped; the board does not use it. The callbacks hold a bare this, so onCleanup has
 * to cancel the timers and the event listener before the object goes.
 */
#include "app/views/city/menus/CityMenus.h"

#include <cmath>

#include "app/Mgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Tasks.h"
#include "app/controllers/NodeActions.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/shop/RechargeMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/I18n.h"
#include "app/views/city/menus/OnlineButton.h"
#include "app/views/city/ring/SplitButton.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/ui/Button.h"

namespace varo {

namespace {
const plat::Vec2 kBoardPos{1010, 2052};
const plat::Vec2 kOnlineShipPos{2852, 1946};
const plat::Vec2 kWelfareShipPos{2985, 1845};
const plat::Vec2 kBubblePos{50, 100};
const plat::Vec2 kRewardButtonPos{240, 80};
const plat::Vec2 kEffectPos{160, 120};
constexpr float kArmatureScale = 1.2f;
constexpr float kRewardButtonScale = 0.5f;

// Whole seconds, not fractions, are what the tap rule in shipTapped compares.
double wholeSeconds() { return std::floor(plat::FrameLoop::shared().wallTime()); }
bool monthCardCanCollect() {
    RechargeMgr* r = &mgr<RechargeMgr>();
    return r && r->isMonthCardRewardcanReach();
}
void openMonthCardReward() { ScreenRegistry::global().open(VARO_SCREEN("MonthCardPopWindowView")); }
}  // namespace

// Only a weak reference to the content is kept, so this object does not prolong its life; the
// build methods lock it while they add their nodes.
CityMenus::CityMenus(plat::Node& content, Panels panels) : content_(content.shared_from_this()), panels_(panels) {
    lastTap_ = wholeSeconds();
    buildBoard();
    buildShip(OnlineShip, panels_.panel_ship_1, kOnlineShipPos);
    buildShip(WelfareShip, panels_.panel_ship_2, kWelfareShipPos);
}

CityMenus::~CityMenus() { onCleanup(); }

void CityMenus::buildBoard() {
    auto content = content_.lock();
    auto board = plat::ui::Button::create(kBoardImage, kBoardImage, kBoardImage);
    board->setName("btn_city_activity");
    board->setPosition(kBoardPos);
    // The city can still be dragged from the board.
    board->setSwallowTouches(false);
    content->addChild(board, kBoardZOrder);
    functionCommon::registerWidgetTouchEventListener(board.get(), [this](plat::ui::Widget&) { activityClick(); });
    board->setSwallowTouches(false);
    btns_[Board] = board.get();

    auto& armatures = plat::ArmatureDataManager::shared();
    armatures.addArmatureFileInfo(kBoardArmatureFile);
    auto light = plat::Armature::create(kBoardArmature);
    light->setName("guanggaopai");
    light->getAnimation().play("Animation1");
    const plat::Size size = board->getContentSize();
    light->setPosition(size.width / 2, size.height / 2);
    light->setScale(kArmatureScale);
    board->addChild(light, 1);

    mgr<GuideMgr>().SetGuideWidget(WholeDefine::guideID::op_secretary_3_6, 4, board.get());

    // The bubble is not made while building; updateActivity creates it on the first tick.
    schedulerIndex_[Board] = board->schedule([this](double) { updateActivity(); }, kTick);
}

// The picture goes on the content, but taps come from the panel, which may be null. The ship is
// then still drawn and timed, yet it has no tap handler and the update methods give it no reward
// button.
void CityMenus::buildShip(Sign sign, plat::Node* panel, plat::Vec2 position) {
    auto content = content_.lock();
    auto ship = plat::Sprite::create(kShipImage, {240, 160});
    ship->setName(sign == OnlineShip ? "ship_online" : "ship_welfare");
    ship->setPosition(position);
    content->addChild(ship, kShipZOrder);
    ships_[sign] = ship;
    btns_[sign] = panel;
    if (panel) {
        panel->setTouchEnabled(true);
        panel->setSwallowTouches(false);
        functionCommon::registerWidgetTouchEventListenerWithPoint(
            panel, [this, sign](plat::ui::Widget&, plat::Vec2 point) { shipTapped(sign, point); });
    }
    if (sign == WelfareShip) {
        auto effect = plat::ParticleSystem::create(kShipEffect);
        if (effect) {
            effect->setPosition(kEffectPos);
            ship->addChild(effect, 1);
        }
        // This event keeps the ship current after updateWelfare has stopped the ship's timer.
        eventHandle_ = mgr<RechargeMgr>().addEventListener<RechargeMgr::MonthCardRefresh>([this] { updateWelfare(); });
    }
    schedulerIndex_[sign] =
        ship->schedule([this, sign](double) { sign == OnlineShip ? updateOnline() : updateWelfare(); }, kTick);
}

bool CityMenus::shipTapped(Sign sign, plat::Vec2 releasePoint) {
    const double now = wholeSeconds();
    // With the last counted tap at second 100, a tap at 101.9 floors to 101 and is refused, while
    // one at 102.0 counts. A refused tap leaves lastTap_ alone, so hurried tapping does not push
    // the next accepted tap further away.
    if (now - lastTap_ <= 1) return false;
    lastTap_ = now;
    if (sign == OnlineShip)
        onlineClick(*ships_[OnlineShip]);
    else if (sign == WelfareShip)
        welfareClick(*ships_[WelfareShip], releasePoint);
    return true;
}

// ---- the board -------------------------------------------------------------

void CityMenus::activityClick() { ScreenRegistry::global().open(VARO_SCREEN("ActivityViewController")); }

// Runs the bubble's cycle by counting ticks. Tick 1 creates and shows it, tick 20 hides it, and
// tick 25 shows it again and sets the count back to 0. From then on it is visible for 20 ticks and
// hidden for 5.
void CityMenus::updateActivity() {
    ++activityIndex_;
    if (!activityPop_) {
        activityPop_ = ChatPopLayer::create(i18nText("activity_ing"));
        activityPop_->setName("activity_pop");
        activityPop_->setAnchorPoint({0, 0.5f});
        activityPop_->setPosition(kBubblePos);
        btns_[Board]->addChild(activityPop_, 2);
        activityPop_->show();
        return;
    }
    if (activityIndex_ % kBubbleHide == 0) {
        activityPop_->hide();
    } else if (activityIndex_ % kBubbleShow == 0) {
        activityPop_->show(i18nText("activity_ing"));
        activityIndex_ = 0;
    }
}

// ---- the ships -------------------------------------------------------------

std::shared_ptr<OnlineButton> CityMenus::makeRewardButton(int64_t category, plat::Node& panel) {
    auto button = OnlineButton::create(category);
    button->setScale(kRewardButtonScale);
    button->setAnchorPoint({0.5f, 0});
    button->setPosition(kRewardButtonPos);
    panel.addChild(button, 1);
    return button;
}

void CityMenus::updateOnline() {
    // The timer goes on after the button is made, so this check keeps later ticks from adding
    // another.
    if (onlineBtn_ || !panels_.panel_ship_1) return;
    onlineBtn_ = makeRewardButton(objectCateID::ONLINE_TASK, *panels_.panel_ship_1);
}

void CityMenus::onlineClick(plat::Node& ship) {
    TaskMgr* tasks = &mgr<TaskMgr>();
    const auto* record = tasks ? tasks->taskRecord(objectCateID::ONLINE_TASK) : nullptr;
    // Only the first task in the list matters, and it must be in the Collect state. With no record
    // or an empty list the tap does nothing, not even the flash.
    if (!record || record->TaskList.empty() || record->TaskList.front().state_ != WholeDefine::TaskStates::Collect)
        return;
    // Copied because the reward is requested 0.15 s later, when the list may have changed and a
    // reference into it could dangle.
    const TaskItem task = record->TaskList.front();
    functionCommon::addHighLightSprite(ship, kShipImage);
    ship.own(ship.scheduleOnce(
        [task] {
            if (TaskMgr* t = &mgr<TaskMgr>()) t->ReceiveReward(task);
        },
        kFlashDelay));
}

// Matches the button to the month card: made when the reward can be collected, removed when it
// cannot. The timer and the refresh event may both call it, since monthCardBtn_ tells whether the
// work is already done.
void CityMenus::updateWelfare() {
    RechargeMgr* recharge = &mgr<RechargeMgr>();
    if (recharge && recharge->isMonthCardRewardcanReach()) {
        if (!monthCardBtn_ && panels_.panel_ship_2) {
            monthCardBtn_ = makeRewardButton(objectCateID::MONTH_CARD, *panels_.panel_ship_2);
            // A card with one day left shows its reward by itself, once.
            if (recharge->checkRemainOneDays()) {
                // Returning here leaves the timer running. On the next call the button exists, so
                // the window is not opened again and the stop check at the end is reached.
                openMonthCardReward();
                return;
            }
        }
    } else if (monthCardBtn_) {
        monthCardBtn_->removeFromParent();
        // Clearing the pointer lets a later collectable reward make a new button.
        monthCardBtn_.reset();
    }
    // From the month-card data on, only its event updates the ship.
    if (recharge && recharge->isMonthCardDataBack()) stopTimer(WelfareShip);
}

// The choice between reward window and fan of buttons is made after the flash delay, so it follows
// the card's state at that time and not at the tap. The release point is captured by value because
// this call has returned by then.
void CityMenus::welfareClick(plat::Node& ship, plat::Vec2 releasePoint) {
    functionCommon::addHighLightSprite(ship, kShipImage);
    ship.own(ship.scheduleOnce(
        [releasePoint] {
            if (monthCardCanCollect()) {
                openMonthCardReward();
                return;
            }
            SplitButton::Param fan;
            fan.pos = releasePoint;
            fan.btnConfig = {
                {"icon_month_card.png", i18nText("month_card_button_str"),
                 [] { ScreenRegistry::global().open(VARO_SCREEN("MonthCardViewController")); }},
                {"icon_daily_welfare.png", i18nText("daily_welfare_button_str"),
                 [] { ScreenRegistry::global().open(VARO_SCREEN("BonusController")); }},
            };
            functionCommon::addWidgetToCurWindow(SplitButton::create(std::move(fan)), kPopZOrder);
        },
        kFlashDelay));
}

// ---- life ------------------------------------------------------------------

void CityMenus::stopTimer(Sign sign) { schedulerIndex_[sign].cancel(); }

// The destructor calls this as well, so after an explicit cleanup the second call returns at the
// flag.
void CityMenus::onCleanup() {
    if (cleaned_) return;
    cleaned_ = true;
    for (Sign s : {Board, OnlineShip, WelfareShip}) stopTimer(s);
    eventHandle_.cancel();
}

}  // namespace varo
