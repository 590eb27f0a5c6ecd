/*
 * Shows the time left in a building's queue with an icon for what a tap will do, and carries out
 * that tap. The queue record is not stored: createView, refresh and onTap each look it up anew by
 * building and private id, so the icon and the action follow the queue's current state. A
 * one-second timer drives refresh, which updates the text and icon and ends the bubble when the
 * record is gone or its time is up. removeShakeLayer is the one way out, and removed_ makes it run
 * a single time.
 */
#include "app/views/city/building/BuildSpeedShakeLayer.h"

#include "app/command/TimeInfo.h"
#include "app/constant/objectCate.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/models/queue/QueueLogic.h"
#include "app/models/queue/QueueRequests.h"
#include "app/util/functionCommon/Time.h"
#include "app/widgets/TapHandling.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"

namespace varo {

BuildSpeedShakeLayer::Ptr BuildSpeedShakeLayer::create(const HeadShakeRecord& record) {
    HeadShakeRecord own = record;
    own.btnCallBack = nullptr;  // the bubble's tap is its own
    own.icon.clear();
    return plat::makeNode<BuildSpeedShakeLayer>(own);
}

// The order is the priority: a record that qualifies for both the free finish and help gives Free.
BuildSpeedShakeLayer::Action BuildSpeedShakeLayer::actionFor(const TimeInfo& record) {
    if (QueueLogic::CheckQueueIsFree(record)) return Action::Free;
    if (QueueLogic::CheckQueueIsHelp(record)) return Action::Help;
    return Action::SpeedUp;
}

const char* BuildSpeedShakeLayer::iconOf(Action action) {
    switch (action) {
        case Action::Free:
            return kFreeIcon;
        case Action::Help:
            return kHelpIcon;
        case Action::SpeedUp:
            break;
    }
    return kSpeedUpIcon;
}

void BuildSpeedShakeLayer::createView() {
    HeadShakeLayer::createView();
    functionCommon::registerWidgetTouchEventListener(
        button_.get(), plat::weakly(this, [](BuildSpeedShakeLayer& self, plat::ui::Widget&) { self.onTap(); }));
    // A missing record gets an icon from an empty TimeInfo just to finish the layout; the refresh
    // at the end then removes the bubble.
    auto record = QueueLogic::GetBuildQueueByObjectID(record_.buildID, record_.privateId);
    shownIcon_ = iconOf(actionFor(record ? *record : TimeInfo{}));
    actionIcon_ = static_cast<plat::Sprite*>(addButtonIcon(shownIcon_, 10));

    auto label = plat::Label::createWithSystemFont("0000:00:00", "Arial", 20);
    label->setName("lab_time");
    // The size is taken from the longer ten-character text before the shorter one replaces it, so
    // the background has room for hours of four digits.
    const plat::Size measured = label->getContentSize();
    label->setString("00:00:00");
    label->setPosition(record_.parentWidth / 2, measured.height);
    timeLabel_ = label.get();
    addChild(label, 2);
    auto back = plat::Scale9Sprite::create("#bg_time_queue.png", {3, 3, 4, 4}, {measured.width, measured.height + 4});
    back->setName("img_time_bg");
    back->setPosition(label->getPosition());
    addChild(back, 1);

    // The timer has to exist before the first refresh. That refresh may remove the bubble at once,
    // and removeShakeLayer can cancel only a timer that is already stored.
    timer_ = schedule([this](double) { refresh(); }, 1.0);
    refresh();
}

std::string BuildSpeedShakeLayer::timeText() const { return timeLabel_ ? timeLabel_->getString() : std::string(); }

void BuildSpeedShakeLayer::refresh() {
    if (removed_) return;
    auto record = QueueLogic::GetBuildQueueByObjectID(record_.buildID, record_.privateId);
    if (!record) {
        removeShakeLayer();
        return;
    }
    const int64_t remaining = record->remaining;
    // A negative remainder is shown as zero before the bubble goes.
    timeLabel_->setString(functionCommon::getTimeStringBySeconds(double(remaining > 0 ? remaining : 0)));
    if (remaining <= 0) {
        removeShakeLayer();
        return;
    }
    const std::string icon = iconOf(actionFor(*record));
    if (icon != shownIcon_ && actionIcon_) {
        actionIcon_->setImage(icon);
        shownIcon_ = icon;
    }
}

void BuildSpeedShakeLayer::onTap() {
    // A second tap while the first claim is on its way would ask the server
    // twice for one finish or one help.
    if (claimPending_) return;
    // The record may have changed since the last refresh, up to a second ago, so the tap goes by
    // the present state and not by the icon shown.
    auto record = QueueLogic::GetBuildQueueByObjectID(record_.buildID, record_.privateId);
    const TimeInfo info = record ? *record : TimeInfo{};
    switch (actionFor(info)) {
        case Action::Free:
            holdClaims();
            QueueRequests::SpeedUpUpgradeByVip(record_.buildID, record_.privateId);
            break;
        case Action::Help:
            holdClaims();
            QueueRequests::GetAllianceRequestHelp(info.timeID, info.queueCate);
            break;
        case Action::SpeedUp: {
            plat::Record args = QueueLogic::speedUpArgs(
                info.queueCate, info.timeID, QueueLogic::speedTitle(info.queueCate), objectCateID::SEEP_UP_ITEM);
            args["ObjectID"] = record_.buildID;
            args["PrivateID"] = record_.privateId;
            navigator().pushViewController(VARO_SCREEN("UseItemsController"), args, false);
            break;
        }
    }
}

// The hold ends after kClaimHoldSeconds whether or not an answer has come. SpeedUp takes no hold,
// as it only opens a screen.
void BuildSpeedShakeLayer::holdClaims() {
    claimPending_ = true;
    own(scheduleOnce([this] { claimPending_ = false; }, kClaimHoldSeconds));
}

void BuildSpeedShakeLayer::stopTimer() { timer_.cancel(); }

void BuildSpeedShakeLayer::removeShakeLayer() {
    if (removed_) return;
    // Set before the release function runs, because the owner may call back into this method; the
    // second call then returns at once.
    removed_ = true;
    auto keep = shared_from_this();  // the owner may drop its hold in the release
    stopTimer();
    if (record_.releaseIndexFun) record_.releaseIndexFun();
    removeFromParent();
}

}  // namespace varo
