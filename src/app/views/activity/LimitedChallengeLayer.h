#pragma once
// The limit challenge's pop-up over the whole screen: the challenge not
// started (its text, rewards and length, and the start button), running (its
// tasks with a shortcut each, and the countdown) or finished (its rewards and
// the claim button). No to-do prompt comes up while it is open.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/command/task/TaskCmd.h"
#include "app/views/activity/SheetSet.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat {
class Label;
}
namespace plat::ui {
class ImageView;
class ListView;
}  // namespace plat::ui

namespace varo {

class UIPushButton;

namespace limitchallenge {
enum class State { NotStarted, Running, Finished };
State stateOf(bool isFinish, bool isDoing);
// The tasks in the list's order (undone first, then by task id) and the
// count of those done (status 1).
std::vector<TaskCmd::GameTask> sortedTasks(std::vector<TaskCmd::GameTask> tasks);
size_t doneCount(const std::vector<TaskCmd::GameTask>& tasks);
}  // namespace limitchallenge

class LimitedChallengeLayer : public plat::ui::Layout {
public:
    static constexpr float kPanelWidth = 480, kPanelHeight = 700;
    static std::shared_ptr<LimitedChallengeLayer> create();

    void refresh();
    void close();
    // The text's tap: the task view, with the way back.
    void showTasksFromText();
    void backToRewards();
    void mainButton();
    limitchallenge::State state() const { return state_; }
    bool taskViewShown() const { return taskList_ != nullptr; }
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    LimitedChallengeLayer() = default;
    void init();
    void layRewardView();
    void layTaskView(bool fromText);
    // The task view already up takes the new heading, marks, names and
    // order into its rows, keeping the list and where it was scrolled to;
    // false when a task is not among its rows (then it is built anew).
    bool updateTaskView(const std::vector<TaskCmd::GameTask>& sorted, size_t done);
    void markRow(plat::Node& row, bool isDone);
    void tick();
    void hintNext();

    limitchallenge::State state_ = limitchallenge::State::NotStarted;
    std::optional<activity::SheetSet> sheets_;
    plat::Node* panel_ = nullptr;
    plat::Node* content_ = nullptr;
    UIPushButton* start_ = nullptr;
    UIPushButton* back_ = nullptr;
    plat::Label* time_ = nullptr;
    plat::Label* text_ = nullptr;
    plat::ui::Layout* textTap_ = nullptr;
    plat::Label* rewardTitle_ = nullptr;
    plat::Node* divider_ = nullptr;
    plat::ui::ImageView* frame_ = nullptr;
    plat::ui::ListView* taskList_ = nullptr;
    plat::ui::ListView* rewardList_ = nullptr;
    std::vector<std::pair<int64_t, plat::Node*>> taskRows_;  // by TaskID
    std::vector<plat::Node*> arrows_;
    std::vector<bool> arrowDone_;
    size_t arrowTurn_ = 0;
    bool closed_ = false;
    plat::Subscription timer_, hint_, listening_;
};

}  // namespace varo
