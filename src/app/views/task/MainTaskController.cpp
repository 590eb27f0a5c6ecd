/*
 * Shows one task category as an advice block above a list with two sections, finished tasks and
 * open ones. readLists() copies the data out of TaskLogic and TaskMgr, drawAdvice() shows the
 * advised task, and fillList() builds the rows once, after a delay. From then on refreshView()
 * runs on model events and followSection() fits the existing rows to the new lists. A row's claim
 * goes to TaskMgr and blocks its button until such a refresh redraws the row.
 */
#include "app/views/task/MainTaskController.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/TaskLT.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Tasks.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/logic/TaskLogic.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/I18n.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

namespace Empire = WholeDefine::EmpireTaskStates;
namespace Kinds = WholeDefine::EmpireTaskKinds;

// Fills the row and its widget store from a layout and takes over the layout's size, which the
// list needs to place the row. If the layout does not load, the row stays empty.
void loadInto(plat::ui::Layout& row, const char* layout, WidgetStore& widgets) {
    if (auto loaded = factory::loadLayer(layout, &widgets)) {
        loaded->root->setTouchEnabled(false);
        row.setContentSize(loaded->root->getContentSize());
        row.addChild(loaded->root);
    }
}

void fitWidth(plat::Node& node, float width) {
    // Back to full scale first, so that a short text after a long one is not left shrunk. A node
    // 500 wide in a width of 400 gets 0.8, in height as well.
    node.setScale(1);
    const float w = node.getContentSize().width;
    if (w > width) node.setScale(width / w);
}

bool finished(const TaskItem& task) { return task.state_ == Empire::FinishQuest; }

// The detail screen is given the state held in the caller's copy of the task, not one read afresh
// from the model.
void openDetailOf(const TaskItem& task, const char* who) {
    if (!ScreenRegistry::global().open(VARO_SCREEN("TaskInfoController"),
                                       {{"id", task.ObjectID_}, {"state", task.state_}}))
        plat::logInfof("{}: the detail of task {} cannot open", who, task.ObjectID_);
}

}  // namespace

// ---- a quest row ----

std::shared_ptr<MainTaskBodyCell> MainTaskBodyCell::create(const TaskItem& task) {
    // The constructor is private, which rules out make_shared here.
    std::shared_ptr<MainTaskBodyCell> row(new MainTaskBodyCell());
    row->setName("MainTaskBodyCell");
    row->task_ = task;
    loadInto(*row, kLayout, row->widgets_);
    if (auto* b = row->widgets_.get<UIButton>("btn_check")) {
        b->setButtonLabelString(i18nText("task_finish"));
        // The row owns the button and the button its handler, so a strong pointer in the handler
        // would keep the row alive for good; hence the weak guard.
        b->onButtonClicked(plat::weakly(row.get(), [](MainTaskBodyCell& self, ButtonEvent&) { self.claim(); }));
    }
    row->widgets_.require<UIButton>("btn_show")
        .onButtonClicked(plat::weakly(row.get(), [](MainTaskBodyCell& self, ButtonEvent&) { self.openDetail(); }));
    // A drag of the list is no tap.
    functionCommon::registerWidgetTouchEventListener(
        row->widgets_.get("img_bk_Copy0"),
        plat::weakly(row.get(), [](MainTaskBodyCell& self, plat::ui::Widget&) { self.openDetail(); }));
    row->draw();
    return row;
}

// The row may be handed a different task, because followSection() matches rows to tasks by
// position.
void MainTaskBodyCell::refreshData(const TaskItem& task) {
    task_ = task;
    draw();
}

void MainTaskBodyCell::draw() {
    setText(widgets_, "lab_obj_name", DescriptionLT::GetName(task_.ObjectID_));
    if (auto* d = widgets_.get<plat::ui::Text>("lab_describe")) {
        d->setString(DescriptionLT::GetDes(task_.ObjectID_).value_or(""));
        fitWidth(*d, kDescribeWidth);
    }
    setShown(widgets_, "btn_check", finished(task_));
    setShown(widgets_, "btn_to", !finished(task_));
    // Undoes the block set by claim(). A refused claim leaves the task finished, so its button
    // must be usable again after the redraw.
    widgets_.require<UIButton>("btn_check").setButtonEnabled(true);
}

void MainTaskBodyCell::claim() {
    auto* b = widgets_.get<UIButton>("btn_check");
    // A disabled button means a claim is already on its way, so a second tap sends nothing.
    if (b && !b->isButtonEnabled()) return;
    WaitingView::startWaiting(b);
    mgr<TaskMgr>().GetTaskReward(task_);
    // Freed by the next refresh: the claim's change, or its refusal.
    if (b) b->setButtonEnabled(false);
}

