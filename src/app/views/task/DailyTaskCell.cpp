/*
 * Builds one daily task row: a task panel with a state button, and a detail panel with the rewards
 * that unfolds below it. create fills both once; after that drawState follows the task's state and
 * layoutRows follows the fold. A press on the state button sends the request that fits the state
 * and disables the button, and refreshBtn enables it again when the row takes a task in a state
 * that allows it. Unfolding changes the row's height, which the callback reports to the owner.
 */
#include "app/views/task/DailyTaskCell.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/config/ltable/TaskLT.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Quality.h"
#include "app/constant/whole/Tasks.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

namespace States = WholeDefine::TaskStates;

}  // namespace

const char* DailyTaskCell::stateBadge(int64_t color) {
    switch (color) {
        case WholeDefine::Colors::WHITE:
            return "quest_icon_gray.png";
        case WholeDefine::Colors::GREEN:
            return "quest_icon_green.png";
        case WholeDefine::Colors::BLUE:
            return "quest_icon_blue.png";
        case WholeDefine::Colors::PURPLE:
            return "quest_icon_purple.png";
        default:
            // For any other colour the caller leaves the layout's own picture in place.
            return nullptr;
    }
}

std::shared_ptr<DailyTaskCell> DailyTaskCell::create(const TaskItem& info, HeightChanged callback) {
    std::shared_ptr<DailyTaskCell> row(new DailyTaskCell());
    row->setName("DailyTaskCell");
    row->info_ = info;
    row->callback_ = std::move(callback);
    if (auto loaded = factory::loadLayer(kLayout, &row->widgets_)) {
        loaded->root->setTouchEnabled(false);
        row->addChild(loaded->root);
    }
    // Both heights are taken before layoutRows resizes the detail panel; read later, the detail
    // height would already include the reward lines.
    row->taskHeight_ = row->widgets_.require("panel_task").getContentSize().height;
    row->detailHeight_ = row->widgets_.require("panel_detail").getContentSize().height;
    setText(row->widgets_, "lab_name", i18nText("task_color_" + std::to_string(info.color_)));
    setText(row->widgets_, "lab_reward", i18nText("task_reward"));
    if (const char* badge = stateBadge(info.color_))
        row->widgets_.require<plat::ui::ImageView>("img_state").loadTexture(badge);
    row->widgets_.require<UIButton>("btn_check")
        .onButtonClicked(plat::weakly(row.get(), [](DailyTaskCell& self, ButtonEvent&) { self.btnCheck(); }));
    // Both buttons toggle the details.
    for (const char* name : {"btn_detail", "btn_show"})
        row->widgets_.require<UIButton>(name).onButtonClicked(
            plat::weakly(row.get(), [](DailyTaskCell& self, ButtonEvent&) { self.btnDetailCheck(); }));
    // The rewards must be in before layoutRows, which counts them for the height.
    row->addRewards();
    row->drawState();
    row->layoutRows();
    return row;
}

void DailyTaskCell::drawState() {
    setText(widgets_, "lab_need_time",
            functionCommon::getTimeStringBySeconds(TaskLT::GetQuestNeedTime(info_.ObjectID_).value_or(0)));
    const int64_t state = info_.state_;
    // These two states show the time needed and the begin label; they differ only in that the
    // button is disabled while waiting. In the Starting state the button gives way to img_acce.
    const bool waiting = state == States::Waitting, startable = state == States::CanStart;
    setShown(widgets_, "lab_need_time", waiting || startable);
    setShown(widgets_, "img_need_time", waiting || startable);
    setShown(widgets_, "img_acce", state == States::Starting);
    auto* b = widgets_.get<UIButton>("btn_check");
    if (!b) return;
    b->setVisible(state != States::Starting);
    b->setButtonEnabled(state != States::Waitting);
    if (waiting || startable) b->setButtonLabelString(i18nText("task_begin"));
    if (state == States::Collect) {
        b->setButtonLabelString(i18nText("task_finish"));
        b->setButtonImage("normal", {"#button_cancel_normal_1.png"});
        b->setButtonImage("pressed", {"#button_cancel_normal_1.png"});
    }
    if (state == States::AutoComplete) b->setButtonLabelString(i18nText("task_direct_finish"));
}

