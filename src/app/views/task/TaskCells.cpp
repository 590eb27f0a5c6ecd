/*
 * Builds the two kinds of row on the task screen: one recommended empire task, and one row for
 * each task category. Both load a layout into a WidgetStore, then fill the widgets by name in
 * draw, which runs again on every refreshCell, so draw has to undo whatever an earlier task or
 * category left behind. A category row also has a one second timer that calls tick, which reads
 * the model's record for the bar and the reset line. Taps lead out through ScreenRegistry or
 * TaskMgr; the rows change no task data themselves.
 */
#include "app/views/task/TaskCells.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/TaskLT.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Tasks.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/bars/TimeLoadingBarBase.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/kit/window/SimpleTipWindow.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/models/buff/VipLogic.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

// A framed reward's box before its 0.4 scale: 40 points on the row.
constexpr float kIconBox = 100;
factory::ImageParams iconBox(const std::string& image) {
    factory::ImageParams p;
    p.image = image;
    p.size = plat::Size{kIconBox, kIconBox};
    return p;
}

// The row takes its size from the loaded root, so the list can place it. Touch is turned off on
// the root alone; the buttons inside keep their own setting. When the layout does not load, the
// row gets neither child nor size.
void loadTaskCell(plat::ui::Layout& row, const char* layout, WidgetStore& widgets) {
    if (auto loaded = factory::loadLayer(layout, &widgets)) {
        loaded->root->setTouchEnabled(false);
        row.setContentSize(loaded->root->getContentSize());
        row.addChild(loaded->root);
    }
}

// From the title's start to the recommended cell's right edge, less a margin.
constexpr float kRecommendTitleWidth = 395;

// Scales the image down to the width when it is wider.
void fitTaskCellWidth(plat::Node& image, float width, bool alsoUp = false) {
    // The w > 0 test keeps an image without a size from dividing by zero. A title 500 wide with a
    // limit of 395 gets scale 0.79. One 300 wide is left alone, unless alsoUp is set, which makes
    // the result exactly the given width. A scale already on the node is not reset here, so
    // callers set it to 1 first.
    const float w = image.getContentSize().width;
    if (w > 0 && (w > width || alsoUp)) image.setScale(width / w);
}

// These five are drawn in fillRewards as a bare icon; every other id gets a frame behind its icon.
bool isResource(int64_t id) {
    return id == objectCateID::SILVER || id == objectCateID::FOOD || id == objectCateID::WOOD ||
           id == objectCateID::STONE || id == objectCateID::ORE;
}

}  // namespace

// ---- the recommended task ----

std::shared_ptr<RecommendTask> RecommendTask::create(const TaskItem& task) {
    // The constructor is private, so make_shared could not reach it. The task is stored before
    // draw, which reads its id and state.
    std::shared_ptr<RecommendTask> row(new RecommendTask());
    row->setName("RecommendTask");
    row->task_ = task;
    loadTaskCell(*row, kLayout, row->widgets_);
    if (auto* b = row->widgets_.get<UIButton>("button_complete")) {
        // The line beside it says the task is done; the button says what it does.
        b->setButtonLabelString(i18nText("get_reward"));
        // The lambda captures nothing and gets the row as self. A shared_ptr to the row held here
        // would form a cycle, because the row owns the button.
        b->onButtonClicked(plat::weakly(row.get(), [](RecommendTask& self, ButtonEvent&) { self.claim(); }));
    }
    for (const char* name : {"button_goto", "button_show"})
        row->widgets_.require<UIButton>(name).onButtonClicked(
            plat::weakly(row.get(), [](RecommendTask& self, ButtonEvent&) { self.openDetail(); }));
    // The go button is the tap area over the task's picture: unseen, so the
    // picture under it shows.
    row->widgets_.require<UIButton>("button_goto").setOpacity(0);
    row->draw();
    return row;
}

// The handlers stay bound from create and read task_ when tapped, so replacing task_ is enough to
// point them at the new task.
void RecommendTask::refreshCell(const TaskItem& task) {
    task_ = task;
    draw();
}