void MainTaskBodyCell::openDetail() { openDetailOf(task_, "MainTaskBodyCell"); }

// ---- a section head ----

std::shared_ptr<MainTaskHeadCell> MainTaskHeadCell::create(const std::string& title) {
    std::shared_ptr<MainTaskHeadCell> head(new MainTaskHeadCell());
    head->setName("MainTaskHeadCell");
    loadInto(*head, kLayout, head->widgets_);
    setText(head->widgets_, "lab_name", title);
    return head;
}

std::shared_ptr<MainTaskHeadCell> MainTaskHeadCell::create(int64_t typeNumber) {
    // The number becomes part of the text key: 3 looks up "task_type_3".
    return create(i18nText("task_type_" + std::to_string(typeNumber)));
}

// ---- the screen ----

std::shared_ptr<MainTaskController> MainTaskController::create(int64_t cateid) {
    std::shared_ptr<MainTaskController> screen(new MainTaskController());
    screen->setName(kScreenName);
    screen->cateid_ = cateid;
    return screen;
}

void MainTaskController::loadView() {
    // viewDidLoad() may call this too; an existing list shows that the view is built.
    if (list_) return;
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    plat::Node* host = contentLayer() ? contentLayer() : this;
    float listTop = win.height - kTopHeight;
    if (auto loaded = factory::loadLayer(kAdviceLayout, &widgets_)) {
        loaded->root->setTouchEnabled(false);
        const plat::Size size = loaded->root->getContentSize();
        // With 800 left under the top bar and an advice block 150 high, the block stands at 650
        // and the list below it is 645 high. Without the block the list takes its space.
        loaded->root->setPosition((win.width - size.width) / 2, listTop - size.height);
        host->addChild(loaded->root);
        listTop -= size.height;
    }
    list_ = plat::ui::ListView::create({kListWidth, std::max(0.f, listTop - 5)});
    // The registration at the end passes the same name to fills(), so the two change together.
    list_->setName("list_empire");
    list_->setGravity(plat::ui::ListView::Gravity::Center);
    list_->setItemsMargin(4);
    list_->setPosition((win.width - kListWidth) / 2, 0);
    host->addChild(list_);
    widgets_.require<UIButton>("btn_obj_finish")
        .onButtonClicked(plat::weakly(this, [](MainTaskController& self, ButtonEvent&) { self.claimAdvice(); }));
    for (const char* name : {"btn_obj_info", "btn_arrow"})
        widgets_.require<UIButton>(name).onButtonClicked(
            plat::weakly(this, [](MainTaskController& self, ButtonEvent&) { self.openAdvice(); }));
}

void MainTaskController::translateWidget() { setTitle(i18nText("task_cate_" + std::to_string(cateid_))); }

void MainTaskController::viewDidLoad() {
    // The list must exist before the delayed fill, which gives up without one.
    if (!list_) loadView();
    setText(widgets_, "lab_tip_name", i18nText("task_advice"));
    widgets_.require<UIButton>("btn_obj_finish").setButtonLabelString(i18nText("task_finish"));
    readLists();
    drawAdvice();
    listeners_ += mgr<TaskMgr>().addModuleEventListener([this](const TaskMgr::TaskChanged& e) {
        // A refusal counts whatever its category, because rows with a blocked claim button wait
        // for a refresh to free it.
        if (e.CateID == cateid_ || e.type == "REFUSED") refreshView();
    });
    // The lists are read and the advice drawn at once; just the rows wait. As the fill is held in
    // listeners_, cleanup drops it if the screen closes first.
    listeners_ += scheduleOnce([this] { fillList(); }, kFillDelay);
}

// Picks at most one unfinished task of each of four kinds, in the order of the calls below. A kind
// with none open adds nothing, so the result has 0 to 4 items.
std::vector<TaskItem> MainTaskController::openTasks(const std::vector<TaskItem>& tasklist) {
    const auto groups = TaskLogic::GetCTCList(tasklist);
    std::vector<TaskItem> out;
    const auto firstOpen = [&](int64_t kind, std::optional<int64_t> skipped) {
        for (const TaskItem& t : groups[static_cast<size_t>(kind)])
            if (!finished(t) && t.ObjectID_ != skipped) {
                out.push_back(t);
                return;
            }
    };
    firstOpen(Kinds::fight, std::nullopt);
    firstOpen(Kinds::technology, kSkippedTechnologyTask);
    firstOpen(Kinds::collection, std::nullopt);
    firstOpen(Kinds::construction, std::nullopt);
    return out;
}