void DailyTaskCell::addRewards() {
    auto* panel = widgets_.get("panel_detail");
    if (!panel) return;
    // A task without a reward entry gets a detail panel with no lines.
    const auto rewards = TaskLT::GetQuestReward(info_.ObjectID_).value_or(ltable::AmountMap{});
    for (const auto& [id, amount] : rewards) {
        // Each line has its own store, because the names repeat from line to line and "lab_name"
        // is also used by the row itself.
        WidgetStore widgets{"DailyTaskCell reward"};
        auto loaded = factory::loadLayer(kRewardLayout, &widgets);
        // A line that fails to load is left out of rewards_ as well, so it takes up no height.
        if (!loaded) continue;
        loaded->root->setTouchEnabled(false);
        if (auto* icon = widgets.get<plat::ui::ImageView>("img_icon")) {
            if (auto image = DescriptionLT::GetIcon(id)) icon->loadTexture(*image);
            if (ItemLibClassify::GetCateIDOID(id) == objectCateID::ARMY_PIECES) {
                icon->setScale(1.5f);
                auto mark = factory::newImageView("icon_troop_pieces2.png");
                mark->setScale(0.45f);
                mark->setPosition(icon->getPosition());
                // Added beside the icon and not into it, so the mark keeps its scale of 0.45; as a
                // child of the icon it would also take the icon's 1.5.
                icon->getParent()->addChild(mark);
            }
        }
        setText(widgets, "lab_name",
                i18nText("task_reward_item", {{"name", DescriptionLT::GetName(id)}, {"value", int64_t(amount)}}));
        panel->addChild(loaded->root);
        rewards_.push_back(loaded->root);
    }
}

void DailyTaskCell::layoutRows() {
    auto* task = widgets_.get("panel_task");
    auto* detail = widgets_.get("panel_detail");
    const float rows = kRewardRowHeight * static_cast<float>(rewards_.size());
    // With a task panel of 80, a detail panel of 30 and two reward lines of 40, the open row is
    // 190 high and the folded one 80. Open, the task panel sits at 110 and the lines at 70 and 30.
    const float height = expanded_ ? taskHeight_ + detailHeight_ + rows : taskHeight_;
    // A row that has no width yet gets 620; later calls keep the width it has.
    setContentSize({getContentSize().width > 0 ? getContentSize().width : 620, height});
    if (task) task->setPosition(0, height - taskHeight_);
    if (detail) {
        detail->setVisible(expanded_);
        detail->setContentSize({detail->getContentSize().width, detailHeight_ + rows});
        detail->setPosition(0, 0);
        float y = detailHeight_ + rows;
        for (const auto& r : rewards_) {
            y -= kRewardRowHeight;
            r->setPosition(30, y);
        }
    }
    const bool rtl = functionCommon::getGameLanguage() == "alb";
    // The arrow makes a quarter turn when open, in the opposite direction for the language "alb".
    widgets_.require("btn_detail").setRotation(expanded_ ? (rtl ? -90.f : 90.f) : 0.f);
}

// Only the state is redrawn: the fold and the reward lines stay, so the height does not change and
// no new layout is needed.
void DailyTaskCell::refreshBtn(const TaskItem& task) {
    info_ = task;
    drawState();
}

// Unlike btnDetailCheck this does not call the callback, so whoever folds the row must allow for
// its new height.
void DailyTaskCell::closeDetail() {
    if (!expanded_) return;
    expanded_ = false;
    layoutRows();
}

void DailyTaskCell::btnDetailCheck() {
    expanded_ = !expanded_;
    layoutRows();
    // Called after the layout, so the owner already finds the new height.
    if (callback_) callback_(*this);
}

void DailyTaskCell::btnCheck() {
    auto* b = widgets_.get<UIButton>("btn_check");
    // Stops a second request while the first is unanswered, since the button is disabled at the
    // end of this method.
    if (b && !b->isButtonEnabled()) return;
    switch (info_.state_) {
        case States::CanStart:
            WaitingView::startWaiting(b);
            info_.Start();
            break;
        case States::Collect:
            WaitingView::startWaiting(b);
            info_.ReceiveReward();
            break;
        case States::AutoComplete:
            WaitingView::startWaiting(b);
            mgr<TaskMgr>().AutoFinishTask(info_);
            break;
        // A waiting or running task has nothing to send.
        default:
            break;
    }
    // Freed when the row next takes an item (a change or a refusal).
    if (b) b->setButtonEnabled(false);
}

}  // namespace varo
