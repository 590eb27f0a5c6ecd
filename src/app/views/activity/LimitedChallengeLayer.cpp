#include "app/views/activity/LimitedChallengeLayer.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/macros.h"
#include "app/controllers/ChallengeGoActions.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/award/RechargeCellCenterLayer.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/task/TaskMgr.h"
#include "app/models/todo/ToDoMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/activity/RowWidgets.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"

namespace varo {

namespace limitchallenge {

// Finished wins over running: with both flags set the result is Finished, so the reward can be
// collected.
State stateOf(bool isFinish, bool isDoing) {
    if (isFinish) return State::Finished;
    return isDoing ? State::Running : State::NotStarted;
}

// Takes the list by value and sorts that copy, so the manager's own order is untouched. Lower
// status comes first and equal status goes by TaskID: task 7 with status 1, task 9 with 0 and task
// 3 with 0 come out as 3, 9, 7, which puts open tasks above done ones.
std::vector<TaskCmd::GameTask> sortedTasks(std::vector<TaskCmd::GameTask> tasks) {
    std::stable_sort(tasks.begin(), tasks.end(), [](const TaskCmd::GameTask& a, const TaskCmd::GameTask& b) {
        if (a.status != b.status) return a.status < b.status;
        return a.TaskID < b.TaskID;
    });
    return tasks;
}

// Status 1 alone counts as done, the same test that gives a row its tick.
size_t doneCount(const std::vector<TaskCmd::GameTask>& tasks) {
    return size_t(std::count_if(tasks.begin(), tasks.end(), [](const TaskCmd::GameTask& t) { return t.status == 1; }));
}

}  // namespace limitchallenge

namespace {
using limitchallenge::State;
// The row value is a minimum height; layTaskView lets a row grow past it when its texts wrap.
constexpr float kChallengeContentWidth = 440, kChallengeTaskRow = 96;
// A task row's name hangs from its top; the description's line keeps the
// row's lowest points.
constexpr float kChallengeNameTop = 8, kChallengeDescRoom = 46;
// The height of one line of a description; each line past it grows the row.
constexpr float kChallengeDescLine = 30;

std::string challengeTime(int64_t seconds) {
    return i18nText("challenge_time", {{"value", functionCommon::getTimeStringBySeconds(double(seconds))}});
}

// A task's name and its count, apart: a name that ends in a level ("Lv.1")
// would otherwise read on into the count.
std::string taskProgress(const TaskCmd::GameTask& t) {
    // A task without a target reads as 0 of 0 instead of being dereferenced.
    const int64_t finish = t.target ? t.target->targetFinishNum : 0, need = t.target ? t.target->targetNum : 0;
    return i18nText(
        "challenge_task_progress",
        {{"name", DescriptionLT::GetName(t.TaskID)}, {"done", std::to_string(finish)}, {"need", std::to_string(need)}});
}
}  // namespace

std::shared_ptr<LimitedChallengeLayer> LimitedChallengeLayer::create() {
    return plat::makeNode<LimitedChallengeLayer>();
}

void LimitedChallengeLayer::init() {
    // Every way out has to set this back to true; close and onCleanup both do.
    mgr<ToDoMgr>().tipTag = false;
    setName("LimitedChallengeLayer");
    sheets_.emplace(std::vector<std::string>{"limitchallengetp"});
    // Any event type other than "close" redraws from the manager's current data; nothing else in
    // the event is used. The callback captures this directly, which is why onCleanup cancels it.
    listening_ = mgr<TaskMgr>().addEventListener<TaskMgr::LimitChallengeStartBack>(
        [this](const TaskMgr::LimitChallengeStartBack& e) {
            if (e.eventType == "close")
                close();
            else
                refresh();
        });
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    // A tap outside the panel closes the pop-up.
    functionCommon::registerWidgetTouchEventListener(
        this, plat::weakly(this, [](LimitedChallengeLayer& v, plat::ui::Widget&) { v.close(); }));
    setSwallowTouches(true);

    auto panel = plat::ui::Layout::create();
    panel->setName("panel_content");
    panel->setContentSize({kPanelWidth, kPanelHeight});
    panel->setPosition((win.width - kPanelWidth) / 2, (win.height - kPanelHeight) / 2);
    panel_ = panel.get();
    addChild(panel);
    auto* close = activity::addPopupBackAndClose(*panel, kPanelWidth, kPanelHeight);
    functionCommon::bindButton(close, this, &LimitedChallengeLayer::close);

    auto title = factory::newLabel(i18nText("limit_challenge_title"), 38, plat::colors::White);
    title->setName("lab_title");
    title->setPosition(kPanelWidth / 2, kPanelHeight - 40);
    panel->addChild(title, 2);

    auto content = plat::ui::Layout::create();
    content->setName("panel_scroll");
    content->setContentSize({kChallengeContentWidth, kPanelHeight - 200});
    content->setPosition((kPanelWidth - kChallengeContentWidth) / 2, 110);
    content_ = content.get();
    panel->addChild(content, 1);

    const auto align =
        functionCommon::isArabLanguageVersion() ? plat::TextHAlignment::Right : plat::TextHAlignment::Left;
    auto text = WindowParts::label("", 18, plat::Color{80, 160, 255}, align, {403, 0});
    text->setName("lab_desc");
    text_ = text.get();
    content->addChild(text, 2);
    // An empty layout above the description (order 3 over 2) that takes its taps. It has no size
    // yet: layRewardView fits it to the text once the text's height is known.
    auto tap = plat::ui::Layout::create();
    tap->setName("panel_desc_tap");
    textTap_ = tap.get();
    functionCommon::registerWidgetTouchEventListener(
        tap.get(), plat::weakly(this, [](LimitedChallengeLayer& v, plat::ui::Widget&) { v.showTasksFromText(); }));
    content->addChild(tap, 3);
    auto time = factory::newLabel(challengeTime(0), 20, macros::COLOR_GREEN);
    time->setName("lab_time");
    time->setString(i18nText("challenge_time", {{"value", "--:--:--"}}));
    time_ = time.get();
    content->addChild(time, 2);
    auto rewardTitle = factory::newLabel(i18nText("challenge_reward"), 22, macros::COLOR_YELLOW);
    rewardTitle->setName("lab_reward_title");
    rewardTitle_ = rewardTitle.get();
    content->addChild(rewardTitle, 2);
    auto divider = plat::ui::ImageView::create("#img_div.png");
    divider->setName("img_div");
    divider->setContentSize({kChallengeContentWidth, 4});
    divider_ = divider.get();
    content->addChild(divider, 2);
    auto frame = WindowParts::stretched("#btm_frame.png", {kChallengeContentWidth, kPanelHeight - 220});
    frame->setName("img_task_frame");
    frame->setPosition(kChallengeContentWidth / 2, (kPanelHeight - 200) / 2 + 20);
    // Belongs to the task view, so it starts hidden; layTaskView shows it and layRewardView hides
    // it again.
    frame->setVisible(false);
    frame_ = frame.get();
    content->addChild(frame, 0);

    auto start = WindowParts::button("#button_confirm_normal_1.png", "#button_confirm_normal_1.png",
                                     "#button_confirm_disabled_1.png", i18nText("challenge_start"));
    start->setName("btn_start");
    start->setButtonSize(200, 64);
    start->setPosition(kPanelWidth / 2, 50);
    functionCommon::bindButton(start.get(), this, &LimitedChallengeLayer::mainButton);
    start_ = start.get();
    panel->addChild(start, 2);
    auto back = WindowParts::button("#btn_back.png", "#btn_back.png", "#btn_back.png", i18nText("challenge_back"));
    back->setName("btn_back");
    back->setButtonSize(110, 50);
    back->setPosition(80, 60);
    // Shown just for a task list opened from the description. A running challenge has no reward
    // view to go back to.
    back->setVisible(false);
    functionCommon::bindButton(back.get(), this, &LimitedChallengeLayer::backToRewards);
    back_ = back.get();
    panel->addChild(back, 2);
    // Has to stay last: refresh and the two layouts use the labels, buttons and frame through
    // their raw pointers without null checks.
    refresh();
}

// Can be called at any time after init and as often as needed: each case sets the button, the
// timer and the layout for its state.
void LimitedChallengeLayer::refresh() {
    const auto& task = mgr<TaskMgr>().isLimitTaskDataBack();
    state_ = limitchallenge::stateOf(task.isFinish, task.isDoing);
    // Set before any layout, because layRewardView measures this label's height to place
    // everything under it.
    text_->setString(DescriptionLT::GetName(task.id));
    switch (state_) {
        case State::NotStarted:
            start_->setButtonLabelString(i18nText("challenge_start"));
            start_->setButtonEnabled(true);
            timer_.cancel();
            time_->setVisible(true);
            // Before the start this is the challenge's full length, a fixed value, so no timer is
            // needed. While it runs, tick shows the remaining time instead.
            time_->setString(challengeTime(task.challengeTime));
            layRewardView();
            break;
        case State::Running:
            layTaskView(false);
            // A running challenge's button does nothing: it says so, greyed,
            // rather than stand blank.
            start_->setButtonLabelString(i18nText("activity_state_active"));
            start_->setButtonEnabled(false);
            // Paints the remaining time now, so the label does not keep the old text until the
            // timer's first call a second later.
            tick();
            // Events may refresh a running challenge repeatedly; a timer already going is kept, so
            // its one-second beat is not restarted each time.
            if (!timer_.active()) timer_ = schedule([this](double) { tick(); }, 1.0);
            break;
        case State::Finished:
            timer_.cancel();
            layRewardView();
            start_->setButtonLabelString(i18nText("get_reward"));
            start_->setButtonEnabled(true);
            // Nothing is left to count once the challenge is finished. layRewardView places the
            // label but does not set its visibility.
            time_->setVisible(false);
            break;
    }
}

// Asks the manager each time and keeps no counter here. It does not end the challenge at zero: the
// state changes through refresh alone.
void LimitedChallengeLayer::tick() { time_->setString(challengeTime(mgr<TaskMgr>().getLimitChallengeRemainTime())); }

// Sends the request that fits the state and leaves state_ and the view alone. In the running state
// it does nothing, which matches the greyed button.
void LimitedChallengeLayer::mainButton() {
    auto& tasks = mgr<TaskMgr>();
    if (state_ == State::NotStarted)
        tasks.startLimitTask();
    else if (state_ == State::Finished)
        tasks.receivedLimitTaskReward();
}

// Stacks the parts downwards from the content's top, with y as the running position. With a
// content height of 400 and a text of 60, the time sits at 322, the reward heading at 288, the
// divider at 266, and the reward list gets the 262 below it.
void LimitedChallengeLayer::layRewardView() {
    const auto& task = mgr<TaskMgr>().isLimitTaskDataBack();
    const bool arab = functionCommon::isArabLanguageVersion();
    const float top = content_->getContentSize().height;
    const float textHeight = text_->getContentSize().height;
    text_->setPosition(kChallengeContentWidth / 2, top - textHeight / 2);
    text_->setVisible(true);
    textTap_->setContentSize({420, textHeight});
    textTap_->setPosition((kChallengeContentWidth - 420) / 2, top - textHeight);
    textTap_->setVisible(true);
    float y = top - textHeight - 18;
    // In Arabic the labels hang from their right end at the right edge, otherwise from their left
    // end at x = 0. Anchor and position have to change together.
    time_->setAnchorPoint({arab ? 1.f : 0.f, 0.5f});
    time_->setPosition(arab ? kChallengeContentWidth : 0, y);
    y -= 34;
    rewardTitle_->setVisible(true);
    rewardTitle_->setAnchorPoint({arab ? 1.f : 0.f, 0.5f});
    rewardTitle_->setPosition(arab ? kChallengeContentWidth : 0, y);
    y -= 22;
    divider_->setVisible(true);
    divider_->setPosition(kChallengeContentWidth / 2, y);
    frame_->setVisible(false);
    back_->setVisible(false);
    // The arrows belong to the task rows removed below. The pending hint must go with them, since
    // hintNext divides by the number of arrows.
    arrows_.clear();
    hint_.cancel();
    if (taskList_) taskList_->removeFromParent();
    // A null taskList_ makes the next layTaskView build from scratch. That matters because
    // taskRows_ still holds pointers to the removed rows, and updateTaskView is the one that would
    // follow them.
    taskList_ = nullptr;
    // The reward list is rebuilt on each call, so changed rewards need no comparison.
    if (rewardList_) rewardList_->removeFromParent();
    // Ends 4 below the divider and never gets less than 40 in height, even when a long description
    // uses up the room.
    auto list = plat::ui::ListView::create({kChallengeContentWidth, std::max(y - 4, 40.f)});
    list->setName("list_reward");
    // An empty row that keeps the first reward 14 away from the list's top edge.
    auto blank = plat::ui::Layout::create();
    blank->setContentSize({kChallengeContentWidth, 14});
    list->pushBackCustomItem(blank);
    for (const auto& r : task.reward)
        list->pushBackCustomItem(RechargeCellCenterLayer::create({r.key, std::to_string(r.value)}));
    list->doLayout();
    rewardList_ = list.get();
    content_->addChild(list, 1);
}

// Shows the task list, reusing the present rows when it can. fromText tells whether the player
// came from the description, and so whether the back button appears.
void LimitedChallengeLayer::layTaskView(bool fromText) {
    auto& tasks = mgr<TaskMgr>();
    const auto sorted = limitchallenge::sortedTasks(tasks.isLimitTaskDataBack().taskList);
    const size_t done = limitchallenge::doneCount(sorted);
    const bool arab = functionCommon::isArabLanguageVersion();
    // On success the list, its rows and its scroll position stay, and the rest of the layout is
    // already in place. On failure everything is built anew below.
    if (taskList_ && updateTaskView(sorted, done)) return;
    if (rewardList_) rewardList_->removeFromParent();
    rewardList_ = nullptr;
    if (taskList_) taskList_->removeFromParent();
    // Cleared together before the loop: taskRows_ must list the new rows alone, and arrows_ and
    // arrowDone_ have to keep equal lengths.
    taskRows_.clear();
    arrows_.clear();
    arrowDone_.clear();
    auto list = plat::ui::ListView::create({420, content_->getContentSize().height - 50});
    list->setName("panel_task");
    // Must remain the list's first item, with this label's name: updateTaskView takes the front
    // item as the heading and finds the label by name.
    auto head = plat::ui::Layout::create();
    head->setContentSize({420, 50});
    auto headText = factory::newLabel(
        i18nText("hadFinish_task_num", {{"value", std::to_string(done) + "/" + std::to_string(sorted.size())}}), 22,
        macros::COLOR_YELLOW);
    headText->setName("lab_task_num");
    headText->setPosition(210, 25);
    head->addChild(headText);
    list->pushBackCustomItem(head);
    for (const auto& t : sorted) {
        auto row = plat::ui::Layout::create();
        row->setName("task_row");
        auto name =
            WindowParts::label(taskProgress(t), 22, macros::COLOR_GREEN, plat::TextHAlignment::Center, {410, 0});
        name->setName("lab_task_name");
        auto desc = WindowParts::label(DescriptionLT::GetDes(t.TaskID).value_or(""), 21, plat::colors::White,
                                       arab ? plat::TextHAlignment::Right : plat::TextHAlignment::Left, {370, 0});
        desc->setName("lab_task_desc");
        // A name or a description that wraps (a long Arabic or Russian one)
        // grows its row: the name downwards, the description upwards.
        const float lift = std::max(0.0f, desc->getContentSize().height - kChallengeDescLine);
        // For example, a name of 28 and a description of 90 (three lines) give a lift of 60 and a
        // height of 8 + 28 + 46 + 60 = 142. The name then ends at 106 and the description's top is
        // at 105. With a one-line description the sum is 82, so the minimum of 96 holds.
        const float rowHeight =
            std::max(kChallengeTaskRow, kChallengeNameTop + name->getContentSize().height + kChallengeDescRoom + lift);
        row->setContentSize({420, rowHeight});
        name->setAnchorPoint({0.5f, 1});
        name->setPosition(210, rowHeight - kChallengeNameTop);
        row->addChild(name);
        // The 370 wide text covers x from 0 to 370, or from 50 to 420 in Arabic, leaving the other
        // end for the mark. Raising the centre by half the lift keeps the lower edge where a
        // single line has it.
        desc->setPosition(arab ? 235 : 185, 30 + lift / 2);
        row->addChild(desc);
        auto mark = plat::ui::ImageView::create();
        mark->setName("img_mark");
        mark->setContentSize({30, 30});
        mark->setPosition(arab ? 20 : 400, 30);
        row->addChild(mark);
        // Comes after addChild, as markRow finds the picture among the row's children.
        markRow(*row, t.status == 1);
        // Plain pointers, valid as long as the list holds the rows; updateTaskView matches tasks
        // to rows through them.
        taskRows_.emplace_back(t.TaskID, row.get());
        const int64_t id = t.TaskID;
        functionCommon::registerWidgetTouchEventListener(
            row.get(), plat::weakly(this, [id](LimitedChallengeLayer& v, plat::ui::Widget&) {
                // Not every task has somewhere to go; without an action the tap just closes the
                // layer. Done tasks react to taps too.
                if (auto go = TaskLT::GetLimitedChallengeTask(id)) (*go)();
                v.close();
            }));
        list->pushBackCustomItem(row);
    }
    list->doLayout();
    list->setPosition(10, 10);
    taskList_ = list.get();
    content_->addChild(list, 1);
    frame_->setVisible(true);
    text_->setVisible(false);
    textTap_->setVisible(false);
    rewardTitle_->setVisible(false);
    divider_->setVisible(false);
    back_->setVisible(fromText);
    time_->setAnchorPoint({0.5f, 0.5f});
    // Centred at the content's lower edge, under the list, where the reward view has it near the
    // top.
    time_->setPosition(kChallengeContentWidth / 2, -2);
    if (state_ == State::Finished) time_->setVisible(false);
    // The hint starts over from the first arrow, because the old indexes and the pending timer
    // refer to the previous set.
    arrowTurn_ = 0;
    hint_.cancel();
    if (!arrows_.empty()) hintNext();
}

// Gives a row its tick or arrow and records each arrow for the hint. Callers empty arrows_ and
// arrowDone_ first and then go through the rows from top to bottom, so the hint follows the order
// on screen.
void LimitedChallengeLayer::markRow(plat::Node& row, bool isDone) {
    // A new row's mark, or the one it showed so far.
    plat::ui::ImageView* mark = nullptr;
    // The picture is renamed below each time, so it may carry any of three names: the first for a
    // new row, the others for a row marked before.
    for (const char* name : {"img_mark", "img_done", "img_arrow"})
        if (!mark) mark = dynamic_cast<plat::ui::ImageView*>(row.getChildByName(name));
    if (!mark) return;
    mark->loadTexture(isDone ? "#yes.png" : "#disclosure_indicator_1.png");
    mark->setContentSize({30, 30});
    mark->setName(isDone ? "img_done" : "img_arrow");
    // Mirrors the arrow alone for right-to-left reading; a tick keeps its normal shape. Setting 1
    // explicitly also undoes the mirroring when an arrow turns into a tick.
    mark->setScaleX(functionCommon::isArabLanguageVersion() && !isDone ? -1 : 1);
    if (!isDone) {
        // The two vectors grow in step: arrowDone_[i] speaks about arrows_[i].
        arrows_.push_back(mark);
        arrowDone_.push_back(false);
    }
}

// Tries to bring the present rows up to date and returns false when they do not fit the new tasks.
// All the checks come before the first change, so on false the old view is still whole and the
// caller can replace it.
bool LimitedChallengeLayer::updateTaskView(const std::vector<TaskCmd::GameTask>& sorted, size_t done) {
    // Owning pointers: they keep the rows alive between removeAllItems and the pushes below.
    std::vector<plat::Node::Ptr> order;
    const auto& items = taskList_->getItems();
    if (items.empty()) return false;
    order.push_back(items.front());  // the heading row
    for (const auto& t : sorted) {
        plat::Node* row = nullptr;
        for (const auto& [id, node] : taskRows_)
            if (id == t.TaskID) row = node;
        if (!row) return false;
        for (const auto& item : items)
            if (item.get() == row) order.push_back(item);
    }
    // Catches tasks that have gone. Five tasks make six items with the heading; if four of them
    // remain, order has five entries and the list is rebuilt. A new task was already caught above,
    // as it has no row.
    if (order.size() != items.size()) return false;
    if (auto* head = dynamic_cast<plat::Label*>(order.front()->getChildByName("lab_task_num")))
        head->setString(
            i18nText("hadFinish_task_num", {{"value", std::to_string(done) + "/" + std::to_string(sorted.size())}}));
    arrows_.clear();
    arrowDone_.clear();
    for (size_t i = 0; i < sorted.size(); ++i) {
        const auto& t = sorted[i];
        // Shifted by one, since order[0] is the heading.
        plat::Node& row = *order[i + 1];
        if (auto* name = dynamic_cast<plat::Label*>(row.getChildByName("lab_task_name")))
            name->setString(taskProgress(t));
        markRow(row, t.status == 1);
    }
    // The same rows in the new order: the list and its scroll stay.
    const plat::Vec2 scrolled = taskList_->getInnerContainer().getPosition();
    taskList_->removeAllItems();
    for (const auto& item : order) taskList_->pushBackCustomItem(item);
    taskList_->getInnerContainer().setPosition(scrolled);
    arrowTurn_ = 0;
    hint_.cancel();
    if (!arrows_.empty()) hintNext();
    return true;
}

// Wiggles one arrow and then schedules itself for the next one, going round: with three arrows the
// order is 0, 1, 2, 0 and so on. The vectors must not change under a pending call, so whoever
// refills them cancels hint_ first.
void LimitedChallengeLayer::hintNext() {
    // Every arrow hidden: the hint stops for good.
    if (std::all_of(arrowDone_.begin(), arrowDone_.end(), [](bool d) { return d; })) return;
    const size_t i = arrowTurn_ % arrows_.size();
    arrowTurn_ = i + 1;
    auto* arrow = arrows_[i];
    // A hidden arrow is marked and the next one tried at once. The recursion ends at a visible
    // arrow or, after at most one full round, when all are marked.
    if (!arrow->isVisible()) {
        arrowDone_[i] = true;
        hintNext();
        return;
    }
    const plat::Vec2 at = arrow->getPosition();
    std::vector<plat::FinitePtr> moves;
    for (int n = 0; n < 5; ++n) {
        moves.push_back(plat::MoveTo::create(0.5, {at.x + 5, at.y}));
        moves.push_back(plat::MoveTo::create(0.5, {at.x - 5, at.y}));
    }
    // Back to the exact starting point; the next round reads the position again, so an offset left
    // here would add up.
    moves.push_back(plat::MoveTo::create(0.5, at));
    arrow->runAction(plat::Sequence::create(std::move(moves)));
    // The wiggle lasts 5 * 2 * 0.5 + 0.5 = 5.5 s, and 5 s of rest follow before the next arrow.
    hint_ = scheduleOnce([this] { hintNext(); }, 5.5 + 5);
}

void LimitedChallengeLayer::showTasksFromText() {
    // A running challenge already shows its tasks, and laying them out from here would bring up
    // the back button.
    if (state_ == State::Running) return;
    layTaskView(true);
    if (state_ == State::NotStarted) time_->setVisible(true);
}

// The way back goes through refresh and not straight to layRewardView, so button, time and layout
// follow the manager's present state.
void LimitedChallengeLayer::backToRewards() { refresh(); }

void LimitedChallengeLayer::close() {
    // A row's action or an event may lead here a second time; the flag turns any repeat into a
    // no-op.
    if (closed_) return;
    closed_ = true;
    mgr<ToDoMgr>().tipTag = true;
    removeFromParent();
}

void LimitedChallengeLayer::onCleanup() {
    // Removed by any means, the prompts may come again.
    mgr<ToDoMgr>().tipTag = true;
    // These callbacks hold this directly, so all three are stopped here, whichever way the layer
    // was removed.
    timer_.cancel();
    hint_.cancel();
    listening_.cancel();
    sheets_.reset();
    plat::ui::Layout::onCleanup();
}

namespace {
// Asks for the task data through the before hook. init draws whatever TaskMgr holds at that
// moment, and later events redraw it.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "LimitedChallengeLayer", ScreenKind::Window, [](const plat::Record&) { return LimitedChallengeLayer::create(); },
    ScreenOptions().z(99).before([](const plat::Record&) { mgr<TaskMgr>().reqLimitTaskData(); }).delay(2)};
}  // namespace

}  // namespace varo
