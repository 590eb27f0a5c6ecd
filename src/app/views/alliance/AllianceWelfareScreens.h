#pragma once
// Alliance welfare and activeness: the stage bar of one welfare kind with a
// gift per threshold, the claim window of a stage, the activeness panel of
// task cells, the activity screen of the main screen's button and the
// welfare screen of the hub with its three sections and the full box. All
// data are the alliance extension manager's and the task manager's; the only
// request made here is a claim.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command/task/TaskCmd.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/kit/buttons/BadgeLayer.h"
#include "app/kit/window/WindowBase.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace plat {
class Armature;
class Label;
}  // namespace plat

namespace varo {

class LoadingBarBase;
class UIListView;
class UIPushButton;

namespace alliancewelfare {
// The kind's thresholds, in order (empty for the full box).
const std::vector<int64_t>& thresholds(int64_t kind);
// The kind's count as the server counts it (members, points).
int64_t countOf(int64_t kind);
// The kind's reward list; the full box has none.
const std::vector<AllianceExtMgr::WelfareReward>& rewardsOf(int64_t kind);
// Entries not yet claimed.
long long unclaimed(const std::vector<AllianceExtMgr::WelfareReward>& list);
// The goods and amounts of the kind's threshold (the full box's index 1).
std::vector<std::pair<int64_t, int64_t>> rewardRows(int64_t kind, int64_t index);
// The tutorial guide of an activeness task, when the task has one.
std::optional<int64_t> taskGuide(int64_t taskID);
// The loyalty counter's text: count and last threshold in the short form.
std::string loyaltyCounter(int64_t count, int64_t last);
}  // namespace alliancewelfare

// The reward-stage bar of one welfare kind.
class AllianceAttendCell : public plat::Node {
public:
    static constexpr float kBarLength = 572, kWidth = 620, kHeight = 170;
    static std::shared_ptr<AllianceAttendCell> create(int64_t rewardType);
    // New count and list from outside (the activeness pushes).
    void outSideRefresh(int64_t count, const std::vector<AllianceExtMgr::WelfareReward>& rewardList);
    // The claim window of the threshold (titled "get_reward").
    void openStage(int64_t threshold);

    int64_t kind() const { return kind_; }
    double percent() const { return percent_; }
    // The thresholds playing the claimable effect.
    std::vector<int64_t> glowing() const;
    plat::Node* gift(int64_t threshold) const;
    plat::Label* description() const { return description_; }
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    AllianceAttendCell() = default;
    void init(int64_t rewardType);
    void setEffects(const std::vector<AllianceExtMgr::WelfareReward>& list);
    void setFill(int64_t count);
    void removeEffect(int64_t threshold);
    void writeDescription(int64_t count);

    int64_t kind_ = 0;
    double percent_ = 0;
    std::optional<int64_t> lastTapped_;
    plat::Label* description_ = nullptr;
    std::shared_ptr<LoadingBarBase> bar_;
    std::map<int64_t, plat::Node*> gifts_;
    std::map<int64_t, std::weak_ptr<plat::Node>> effects_;
    WidgetStore widgets_{"AllianceAttendCell"};
    plat::Subscription payListener_;
};

// A panel holding one stage bar and taking its size.
class AllianceContributeLayer : public plat::Node {
public:
    static std::shared_ptr<AllianceContributeLayer> create(int64_t getType);
    AllianceAttendCell* bar() const { return bar_; }

private:
    friend plat::NodeMaker;
    AllianceContributeLayer() = default;
    void init(int64_t getType);
    AllianceAttendCell* bar_ = nullptr;
};

// One activeness task: its name, icon, points gained and count of the most.
class AllianceActivityCell : public plat::Node {
public:
    static constexpr float kWidth = 200, kHeight = 250;
    static std::shared_ptr<AllianceActivityCell> create(const TaskCmd::AllianceActivenessTask& data);
    void refresh(int64_t curCompleteCount);
    // The task's tip, whose button starts the task's guide.
    void btnCheck();

    int64_t taskID() const { return data_.task.TaskID; }
    int64_t completed() const { return data_.curCompleteCount; }
    bool full() const;
    UIPushButton* button() const;
    const WidgetStore& widgets() const { return widgets_; }

private:
    friend plat::NodeMaker;
    AllianceActivityCell() = default;
    void init(const TaskCmd::AllianceActivenessTask& data);

    TaskCmd::AllianceActivenessTask data_;
    int64_t points_ = 0, most_ = 0;
    plat::Node* background_ = nullptr;
    plat::Node* grey_ = nullptr;
    WidgetStore widgets_{"AllianceActivityCell"};
};

// The activeness panel: the stage bar over a grid of task cells, one cell
// made per tick of a short timer.
class AllianceActivityLayer : public plat::Node {
public:
    static constexpr double kCellPeriod = 0.03;
    static constexpr int kColumns = 3;
    // Main mode: the grid scrolls inside the given height; else it stands at
    // full height for the owner's list to scroll.
    static std::shared_ptr<AllianceActivityLayer> create(int64_t getType, bool isMain, float mainHeight = 0);

