/*
 * Gives the countdown bar a speed-up button. bindWidget titles the button and routes its tap to
 * btnSpeedUpCallback, which prefers the owner's listener and otherwise pushes the use-items screen
 * with the ids of the record.
 */
#include "app/kit/bars/TimeLoadingBarWithSpeed.h"

#include "app/constant/objectCate.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/models/queue/QueueLogic.h"
#include "app/util/I18n.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {
// The bar's buttons are 110 wide.
constexpr float kTitleSize = 20;
}  // namespace

std::shared_ptr<TimeLoadingBarWithSpeed> TimeLoadingBarWithSpeed::create(const TimeBarParam& param) {
    return plat::makeNode<TimeLoadingBarWithSpeed>(param);
}

plat::ui::Button* TimeLoadingBarWithSpeed::speedUpButton() const {
    return widgets_.get<plat::ui::Button>("btn_speed_up");
}

void TimeLoadingBarWithSpeed::bindWidget() {
    // The base binds first; the button is then looked up in the same widget store.
    TimeLoadingBarBase::bindWidget();
    // The layouts' button is a plain frame: it says what it does.
    if (auto* b = speedUpButton(); b && b->getTitleText().empty()) {
        b->setTitleFontSize(kTitleSize);
        b->setTitleText(i18nText("btn_title_speedup"));
    }
    // Registered on this object, so the bar handed back is of this class and the downcast holds.
    onButtonTap(speedUpButton(), [](TimeLoadingBarBase& bar, plat::ui::Button& b) {
        static_cast<TimeLoadingBarWithSpeed&>(bar).btnSpeedUpCallback(b);
    });
}

void TimeLoadingBarWithSpeed::btnSpeedUpCallback(plat::ui::Button& button) {
    if (speedUpListener_) {
        // Called through a copy, so a listener that sets another one does not destroy itself while
        // running.
        auto listener = speedUpListener_;
        listener(button, timeInfo_);
        return;
    }
    // The screen finds the live record of the queue by its type and timer.
    const int64_t type = timeInfo_ ? timeInfo_->queueCate : 0;
    // Only the queue type and timer id travel, not the record itself; without a record both are 0.
    navigator().pushViewController(kUseItemsScreen,
                                   {{"cateid", objectCateID::SEEP_UP_ITEM},
                                    {"title", QueueLogic::speedTitle(type)},
                                    {"timeID", timeInfo_ ? timeInfo_->timeID : 0},
                                    {"queueCate", type}},
                                   false);
}

void TimeLoadingBarWithSpeed::HideImageLight() {
    if (lightImage_) lightImage_->setVisible(false);
    // Multiplies the current scale rather than setting a fixed one, so it is meant to be called
    // once per bar: from a scale of 1, two calls give 1.4 * 1.4 = 1.96.
    if (effectLight_) effectLight_->setScaleY(effectLight_->getScaleY() * 1.4f);
}

}  // namespace varo
