#pragma once
// The M-VIP screen: the event's dates, the player's M-VIP level on a strip
// of ten badges, the points towards the next level, the pack of a level
// (its rewards, price and buy button) and the level's bonuses. A badge
// shows its level below; the recharge button and the event's reward screen
// lead on. Everything is read from the chest manager's M-VIP data, and the
// screen redraws on each M-VIP data reply.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/command/chests/ChestsCmd.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class ListView;
}

namespace varo {

class LoadingBarCommon;

// The pack of one level.
class MVipCell : public plat::ui::Layout {
public:
    static constexpr float kWidth = 640;
    static std::shared_ptr<MVipCell> create();
    // Back to the current level (level 1 at level 0).
    void initData();
    void upMVipCellDate(int64_t level);
    void initWidgetData();
    void upItemCell();
    void tapBuy();

    int64_t level() const { return level_; }
    const std::optional<ChestsCmd::Pair>& price() const { return price_; }
    bool bought() const { return bought_; }
    size_t rewardIcons() const { return rewards_.size(); }
    WidgetStore& widgets() { return widgets_; }

private:
    friend plat::NodeMaker;
    void init();
    MVipCell() = default;
    void build();
    int64_t level_ = 0;
    bool known_ = false;  // the level list holds the level
    std::optional<ChestsCmd::Pair> price_;
    std::vector<ChestsCmd::Pair> rewards_;
    bool bought_ = false;
    plat::Node* grid_ = nullptr;
    WidgetStore widgets_{"MVipCell"};
};

class MVipPrivilegeCell : public plat::ui::Layout {
public:
    static constexpr float kWidth = 640, kHeight = 50;
    static std::shared_ptr<MVipPrivilegeCell> create(const ChestsCmd::Benefit& benefit);
    // No benefit leaves the row as it is.
    void initData(const std::optional<ChestsCmd::Benefit>& benefit);
    void initWidgetData();
    WidgetStore& widgets() { return widgets_; }

private:
    friend plat::NodeMaker;
    void init(const ChestsCmd::Benefit& benefit);
    MVipPrivilegeCell() = default;
    void build();
    ChestsCmd::Benefit benefit_;
    WidgetStore widgets_{"MVipPrivilegeCell"};
};

class MVipController : public SimpleControllerBase {
public:
    static std::shared_ptr<MVipController> create();
    // Level k (1 to 10) shown below the header.
    void tapBadge(int64_t level);
    void tapRecharge();
    void tapReward();
    void upMVipDate();

    MVipCell* packRow() const { return pack_; }
    const std::vector<MVipPrivilegeCell*>& privilegeRows() const { return privileges_; }
    WidgetStore& widgets() { return widgets_; }

private:
    friend plat::NodeMaker;
    MVipController() : SimpleControllerBase("MVipController") {}
    void init();
    void readData();
    std::shared_ptr<plat::Node> buildHeader();
    void drawHeader();
    void drawStrip();
    void drawBar();
    void showLevel(int64_t level);
    void fillPrivileges(int64_t level);

    int64_t lv_ = 0;
    int64_t exp_ = 0;
    bool open_ = false;
    ChestsCmd::MvipTime time_;
    std::pair<int64_t, int64_t> next_{0, 0};
    MVipCell* pack_ = nullptr;
    std::vector<MVipPrivilegeCell*> privileges_;
    LoadingBarCommon* bar_ = nullptr;
    plat::ui::ListView* list_ = nullptr;
};

}  // namespace varo