void RecommendTask::draw() {
    // Exactly one of button_complete and button_show is visible. button_goto is not switched, so a
    // tap on the picture opens the detail in either state.
    const bool done = task_.state_ == WholeDefine::EmpireTaskStates::FinishQuest;
    setShown(widgets_, "button_complete", done);
    setShown(widgets_, "button_show", !done);
    // A row reused for another task must start with a claim button that can be pressed, whatever
    // was done to it for the last one.
    widgets_.require<UIButton>("button_complete").setButtonEnabled(true);
    setText(widgets_, "label_complete", done ? i18nText("task_finish") : std::string());
    if (auto* title = widgets_.get<plat::ui::Text>("label_title")) {
        title->setString(DescriptionLT::GetDes(task_.ObjectID_).value_or(""));
        // The font size is set before the fit below, which measures the width of the text as it
        // will be drawn.
        if (functionCommon::getGameLanguage() == "ru") title->setFontSize(21);
        // A long goal is scaled down to the cell's right edge.
        title->setScale(1);
        fitTaskCellWidth(*title, kRecommendTitleWidth);
    }
    if (auto* icon = widgets_.get<plat::ui::ImageView>("image_icon")) {
        // Without this reset, a small picture would keep the scale of a larger one shown before
        // it, since the fit does nothing when the width is already within the limit.
        icon->setScale(1);
        if (TaskLT::GetTaskType(task_.ObjectID_).value_or(0) != WholeDefine::EmpireTaskKinds::construction) {
            // The other kinds have no picture of their own that fits the row.
            icon->loadTexture("icon_alliance_help.png");
            // The shared picture is brought to 144 wide whether it is smaller or larger. A
            // construction picture is only ever shrunk, to 180.
            fitTaskCellWidth(*icon, 144, true);
        } else if (auto image = DescriptionLT::GetIcon(task_.ObjectID_)) {
            icon->loadTexture(*image);
            fitTaskCellWidth(*icon, 180);
        }
    }
    fillRewards();
}

void RecommendTask::fillRewards() {
    auto* panel = widgets_.get("panel_reward");
    if (!panel) return;
    // A refresh fills the same panel again, so the old entries go first or they would pile up
    // under the new ones.
    panel->removeAllChildren();
    // A task without a reward entry gives an empty map, and the panel stays blank.
    const auto rewards = TaskLT::GetTaskReward(task_.ObjectID_).value_or(TaskLT::PrizeMap{});
    const plat::Size size = panel->getContentSize();
    // Two columns by two rows, which is what kShownRewards fills.
    const float cellW = size.width / 2, cellH = size.height / 2;
    size_t index = 0;
    // The map's own order (by id text) is the stable choice of the four shown.
    for (const auto& [key, amount] : rewards) {
        if (index == kShownRewards) break;
        // The map's keys must be decimal ids: stoll throws on text that does not start with a
        // number.
        const int64_t id = std::stoll(key);
        // Filled left to right from the top, with y measured from the panel's bottom. In a 300 by
        // 80 panel, entry 0 is at (0, 40), entry 1 at (150, 40) and entry 3 at (150, 0).
        const float x = cellW * static_cast<float>(index % 2),
                    y = size.height - cellH * static_cast<float>(index / 2 + 1);
        auto entry = plat::ui::Layout::create();
        entry->setName("reward_" + std::to_string(index));
        entry->setContentSize({cellW, cellH});
        entry->setPosition(x, y);
        // The objects' icons are frames of the loaded sheets, not files.
        std::optional<std::string> icon;
        if (auto name = DescriptionLT::GetIcon(id)) icon = "#" + *name;
        if (isResource(id)) {
            if (icon) {
                auto image = factory::newImageView(*icon);
                // Turned off before the size is set, so that the 70 point box holds instead of the
                // art's own size. With the 0.6 scale the icon covers 42 points, close to the 40 of
                // the framed ones.
                image->ignoreContentAdaptWithSize(false);
                image->setContentSize({70, 70});
                image->setScale(0.6f);
                image->setPosition({30, cellH / 2});
                entry->addChild(image);
            }
        } else {
            // Sized, so that the frame and the icon keep their box whatever
            // size their art comes in (or while it is missing).
            auto frame = factory::newImageView(iconBox("#frame_blue_small_1.png"));
            frame->setScale(0.4f);
            frame->setPosition({30, cellH / 2});
            entry->addChild(frame);
            if (icon) {
                auto image = factory::newImageView(iconBox(*icon));
                image->setScale(0.4f);
                image->setPosition({30, cellH / 2});
                entry->addChild(image);
            }
        }
        // The cast drops any fraction and keeps the text short: to_string of a double 1500 would
        // read 1500.000000.
        auto label = factory::newLabel(std::to_string(static_cast<int64_t>(amount)), 20, plat::Color{255, 255, 255});
        label->setName("lab_amount");
        // Anchored at its left edge, so a longer amount grows away from the icon.
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(62, cellH / 2);
        entry->addChild(label);
        panel->addChild(entry);
        ++index;
    }
}

