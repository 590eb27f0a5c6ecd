#pragma once
// The alliance hub's page of the buildings the alliance puts on the world
// map: the player's three alliance currencies and one row per building kind
// (only the turret), which counts the built ones against what the
// strongest fortress allows, opens to one row per built turret and leads to
// the donation window that raises the kind's technology level.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command/MapBlockRow.h"
#include "app/command/alliance/AllianceLogicCmd.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/views/fortress/FortressWindows.h"
#include "app/views/fortress/TurretDonateRules.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace varo {

class UIListView;

// One built turret inside its kind's row.
class AllianceBulidDeteilCell : public plat::Node {
public:
    static constexpr const char* kLayout = "alliance_bulid_cell_1.csb";
    static constexpr float kStep = 138;
    static std::shared_ptr<AllianceBulidDeteilCell> create(int64_t techID, const BlockRow& turret);
    // Goes to the turret's tile when its position is a real one.
    void btnLook();
    const WidgetStore& widgets() const { return widgets_; }

private:
    AllianceBulidDeteilCell() = default;
    WidgetStore widgets_{"AllianceBulidDeteilCell"};
    MapPoint point_;
};

// The row of one building kind; `callBack` lays the page's list out again
// after the row changed height.
class AllianceBulidCell : public plat::Node {
public:
    static constexpr const char* kLayout = "alliance_bulid_cell.csb";
    static std::shared_ptr<AllianceBulidCell> create(int64_t techID, std::function<void()> callBack);
    void btnArrow();
    void btnDonate();
    bool expanded() const { return expanded_; }
    const std::vector<std::shared_ptr<AllianceBulidDeteilCell>>& turretRows() const { return rows_; }
    const WidgetStore& widgets() const { return widgets_; }

private:
    friend plat::NodeMaker;
    AllianceBulidCell() = default;
    void init(int64_t techID, std::function<void()> callBack);
    void layOut();

    WidgetStore widgets_{"AllianceBulidCell"};
    int64_t techID_ = 0;
    std::function<void()> callBack_;
    std::vector<BlockRow> turrets_;  // as listed when the row was made
    plat::Node* head_ = nullptr;
    float headHeight_ = 0;
    bool expanded_ = false;
    bool made_ = false;
    std::vector<std::shared_ptr<AllianceBulidDeteilCell>> rows_;
};

class AllianceBulidController : public SimpleControllerBase {
public:
    static constexpr const char* kName = "AllianceBulidController";
    // The technologies of the map-building kinds the page lists.
    static constexpr int64_t kTechs[] = {turretdonate::kTurretTech};
    static std::shared_ptr<AllianceBulidController> create();
    void loadView() override;
    void translateWidget() override;
    const WidgetStore& widgets() const { return widgets_; }
    const std::vector<std::shared_ptr<AllianceBulidCell>>& rows() const { return rows_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    AllianceBulidController() : SimpleControllerBase(kName) {}
    void init() { setName(kName); }
    void drawInfoBar();

    std::shared_ptr<UIListView> list_;
    std::vector<std::shared_ptr<AllianceBulidCell>> rows_;
    plat::Subscriptions events_;
};

// The donation window of a map-building technology.
class AllianceTurretDonate : public FortressWindowBase {
public:
    friend plat::NodeMaker;
    static constexpr const char* kName = "AllianceTurretDonate";
    static constexpr const char* kLayout = "alliance_turret_donate.json";
    static constexpr const char* kRowLayout = "fort_window_deteil_cell.csb";
    static constexpr int kZOrder = 99;
    static constexpr float kRowStep = 35;
    static constexpr float kDescWidth = 446;
    // The kinds the buttons send, as the server's donation entries name
    // them, and the ways of paying: the kind's resource or gold.
    static constexpr int64_t kNormal = 2000, kMiddle = 2001, kSuper = 2002;
    static constexpr int64_t kResourceWay = 0, kGoldWay = 1;

    static std::shared_ptr<AllianceTurretDonate> create(int64_t techID);

    // What a middle or super button shows.
    struct Tier {
        bool active = false;
        std::string title = "???";
        int64_t goods = 0;  // the price shown (hidden while not active)
        double amount = 0;
        int64_t mark = 0;  // sent back: 0 the resource's price, 1 gold's
    };
    const Tier& tier(int64_t kind) const { return kind == kSuper ? super_ : middle_; }
    const turretdonate::Bar& bar() const { return bar_; }
    // The level rows' values as drawn ("" for a hidden next value).
    struct Level {
        std::string current, next;
    };
    const std::vector<Level>& levels() const { return levels_; }
    void btnDonate(int64_t kind);

private:
    AllianceTurretDonate() : FortressWindowBase(kName) {}
    void init(int64_t techID);
    void drawRewards();
    void refresh();
    void drawTier(const char* prefix, Tier& tier, const AllianceLogicCmd::KeyValue* entry, int64_t kind);
    void drawLevels(int64_t lv);
    void onCleanup() override;

    int64_t techID_ = 0;
    std::optional<turretdonate::Tech> tech_;
    Tier middle_, super_;
    turretdonate::Bar bar_;
    std::vector<Level> levels_;
    std::shared_ptr<LoadingBarCommon> loading_;
    plat::Subscriptions events_;
};

}  // namespace varo
