/*
 * Shows a countdown or a reward icon for one category and acts on taps. refresh is the centre: it
 * asks currentWait for a length and a remaining time, picks the unknown, cooling or ready look and
 * reports to the callback. init calls it once directly and, except for the month card, leaves a
 * timer to repeat it each second. onTap does not rely on the look last shown but asks the managers
 * again.
 */
#include "app/views/city/menus/OnlineButton.h"

#include "app/Mgr.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Events.h"
#include "app/constant/whole/Tasks.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/models/shop/RechargeMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/functionCommon/Time.h"
#include "app/widgets/TapHandling.h"
#include "platform/engine/Action.h"
#include "platform/engine/Armature.h"

namespace varo {

namespace {

// The pointer leads into the manager's own list, so use it at once and do not keep it across a
// change of that list. Null means no record or no task.
const TaskItem* firstOnlineTask() {
    TaskMgr* tasks = &mgr<TaskMgr>();
    const auto* record = tasks ? tasks->taskRecord(objectCateID::ONLINE_TASK) : nullptr;
    return record && !record->TaskList.empty() ? &record->TaskList.front() : nullptr;
}
}  // namespace

OnlineButton::Ptr OnlineButton::create(int64_t category, Options options) {
    return plat::makeNode<OnlineButton>(plat::constructWith(category, std::move(options)));
}

OnlineButton::OnlineButton(int64_t category, Options options) : category_(category), options_(std::move(options)) {
    setName("OnlineButton_" + std::to_string(category));
    setContentSize(kSize);
}

// The image and the label must exist before refresh runs, since it uses both without checking.
void OnlineButton::init() {
    img_ = plat::Sprite::create(category_ == objectCateID::MONTH_CARD ? kMonthCardImage : kGiftImage, {100, 100});
    img_->setName("img_gift");
    img_->setAnchorPoint({0.5f, 0.5f});
    img_->setPosition(kSize.width / 2, kSize.height / 2);
    addChild(img_);
    functionCommon::addWidgetTouchEventListener(img_.get(), [this](plat::Node&) { onTap(); });
    img_->setSwallowTouches(true);
    time_ = plat::Label::createWithSystemFont("", "", 22);
    time_->setName("lab_time");
    time_->setAnchorPoint({0.5f, 0.5f});
    time_->setPosition(kSize.width / 2, kSize.height / 2);
    addChild(time_);
    // The picture stands tilted; the wobble turns the gift inside it.
    setRotation(kTilt);
    refresh();
    // The month card has no wait to count: it wobbles from the start.
    if (category_ != objectCateID::MONTH_CARD) timer_ = schedule([this](double) { refresh(); }, 1);
}

// refresh decides by length alone, and remaining is only the number shown. An online task with
// interval 300 and remaining 12 is cooling and shows 12 seconds; one without timeInfo gives length
// 0 and is ready. The month card falls through to the last return and is ready too.
OnlineButton::Wait OnlineButton::currentWait() const {
    if (category_ == objectCateID::IFTAR_GIFT) {
        const int64_t cool = mgr<TaskMgr>().getIftarCoolDownsSeconds();
        return {cool, cool};
    }
    if (category_ == objectCateID::ONLINE_TASK) {
        const auto* record = mgr<TaskMgr>().taskRecord(objectCateID::ONLINE_TASK);
        // No record yet: nothing to show, nothing to take.
        if (!record) return {-1, 0};
        if (!record->timeInfo) return {0, 0};
        return {record->timeInfo->interval, record->timeInfo->remaining};
    }
    return {0, 0};
}

void OnlineButton::startWobble() {
    // refresh comes each second, but a full swing takes four turns of 0.5 s. Without this check
    // the swing would restart halfway and never reach its negative side.
    if (img_->getActionByTag(kWobbleTag)) return;
    img_->stopAllActions();
    auto wobble = plat::RepeatForever::create(
        plat::Sequence::create({plat::RotateTo::create(0.5, kWobbleDegrees), plat::RotateTo::create(0.5, 0),
                                plat::RotateTo::create(0.5, -kWobbleDegrees), plat::RotateTo::create(0.5, 0)}));
    wobble->setTag(kWobbleTag);
    img_->runAction(wobble);
}

void OnlineButton::stopWobble() {
    // Without the tag there is no wobble to end, so repeated cooling refreshes do not start the
    // turn back to 0 again.
    if (!img_->getActionByTag(kWobbleTag)) return;
    img_->stopAllActions();
    img_->runAction(plat::RotateTo::create(0.5, 0));
}

void OnlineButton::refresh() {
    const Wait wait = currentWait();
    // A record not in yet: the button waits and shows nothing.
    if (wait.length < 0) {
        time_->setString("");
        img_->setVisible(false);
        // An unknown wait counts as cooling, for coolingDown() and for the callback alike.
        cooling_ = true;
        if (options_.callBack) options_.callBack(true);
        return;
    }
    const bool cooling = wait.length > 0;
    if (cooling) {
        // A remaining time below zero is shown as zero.
        time_->setString(functionCommon::getTimeStringBySeconds(double(std::max<int64_t>(0, wait.remaining))));
        time_->setVisible(true);
        img_->setVisible(false);
        if (reward_) reward_->setVisible(false);
        img_->setScale(1);
        stopWobble();
    } else {
        time_->setVisible(false);
        time_->setString("");
        img_->setVisible(true);
        img_->setScale(0.5f);
        startWobble();
        // The armature is made the first time the reward is ready; after that it is only hidden
        // and shown.
        if (!reward_) {
            reward_ = functionCommon::createArmature(kRewardArmature, "Animation1");
            reward_->setPosition(kSize.width / 2, kSize.height / 2);
            addChild(reward_, 2);
        }
        reward_->setVisible(true);
    }
    // Set before the callback, so a callback that asks coolingDown() gets the new value. The
    // callback runs on each refresh, not only on a change.
    cooling_ = cooling;
    if (options_.callBack) options_.callBack(cooling);
}

void OnlineButton::onTap() {
    if (category_ == objectCateID::IFTAR_GIFT) {
        TaskMgr* tasks = &mgr<TaskMgr>();
        if (tasks && tasks->getIftarActivityState() == WholeDefine::IftarActivityState::activity_active)
            tasks->getIftarReward();
    } else if (category_ == objectCateID::ONLINE_TASK) {
        const TaskItem* task = firstOnlineTask();
        // The state is read again at the tap, so a task that is not collectable starts neither the
        // waiting view nor a request.
        if (task && task->state_ == WholeDefine::TaskStates::Collect) {
            WaitingView::startWaiting();
            mgr<TaskMgr>().ReceiveReward(*task);
        }
    } else if (category_ == objectCateID::MONTH_CARD) {
        RechargeMgr* recharge = &mgr<RechargeMgr>();
        if (recharge && recharge->isMonthCardRewardcanReach())
            ScreenRegistry::global().open(VARO_SCREEN("MonthCardPopWindowView"));
        else
            ScreenRegistry::global().open(VARO_SCREEN("MonthCardViewController"));
    }
}

// The order matters: the timer stops first so that no refresh restarts the wobble, and the node's
// old actions are stopped before the delayed removal is started, which would otherwise be stopped
// with them.
void OnlineButton::stopTimerAndRemove() {
    timer_.cancel();
    img_->stopAllActions();
    stopAllActions();
    setVisible(false);
    runAction(plat::Sequence::create({plat::DelayTime::create(kRemoveDelay), plat::RemoveSelf::create()}));
}

}  // namespace varo