// Only sends the request. The row keeps its present look until refreshCell gives it a new state.
void RecommendTask::claim() {
    auto* b = widgets_.get<UIButton>("button_complete");
    WaitingView::startWaiting(b);
    mgr<TaskMgr>().GetTaskReward(task_);
}

void RecommendTask::openDetail() {
    // The detail screen gets no pointer to this row or its task. It builds its own TaskItem from
    // these two values.
    if (!ScreenRegistry::global().open(VARO_SCREEN("TaskInfoController"),
                                       {{"id", task_.ObjectID_}, {"state", task_.state_}}))
        plat::logInfof("RecommendTask: the detail of task {} cannot open", task_.ObjectID_);
}

// ---- the category row ----

std::shared_ptr<TaskCell> TaskCell::create(int64_t cateid) {
    std::shared_ptr<TaskCell> row(new TaskCell());
    row->setName("TaskCell_" + std::to_string(cateid));
    row->cateid_ = cateid;
    loadTaskCell(*row, kLayout, row->widgets_);
    // The layout's own height is kept before the first draw moves the label. draw adds
    // kEmpireCountRise to this value and not to the current position, so repeated refreshes leave
    // the label 50 points up instead of raising it further each time.
    row->countY_ = row->widgets_.require("lab_unfinish_num").getPositionY();
    setShown(row->widgets_, "lab_sum_num", false);
    row->widgets_.require<UIButton>("btn_task")
        .onButtonClicked(plat::weakly(row.get(), [](TaskCell& self, ButtonEvent&) { self.open(); }));
    TimeBarParam bar;
    bar.size = plat::Size{kBarWidth, kBarHeight};
    // Created without a time and hidden; tick gives it one when the category has a running quest.
    row->bar_ = TimeLoadingBarBase::create(bar);
    row->bar_->setName("bar_task");
    row->bar_->setVisible(false);
    row->widgets_.require("panel_loadingbar").addChild(row->bar_);
    row->draw();
    // Must follow draw, which sets emptyEmpire_. An empty empire list has nothing to count down.
    if (!row->emptyEmpire_) row->startTimer();
    return row;
}

void TaskCell::refreshCell(int64_t cateid) {
    cateid_ = cateid;
    draw();
}

