#pragma once
// The treasure-box pop-ups: one drop-chest slot (what its chest holds, its
// countdown or price, the one action that fits), the two temporary chest
// places (each discarded at a tap) and the rules read from the chest
// tables. The first two redraw on each chest data; the drop window follows
// its own slot and closes when that slot's chest changed or went.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/kit/window/WindowNewStyleBase.h"
#include "app/models/chests/ChestsMgr.h"
#include "app/views/chests/ChestRules.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class ListView;
class Layout;
}  // namespace plat::ui

namespace varo {

class UIPushButton;

// The panel, its title and close button, drawn at 0.8 on an iPad or a
// screen lower than 960; the three windows share it.
class TreasureBoxWindow : public WindowNewStyleBase {
protected:
    // The panel of that size, centred; its children go into it.
    plat::ui::Layout& makePanel(const char* name, plat::Size size, const std::string& title);
    WidgetStore widgets_{"TreasureBoxWindow"};
};

class TreasureBoxDropView : public TreasureBoxWindow {
public:
    static std::shared_ptr<TreasureBoxDropView> create(const ChestsMgr::DropChest& record, int64_t slot);
    void tapOpen();
    int64_t slot() const { return slot_; }
    const ChestsMgr::DropChest& record() const { return record_; }
    int64_t price() const { return price_; }
    chests::DropAction action() const { return chests::dropActionOf(record_, otherUnlocking_); }
    WidgetStore& widgets() { return widgets_; }

private:
    friend plat::NodeMaker;
    void init(const ChestsMgr::DropChest& record, int64_t slot);
    TreasureBoxDropView() = default;
    void build();
    void redraw();
    void follow();
    void tick();
    void computePrice(int64_t seconds);

    int64_t slot_ = 0;
    ChestsMgr::DropChest record_;
    bool otherUnlocking_ = false;
    int64_t price_ = 0;
    int64_t remaining_ = 0;
    plat::Subscription timer_;
};

class TreasureBoxInterimView : public TreasureBoxWindow {
public:
    static std::shared_ptr<TreasureBoxInterimView> create();
    // Place 1 or 2.
    void discard(int place);
    WidgetStore& widgets() { return widgets_; }

private:
    friend plat::NodeMaker;
    void init();
    TreasureBoxInterimView() = default;
    void build();
    void redraw();
    void drawPlace(int place);
    void tick(int place);

    std::array<ChestsMgr::TempChest, 2> places_{};
    std::array<plat::Subscription, 2> timers_;
};

class TreasureBoxDetailedView : public TreasureBoxWindow {
public:
    static constexpr float kRowHeight = 35;
    static std::shared_ptr<TreasureBoxDetailedView> create();
    // The rows of the point table added so far.
    size_t pointRows() const { return pointRowsAdded_; }
    WidgetStore& widgets() { return widgets_; }

private:
    friend plat::NodeMaker;
    void init();
    TreasureBoxDetailedView() = default;
    void build();
    void addPointRow();

    std::vector<int64_t> sources_;  // the drop-source rows by ID
    plat::Node* pointTable_ = nullptr;
    size_t pointRowsAdded_ = 0;
    float tableWidth_ = 0;
    plat::Subscription rowTimer_;
};

}  // namespace varo
