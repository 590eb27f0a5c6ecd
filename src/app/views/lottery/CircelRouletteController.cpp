/*
 * Runs one draw wheel from a tap to the shown prize. A draw or take-all raises the shared
 * isCircleRuning flag and sends a request; the answer comes back as a RouletteMgr event. A drawn
 * place goes through startCircelBack, which turns the circle, and a timer then calls turnEnded to
 * refresh the places and show the prize. A take-all skips the turn and shows its prizes from
 * refreshView. Both refresh paths read the wheel again through refershData, so places and buttons
 * follow the manager's data.
 */
#include "app/views/lottery/CircelRouletteController.h"

#include <cmath>

#include "app/Mgr.h"
#include "app/controllers/GameRuleHelpers.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/items/ItemLayers.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/kit/window/WindowParts.h"
#include "app/util/I18n.h"
#include "app/views/lottery/LotteryParts.h"
#include "app/views/lottery/LotteryRules.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"
#include "platform/engine/Easing.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"

namespace varo {

// Static, so it outlives the screen. turnEnded, a refusal, a finished take-all and onCleanup each
// lower it; a new way to end a draw must do so too, or the start button stays disabled.
bool CircelRouletteController::isCircleRuning = false;

namespace {
constexpr float kCircleRadius = 235;
constexpr float kCircleIconScale = 0.8f;
}  // namespace

std::shared_ptr<CircelRouletteController> CircelRouletteController::create() {
    return plat::makeNode<CircelRouletteController>();
}

void CircelRouletteController::init() {
    setName("CircelRouletteController");
    setTitle(i18nText("slot_machine_str"));
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    const plat::Vec2 centre{win.width / 2, win.height / 2 + 60};
    auto circle = plat::Node::create();
    circle->setName("panel_circle");
    circle->setPosition(centre);
    circle_ = circle.get();
    addChild(circle, 1);
    auto pointer = plat::ui::ImageView::create("img_pointer.png");
    pointer->setName("img_pointer");
    pointer->setContentSize({40, 60});
    pointer->setPosition(centre.x, centre.y + kCircleRadius + 70);
    addChild(pointer, 2);
    auto bulb = plat::ui::ImageView::create("img_top_bulb.png");
    bulb->setName("img_bulb");
    bulb->setContentSize({60, 60});
    bulb->setPosition(centre);
    // The bulb stays unseen until the fades in startCircelBack light it.
    bulb->setOpacity(0);
    addChild(bulb, 2);
    widgets_.put("img_bulb", *bulb);
    struct Button {
        const char* name;
        const char* title;
        plat::Vec2 at;
    };
    for (const Button& b : {Button{"btn_start", "lottery_one_time", {win.width / 2, 200}},
                            Button{"btn_get_all", "get_all_goods", {win.width / 4 + 10, 90}},
                            Button{"btn_give_up", "give_up_str", {win.width * 3 / 4 - 10, 90}}}) {
        auto button =
            WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled, i18nText(b.title));
        button->setName(b.name);
        button->setButtonSize(240, 64);
        button->setPosition(b.at);
        const std::string name = b.name;
        button->onButtonClicked(plat::weakly(this, [name](CircelRouletteController& self, ButtonEvent&) {
            if (name == "btn_start")
                self.startCircling();
            else if (name == "btn_get_all")
                self.getAllRewardCallBack();
            else
                self.giveupCallBack();
        }));
        addChild(button, 3);
        widgets_.put(b.name, *button);
    }
    // Both price labels must exist before refershData runs, because it looks them up by name.
    lottery::putLabel(*this, &widgets_, "lab_price", "", 22, look::kGold, {win.width / 2, 155});
    lottery::putLabel(*this, &widgets_, "lab_all_price", "", 20, look::kGold, {win.width / 4 + 10, 45});

    refershData();
    // One slot more than there are places, so that the index is the place number; slot 0 stays
    // empty. This comes after the first refershData, which therefore finds no places to remember.
    places_.assign(size_t(lottery::kCirclePlaces) + 1, {});
    for (size_t i = 0; held_ && i < circleData_.wheelRewardList.size() && i < size_t(lottery::kCirclePlaces); ++i) {
        const auto& r = circleData_.wheelRewardList[i];
        // A reward already won gets no icon, and its place stays disabled from the start.
        if (r.rewardFlag) continue;
        auto icon = itemicon::createItemLayer(r.reward.key, r.reward.value, true).layer;
        if (!icon) continue;
        // Place i + 1 clockwise from the top.
        const double angle = double(i) * lottery::kCirclePlaceDegrees * M_PI / 180;
        // Sine for x and cosine for y start at the top and run clockwise. Half the scaled size is
        // taken off to centre the icon on its point: for i = 0 and an icon 100 points wide and
        // high, x is 0 - 40 and y is 235 - 40 = 195.
        const plat::Size size = icon->getContentSize();
        icon->setScale(kCircleIconScale);
        icon->setPosition(float(kCircleRadius * std::sin(angle)) - size.width * kCircleIconScale / 2,
                          float(kCircleRadius * std::cos(angle)) - size.height * kCircleIconScale / 2);
        circle_->addChild(icon);
        // The circle owns the icon and this is a bare pointer, so whoever removes the icon must
        // clear the slot as well.
        places_[i + 1] = {icon.get(), true};
    }
    // With the circle not yet turned, place 1 stands under the pointer.
    nowIndex_ = 1;