    AllianceAttendCell* bar() const { return bar_; }
    const std::vector<AllianceActivityCell*>& cells() const { return cells_; }
    bool placing() const { return timer_.active(); }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    AllianceActivityLayer() = default;
    void init(int64_t getType, bool isMain, float mainHeight);
    // The bar and the grid from the held task list.
    void lay();
    void placeNext();
    plat::Vec2 cellPlace(size_t index) const;

    bool isMain_ = false;
    int64_t getType_ = 0;
    float mainHeight_ = 0;
    size_t next_ = 0, rows_ = 0;
    float gridTop_ = 0;
    std::vector<TaskCmd::AllianceActivenessTask> tasks_;
    AllianceAttendCell* bar_ = nullptr;
    plat::Node* grid_ = nullptr;
    std::shared_ptr<UIListView> list_;
    std::vector<AllianceActivityCell*> cells_;
    plat::Subscription timer_, taskListener_, listListener_, pointListener_;
};

// The rewards of one stage and their claim.
class AllianceGetRewardWindow : public WindowBase {
    friend plat::NodeMaker;

public:
    static std::shared_ptr<AllianceGetRewardWindow> create(const std::string& title);
    void addRewardCell(int64_t index, int64_t rewardType);
    // Sends the claim and holds the button until its answer.
    void btnGetCheck();

    UIPushButton* getButton() const;
    size_t rewardRowCount() const { return rewardRows_; }
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    AllianceGetRewardWindow() = default;
    void init(const std::string& title);
    void setButton();

    int64_t index_ = 0, kind_ = 0;
    bool waiting_ = false;
    size_t rewardRows_ = 0;
    std::shared_ptr<UIListView> list_;
    WidgetStore widgets_{"AllianceGetRewardWindow"};
    plat::Subscription payListener_;
};

// The activity screen of the main screen's button.
class MainActivityLayer : public SimpleControllerBase {
public:
    static std::shared_ptr<MainActivityLayer> create();
    void translateWidget() override;
    AllianceActivityLayer* panel() const { return panel_; }

private:
    friend plat::NodeMaker;
    MainActivityLayer() = default;
    void init();
    AllianceActivityLayer* panel_ = nullptr;
};

// One expandable section of the welfare screen.
class AlliancePaycell : public plat::Node {
public:
    static constexpr float kWidth = 620, kHeadHeight = 90;
    static std::shared_ptr<AlliancePaycell> create(const std::string& titleName, int64_t type,
                                                   std::function<void()> callback);
    void toggle();
    bool expanded() const { return panel_ != nullptr; }
    plat::Node* panel() const { return panel_; }
    int64_t kind() const { return kind_; }
    BadgeLayer* badge() const { return badge_.badge(); }
    plat::Node* arrow() const { return arrow_; }
    plat::Node* rowButton() const { return row_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    AlliancePaycell() = default;
    void init(const std::string& titleName, int64_t type, std::function<void()> callback);
    void relayout();
    void recountBadge();

    int64_t kind_ = 0;
    std::function<void()> callback_;
    plat::Node* head_ = nullptr;
    plat::Node* arrow_ = nullptr;
    plat::Node* row_ = nullptr;
    plat::Node* panel_ = nullptr;
    BadgeSlot badge_;
    plat::Subscription payListener_;
};

// The welfare screen of the hub.
class AlliancePayLayer : public SimpleControllerBase {
public:
    static constexpr float kBobHeight = 5;
    static constexpr double kBobSeconds = 1;
    static std::shared_ptr<AlliancePayLayer> create();
    void translateWidget() override;
    // The claim window of the full box.
    void btnFullCheck();

    const std::vector<AlliancePaycell*>& sections() const { return sections_; }
    UIPushButton* fullButton() const { return full_; }
    bool bobbing() const;
    plat::Label* counter(int64_t kind) const;

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    AlliancePayLayer() = default;
    void init();
    void readFullState();
    void writeCounters();
    void writeActivityCounter();
    void placeCounters();
    void sectionResized(AlliancePaycell& section);

    UIPushButton* full_ = nullptr;
    float fullY_ = 0, counterRowY_ = 0;
    std::map<int64_t, plat::Label*> counters_;
    std::shared_ptr<UIListView> list_;
    std::vector<AlliancePaycell*> sections_;
    plat::Subscription payListener_, pointListener_;
};

}  // namespace varo
