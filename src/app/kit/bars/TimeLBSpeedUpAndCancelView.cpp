/*
 * Adds a cancel button to the speed-up countdown bar. Binding sends its tap to btnCancelCallback,
 * which calls the owner's listener if there is one and otherwise opens a window whose left button
 * cancels the queue.
 */
#include "app/kit/bars/TimeLBSpeedUpAndCancelView.h"

#include "app/Mgr.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/util/I18n.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "platform/ui/Button.h"

namespace varo {

std::shared_ptr<TimeLBSpeedUpAndCancelView> TimeLBSpeedUpAndCancelView::create(const TimeBarParam& param) {
    return plat::makeNode<TimeLBSpeedUpAndCancelView>(param);
}

plat::ui::Button* TimeLBSpeedUpAndCancelView::cancelButton() const {
    return widgets_.get<plat::ui::Button>("btn_cancel");
}

void TimeLBSpeedUpAndCancelView::bindWidget() {
    TimeLoadingBarWithSpeed::bindWidget();
    // The row is mirrored in Arabic (its "_AR" layout): the time runs from the right as well.
    if (progressbar_) look::fillInReadingDirection(*progressbar_);
    // A title that the layout already carries is kept.
    if (auto* b = cancelButton(); b && b->getTitleText().empty()) {
        b->setTitleFontSize(20);  // as the speed-up button's
        b->setTitleText(i18nText("btn_title_cancel"));
    }
    // The downcast holds because the handler is registered on this object and gets the same bar
    // back.
    onButtonTap(cancelButton(), [](TimeLoadingBarBase& bar, plat::ui::Button& b) {
        static_cast<TimeLBSpeedUpAndCancelView&>(bar).btnCancelCallback(b);
    });
}

void TimeLBSpeedUpAndCancelView::btnCancelCallback(plat::ui::Button& button) {
    if (cancelListener_) {
        // The copy keeps the callable alive if the listener replaces cancelListener_ while it
        // runs.
        auto listener = cancelListener_;
        listener(button, timeInfo_);
        return;
    }
    // Taken by value now, so the window needs neither the bar nor its record when the player
    // confirms.
    const int64_t timeID = timeInfo_ ? timeInfo_->timeID : 0;
    SimpleWindow::Param param;
    param.title = i18nText("tip_cancle_title");
    param.content = i18nText(cancelTip_);
    param.lBtnCallback = [timeID] { mgr<TimeQueueMgr>().CancelTimeQueue(timeID); };
    auto window = SimpleWindow::create(std::move(param));
    functionCommon::addWidgetToCurWindow(window, functionCommon::PopupZ::kWindow);
}

}  // namespace varo
