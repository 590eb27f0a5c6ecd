/*
 * Shows the quests of one category, daily or alliance, as a list with a running-quest bar, a reset
 * countdown and a button that renews the list. init builds everything and subscribes to the task
 * model; from then on refreshLayer matches the existing rows to the model's list and updateView
 * redraws the countdown every second. rows_ holds the quest rows in the order of the list widget,
 * so both must be changed together. A small screen class at the end puts this layer under a title
 * and opens it by name.
 */
#include "app/views/task/TaskListLayer.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/NamedItems.h"
#include "app/constant/objectCate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/bars/TimeLoadingBarWithSpeed.h"
#include "app/kit/items/PropWindow.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/kit/window/WindowWithALabel.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/general/BagMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/task/DailyTaskCell.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {}  // namespace

std::shared_ptr<TaskListLayer> TaskListLayer::create(int64_t cateid) {
    // Set before init runs, because init already reads the list for cateid_.
    return plat::makeNode<TaskListLayer>(plat::beforeInit([&](TaskListLayer& n) {
        n.setName("TaskListLayer");
        n.cateid_ = cateid;
    }));
}

void TaskListLayer::init() {
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    plat::Node* host = contentLayer() ? contentLayer() : this;
    // Used when the layout or its panel_top is missing; otherwise the bottom edge of that panel
    // replaces it.
    float top = win.height - 105;
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        loaded->root->setTouchEnabled(false);
        host->addChild(loaded->root);
        if (auto* panel = widgets_.get("panel_top")) {
            // The panel is moved before its edge is measured, so on a short screen the list
            // shrinks by the same amount and does not run under it.
            if (win.height < kShortScreen)
                panel->setPosition(panel->getPositionX(), panel->getPositionY() - kShortScreenDrop);
            top = panel->getPositionY() - panel->getContentSize().height;
        }
    }
    setText(widgets_, "lab_tips", i18nText("task_tips"));
    if (auto* b = widgets_.get<UIButton>("btn_more")) {
        b->setButtonLabelString(i18nText("task_more_info"));
        b->onButtonClicked(plat::weakly(this, [](TaskListLayer& self, ButtonEvent&) { self.btnMoreCheck(); }));
    }
    if (auto* b = widgets_.get<UIButton>("btn_refresh")) {
        b->setButtonLabelString(i18nText("task_refresh"));
        b->onButtonClicked(plat::weakly(this, [](TaskListLayer& self, ButtonEvent&) { self.btnRefreshCheck(); }));
    }
    // Kept for addLoaddingBar, which works out the list's height from it each time the bar comes
    // or goes. It has to be set, and list_ created, before the first call below.
    listTop_ = top;
    list_ = plat::ui::ListView::create({kListWidth, top});
    list_->setName("list_quests");
    list_->setGravity(plat::ui::ListView::Gravity::Center);
    list_->setItemsMargin(4);
    list_->setPosition((win.width - kListWidth) / 2, 0);
    host->addChild(list_);

    if (const TaskCateRecord* record = mgr<TaskMgr>().GetTaskList(cateid_)) {
        addLoaddingBar(record->timeInfo);
        for (const TaskItem& task : record->TaskList) {
            rows_.push_back(newRow(task));
            list_->pushBackCustomItem(rows_.back());
        }
        list_->doLayout();
    }
    // Draws the countdown now; the timer's first call comes only after a second.
    updateView();
    listeners_ += mgr<TaskMgr>().addModuleEventListener([this](const TaskMgr::TaskChanged& e) {
        // A refusal is let through whatever its category, so the rows are redrawn from the model
        // even when nothing in the list changed.
        if (e.CateID == cateid_ || e.type == "REFUSED") refreshLayer(e.CateID);
    });
    // All three subscriptions hold a bare this and live in listeners_, so clearing that one member
    // ends them together.
    listeners_ += schedule([this](double) { updateView(); }, 1.0);
    listeners_ +=
        mgr<AllianceBaseMgr>().addEventListener<AllianceBaseMgr::BeRemoveAlliance>([this] { ExitAlliance(); });
}

std::shared_ptr<DailyTaskCell> TaskListLayer::newRow(const TaskItem& task) {
    return DailyTaskCell::create(
        task, plat::weakly(this, [](TaskListLayer& self, DailyTaskCell& cell) { self.reloadItem(cell); }));
}

