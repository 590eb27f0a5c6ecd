#pragma once
// The task detail: the task's name, description and picture, every reward
// of its table, and a finish button that claims the reward of a done task
// and closes the screen. A snapshot of the task it was opened with.
#include <memory>

#include "app/controllers/SimpleControllerBase.h"
#include "app/models/task/TaskItem.h"
#include "app/widgets/WidgetStore.h"

namespace plat::ui {
class ListView;
}

namespace varo {

class UIPushButton;

class TaskInfoController : public SimpleControllerBase {
public:
    static constexpr const char* kScreenName = "TaskInfoController";
    static constexpr const char* kLayout = "di_guo_ren_wu_xian_qing.json";
    static constexpr const char* kRowLayout = "ren_wu_huadong_2.json";
    static constexpr float kTopHeight = 105, kPictureWidth = 165, kRewardIconWidth = 50, kButtonHeight = 100;
    static constexpr float kArabicShift = 16;

    static std::shared_ptr<TaskInfoController> create(const TaskItem& task);

    void loadView() override;
    void translateWidget() override;
    void viewDidLoad() override;

    const TaskItem& task() const { return task_; }
    const WidgetStore& widgets() const { return widgets_; }
    plat::ui::ListView* list() const { return list_.get(); }
    UIPushButton* finishButton() const { return finish_; }
    // Claims the reward and closes the screen.
    void finish();

private:
    TaskInfoController() : SimpleControllerBase("TaskInfoController") {}
    void addRewards();

    TaskItem task_;
    std::shared_ptr<plat::ui::ListView> list_;
    UIPushButton* finish_ = nullptr;
};

}  // namespace varo
