#include "app/views/queue/TimeLBMainWidget.h"

#include "app/config/multiLanguage/I18n.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/WholeDefine.h"
#include "app/util/gViewEvent.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

constexpr const char* kSpeedUp = "SpeedUp";
constexpr const char* kFree = "Free";
constexpr const char* kHelp = "Help";
constexpr float kIconSize = 45;

}  // namespace

std::shared_ptr<TimeLBMainWidget> TimeLBMainWidget::create(std::optional<QueueRecord> queue, SpeedUpCallback speedUp) {
    std::shared_ptr<TimeLBMainWidget> row(new TimeLBMainWidget());
    row->notBlueLightEffect_ = true;
    row->speedUpCallback_ = std::move(speedUp);
    if (queue) {
        row->isFree_ = queue->isFree;
        row->isHelp_ = queue->isHelp;
        row->tips_ = queue->Desc;
    }
    row->queue_ = std::move(queue);
    TimeBarParam param;
    param.timeInfo = row->queue_ && row->queue_->timeInfo ? row->queue_->timeInfo : std::make_shared<TimeInfo>();
    row->constructTimeBar(param);
    return row;
}

plat::Size TimeLBMainWidget::getSelfSize() {
    auto loaded = plat::ui::LayoutReader::shared().load(kLayout);
    return loaded.ok ? loaded.root->getContentSize() : plat::Size{};
}

plat::ui::Button* TimeLBMainWidget::stateButton() const { return widgets_.get<plat::ui::Button>("btn_state"); }

plat::ui::Text* TimeLBMainWidget::tipLabel() const { return widgets_.get<plat::ui::Text>("lab_tip"); }

void TimeLBMainWidget::bindWidget() {
    TimeLoadingBarBase::bindWidget();
    if (auto* icon = widgets_.get<plat::ui::ImageView>("img_icon"); icon && timeInfo_) {
        const std::string file = QueueLogic::rowIcon(timeInfo_->queueCate);
        if (!file.empty()) {
            icon->loadTexture("#" + file);
            icon->setContentSize({kIconSize, kIconSize});
        }
    }
    onButtonTap(stateButton(), [](TimeLoadingBarBase& bar, plat::ui::Button& b) {
        static_cast<TimeLBMainWidget&>(bar).btnStateCallback(b);
    });
}

void TimeLBMainWidget::initData() {
    TimeLoadingBarBase::initData();
    updateState();
    refreshView();
    changeTip();
    std::weak_ptr<plat::Node> weak = weak_from_this();
    tipTimer_ = plat::sharedScheduler().schedule(
        [weak](double) {
            if (auto self = weak.lock()) static_cast<TimeLBMainWidget&>(*self).changeTip();
        },
        kTipPeriod);
}

void TimeLBMainWidget::changeTip() {
    auto* tip = tipLabel();
    if (!tip) return;
    if (tips_.empty()) {
        tip->setString("");
        return;
    }
    tip->setString(tips_[tipIndex_ % tips_.size()]);
    tipIndex_ = (tipIndex_ + 1) % tips_.size();
}

void TimeLBMainWidget::timeQueueUpdate() {
    TimeLoadingBarBase::timeQueueUpdate();
    updateState();
}

void TimeLBMainWidget::updateState() {
    if (!timeInfo_) return;
    if (timeInfo_->queueCate == WholeDefine::QueueType::BuildingProQue)
        isFree_ = QueueLogic::CheckQueueIsFree(*timeInfo_);
    if (!state_.empty() && state_ != kFree && isFree_) {
        // The panel builds its rows anew; the new row starts free.
        gViewEvent().dispatchEvent(plat::Event::named(ViewEventEnum::event_free));
        return;
    }
    const std::optional<int64_t> building = queue_ ? queue_->ObjectID : std::nullopt;
    isHelp_ = QueueLogic::CheckQueueIsHelp(*timeInfo_, building);
    const bool renew = state_.empty() || (state_ == kFree && !isFree_) || (state_ != kHelp && isHelp_) ||
                       (state_ == kHelp && !isHelp_);
    if (!renew) return;
    setState(isFree_ ? kFree : isHelp_ ? kHelp : kSpeedUp);
}

void TimeLBMainWidget::setState(const std::string& state) {
    state_ = state;
    if (auto* button = stateButton()) {
        const std::string normal = state == kSpeedUp ? "#button_confirm_normal_1.png" : "#button_shop_gold_1.png";
        button->loadTextures(normal, normal, "#button_confirm_disabled_1.png");
        button->setTitleText("");
    }
    if (auto* label = widgets_.get<plat::ui::Text>("lab_state")) {
        const char* key = state == kFree ? "btn_title_free" : state == kHelp ? "btn_title_help" : "btn_title_speedup";
        label->setString(i18nText(key));
    }
    setLBTexture("#progress_blue.png", std::nullopt);
    resetLightEffect(LoadingBarDefine::BAR_GREEN_EFFECT);
    refreshView();
}

void TimeLBMainWidget::btnStateCallback(plat::ui::Button& button) {
    if (state_ == kFree || state_ == kHelp) {
        // Never enabled again: the panel replaces the row when the queues change.
        button.setEnabled(false);
        plat::logInfof("TimeLBMainWidget: {} for timer {} is asked of a manager not built yet", state_,
                       timeInfo_ ? timeInfo_->timeID : 0);
        return;
    }
    if (speedUpCallback_) speedUpCallback_(button, queue_);
}

}  // namespace varo
