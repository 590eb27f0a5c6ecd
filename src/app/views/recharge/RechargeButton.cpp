/*
 * Shows a recharge button whose emblem and countdown follow the active top recharge event. create
 * picks the emblem before the view is built, and initView then places it and starts listening for
 * recharge changes. Each change picks again, swaps the animation if its name differs and restarts
 * the one-second countdown. The side column registration at the end supplies the tap action.
 */
#include "app/views/recharge/RechargeButton.h"

#include "app/Mgr.h"
#include "app/constant/whole/Modules.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/main/BottomBarFeeds.h"
#include "app/kit/main/SideButtonFeeds.h"
#include "app/kit/screen/ViewParts.h"
#include "app/models/shop/RechargeMgr.h"
#include "app/util/functionCommon/Time.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"
#include "platform/engine/Sprite.h"

namespace varo {

// --- the recharge button ---

RechargeEmblem rechargeEmblemFor(int64_t eventID) {
    // Matches the event by a plain scan and lifts the result by kRaise: event 203 gives "xinpian"
    // at x -7 and y -20 + kRaise.
    struct Row {
        int64_t id;
        RechargeEmblem emblem;
    };
    static const Row kRows[] = {
        {200, {"yueduhaoli", -10, 0}}, {201, {"yueduhaoli", -10, 0}},           {202, {"chaojijunguan", -5, -26}},
        {203, {"xinpian", -7, -20}},   {204, {"zhanzhengdaojun", -20, 10}},     {205, {"shejituzhi", -10, 0}},
        {206, {"yueduhaoli", -10, 0}}, {207, {"ramadan_effect", -7, -25}},      {208, {"ramadan_effect", -7, -25}},
        {209, {"yueduhaoli", -10, 0}}, {210, {"officerRecruitment", -10, -20}}, {211, {"zhanzhengdaojun", -20, 10}},
    };
    for (const Row& row : kRows)
        if (row.id == eventID) return {row.emblem.name, row.emblem.x, row.emblem.y + RechargeButton::kRaise};
    // An unlisted event, such as 199 or kNoEvent, borrows the first row's name but neither its
    // offset nor the raise.
    return {kRows[0].emblem.name, 0, 0};
}

std::shared_ptr<RechargeButton> RechargeButton::create(std::function<void()> callBack) {
    BaseTypeButtonRecord record;
    record.callBack = std::move(callBack);
    auto button = std::shared_ptr<RechargeButton>(new RechargeButton(std::move(record)));
    button->setName("RechargeButton");
    // The animation names must be in the record before initView runs, as the view is built from
    // them.
    button->chooseEmblem();
    return made(button);
}

void RechargeButton::chooseEmblem() {
    const int64_t id = sideButtonFeeds().activeTopRechargeEvent().value_or(kNoEvent);
    const RechargeEmblem emblem = rechargeEmblemFor(id);
    record_.animationJsonName = emblem.name;
    record_.animationName = emblem.name;
    correctX_ = emblem.x;
    correctY_ = emblem.y;
}

void RechargeButton::initView() {
    NameLabelButton::initView();
    // Comes after the base initView, because it moves the armature if there is one by then.
    placeEmblem();
    rechargeListener_ = mgr<RechargeMgr>().addModuleEventListener([this](const RechargeMgr::RechargeChanged& e) {
        if (e.op == WholeDefine::OperateType::CHANGE) refreshRecharge();
    });
    // If the data is not back yet, the first CHANGE starts the countdown through refreshRecharge.
    if (sideButtonFeeds().isRechargeDataBack()) startCountdown();
}

void RechargeButton::placeEmblem() {
    if (armature_) armature_->setPosition(width_ / 2 + correctX_, height_ / 2 + correctY_);
    // The emblem is all a player sees of the button: without its animation
    // file a still emblem stands in.
    const bool animated = plat::ArmatureDataManager::shared().isFileLoaded(record_.animationJsonName + ".json");
    // The still sprite is made at most once and afterwards only shown or hidden, so a later event
    // whose animation is loaded can hide it again.
    if (!animated && !still_) {
        auto still = plat::Sprite::create(kStillEmblem);
        still->setName("img_emblem");
        still_ = still.get();
        addChild(still, 1);
    }
    if (still_) {
        still_->setVisible(!animated);
        still_->setPosition(width_ / 2 + correctX_, height_ / 2 + correctY_);
    }
}

void RechargeButton::refreshRecharge() {
    // Kept because chooseEmblem overwrites the name, and the old one is needed both to detect a
    // change and to unload its file. Going from event 200 to 201 keeps "yueduhaoli", so nothing is
    // reloaded; going from 203 to 204 replaces the animation.
    const std::string before = record_.animationJsonName;
    chooseEmblem();
    if (record_.animationJsonName != before) {
        // The armature is removed before its file data is dropped, so that no node is left using
        // that data.
        if (armature_) {
            armature_->removeFromParent(true);
            armature_ = nullptr;
        }
        plat::ArmatureDataManager::shared().removeArmatureFileInfo(before + ".json");
        setAnimationJson();
    }
    placeEmblem();
    // Needed on every change, since tick gives up the timer once the time runs out and a new event
    // would otherwise show no countdown.
    startCountdown();
}

void RechargeButton::startCountdown() {
    timer_ = schedule([this](double) { tick(); }, 1.0);
}

// At zero or below the timer is dropped and the label is not touched, so it keeps the last time
// written.
void RechargeButton::tick() {
    const int64_t left = sideButtonFeeds().activityTimeLeft();
    if (left > 0) {
        refreshLabelText(functionCommon::getTimeStringBySeconds(static_cast<double>(left)));
        return;
    }
    timer_ = {};
}

void RechargeButton::onCleanup() {
    // Both callbacks use this button, so they are released before the base class takes the view
    // apart.
    timer_ = {};
    rechargeListener_ = {};
    NameLabelButton::onCleanup();
}

namespace {
// The first of the right top column: the packs once any is on offer, the
// first purchase before.
const SideButtonRegistration VARO_UNIQUE_NAME(sideButton){
    sidecolumn::kRightTop,
    10,
    "RechargeButton",
    [](const PartArgs&) -> std::shared_ptr<plat::Node> {
        // The pack count is read at the tap and not when the button is built, so one button can
        // lead to either screen as offers come and go.
        return RechargeButton::create([] {
            bottomBarFeeds().setTodoTipTag(false);
            if (sideButtonFeeds().topRechargeCount() > 0)
                ScreenRegistry::global().open(VARO_SCREEN("RechargeCell"));
            else
                ScreenRegistry::global().open(VARO_SCREEN("FirstPayLayer"));
        });
    },
    {RechargeButton::kColumnStep, 1}};
}  // namespace

}  // namespace varo
