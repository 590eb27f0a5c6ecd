/*
 * Draws one queue's countdown row, whose button finishes the queue for free, asks the alliance for
 * help or opens the speed-up. Each time update recomputes in updateState which of the three
 * applies, and setState then redresses the button, label and bar. The row changes between help and
 * speed-up by itself, but on becoming free it only announces this, and the panel replaces it. A
 * tap acts on state_, so what the button does matches what it shows.
 */
#include "app/views/queue/TimeLBMainWidget.h"

#include "app/Mgr.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Queues.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/models/gViewEvent.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/queue/QueueRequests.h"
#include "app/util/I18n.h"
#include "app/widgets/PlainButtons.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"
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
constexpr float kFrameScale = 1.1f;

}  // namespace

std::shared_ptr<TimeLBMainWidget> TimeLBMainWidget::create(std::optional<QueueRecord> queue, SpeedUpCallback speedUp) {
    std::optional<std::vector<std::string>> tips;
    if (queue) tips = queue->Desc;
    TimeBarParam param;
    // The row shares the queue's time record rather than copying it, so changes made in place
    // reach it. A queue without one gets a blank record, so the parameter is never null.
    param.timeInfo = queue && queue->timeInfo ? queue->timeInfo : std::make_shared<TimeInfo>();
    auto row = plat::makeNode<TimeLBMainWidget>(plat::beforeInit([&](TimeLBMainWidget& n) {
                                                    n.notBlueLightEffect_ = true;
                                                    n.speedUpCallback_ = std::move(speedUp);
                                                    // These fields are set ahead of initialisation
                                                    // because updateState, called from initData, already
                                                    // reads them. Desc was copied out above because the
                                                    // queue is moved away here.
                                                    if (queue) {
                                                        n.isFree_ = queue->isFree;
                                                        n.isHelp_ = queue->isHelp;
                                                    }
                                                    n.queue_ = std::move(queue);
                                                }),
                                                param, std::string(), std::move(tips));
    row->addGuide();
    return row;
}

plat::Size TimeLBMainWidget::getSelfSize() {
    // Loads the layout just to measure it, without making a row. If that fails the size is zero,
    // and so are the heights the panel derives from it.
    auto loaded = plat::ui::LayoutReader::shared().load(kLayout);
    return loaded.ok ? loaded.root->getContentSize() : plat::Size{};
}

plat::ui::Button* TimeLBMainWidget::stateButton() const { return widgets_.get<plat::ui::Button>("btn_state"); }