    auto& roulette = mgr<RouletteMgr>();
    listening_ +=
        roulette.addEventListener([this](const RouletteMgr::CircleRouletteBack& e) { startCircelBack(e.posIndex); });
    listening_ +=
        roulette.addEventListener([this](const RouletteMgr::WheelListChanged& e) { refreshView(e.reachAll); });
    listening_ += roulette.addEventListener([this](const RouletteMgr::WheelRefused&) {
        // A refused draw or take-all: the wheel stays as it was.
        if (turning_) return;
        // Lowered before the refresh, since refreshView reads it to decide whether the start
        // button is enabled.
        isCircleRuning = false;
        refreshView(false);
    });
    refreshView(false);
}

std::vector<int64_t> CircelRouletteController::shownPlaces() const {
    std::vector<int64_t> shown;
    for (size_t i = 1; i < places_.size(); ++i)
        if (places_[i].isEnable) shown.push_back(int64_t(i));
    return shown;
}

// Remembers the rewards still on show, then takes a fresh copy of the wheel. The order matters:
// after a take-all the new copy has its rewards flagged as won, and oldData_ is what tells which
// ones were just gained. If places 3 and 7 were left, oldData_ holds those two. Without a selected
// wheel, held_ turns false and the last copy stays.
void CircelRouletteController::refershData() {
    oldData_.clear();
    for (size_t i = 0; held_ && i < circleData_.wheelRewardList.size(); ++i) {
        const auto& r = circleData_.wheelRewardList[i];
        if (i + 1 < places_.size() && places_[i + 1].isEnable && !r.rewardFlag)
            oldData_.push_back({r.reward.key, r.reward.value});
    }
    const auto* wheel = mgr<RouletteMgr>().getSelectWheelData();
    held_ = wheel != nullptr;
    if (wheel) {
        circleData_ = *wheel;
        // Under each button what it costs, so that a bare number is not read
        // as a count.
        widgets_.require<plat::Label>("lab_price")
            .setString(i18nText("roulette_price", {{"count", circleData_.cost.value}}));
        widgets_.require<plat::Label>("lab_all_price")
            .setString(i18nText("roulette_price", {{"count", circleData_.allCost.value}}));
    }
}

void CircelRouletteController::refreshView(bool reachAll) {
    refershData();
    int64_t left = 0;
    for (size_t i = 1; i < places_.size(); ++i) {
        // A place also counts as won when no wheel is held or the reward list is too short to
        // reach it, so losing the wheel clears the circle.
        const bool won =
            !held_ || i > circleData_.wheelRewardList.size() || circleData_.wheelRewardList[i - 1].rewardFlag;
        if (!won) ++left;
        if (places_[i].isEnable && won) {
            if (places_[i].icon) places_[i].icon->removeFromParent();
            places_[i] = {};
        }
    }
    auto& start = widgets_.require<UIPushButton>("btn_start");
    start.setButtonEnabled(left > 0 && !isCircleRuning);
    // Unlike the start button this one ignores the running flag; its handler checks the flag
    // itself.
    widgets_.require<UIPushButton>("btn_get_all").setButtonEnabled(left > 0);
    if (reachAll) {
        // oldData_ was filled by the refershData call above, before the new flags came in, so it
        // lists what the take-all brought.
        popRewardsData_ = oldData_;
        isCircleRuning = false;
        popRewards();
    }
}

void CircelRouletteController::startCircling() {
    if (!held_ || isCircleRuning || turning_) return;
    // Tested before the flag goes up, so a player short of diamonds leaves nothing to undo.
    if (!functionCommon::checkDiamondIsEnough(double(circleData_.cost.value))) return;
    isCircleRuning = true;
    mgr<RouletteMgr>().StartLotto();
    widgets_.require<UIPushButton>("btn_start").setButtonEnabled(false);
}

