#pragma once
// The daily or alliance task list: the top panel with the reset countdown and
// the refresh, the running quest's bar, and one row per quest. The rows follow
// the task model while the layer lives; at most one row shows its rewards.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/command/TimeInfo.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class ListView;
}

namespace varo {

class DailyTaskCell;
class TaskItem;
class TimeLoadingBarWithSpeed;

class TaskListLayer : public SimpleControllerBase {
    friend plat::NodeMaker;

public:
    static constexpr const char* kLayout = "ren_wu.json";
    static constexpr float kBarHeight = 60, kListWidth = 640, kShortScreen = 960, kShortScreenDrop = 25;

    static std::shared_ptr<TaskListLayer> create(int64_t cateid);

    // The task model's listener: events of this category (and refusals).
    void refreshLayer(std::optional<int64_t> cateid);
    void reloadItem(DailyTaskCell& cell);
    void updateView();
    void addLoaddingBar(const std::shared_ptr<TimeInfo>& timeInfo);
    void btnMoreCheck();
    void btnRefreshCheck();
    void ExitAlliance();

    int64_t cateid() const { return cateid_; }
    plat::ui::ListView* list() const { return list_.get(); }
    // The rows in list order.
    std::vector<DailyTaskCell*> rows() const;
    TimeLoadingBarWithSpeed* bar() const { return bar_.get(); }
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    TaskListLayer() : SimpleControllerBase("TaskListLayer") {}
    void init();
    std::shared_ptr<DailyTaskCell> newRow(const TaskItem& task);

    int64_t cateid_ = 0;
    std::shared_ptr<plat::ui::ListView> list_;
    // The rows by position, each with its quest's id.
    std::vector<std::shared_ptr<DailyTaskCell>> rows_;
    std::weak_ptr<DailyTaskCell> expanded_;
    std::shared_ptr<TimeLoadingBarWithSpeed> bar_;
    float listTop_ = 0;
    plat::Subscriptions listeners_;
};

// The screen around one list layer, titled by its category.
class DaliyTaskController : public SimpleControllerBase {
public:
    static constexpr const char* kScreenName = "DaliyTaskController";
    static std::shared_ptr<DaliyTaskController> create(int64_t cateid);
    void translateWidget() override;
    void viewDidLoad() override;
    TaskListLayer* layer() const { return layer_.get(); }

private:
    DaliyTaskController() = default;
    int64_t cateid_ = 0;
    std::shared_ptr<TaskListLayer> layer_;
};

}  // namespace varo
