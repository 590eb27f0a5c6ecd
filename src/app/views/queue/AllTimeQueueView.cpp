/*
 * Lists the running time queues as countdown rows in a panel that can be collapsed, expanded and
 * slid off to the left. Queue events and the free event lead to refreshQueueList, which reuses or
 * makes rows; height, caption and visibility are then worked out from rows_, so the list has to be
 * refreshed first. The panel's origin is its top left corner, and everything hangs downwards from
 * there. collapsed_ decides how many rows show and shown_ whether the panel is on screen; the two
 * change independently.
 */
#include "app/views/queue/AllTimeQueueView.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Queues.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/gViewEvent.h"
#include "app/models/queue/QueueLogic.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/util/I18n.h"
#include "app/views/queue/TimeLBMainWidget.h"
#include "app/widgets/TapHandling.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"

namespace varo {

std::shared_ptr<AllTimeQueueView> AllTimeQueueView::create() { return plat::makeNode<AllTimeQueueView>(); }

void AllTimeQueueView::init() {
    rowSize_ = TimeLBMainWidget::getSelfSize();
    background_ = plat::ui::ImageView::create("#number_bk_4.png");
    background_->setScale9Enabled(true);
    background_->setAnchorPoint({0, 1});
    addChild(background_, 0);
    clip_ = plat::ui::Layout::create();
    clip_->setClippingEnabled(true);
    clip_->setAnchorPoint({0, 1});
    addChild(clip_, 1);
    // The rows hang from the clipping region's top edge, which moves with
    // its height.
    rowsHolder_ = plat::Node::create();
    clip_->addChild(rowsHolder_);
    expand_ =
        plat::ui::Button::create("#button_queue_action.png", "#button_queue_action.png", "#button_queue_action.png");
    expand_->setTitleFontSize(16);
    // It hangs below the last shown row: centred on the panel's foot, its
    // caption would lie on that row's countdown.
    expand_->setAnchorPoint({0.5f, 1});
    expand_->setVisible(false);
    addChild(expand_, 2);
    hideShow_ = plat::ui::Button::create("#button_hide.png", "#button_hide.png", "#button_hide.png");
    // Beside the first two rows, as tall as both.
    hideShow_->setAnchorPoint({0, 0.5f});
    // The tab is anchored at the middle of its left edge, one row height down, so with rows 50
    // high it spans from 0 to -100. The scale follows from that: art 80 high is scaled by 1.25, in
    // width as well.
    hideShow_->setPosition(rowSize_.width, -rowSize_.height);
    if (const plat::Size natural = hideShow_->getContentSize(); natural.height > 0) {
        hideShow_->setScale(2 * rowSize_.height / natural.height);
    } else {
        // Without its art the tab keeps a size to be seen and tapped.
        hideShow_->ignoreContentAdaptWithSize(false);
        hideShow_->setContentSize({kHideShowWidth, 2 * rowSize_.height});
    }
    hideShow_->setVisible(false);
    addChild(hideShow_, 2);
    functionCommon::registerWidgetTouchEventListener(
        expand_.get(), plat::weakly(this, [](AllTimeQueueView& self, plat::ui::Widget&) { self.expandTap(); }));
    functionCommon::registerWidgetTouchEventListener(
        hideShow_.get(), plat::weakly(this, [](AllTimeQueueView& self, plat::ui::Widget&) { self.hideShowTap(); }));
    // Events without a queue type are none of the panel's.
    listening_ += mgr<TimeQueueMgr>().addModuleEventListener(
        [this](const TimeQueueMgr::QueueChanged& e) { onQueueEvent(e.op, e.timeID); });
    listening_ += gViewEvent().addEventListener<ViewEvents::QueueFree>([this] { refreshView(); });
    refreshView();
}

void AllTimeQueueView::openUseItems(const QueueRecord& queue) {
    // A queue without a time record is treated as type 0, which selects the ordinary speed-up
    // items.
    const int64_t type = queue.timeInfo ? queue.timeInfo->queueCate : 0;
    plat::Record args = QueueLogic::speedUpArgs(
        type, queue.timeID(), QueueLogic::speedTitle(type),
        type == WholeDefine::QueueType::MarchQue ? objectCateID::EXPEDITION_ITEM : objectCateID::SEEP_UP_ITEM);
    // Only the keys the queue really has are passed on. An army number of 0 stands for no army and
    // is left out.
    if (queue.ObjectID) args["ObjectID"] = *queue.ObjectID;
    if (queue.PrivateID) args["PrivateID"] = *queue.PrivateID;
    if (queue.armyInfo.armyID != 0) args["armyID"] = queue.armyInfo.armyID;
    navigator().pushViewController(VARO_SCREEN("UseItemsController"), args, false);
}

namespace {
// Everything a row shows of its queue, the shared time record included.
bool showsAlike(const QueueRecord& a, const QueueRecord& b) {
    // The time records are compared by pointer, not by content. A record that changed in place
    // therefore still looks the same here, which is why refreshQueueList has to be told the
    // changed queue's timeID.
    return a.timeInfo == b.timeInfo && a.QueueType == b.QueueType && a.ObjectID == b.ObjectID &&
           a.PrivateID == b.PrivateID && a.Desc == b.Desc && a.isFree == b.isFree && a.isHelp == b.isHelp &&
           a.armyInfo.armyID == b.armyInfo.armyID;
}
}  // namespace

void AllTimeQueueView::refreshQueueList(bool keepUnchanged, int64_t changedTimeID) {
    queues_ = QueueLogic::GetAllTimeQueue();
    std::vector<std::shared_ptr<TimeLBMainWidget>> kept(queues_.size());
    if (keepUnchanged)
        for (size_t i = 0; i < queues_.size(); ++i) {
            if (changedTimeID != 0 && queues_[i].timeID() == changedTimeID) continue;
            auto same = std::find_if(rows_.begin(), rows_.end(), [&](const auto& row) {
                return row && row->queue() && showsAlike(*row->queue(), queues_[i]);
            });
            // Moving the row out leaves a null in rows_, so a row is claimed once even if two
            // queues read alike, and what remains non-null is what has to go. From rows A, B, C
            // and queues B, D, row B is kept, A and C leave, and D is made new.
            if (same != rows_.end()) kept[i] = std::move(*same);
        }
    // The rows that go leave before new ones are made, as in a rebuild.
    for (auto& row : rows_)
        if (row) row->removeFromParent();
    rows_.clear();
    for (size_t i = 0; i < queues_.size(); ++i) {
        auto row = std::move(kept[i]);
        if (!row) {
            row = TimeLBMainWidget::create(queues_[i], [](plat::ui::Button&, const std::optional<QueueRecord>& q) {
                if (q) openUseItems(*q);
            });
            row->setAnchorPoint({0, 1});
            rowsHolder_->addChild(row);
        }
        // rows_ is filled in queue order, so its size so far is the row's place: the third row
        // sits two row heights below the holder. Kept rows are moved as well, since their place
        // may have changed.
        row->setPosition(0, -static_cast<float>(rows_.size()) * rowSize_.height);
        rows_.push_back(std::move(row));
    }
}

void AllTimeQueueView::setHeight(float height) {
    height_ = height;
    background_->setContentSize({rowSize_.width, height_});
    clip_->setContentSize({rowSize_.width, height_});
    // The holder's y counts from the foot of the clip, so it must equal the height for the rows to
    // stay at the top edge. With two rows of 50 the holder is at 100, and the second row starts at
    // 50.
    rowsHolder_->setPosition(0, height_);
    setContentSize({rowSize_.width, height_});
    // Without its art the button has no height of its own: its caption,
    // centred on it, then hangs by half its own.
    float drop = 0;
    if (expand_->getContentSize().height <= 0)
        if (const plat::Label* title = expand_->getTitleLabel()) drop = title->getContentSize().height / 2;
    expand_->setPosition(rowSize_.width / 2, -height_ - drop);
}

void AllTimeQueueView::setTitle() {
    const size_t count = rows_.size();
    // Counts the rows beyond the collapsed two: five rows give 3, two or fewer give 0.
    const double more = static_cast<double>(count > kCloseMaxRowNum ? count - kCloseMaxRowNum : 0);
    const std::string title = collapsed_ ? i18nText("more", {{"count", more}}) : i18nText("close");
    expand_->setTitleText(title + "  ");
}

void AllTimeQueueView::refreshView(int64_t changedTimeID) {
    // A height animation still running would overwrite the height set below on its next frame.
    heightStep_.cancel();
    // Without a timeID every row is made anew; with one, rows that read the same are kept, except
    // that queue's own.
    refreshQueueList(changedTimeID != 0, changedTimeID);
    const size_t count = rows_.size();
    const size_t shown = count <= kCloseMaxRowNum || !collapsed_ ? count : kCloseMaxRowNum;
    setHeight(static_cast<float>(shown) * rowSize_.height);
    setTitle();
    setVisibility();
}

void AllTimeQueueView::changeHeight() {
    heightStep_.cancel();
    const size_t count = rows_.size();
    // Collapsing jumps to two rows at once. A collapsed panel with fewer rows goes on to the
    // animation below.
    if (collapsed_ && count >= kCloseMaxRowNum) {
        setHeight(kCloseMaxRowNum * rowSize_.height);
        return;
    }
    const float target = static_cast<float>(count) * rowSize_.height;
    // Turns the duration into a number of frames. At 60 frames a second 0.1 s is 6 frames, so
    // growing from 100 to 250 takes steps of 25.
    const double frames = kActionTime / plat::FrameLoop::shared().frameInterval();
    const float step = static_cast<float>((target - height_) / frames);
    // With a step of 0 neither end test in the update below could ever be met, and it would run on
    // without stopping.
    if (step == 0) {
        setHeight(target);
        return;
    }
    heightStep_ = scheduleUpdate([this, target, step](double) {
        const float next = height_ + step;
        // Growing and shrinking need opposite tests. The last step may pass the target, so the
        // height is set to the target itself.
        if ((step > 0 && next >= target) || (step < 0 && next <= target)) {
            setHeight(target);
            heightStep_.cancel();
            return;
        }
        setHeight(next);
    });
}

void AllTimeQueueView::onQueueEvent(const std::string& type, int64_t timeID) {
    // A change names its queue (the march list's changes name none): the
    // other rows read as before, and the alliance's help list, at the start
    // of play, changes the rows one by one.
    if (type != WholeDefine::OperateType::ADD && type != WholeDefine::OperateType::REMOVE) {
        refreshView(timeID);
        return;
    }
    refreshQueueList(true);
    setVisibility();
    setTitle();
    changeHeight();
}

void AllTimeQueueView::setVisibility() {
    background_->setVisible(!rows_.empty());
    expand_->setVisible(rows_.size() > kCloseMaxRowNum);
    // With fewer than two rows the tab is hidden, but only while the panel is on screen. Once the
    // panel is slid out the tab stays whatever the count, as it is the way to bring it back.
    hideShow_->setVisible(!(rows_.size() < kCloseMaxRowNum && shown_));
    for (size_t i = 0; i < rows_.size(); ++i) rows_[i]->setVisible(!collapsed_ || i < kCloseMaxRowNum);
}

void AllTimeQueueView::expandTap() {
    collapsed_ = !collapsed_;
    // On expanding, the further rows become visible at once and the growing clip uncovers them; on
    // collapsing, the height jumps and they are hidden.
    changeHeight();
    setVisibility();
    setTitle();
}

void AllTimeQueueView::slideTo(bool shown) {
    // A quick second tap would otherwise leave two moves pulling in opposite directions. The
    // targets are absolute, x 0 or minus one row width, so the panel has to be placed at x 0.
    stopAllActions();
    runAction(plat::MoveTo::create(kSlideTime, {shown ? 0.0f : -rowSize_.width, getPositionY()}));
    // Set as the slide begins, not when it ends, and before setVisibility, which reads it.
    shown_ = shown;
    const std::string image = shown ? "#button_hide.png" : "#button_show.png";
    hideShow_->loadTextures(image, image, image);
    setVisibility();
}

void AllTimeQueueView::hideShowTap() { slideTo(!shown_); }

void AllTimeQueueView::hideLayer() {
    if (shown_) slideTo(false);
}

void AllTimeQueueView::showLayer() {
    if (!shown_) slideTo(true);
}

void AllTimeQueueView::onCleanup() {
    // The height step and the event callbacks hold a bare pointer to the panel, so they must end
    // with it.
    heightStep_.cancel();
    listening_.clear();
}

namespace {
// Shown on its own over the running scene (in play it sits in the main layer).
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    AllTimeQueueView::kScreenName, ScreenKind::Window, [](const plat::Record&) -> std::shared_ptr<plat::Node> {
        auto panel = AllTimeQueueView::create();
        panel->setPosition(0, plat::Director::shared().getWinSize().height - AllTimeQueueView::kTopOffset);
        return panel;
    }};
}  // namespace

}  // namespace varo
