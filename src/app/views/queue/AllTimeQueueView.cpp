#include "app/views/queue/AllTimeQueueView.h"

#include <algorithm>

#include "app/ModuleMgr.h"
#include "app/config/multiLanguage/I18n.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/WholeDefine.h"
#include "app/constant/objectCate.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/util/BuildingOpeners.h"
#include "app/util/TapHandling.h"
#include "app/util/gViewEvent.h"
#include "app/views/ScreenRegistry.h"
#include "app/views/queue/TimeLBMainWidget.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"

namespace varo {

std::shared_ptr<AllTimeQueueView> AllTimeQueueView::create() {
    std::shared_ptr<AllTimeQueueView> view(new AllTimeQueueView());
    view->build();
    return view;
}

void AllTimeQueueView::build() {
    rowSize_ = TimeLBMainWidget::getSelfSize();
    background_ = plat::ui::ImageView::create("#number_bk_4.png");
    background_->setScale9Enabled(true);
    background_->setAnchorPoint({0, 1});
    addChild(background_, 0);
    clip_ = plat::ui::Layout::create();
    clip_->setClippingEnabled(true);
    clip_->setAnchorPoint({0, 1});
    addChild(clip_, 1);
    expand_ =
        plat::ui::Button::create("#button_queue_action.png", "#button_queue_action.png", "#button_queue_action.png");
    expand_->setTitleFontSize(16);
    expand_->setVisible(false);
    addChild(expand_, 2);
    std::weak_ptr<plat::Node> weak = weak_from_this();
    functionCommon::registerWidgetTouchEventListener(expand_.get(), [weak](plat::ui::Widget&) {
        if (auto self = weak.lock()) static_cast<AllTimeQueueView&>(*self).expandTap();
    });
    // Events without a queue type are none of the panel's.
    listening_ += mgr<TimeQueueMgr>().addModuleEventListener([weak](plat::Event& e) {
        if (!e.has("queueType")) return;
        if (auto self = weak.lock()) static_cast<AllTimeQueueView&>(*self).refreshView();
    });
    listening_ += gViewEvent().addEventListener(ViewEventEnum::event_free, [weak](plat::Event&) {
        if (auto self = weak.lock()) static_cast<AllTimeQueueView&>(*self).refreshView();
    });
    refreshView();
}

void AllTimeQueueView::openUseItems(const QueueRecord& queue) {
    const int64_t type = queue.timeInfo ? queue.timeInfo->queueCate : 0;
    plat::Record args = {{"cateid", type == WholeDefine::QueueType::MarchQue ? objectCateID::EXPEDITION_ITEM
                                                                             : objectCateID::SEEP_UP_ITEM},
                         {"title", QueueLogic::speedTitle(type)},
                         {"timeID", queue.timeID()},
                         {"queueCate", type}};
    if (queue.ObjectID) args["ObjectID"] = *queue.ObjectID;
    if (queue.PrivateID) args["PrivateID"] = *queue.PrivateID;
    if (queue.armyInfo.armyID != 0) args["armyID"] = queue.armyInfo.armyID;
    navigator().pushViewController("UseItemsController", args, false);
}

void AllTimeQueueView::refreshQueueList() {
    queues_ = QueueLogic::GetAllTimeQueue();
    for (auto& row : rows_) row->removeFromParent();
    rows_.clear();
    for (const auto& queue : queues_) {
        auto row = TimeLBMainWidget::create(queue, [](plat::ui::Button&, const std::optional<QueueRecord>& q) {
            if (q) openUseItems(*q);
        });
        row->setAnchorPoint({0, 1});
        row->setPosition(0, -static_cast<float>(rows_.size()) * rowSize_.height);
        clip_->addChild(row);
        rows_.push_back(std::move(row));
    }
}

void AllTimeQueueView::refreshView() {
    refreshQueueList();
    const size_t count = rows_.size();
    const size_t shown = count <= kCloseMaxRowNum || !collapsed_ ? count : kCloseMaxRowNum;
    height_ = static_cast<float>(shown) * rowSize_.height;
    background_->setContentSize({rowSize_.width, height_});
    clip_->setContentSize({rowSize_.width, height_});
    setContentSize({rowSize_.width, height_});
    expand_->setPosition(rowSize_.width / 2, -height_);
    const std::string title =
        collapsed_
            ? i18nText("more", {{"count", static_cast<double>(count > kCloseMaxRowNum ? count - kCloseMaxRowNum : 0)}})
            : i18nText("close");
    expand_->setTitleText(title + "  ");
    setVisibility();
}

void AllTimeQueueView::setVisibility() {
    background_->setVisible(!rows_.empty());
    expand_->setVisible(rows_.size() > kCloseMaxRowNum);
    for (size_t i = 0; i < rows_.size(); ++i) rows_[i]->setVisible(!collapsed_ || i < kCloseMaxRowNum);
}

void AllTimeQueueView::expandTap() {
    collapsed_ = !collapsed_;
    refreshView();
}

void AllTimeQueueView::onCleanup() { listening_.clear(); }

namespace {
const ScreenRegistration registration{
    AllTimeQueueView::kScreenName, ScreenKind::Overlay,
    [](const plat::Record&) -> std::shared_ptr<plat::Node> { return AllTimeQueueView::create(); }};
}  // namespace

}  // namespace varo
