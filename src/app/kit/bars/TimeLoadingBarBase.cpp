/*
 * Draws a shared time record as a percentage and a label, and ends the countdown when its time is
 * up. Nothing here lowers `remaining`: each tick only reads what the owner last wrote. init stores
 * the parameters, runs the base construction and then starts the timer, and from there
 * timeQueueUpdate chooses between a redraw and the finish callback.
 */
#include "app/kit/bars/TimeLoadingBarBase.h"

#include <cmath>

#include "app/util/functionCommon/Time.h"
#include "app/widgets/TapHandling.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<TimeLoadingBarBase> TimeLoadingBarBase::create(const TimeBarParam& param) {
    return plat::makeNode<TimeLoadingBarBase>(param);
}

void TimeLoadingBarBase::init(const TimeBarParam& param) {
    // Comes first because setLBSize and initData read the fields it fills.
    configureTime(param);
    LoadingBarBase::init(LoadingBarParam{param.text, param.size});
    if (timeInfo_ && timeInfo_->remaining > 0) startTimer();
}

void TimeLoadingBarBase::configureTime(const TimeBarParam& param) {
    timeInfo_ = param.timeInfo;
    fixedText_ = param.text;
    labX_ = param.labX;
}

double TimeLoadingBarBase::percentOf(const TimeInfo& record) {
    // Without a length there is no share: a finished record is full.
    if (record.interval <= 0) return record.remaining <= 0 ? 100 : 0;
    // With an interval of 300 and 100 left, 200 / 300 * 100 = 66.67 is shown as 66, so 100 is not
    // reached before the time is up.
    const double gone = static_cast<double>(record.interval - record.remaining);
    return std::floor(gone / static_cast<double>(record.interval) * 100);
}

void TimeLoadingBarBase::setLBSize(const std::optional<plat::Size>& size) {
    LoadingBarBase::setLBSize(size);
    // Without a labX the base's placement stands; with one only x and the anchor change.
    if (!labX_ || !label_) return;
    label_->setAnchorPoint({0, 0.5f});
    label_->setPosition(*labX_, label_->getPositionY());
}

void TimeLoadingBarBase::initData() {
    LoadingBarBase::initData();
    refreshView();
}

void TimeLoadingBarBase::refreshView(std::shared_ptr<TimeInfo> record) {
    if (record) timeInfo_ = std::move(record);
    // A record with 0 left is still drawn; a negative one leaves the last drawing as it is.
    if (!timeInfo_ || timeInfo_->remaining < 0) return;
    const std::string label =
        fixedText_ ? *fixedText_ : functionCommon::getTimeStringBySeconds(static_cast<double>(timeInfo_->remaining));
    LoadingBarBase::refreshView(percentOf(*timeInfo_), label);
}

void TimeLoadingBarBase::timeQueueUpdate() {
    if (timeInfo_ && timeInfo_->remaining > 0) {
        refreshView();
        LoadingBarBase::timeQueueUpdate();
        return;
    }
    timeFinishCallback();
}

void TimeLoadingBarBase::timeFinishCallback() {
    // Stopped first: the listener, which usually removes the bar, runs once.
    stopTimer();
    if (!finishListener_) return;
    // The listener may drop the last outside reference to the bar or replace finishListener_, so
    // both are held until the call returns.
    auto keep = shared_from_this();
    auto listener = finishListener_;
    listener(*this);
}

void TimeLoadingBarBase::onButtonTap(plat::ui::Button* button,
                                     std::function<void(TimeLoadingBarBase& bar, plat::ui::Button& button)> handler) {
    functionCommon::registerWidgetTouchEventListener(
        button, plat::weakly(this, [handler](TimeLoadingBarBase& self, plat::ui::Widget& widget) {
            if (auto* tapped = dynamic_cast<plat::ui::Button*>(&widget)) handler(self, *tapped);
        }));
}

}  // namespace varo