void TimeLBMainWidget::bindWidget() {
    TimeLoadingBarWithTip::bindWidget();
    if (auto* icon = widgets_.get<plat::ui::ImageView>("img_icon"); icon && timeInfo_) {
        const std::string file = QueueLogic::rowIcon(timeInfo_->queueCate);
        // A queue type without an icon of its own keeps the picture from the layout.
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
    runTipAction();
}

// Offers the button to the guide for one case alone, the castle's building queue. A queue without
// an ObjectID compares unequal to the castle and is passed over too. The guide's tap runs the same
// callback as the player's.
void TimeLBMainWidget::addGuide() {
    if (!timeInfo_ || timeInfo_->queueCate != WholeDefine::QueueType::BuildingProQue || !queue_ ||
        queue_->ObjectID != Build_Cate::Build_Castle)
        return;
    auto* button = stateButton();
    if (!button) return;
    mgr<GuideMgr>().SetGuideWidget(WholeDefine::guideID::op_UserItem, kGuideStep, button,
                                   plat::weakly(this, [](TimeLBMainWidget& self, plat::Node& node) {
                                       if (auto* tapped = dynamic_cast<plat::ui::Button*>(&node))
                                           self.btnStateCallback(*tapped);
                                   }));
}

void TimeLBMainWidget::addLightFrame() {
    auto* button = stateButton();
    // setState can come here repeatedly; the stored pointer keeps a second frame from being
    // stacked on the button. The button holds the frame as its child.
    if (lightFrame_ || !button) return;
    auto& armatures = plat::ArmatureDataManager::shared();
    armatures.addArmatureFileInfo(kFrameFile);
    auto frame = plat::Armature::create(kFrameArmature);
    if (!frame) return;
    frame->setAnchorPoint({0.5f, 0.5f});
    frame->setScale(kFrameScale);
    const plat::Size size = button->getContentSize();
    frame->setPosition(size.width / 2, size.height / 2);
    frame->getAnimation().play("Animation1");
    lightFrame_ = frame.get();
    button->addChild(frame, 10);
}

void TimeLBMainWidget::timeQueueUpdate() {
    TimeLoadingBarBase::timeQueueUpdate();
    updateState();
}

void TimeLBMainWidget::updateState() {
    if (!timeInfo_) return;
    // Only building queues work out afresh whether they are free; others keep the value their
    // record had when the row was made.
    if (timeInfo_->queueCate == WholeDefine::QueueType::BuildingProQue)
        isFree_ = QueueLogic::CheckQueueIsFree(*timeInfo_);
    // An empty state_ means the row is still being set up, so a queue that is free from the start
    // is simply drawn as free and announces nothing.
    if (!state_.empty() && state_ != kFree && isFree_) {
        // The panel builds its rows anew; the new row starts free.
        gViewEvent().dispatchEvent(ViewEvents::QueueFree{});
        // state_ is left as it was, so a row that is not replaced would announce itself again at
        // the next update.
        return;
    }
    const std::optional<int64_t> building = queue_ ? queue_->ObjectID : std::nullopt;
    isHelp_ = QueueLogic::CheckQueueIsHelp(*timeInfo_, building);
    // The button is redressed on the first pass, when free time ends, and when help becomes
    // available or stops being so. A row in "Help" whose isHelp_ turns false thus becomes
    // "SpeedUp".
    const bool renew = state_.empty() || (state_ == kFree && !isFree_) || (state_ != kHelp && isHelp_) ||
                       (state_ == kHelp && !isHelp_);
    if (!renew) return;
    // Free wins over help: a queue that is both is drawn as free.
    setState(isFree_ ? kFree : isHelp_ ? kHelp : kSpeedUp);
}

void TimeLBMainWidget::setState(const std::string& state) {
    state_ = state;
    if (auto* button = stateButton()) {
        const std::string normal = state == kSpeedUp ? "#button_confirm_normal_1.png" : "#button_shop_gold_1.png";
        // The plain confirm picture is drawn by its thirds in the small box.
        button->setScale9Enabled(look::plainButtonPicture(normal) != nullptr);
        button->loadTextures(normal, normal, "#button_confirm_disabled_1.png");
        // The caption is drawn by the separate lab_state text, so the button's own title is
        // emptied.
        button->setTitleText("");
    }
    if (auto* label = widgets_.get<plat::ui::Text>("lab_state")) {
        const char* key = state == kFree ? "btn_title_free" : state == kHelp ? "btn_title_help" : "btn_title_speedup";
        label->setString(i18nText(key));
        // Inside the button's rounded ends: "Ускорить" ran past both.
        if (auto* button = stateButton()) shrinkToWidth(*label, button->getContentSize().width - kStateTitleMargin);
    }
    setLBTexture("#progress_blue.png", std::nullopt);
    resetLightEffect(LoadingBarDefine::BAR_GREEN_EFFECT);
    if (state != kSpeedUp) addLightFrame();
    refreshView();
}

void TimeLBMainWidget::btnStateCallback(plat::ui::Button& button) {
    if (state_ == kFree || state_ == kHelp) {
        // Never enabled again: the panel replaces the row when the queues change.
        button.setEnabled(false);
        if (state_ == kFree) {
            WaitingView::startWaiting(&button, kWaitSeconds);
            // The free finish names the building by its two IDs, whereas the help request names
            // the queue by its timeID and type. Missing values are sent as 0.
            QueueRequests::SpeedUpUpgradeByVip(queue_ ? queue_->ObjectID.value_or(0) : 0,
                                               queue_ ? queue_->PrivateID.value_or(0) : 0);
        } else {
            WaitingView::startWaiting(&button);
            QueueRequests::GetAllianceRequestHelp(timeInfo_ ? timeInfo_->timeID : 0,
                                                  timeInfo_ ? timeInfo_->queueCate : 0);
        }
        return;
    }
    // Speeding up is left to the callback given to create; for the panel's rows it opens the
    // use-items screen. The button stays enabled, so it can be tapped again.
    if (speedUpCallback_) speedUpCallback_(button, queue_);
}

}  // namespace varo