// The id passed in is not read: the list is always that of cateid_, also after a refusal that
// names another category.
void TaskListLayer::refreshLayer(std::optional<int64_t>) {
    // Closed first, since the open row may be among those removed below.
    if (auto open = expanded_.lock()) open->closeDetail();
    expanded_.reset();
    const TaskCateRecord* record = mgr<TaskMgr>().GetTaskList(cateid_);
    // No record counts as an empty list, so every row goes, and the bar with them.
    const std::vector<TaskItem> tasks = record ? record->TaskList : std::vector<TaskItem>{};
    // Each row takes the next unmatched quest of its id, so a list holding
    // the same quest id twice keeps a row for each.
    std::vector<bool> taken(tasks.size(), false);
    // Rows A, B, A against quests A, A, C: the first A takes quest 0, B has no match and goes, the
    // second A takes quest 1, and C is added at the end. Kept rows hold their order on screen even
    // when the model's order differs.
    for (size_t i = 0; i < rows_.size();) {
        const int64_t id = rows_[i]->task().ObjectID_;
        size_t match = tasks.size();
        for (size_t j = 0; j < tasks.size(); ++j)
            if (!taken[j] && tasks[j].ObjectID_ == id) {
                match = j;
                break;
            }
        if (match < tasks.size()) {
            taken[match] = true;
            rows_[i]->refreshBtn(tasks[match]);
            ++i;
            continue;
        }
        // The list item goes first, because its index is looked up through rows_[i], which the
        // erase drops. i stays as it is, since the next row has moved into this place.
        list_->removeItem(list_->getIndex(rows_[i].get()));
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (size_t j = 0; j < tasks.size(); ++j)
        if (!taken[j]) {
            rows_.push_back(newRow(tasks[j]));
            list_->pushBackCustomItem(rows_.back());
        }
    // May change the list's height, so it comes before the final doLayout.
    addLoaddingBar(record ? record->timeInfo : nullptr);
    updateView();
    list_->doLayout();
}

void TaskListLayer::reloadItem(DailyTaskCell& cell) {
    // A weak pointer, so a row that has since been removed reads as null and is not kept alive by
    // this layer.
    auto open = expanded_.lock();
    if (open && open.get() != &cell) open->closeDetail();
    // If the tapped row has just closed, expanded_ is emptied, and no row counts as open. The cast
    // is needed because shared_from_this returns a pointer to a base type.
    expanded_ = cell.expanded() ? std::static_pointer_cast<DailyTaskCell>(cell.shared_from_this())
                                : std::weak_ptr<DailyTaskCell>{};
    // Opening or closing a detail changes heights, so the rows below have to move.
    list_->doLayout();
}

void TaskListLayer::updateView() {
    const TaskCateRecord* record = mgr<TaskMgr>().taskRecord(cateid_);
    // A copy of the shared_ptr, so the time stays valid through this call. Null or zero remaining
    // both clear the text and hide the image.
    const auto reset = record ? record->refreshTime : nullptr;
    const bool counting = reset && reset->remaining > 0;
    setText(widgets_, "lab_last_time",
            counting
                ? i18nText("task_resets_time", {{"time", functionCommon::getTimeStringBySeconds(reset->remaining)}})
                : std::string());
    widgets_.require("img_resets").setVisible(counting);
}

void TaskListLayer::addLoaddingBar(const std::shared_ptr<TimeInfo>& timeInfo) {
    const plat::Size win = plat::Director::shared().getWinSize();
    // A running quest shows the bar, while null or an interval of 0 takes it away.
    if (timeInfo && timeInfo->interval > 0) {
        if (bar_) {
            bar_->refreshView(timeInfo);
            // The list already left room for the bar when it was created, so only the time is
            // replaced.
            return;
        }
        TimeBarParam param;
        param.timeInfo = timeInfo;
        bar_ = TimeLoadingBarWithSpeed::create(param);
        bar_->setName("bar_running");
        bar_->HideImageLight();
        bar_->setPosition((win.width - bar_->getContentSize().width) / 2, listTop_ - kBarHeight);
        (contentLayer() ? contentLayer() : this)->addChild(bar_);
        // The bar takes the strip of kBarHeight below listTop_, and the list gives up just that
        // much. Removing the bar gives it back.
        list_->setContentSize({kListWidth, listTop_ - kBarHeight});
    } else if (bar_) {
        bar_->removeFromParent();
        // Both the parent's hold and this one must go; the null bar_ also tells the next call to
        // build a new bar.
        bar_.reset();
        list_->setContentSize({kListWidth, listTop_});
    }
}

void TaskListLayer::btnMoreCheck() {
    // Any category other than daily gets the alliance texts.
    const bool daily = cateid_ == objectCateID::DAILY_TASK;
    WindowWithALabel::LabelParam p;
    p.title = i18nText(daily ? "task_daily_info_title" : "task_alliance_info_title");
    p.content = i18nText(daily ? "task_daily_info_desc" : "task_alliance_info_desc");
    functionCommon::addWidgetToCurWindow(WindowWithALabel::create(p), 99);
}

void TaskListLayer::btnRefreshCheck() {
    const bool daily = cateid_ == objectCateID::DAILY_TASK;
    const int64_t item = daily ? SpecialItem::DAILY_PORTIAL : SpecialItem::ALLIANCE_PORTIAL;
    // One owned item is enough to send the refresh at once, with the button set waiting. Otherwise
    // a window opens, and its funUse sends the same request with the argument 1.
    if (mgr<BagMgr>().GetCountByOID(item) >= 1) {
        WaitingView::startWaiting(widgets_.get("btn_refresh"));
        daily ? mgr<TaskMgr>().RefreshDailyTask() : mgr<TaskMgr>().RefreshAllianceTask();
        return;
    }
    // None owned: nothing goes out before the purchase is confirmed.
    PropWindow::Param p;
    p.title = DescriptionLT::GetName(item);
    p.objID = item;
    // Captures only the flag, by value, so it still works if this layer is gone when the window is
    // confirmed.
    p.funUse = [daily] { daily ? mgr<TaskMgr>().RefreshDailyTask(1) : mgr<TaskMgr>().RefreshAllianceTask(1); };
    functionCommon::addWidgetToCurWindow(PropWindow::create(p), 99);
}

void TaskListLayer::ExitAlliance() {
    // A daily list does not depend on the alliance and stays open when the player leaves it.
    if (cateid_ != objectCateID::ALLIANCE_TASK) return;
    if (auto stack = gNavigationController()) stack->popViewControllerAnimated();
}

// Walks the list widget instead of rows_, so it reports what is on screen. The pointers are not
// owning and hold only until the list next changes.
std::vector<DailyTaskCell*> TaskListLayer::rows() const {
    std::vector<DailyTaskCell*> out;
    for (const auto& item : list_->getItems())
        if (auto* row = dynamic_cast<DailyTaskCell*>(item.get())) out.push_back(row);
    return out;
}

void TaskListLayer::onCleanup() {
    // Cleared before the base class cleans up, so neither the timer nor a model event reaches a
    // layer being taken down.
    listeners_.clear();
    SimpleControllerBase::onCleanup();
}

// ---- the screen ----

std::shared_ptr<DaliyTaskController> DaliyTaskController::create(int64_t cateid) {
    std::shared_ptr<DaliyTaskController> screen(new DaliyTaskController());
    screen->setName(kScreenName);
    screen->cateid_ = cateid;
    screen->setContentSize(plat::Director::shared().getWinSize());
    return screen;
}

// The same key as the category row's name, for example task_cate_2611 for the daily list.
void DaliyTaskController::translateWidget() { setTitle(i18nText("task_cate_" + std::to_string(cateid_))); }

void DaliyTaskController::viewDidLoad() {
    // A second call must not add another layer, which would bring its own timer and listeners.
    if (layer_) return;
    layer_ = TaskListLayer::create(cateid_);
    (contentLayer() ? contentLayer() : this)->addChild(layer_);
}

namespace {
// args: {cateid}: 2611 daily, 2612 alliance.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    DaliyTaskController::kScreenName, ScreenKind::Screen,
    [](const plat::Record& args) {
        // Opened without a cateid, the screen shows the daily list.
        return DaliyTaskController::create(plat::field<int64_t>(args, "cateid", objectCateID::DAILY_TASK));
    },
    ScreenOptions().demo(R"({"cateid": 2611})").delay(3).fills("list_quests")};
}  // namespace

}  // namespace varo
