#pragma once
// The rows of the task screen: a recommended empire task with its first
// rewards and its claim button, and a category row with its counts, the
// running quest's bar and the time to the list's next reset.
#include <cstdint>
#include <memory>

#include "app/models/task/TaskItem.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace varo {

class TimeLoadingBarBase;

class RecommendTask : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "recommende_task.json";
    static constexpr size_t kShownRewards = 4;
    static std::shared_ptr<RecommendTask> create(const TaskItem& task);

    // Shows another task in the same row.
    void refreshCell(const TaskItem& task);
    const TaskItem& task() const { return task_; }
    const WidgetStore& widgets() const { return widgets_; }

private:
    RecommendTask() = default;
    void draw();
    void fillRewards();
    void claim();
    void openDetail();

    TaskItem task_;
    WidgetStore widgets_{"RecommendTask"};
};

class TaskCell : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "ren_wu_jie_mian_huadong.json";
    static constexpr float kBarWidth = 290, kBarHeight = 25, kEmpireCountRise = 50;
    static std::shared_ptr<TaskCell> create(int64_t cateid);

    // Reads the category's list again (for `cateid`) and redraws.
    void refreshCell(int64_t cateid);
    void startTimer();
    void stopTimer() { timer_.cancel(); }
    int64_t cateid() const { return cateid_; }
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    TaskCell() = default;
    void draw();
    // The bar's visibility and the reset line (once a second).
    void tick();
    void open();

    int64_t cateid_ = 0;
    bool emptyEmpire_ = false;
    float countY_ = 0;
    std::shared_ptr<TimeLoadingBarBase> bar_;
    plat::Subscription timer_;
    WidgetStore widgets_{"TaskCell"};
};

}  // namespace varo
