#pragma once
// One row of the daily or alliance task list: the quest's quality, its
// duration, a button by its state, and its rewards, which a tap on the arrow
// shows or hides.
#include <functional>
#include <memory>
#include <vector>

#include "app/models/task/TaskItem.h"
#include "app/widgets/WidgetStore.h"
#include "platform/ui/Layout.h"

namespace varo {

class DailyTaskCell : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "ren_wu_huadong_1.json";
    static constexpr const char* kRewardLayout = "ren_wu_huadong_2.json";
    static constexpr float kRewardRowHeight = 80;
    using HeightChanged = std::function<void(DailyTaskCell& cell)>;

    static std::shared_ptr<DailyTaskCell> create(const TaskItem& info, HeightChanged callback);

    // A newer item of the same quest: the button and marks drawn anew, which
    // also frees the button.
    void refreshBtn(const TaskItem& task);
    void closeDetail();
    void btnCheck();
    void btnDetailCheck();

    const TaskItem& task() const { return info_; }
    bool expanded() const { return expanded_; }
    size_t rewardRows() const { return rewards_.size(); }
    const WidgetStore& widgets() const { return widgets_; }
    // The badge of a quality colour; null for the colours that keep the layout's.
    static const char* stateBadge(int64_t color);

private:
    DailyTaskCell() = default;
    void drawState();
    void addRewards();
    void layoutRows();

    TaskItem info_;
    bool expanded_ = false;
    float taskHeight_ = 0, detailHeight_ = 0;
    std::vector<std::shared_ptr<plat::Node>> rewards_;
    HeightChanged callback_;
    WidgetStore widgets_{"DailyTaskCell"};
};

}  // namespace varo
