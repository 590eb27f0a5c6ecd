#pragma once
// The War Halls: the rallies the own alliance declared and those declared
// against it, one row each, and the detail of one own rally (its header,
// the armies sent and its free and locked slots). Every view reads the
// rallies from the alliance manager by their ids and draws again on its
// news.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command/MapPoint.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace plat {
class Label;
}

namespace varo {

class UIListView;
class UIPushButton;
class TabBarTwoBtnLayer;
class TimeLoadingBarBase;

namespace palaceofwar {

// A rally's row by cell type: 1 the own alliance's, 2 against it.
const AllianceExtMgr::Rally* rallyOf(int type, int64_t declareID);
// The name shown for the rally's target: the block's for a monster, the
// throne or a barrack (the text of an unknown id until the map tells), the
// guardian's and a fortress's texts; the owner's name (or id) otherwise.
std::string targetName(const AllianceLogicCmd::DeclareSide& def);
// "(TAG)" of a cached player, "" without a record or a tag.
std::string tagOf(int64_t playerID);
// The name of a cached player, else the id.
std::string nameOf(int64_t playerID);

}  // namespace palaceofwar

// A countdown of a rally's waiting time or of an army's march, with the
// state text once it has run out.
struct RallyBar {
    std::shared_ptr<TimeLoadingBarBase> bar;
    plat::Label* state = nullptr;
};

// One rally in the War Halls.
class PalaceOfWarCell : public plat::Node {
public:
    static constexpr float kWidth = 620, kHeight = 190;
    static std::shared_ptr<PalaceOfWarCell> create(int type, int64_t declareID);

    // Type 1: the rally's detail, unless it is on top already; type 2: the
    // reinforcement of the defender's city when the cache knows it.
    void btnActionCheck();
    // Back to the city and the map on the leader's (true) or the target's point.
    void gotoPoint(bool leader);
    void redraw();

    int type() const { return type_; }
    int64_t declareID() const { return declareID_; }
    const WidgetStore& widgets() const { return widgets_; }
    UIPushButton* actionButton() const { return action_; }
    TimeLoadingBarBase* bar() const;

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    PalaceOfWarCell() = default;
    void init(int type, int64_t declareID);
    void startBar();

    int type_ = 1;
    int64_t declareID_ = 0;
    WidgetStore widgets_{"PalaceOfWarCell"};
    UIPushButton* action_ = nullptr;
    RallyBar bar_;
    plat::Subscriptions listening_;
};

class PalaceOfWarController : public SimpleControllerBase {
public:
    static constexpr int kAttack = 1, kDefence = 2;
    static std::shared_ptr<PalaceOfWarController> create();
    void translateWidget() override;
    // The list of the chosen tab and both badges, from the rallies held.
    void InitData();
    void twoBtnCheck(int tag);
    void btnMoreInfoCallback();

    int cellType() const { return type_; }
    const std::vector<PalaceOfWarCell*>& cells() const { return cells_; }
    TabBarTwoBtnLayer* tabs() const { return tabs_; }
    UIListView* list() const { return list_.get(); }
    bool answered() const { return answered_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    PalaceOfWarController() = default;
    void init();

    int type_ = kAttack;
    bool answered_ = false;
    TabBarTwoBtnLayer* tabs_ = nullptr;
    std::shared_ptr<UIListView> list_;
    std::vector<PalaceOfWarCell*> cells_;
    plat::Subscription declareListener_;
};

// The header of an own rally: leader, target, the troops committed against
// the capacity, the waiting time and the way to the target on the map.
class AllianceBattleTopLayer : public plat::Node {
public:
    static constexpr float kWidth = 640, kHeight = 190;
    static std::shared_ptr<AllianceBattleTopLayer> create(int64_t declareID);
    void redraw();
    void btnGotoCheck();
    const WidgetStore& widgets() const { return widgets_; }
    TimeLoadingBarBase* bar() const;

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    AllianceBattleTopLayer() = default;
    void init(int64_t declareID);
    void drawTotal();
    void drawBar();

    int64_t declareID_ = 0;
    WidgetStore widgets_{"AllianceBattleTopLayer"};
    RallyBar bar_;
    plat::Subscriptions listening_;
};

// One army sent to a rally: its slot, sender, troops and march.
class SupportArmyCell : public plat::Node {
public:
    static constexpr float kWidth = 620, kHeight = 90;
    using Arrived = std::function<void(int64_t troopCount)>;
    static std::shared_ptr<SupportArmyCell> create(int index, const AllianceExtMgr::RallyArmy& army, Arrived arrived);
    void redraw();
    const WidgetStore& widgets() const { return widgets_; }
    TimeLoadingBarBase* bar() const;

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    SupportArmyCell() = default;
    void init(int index, const AllianceExtMgr::RallyArmy& army, Arrived arrived);

    int index_ = 0;
    int64_t playerID_ = 0, troopCount_ = 0;
    WidgetStore widgets_{"SupportArmyCell"};
    RallyBar bar_;
    Arrived arrived_;
    plat::Subscription playerListener_;
};

// One own rally in detail: its header, then a row per slot: the armies, the
// free slots with the way to join, and for its leader the locked ones.
class AllianceBattleInfoController : public SimpleControllerBase {
public:
    static constexpr const char* kName = "AllianceBattleInfoController";
    // What a slot row offers.
    enum class Slot { Army, Free, Locked };
    // The rows for the slots 1 to the most, by the rally's armies, open
    // slots and whether the viewer leads it.
    static std::vector<Slot> slotsOf(size_t armies, int64_t open, bool leader, int64_t most);

    static std::shared_ptr<AllianceBattleInfoController> create(int64_t declareID);
    void translateWidget() override;
    void buildRows();
    // A free slot: the march screen for the room left, or why not.
    void btnAddArmy();
    // A locked slot (the leader's): the window that opens one more.
    void btnOpenSlot();

    int64_t declareID() const { return declareID_; }
    const std::vector<Slot>& slots() const { return slots_; }
    AllianceBattleTopLayer* header() const { return header_; }
    UIListView* list() const { return list_.get(); }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    AllianceBattleInfoController() = default;
    void init(int64_t declareID);

    int64_t declareID_ = 0;
    AllianceBattleTopLayer* header_ = nullptr;
    std::shared_ptr<UIListView> list_;
    std::vector<Slot> slots_;
    plat::Subscription changeListener_;
};

}  // namespace varo