void MainTaskController::readLists() {
    advice_ = TaskLogic::GetRecommendTask();
    const TaskCateRecord* record = mgr<TaskMgr>().GetTaskList(cateid_);
    // A category the model has no record of is treated as an empty list, and both sections keep
    // just their heads.
    const std::vector<TaskItem> tasks = record ? record->TaskList : std::vector<TaskItem>{};
    finished_ = TaskLogic::GetFinishedTask(tasks);
    // Cut only when longer, since resize() would otherwise pad the list with blank tasks.
    if (finished_.size() > kShownFinished) finished_.resize(kShownFinished);
    open_ = openTasks(tasks);
}

void MainTaskController::drawAdvice() {
    const bool any = advice_.has_value();
    for (const char* name : {"lab_obj_name", "lab_obj_describe", "btn_obj_info", "btn_arrow"})
        setShown(widgets_, name, any);
    // The test of any comes first, because advice_ may be empty and must not be read then.
    setShown(widgets_, "btn_obj_finish", any && finished(*advice_));
    if (!any) return;
    setText(widgets_, "lab_obj_name", DescriptionLT::GetName(advice_->ObjectID_));
    setText(widgets_, "lab_obj_describe", DescriptionLT::GetDes(advice_->ObjectID_).value_or(""));
    if (auto* icon = widgets_.get<plat::ui::ImageView>("img_obj_icon")) {
        // Without an icon of its own the layout's picture stays.
        if (auto image = DescriptionLT::GetIcon(advice_->ObjectID_)) {
            icon->loadTexture(*image);
            fitWidth(*icon, kIconWidth);
        }
    }
}

void MainTaskController::fillList() {
    if (filled_ || !list_) return;
    // Set once and not cleared here; from now on refreshView() changes the rows instead of leaving
    // them to this fill.
    filled_ = true;
    list_->pushBackCustomItem(MainTaskHeadCell::create(int64_t{3}));
    for (const TaskItem& t : finished_) {
        finishedRows_.push_back(MainTaskBodyCell::create(t));
        list_->pushBackCustomItem(finishedRows_.back());
    }
    // Kept as a member because it marks the end of the finished section, where followSection()
    // inserts new rows.
    openHead_ = MainTaskHeadCell::create(i18nText("task_title"));
    list_->pushBackCustomItem(openHead_);
    for (const TaskItem& t : open_) {
        openRows_.push_back(MainTaskBodyCell::create(t));
        list_->pushBackCustomItem(openRows_.back());
    }
    list_->doLayout();
}

void MainTaskController::followSection(std::vector<std::shared_ptr<MainTaskBodyCell>>& rows,
                                       const std::vector<TaskItem>& tasks, plat::Node* sectionEnd) {
    // Rows are reused from the top. With 3 rows and 5 tasks, 3 are refreshed and 2 created; with 5
    // rows and 2 tasks, 2 are refreshed and the last 3 removed.
    size_t i = 0;
    for (; i < rows.size() && i < tasks.size(); ++i) rows[i]->refreshData(tasks[i]);
    while (rows.size() > tasks.size()) {
        // The list is asked for the row's index while rows still holds it; popping first would
        // lose the pointer needed to find it.
        list_->removeItem(list_->getIndex(rows.back().get()));
        rows.pop_back();
    }
    for (; i < tasks.size(); ++i) {
        auto row = MainTaskBodyCell::create(tasks[i]);
        // New rows go in just before the marker, whose index is read again each time because every
        // insertion moves it down by one. A null marker means the section ends with the list.
        if (sectionEnd)
            list_->insertCustomItem(row, list_->getIndex(sectionEnd));
        else
            list_->pushBackCustomItem(row);
        rows.push_back(row);
    }
}

void MainTaskController::refreshView() {
    readLists();
    drawAdvice();
    if (!filled_) return;  // the delayed fill reads the new lists
    // The finished section stops at the second head; the open one is last and has no marker.
    followSection(finishedRows_, finished_, openHead_.get());
    followSection(openRows_, open_, nullptr);
    list_->doLayout();
}

void MainTaskController::openAdvice() {
    if (advice_) openDetailOf(*advice_, "MainTaskController");
}

void MainTaskController::claimAdvice() {
    if (advice_) mgr<TaskMgr>().GetTaskReward(*advice_);
}

void MainTaskController::onCleanup() {
    // The model listener and the delayed fill both hold a bare this, so they are dropped before
    // the base class cleans up.
    listeners_.clear();
    SimpleControllerBase::onCleanup();
}

namespace {
// args: {cateid}, always the empire category.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    MainTaskController::kScreenName, ScreenKind::Screen,
    [](const plat::Record& args) {
        // Opened without a cateid, the screen falls back to the empire category.
        return MainTaskController::create(plat::field<int64_t>(args, "cateid", objectCateID::EMPIRE_TASK));
    },
    ScreenOptions().demo(R"({"cateid": 2610})").delay(3).fills("list_empire")};
}  // namespace

}  // namespace varo
