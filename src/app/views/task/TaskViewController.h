#pragma once
// The entry to every kind of task: the recommended empire tasks (the main
// line's, then the battle line's), then one row per task category. It follows
// every change of the task model; when the number of recommended tasks or
// categories changes it rebuilds its list.
#include <memory>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class ListView;
}

namespace varo {

class RecommendTask;
class TaskCell;

class TaskViewController : public SimpleControllerBase {
public:
    static constexpr const char* kScreenName = "TaskViewController";
    static constexpr float kTopHeight = 105, kBottomGap = 5, kListWidth = 640;

    static std::shared_ptr<TaskViewController> create();

    void loadView() override;
    void translateWidget() override;
    void viewDidLoad() override;
    // The task model's listener: every event, whatever its category.
    void refreshView();
    // Rebuilds the whole list.
    void addItemCell();

    plat::ui::ListView* list() const { return list_.get(); }
    size_t rebuilds() const { return rebuilds_; }
    const std::vector<std::shared_ptr<RecommendTask>>& recommendCells() const { return recommend_; }
    const std::vector<std::shared_ptr<TaskCell>>& cateCells() const { return cates_; }

protected:
    void onCleanup() override;

private:
    TaskViewController() = default;

    std::shared_ptr<plat::ui::ListView> list_;
    std::vector<std::shared_ptr<RecommendTask>> recommend_;
    std::vector<std::shared_ptr<TaskCell>> cates_;
    size_t rebuilds_ = 0;
    plat::Subscription listener_;
};

}  // namespace varo
