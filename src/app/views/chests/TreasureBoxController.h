#pragma once
// The treasure-box screen: the free box and the point box on top, the grid
// of drop-chest slots (three a row), the temporary chests' and the rules'
// buttons. Every action is a chest operation; the screen redraws from the
// chest data that follows (evetn_Treasure_Box_Chests_Data), and a countdown
// that reads 0 asks for that data. TreasureBoxSetCell is the entry button
// with its own count badge.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/kit/buttons/BadgeLayer.h"
#include "app/models/chests/ChestsMgr.h"
#include "app/views/chests/ChestRules.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class ListView;
}

namespace varo {

class UIPushButton;

class TreasureBoxCell : public plat::ui::Layout {
    friend plat::NodeMaker;

public:
    static constexpr float kWidth = 200, kHeight = 240;
    // What the slot frame's rim leaves for a line, and the countdown's clock.
    static constexpr float kSlotRoom = kWidth - 36, kClockWidth = 22, kClockGap = 4;
    static std::shared_ptr<TreasureBoxCell> create(const ChestsMgr::DropChest& record, int64_t slot);
    // A new record, drawn at once.
    void setRecord(const ChestsMgr::DropChest& record);
    void redraw();
    void tapSlot();

    int64_t slot() const { return slot_; }
    const ChestsMgr::DropChest& record() const { return record_; }
    chests::SlotState state() const { return state_; }
    int64_t price() const { return price_; }
    int64_t remaining() const { return remaining_; }
    bool animating() const { return armature_ != nullptr; }
    WidgetStore& widgets() { return widgets_; }

private:
    TreasureBoxCell() = default;
    void init();
    void startCountdown();
    void tick();
    void showTime();
    void computePrice();
    // A chest id the tables do not know is logged at each drawing.
    void tellUnknown() const;

    int64_t slot_ = 0;
    ChestsMgr::DropChest record_;
    chests::SlotState state_ = chests::SlotState::Empty;
    int64_t vipLevel_ = 0;
    int64_t remaining_ = 0;
    int64_t price_ = 0;
    plat::Node* armature_ = nullptr;
    plat::Subscription timer_;
    WidgetStore widgets_{"TreasureBoxCell"};
};

class TreasureBoxController : public SimpleControllerBase {
public:
    static constexpr const char* kArmatureFile = "Baoxiang.json";
    static std::shared_ptr<TreasureBoxController> create();

    const std::vector<TreasureBoxCell*>& cells() const { return cells_; }
    int64_t pointGoal() const { return goal_; }
    bool interimWobbling() const { return wobbling_; }
    void tapFree();
    void tapIntegral();
    void tapInterim();
    void tapRules();
    WidgetStore& widgets() { return widgets_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    TreasureBoxController() : SimpleControllerBase("TreasureBoxController") {}
    void init();
    void copyLists();
    void buildTop(float top, float height);
    std::shared_ptr<plat::Node> buildGrid();
    std::shared_ptr<plat::Node> buildBottom();
    void refresh();
    void drawFree();
    void drawIntegral();
    void drawInterim();
    void tickFree();
    void tickIntegral();

    ChestsMgr::FreeBox free_;
    ChestsMgr::PointBox point_;
    std::vector<ChestsMgr::DropChest> drops_;
    std::vector<ChestsMgr::TempChest> temps_;
    int64_t goal_ = 0;
    std::vector<TreasureBoxCell*> cells_;
    plat::Subscription freeTimer_, integralTimer_;
    bool wobbling_ = false;
    bool armatureLoaded_ = false;
};

// The entry button with its badge of waiting chests; a tap asks for the
// chest data and opens the screen.
class TreasureBoxSetCell : public plat::Node {
public:
    static std::shared_ptr<TreasureBoxSetCell> create();
    void tap();
    BadgeLayer* badge() const { return badge_.get(); }

private:
    friend plat::NodeMaker;
    TreasureBoxSetCell() = default;
    void init();
    void refreshBadge();
    UIPushButton* button_ = nullptr;
    std::shared_ptr<BadgeLayer> badge_;
};

namespace chests {
// The go-and-fight tip, whose button opens the monster finder.
void showFightTip();
}  // namespace chests

}  // namespace varo