void TaskCell::draw() {
    auto& tasks = mgr<TaskMgr>();
    const TaskCateRecord* held = tasks.GetTaskList(cateid_);
    const TaskCateRecord record = held ? *held : TaskCateRecord{};
    setText(widgets_, "lab_name", i18nText("task_cate_" + std::to_string(cateid_)));
    widgets_.require<plat::ui::ImageView>("img_icon")
        .loadTexture(cateid_ == objectCateID::EMPIRE_TASK || cateid_ == objectCateID::DAILY_TASK
                         ? "icon_empire_quest.png"
                         : "icon_alliance_quest.png");
    std::string count;
    emptyEmpire_ = false;
    if (cateid_ == objectCateID::EMPIRE_TASK) {
        const int64_t finished = tasks.GetTaskFinishCount(cateid_);
        if (finished > 0) count = i18nText("hadFinish_task_num", {{"value", finished}});
        emptyEmpire_ = record.TaskList.empty();
        // Replaces the finished count set just above: an empty list shows the all-done text even
        // when the count is, say, 3.
        if (emptyEmpire_) count = i18nText("hadFinishAllTask");
        if (auto* label = widgets_.get("lab_unfinish_num"))
            label->setPosition(label->getPositionX(), countY_ + kEmpireCountRise);
    } else if (held) {
        const int64_t right = cateid_ == objectCateID::DAILY_TASK ? objectCateID::RIGHT_AUTO_DAILY_TASK
                                                                  : objectCateID::RIGHT_AUTO_ALLIANCE_TASK;
        // With an active VIP and a count above zero for this right, the unfinished number is
        // worded as finished. An unFinishNum of 5 then reads as 5 done instead of 5 open.
        const bool vipFinishes = VipLogic::IsVipActive() && VipLogic::GetVipCount(right) > 0;
        count = vipFinishes ? i18nText("hadFinish_task_num", {{"value", record.unFinishNum}})
                            : i18nText("task_unfinish_num", {{"count", record.unFinishNum}});
    }
    setText(widgets_, "lab_unfinish_num", count);
    // Returns without calling tick, and stops the timer too, because tick would hide the panel
    // again when no reset is counting.
    if (emptyEmpire_) {
        stopTimer();
        bar_->setVisible(false);
        setText(widgets_, "lab_lasttime", "");
        setShown(widgets_, "panel_time_info_bg", true);
        setShown(widgets_, "img_refresh", false);
        return;
    }
    setShown(widgets_, "img_refresh", true);
    // Called at once, so that the bar and reset line are right now and not a second later.
    tick();
}

void TaskCell::tick() {
    const TaskCateRecord* record = mgr<TaskMgr>().taskRecord(cateid_);
    // The conditional yields a shared_ptr of its own, and the const reference keeps it alive to
    // the end of the call. A missing record gives null.
    const auto& running = record ? record->timeInfo : nullptr;
    if (running && running->interval > 0) {
        // Compared by pointer: the bar is bound again only when the model holds another TimeInfo
        // object, not on every tick.
        if (bar_->timeInfo() != running) bar_->refreshView(running);
        bar_->setVisible(true);
    } else {
        bar_->setVisible(false);
    }
    const auto& reset = record ? record->refreshTime : nullptr;
    // No reset time, or none remaining, blanks the line and hides its panel.
    const bool counting = reset && reset->remaining > 0;
    setText(widgets_, "lab_lasttime",
            counting
                ? i18nText("task_resets_time", {{"time", functionCommon::getTimeStringBySeconds(reset->remaining)}})
                : std::string());
    setShown(widgets_, "panel_time_info_bg", counting);
}

void TaskCell::startTimer() {
    // The active test keeps a second call from replacing a running timer. The callback holds a
    // bare this, so the timer must not outlive the row; onCleanup cancels it.
    if (!timer_.active()) timer_ = schedule([this](double) { tick(); }, 1.0);
}

void TaskCell::open() {
    if (cateid_ == objectCateID::EMPIRE_TASK) {
        ScreenRegistry::global().open(VARO_SCREEN("MainTaskController"), {{"cateid", cateid_}});
        return;
    }
    if (cateid_ == objectCateID::ALLIANCE_TASK && !AllianceLogic::CheckCurrPlayerInAlliance()) {
        SimpleTipWindow::Param tip;
        tip.title = i18nText("tip_default_title");
        tip.content = i18nText("tip_no_alliance_join");
        // Captures nothing, so it does not depend on this row still existing when the tip is
        // answered.
        tip.callback = [] {
            ScreenRegistry::global().open(VARO_SCREEN("AllianceCreateController"));
            ScreenRegistry::global().open(VARO_SCREEN("NotJoinAllianceView"));
        };
        functionCommon::addWidgetToCurWindow(SimpleTipWindow::create(std::move(tip)), 99);
        return;
    }
    // Reached by the daily category, and by the alliance one once the player is in an alliance.
    ScreenRegistry::global().open(VARO_SCREEN("DaliyTaskController"), {{"cateid", cateid_}});
}

void TaskCell::onCleanup() {
    // Stopped before the base class cleans up, so no tick reaches widgets that are being taken
    // down.
    stopTimer();
    plat::ui::Layout::onCleanup();
}

}  // namespace varo
