/*
 * Fills one list view with recommendation cells followed by category cells and keeps both in step
 * with the task model. The cells are built first and the model is subscribed to afterwards; from
 * then on an event redraws the cells in place by position, and a changed count replaces them all.
 * The two vectors mirror the list's order, so entry i of a fresh model answer belongs to cell i.
 */
#include "app/views/task/TaskViewController.h"

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/logic/TaskLogic.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/I18n.h"
#include "app/views/task/TaskCells.h"
#include "platform/engine/Director.h"
#include "platform/ui/ListView.h"

namespace varo {

std::shared_ptr<TaskViewController> TaskViewController::create() {
    std::shared_ptr<TaskViewController> screen(new TaskViewController());
    screen->setName(kScreenName);
    return screen;
}

void TaskViewController::loadView() {
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    // The list takes what is left between the top panel and the bottom gap: a window 960 high
    // gives 960 - 105 - 5 = 850.
    list_ = plat::ui::ListView::create({kListWidth, win.height - kTopHeight - kBottomGap});
    list_->setName("list_task");
    list_->setGravity(plat::ui::ListView::Gravity::Center);
    list_->setItemsMargin(6);
    list_->setPosition((win.width - kListWidth) / 2, kBottomGap);
    (contentLayer() ? contentLayer() : this)->addChild(list_);
}

void TaskViewController::translateWidget() { setTitle(i18nText("task_title")); }

void TaskViewController::viewDidLoad() {
    addItemCell();
    // The callback holds a bare this, so the subscription is kept in listener_ and cancelled in
    // onCleanup.
    listener_ = mgr<TaskMgr>().addModuleEventListener([this](const TaskMgr::TaskChanged&) { refreshView(); });
}

void TaskViewController::addItemCell() {
    // Makes the method usable before loadView has run; the rest needs the list.
    if (!list_) loadView();
    ++rebuilds_;
    list_->removeAllItems();
    recommend_.clear();
    cates_.clear();
    for (const TaskItem& task : TaskLogic::GetRecommendTasks()) {
        recommend_.push_back(RecommendTask::create(task));
        list_->pushBackCustomItem(recommend_.back());
    }
    for (int64_t cateid : TaskMgr::GetAllTaskCateID()) {
        cates_.push_back(TaskCell::create(cateid));
        list_->pushBackCustomItem(cates_.back());
    }
    list_->doLayout();
}

void TaskViewController::refreshView() {
    const auto tasks = TaskLogic::GetRecommendTasks();
    const auto cates = TaskMgr::GetAllTaskCateID();
    // Both loops stop at the shorter side. With three cells and four tasks, three cells are
    // redrawn and the count check below then rebuilds the whole list.
    for (size_t i = 0; i < tasks.size() && i < recommend_.size(); ++i) recommend_[i]->refreshCell(tasks[i]);
    for (size_t i = 0; i < cates.size() && i < cates_.size(); ++i) cates_[i]->refreshCell(cates[i]);
    if (tasks.size() != recommend_.size() || cates.size() != cates_.size()) addItemCell();
}

void TaskViewController::onCleanup() {
    listener_.cancel();
    SimpleControllerBase::onCleanup();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    TaskViewController::kScreenName, ScreenKind::Screen,
    [](const plat::Record&) { return TaskViewController::create(); }, ScreenOptions().delay(3).fills("list_task")};
}  // namespace

}  // namespace varo
