#pragma once
// The empire quest screen: the advised next task on a panel above the list,
// then one finished task ready to be claimed, then the next open task of each
// kind. Its rows follow the task model while it is open: each keeps its
// position and shows the entry there, and a section's new entries come as new
// rows (a longer list does not wait for the screen to be opened again).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/models/task/TaskItem.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class ListView;
}

namespace varo {

// One quest row: the task's name and description, the finish button while it
// is finished, the go mark while it is not.
class MainTaskBodyCell : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "di_guo_ren_wu_huadong_1.json";
    static constexpr float kDescribeWidth = 426;
    static std::shared_ptr<MainTaskBodyCell> create(const TaskItem& task);

    // Shows another task (or the same one anew) and frees the finish button.
    void refreshData(const TaskItem& task);
    void claim();
    void openDetail();

    const TaskItem& task() const { return task_; }
    const WidgetStore& widgets() const { return widgets_; }

private:
    MainTaskBodyCell() = default;
    void draw();

    TaskItem task_;
    WidgetStore widgets_{"MainTaskBodyCell"};
};

// A section head: a text as it is, or a number n as the text of "task_type_" n.
class MainTaskHeadCell : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "di_guo_ren_wu_huadong_2.json";
    static std::shared_ptr<MainTaskHeadCell> create(const std::string& title);
    static std::shared_ptr<MainTaskHeadCell> create(int64_t typeNumber);
    const WidgetStore& widgets() const { return widgets_; }

private:
    MainTaskHeadCell() = default;
    WidgetStore widgets_{"MainTaskHeadCell"};
};

class MainTaskController : public SimpleControllerBase {
public:
    static constexpr const char* kScreenName = "MainTaskController";
    static constexpr const char* kAdviceLayout = "di_guo_ren_wu.json";
    static constexpr float kTopHeight = 105, kListWidth = 640, kIconWidth = 165;
    static constexpr double kFillDelay = 0.01;
    static constexpr size_t kShownFinished = 1;
    // Never listed as the next technology task.
    static constexpr int64_t kSkippedTechnologyTask = 60354;

    static std::shared_ptr<MainTaskController> create(int64_t cateid);

    void loadView() override;
    void translateWidget() override;
    void viewDidLoad() override;

    // The open tasks in the screen's order: fight, technology (not 60354),
    // collection, construction; the first not finished of each kind.
    static std::vector<TaskItem> openTasks(const std::vector<TaskItem>& tasklist);
    // The task model's listener: events of the screen's category, and refusals.
    void refreshView();
    void fillList();
    // Advice panel taps.
    void openAdvice();
    void claimAdvice();

    int64_t cateid() const { return cateid_; }
    const std::optional<TaskItem>& advice() const { return advice_; }
    plat::ui::ListView* list() const { return list_.get(); }
    const std::vector<std::shared_ptr<MainTaskBodyCell>>& finishedRows() const { return finishedRows_; }
    const std::vector<std::shared_ptr<MainTaskBodyCell>>& openRows() const { return openRows_; }
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    MainTaskController() : SimpleControllerBase("MainTaskController") {}
    void readLists();
    void drawAdvice();
    // Rows at each position show the new entry there; the rest are removed;
    // new entries join the section's end.
    void followSection(std::vector<std::shared_ptr<MainTaskBodyCell>>& rows, const std::vector<TaskItem>& tasks,
                       plat::Node* sectionEnd);

    int64_t cateid_ = 0;
    std::optional<TaskItem> advice_;
    std::vector<TaskItem> finished_, open_;
    std::vector<std::shared_ptr<MainTaskBodyCell>> finishedRows_, openRows_;
    std::shared_ptr<MainTaskHeadCell> openHead_;
    std::shared_ptr<plat::ui::ListView> list_;
    bool filled_ = false;
    plat::Subscriptions listeners_;
};

}  // namespace varo
