#include "app/views/city/menus/OnlineButton.h"

#include "app/Mgr.h"
#include "app/constant/WholeDefine.h"
#include "app/constant/objectCate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/shop/RechargeMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/functionCommon/Time.h"
#include "app/widgets/TapHandling.h"
#include "platform/engine/Action.h"

namespace varo {

namespace {

const TaskItem* firstOnlineTask() {
    TaskMgr* tasks = &mgr<TaskMgr>();
    const auto* record = tasks ? tasks->taskRecord(objectCateID::ONLINE_TASK) : nullptr;
    return record && !record->TaskList.empty() ? &record->TaskList.front() : nullptr;
}
}  // namespace

OnlineButton::Ptr OnlineButton::create(int64_t category, Options options) {
    auto button = std::make_shared<OnlineButton>(category, std::move(options));
    button->build();
    return button;
}

OnlineButton::OnlineButton(int64_t category, Options options) : category_(category), options_(std::move(options)) {
    setName("OnlineButton_" + std::to_string(category));
    setContentSize(kSize);
}

void OnlineButton::build() {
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
    refresh();
    timer_ = schedule([this](double) { refresh(); }, 1);
}

int64_t OnlineButton::secondsToWait() const {
    if (category_ == objectCateID::IFTAR_GIFT) {
        TaskMgr* tasks = &mgr<TaskMgr>();
        return tasks ? tasks->getIftarCoolDownsSeconds() : 0;
    }
    if (category_ == objectCateID::ONLINE_TASK) {
        const TaskItem* task = firstOnlineTask();
        // No wait is known for a task that cannot be collected yet: it
        // counts as waiting, with no time to show.
        return task && task->state_ == WholeDefine::TaskStates::Collect ? 0 : -1;
    }
    return 0;
}

void OnlineButton::refresh() {
    const int64_t wait = secondsToWait();
    const bool cooling = wait != 0;
    if (cooling) {
        time_->setString(wait > 0 ? functionCommon::getTimeStringBySeconds(double(wait)) : std::string());
        time_->setVisible(true);
        img_->setVisible(false);
        img_->stopAllActions();
        img_->setRotation(0);
    } else {
        time_->setVisible(false);
        img_->setVisible(true);
        img_->setScale(0.5f);
        if (!img_->getActionByTag(kWobbleTag)) {
            auto wobble = plat::RepeatForever::create(
                plat::Sequence::create({plat::RotateTo::create(0.1, 10), plat::RotateTo::create(0.2, -10),
                                        plat::RotateTo::create(0.1, 0), plat::DelayTime::create(1)}));
            wobble->setTag(kWobbleTag);
            img_->runAction(wobble);
        }
    }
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
        if (task && task->state_ == WholeDefine::TaskStates::Collect) mgr<TaskMgr>().ReceiveReward(*task);
    } else if (category_ == objectCateID::MONTH_CARD) {
        RechargeMgr* recharge = &mgr<RechargeMgr>();
        if (recharge && recharge->isMonthCardRewardcanReach())
            ScreenRegistry::global().open(VARO_SCREEN("MonthCardPopWindowView"));
        else
            ScreenRegistry::global().open(VARO_SCREEN("MonthCardViewController"));
    }
}

void OnlineButton::stopTimerAndRemove() {
    timer_.cancel();
    img_->stopAllActions();
    stopAllActions();
    setVisible(false);
    runAction(plat::Sequence::create({plat::DelayTime::create(kRemoveDelay), plat::RemoveSelf::create()}));
}

}  // namespace varo