// Takes the place the server drew, counted from 1: posIndex 4 is wheelRewardList[3]. For a number
// outside the list the circle still turns, but no prize is queued and popRewards shows nothing.
void CircelRouletteController::startCircelBack(int64_t posIndex) {
    refershData();
    goalIndex_ = posIndex;
    popRewardsData_.clear();
    if (posIndex >= 1 && size_t(posIndex) <= circleData_.wheelRewardList.size()) {
        const auto& r = circleData_.wheelRewardList[size_t(posIndex - 1)].reward;
        popRewardsData_.push_back({r.key, r.value});
    }
    widgets_.require("img_bulb").setOpacity(0);
    // The turn is counted in places from where the circle stands now. RotateBy adds to the present
    // angle, so nowIndex_ must match the place under the pointer or the circle stops at the wrong
    // reward.
    lastTurn_ = lottery::circleTurnPlaces(nowIndex_, goalIndex_, lottery::draw(10, 20));
    turning_ = true;
    circle_->runAction(plat::EaseExponentialOut(
        plat::RotateBy::create(lottery::kCircleTurnSeconds, float(lastTurn_) * lottery::kCirclePlaceDegrees)));
    auto& bulb = widgets_.require("img_bulb");
    // Twelve fades of half a second make 6 seconds and six flashes. The last one leaves the bulb
    // lit, which is why the opacity is set back to 0 before each turn.
    bulb.runAction(plat::Sequence::create(
        {plat::FadeTo::create(0.5, 0), plat::FadeTo::create(0.5, 255), plat::FadeTo::create(0.5, 0),
         plat::FadeTo::create(0.5, 255), plat::FadeTo::create(0.5, 0), plat::FadeTo::create(0.5, 255),
         plat::FadeTo::create(0.5, 0), plat::FadeTo::create(0.5, 255), plat::FadeTo::create(0.5, 0),
         plat::FadeTo::create(0.5, 255), plat::FadeTo::create(0.5, 0), plat::FadeTo::create(0.5, 255)}));
    // The timer ends the turn, not the action, so both must use the same duration. Holding it in
    // turnEnd_ lets onCleanup cancel it.
    turnEnd_ = scheduleOnce([this] { turnEnded(); }, lottery::kCircleTurnSeconds);
}

void CircelRouletteController::turnEnded() {
    // Both flags go down before refreshView, which could not enable the start button otherwise.
    turning_ = false;
    nowIndex_ = goalIndex_;
    isCircleRuning = false;
    refreshView(false);
    popRewards();
}

void CircelRouletteController::popRewards() {
    if (popRewardsData_.empty()) return;
    // The list is emptied as it is handed over, so a later call, such as the one in onCleanup,
    // does not show the same prize twice.
    DisplayAward::show(std::exchange(popRewardsData_, {}));
}

void CircelRouletteController::getAllRewardCallBack() {
    if (!held_) return;
    if (!functionCommon::checkDiamondIsEnough(double(circleData_.allCost.value))) return;
    if (isCircleRuning || turning_) return;
    // Rewards left times the price of one draw is what the take-all price is weighed against: 4
    // left at 100 each come to 400.
    int64_t unwon = 0;
    for (const auto& r : circleData_.wheelRewardList)
        if (!r.rewardFlag) ++unwon;
    if (!lottery::takeAllAsksFirst(circleData_.allCost.value, unwon, circleData_.cost.value)) {
        sendTakeAll();
        return;
    }
    SimpleWindow::Param ask;
    ask.title = i18nText("tip_default_title");
    ask.content = i18nText("check_get_all_rewards", {{"count", circleData_.allCost.value}});
    ask.lBtnCallback = plat::weakly(this, [](CircelRouletteController& self) { self.sendTakeAll(); });
    functionCommon::addWidgetToCurWindow(SimpleWindow::create(ask), functionCommon::PopupZ::kWindow);
}

void CircelRouletteController::sendTakeAll() {
    // Checked again because the question window may be answered after a draw has begun.
    if (isCircleRuning) return;
    isCircleRuning = true;
    mgr<RouletteMgr>().ReachAllReward();
}

void CircelRouletteController::giveupCallBack() {
    // A wheel with an answer still to come must not be reset.
    if (isCircleRuning || turning_) return;
    mgr<RouletteMgr>().ResetLotto();
    if (auto stack = gNavigationController()) stack->popViewControllerAnimated(true);
}

void CircelRouletteController::onCleanup() {
    SimpleControllerBase::onCleanup();
    isCircleRuning = false;
    turnEnd_ = {};
    // With the timer cancelled turnEnded will not run, so a prize whose turn was cut short is
    // shown here.
    popRewards();
    // Dropped before the dispatch below, so that this closing screen does not refresh itself on
    // its own event.
    listening_ = {};
    auto& roulette = mgr<RouletteMgr>();
    if (roulette.getCircleRouletteRemainRewards() == 0) {
        roulette.dispatchEvent(RouletteMgr::WheelListChanged{});
        roulette.SlotMachineData();
    }
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "CircelRouletteController", ScreenKind::Screen,
    [](const plat::Record&) { return CircelRouletteController::create(); },
    ScreenOptions()
        .delay(2)
        .before([](const plat::Record&) { mgr<RouletteMgr>().StartSlotMachine(); })
        .fills("panel_circle")};
}  // namespace

}  // namespace varo
