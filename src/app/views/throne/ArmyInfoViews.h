#pragma once
// What a scouting of a throne-war block, a fortress or a turret found: one
// cell per army (the map's own guards or a player's army with its owner),
// the table source of the throne garrison screen, and the three list
// screens the scouting window opens. A list shows the last answer for the
// object it was opened for: another object's answer leaves it alone.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/kit/tables/TableViewDataSourceBase.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace varo {

class UIListView;

class StarFieldTempleArmyInfoCell : public plat::Node {
public:
    static constexpr const char* kLayout = "StarFieldTeple_armyinfocell.json";
    static std::shared_ptr<StarFieldTempleArmyInfoCell> create(const TroopList& troops, int64_t troopType,
                                                               int64_t playerID = 0);
    void refreshView(const TroopList& troops, int64_t troopType, int64_t playerID = 0);
    int64_t total() const { return total_; }
    int64_t playerID() const { return playerID_; }
    const WidgetStore& widgets() const { return widgets_; }
    // The troop table; nothing while the owner's record is not cached (it
    // is asked for, and a later tap opens it).
    void btnDetails();

private:
    friend plat::NodeMaker;
    StarFieldTempleArmyInfoCell() = default;
    void init();
    void draw();

    WidgetStore widgets_{"StarFieldTempleArmyInfoCell"};
    TroopList troops_;
    int64_t troopType_ = 0;
    int64_t playerID_ = 0;
    int64_t total_ = 0;
};

// Rows of the garrison table: one for a guard list, else one per army.
class ArmyListDataSource : public TableViewDataSourceBase {
public:
    static constexpr float kRowHeight = 195;
    ArmyListDataSource(std::shared_ptr<plat::ui::TableView> table, WorldMapMgr::TroopListInfo list);
    size_t numberOfCellsInTableView(plat::ui::TableView& table) override;
    std::pair<float, float> cellSizeForTable(plat::ui::TableView& table, size_t index) override;
    plat::ui::TableViewCell::Ptr tableCellAtIndex(plat::ui::TableView& table, size_t index) override;
    void refresh(WorldMapMgr::TroopListInfo list);
    const WorldMapMgr::TroopListInfo& list() const { return list_; }

private:
    WorldMapMgr::TroopListInfo list_;
};

// One of the three list screens, by the kind of object scouted.
class ScoutedArmyListScreen : public SimpleControllerBase {
public:
    enum class Kind { Throne, Fortress, Turret };
    static std::shared_ptr<ScoutedArmyListScreen> create(Kind kind, std::optional<int64_t> objectID);
    void loadView() override;
    void translateWidget() override;
    const std::vector<std::shared_ptr<StarFieldTempleArmyInfoCell>>& cells() const { return cells_; }
    Kind kind() const { return kind_; }

protected:
    void onCleanup() override;

private:
    ScoutedArmyListScreen() = default;
    // Whether an answer naming `named` (0: none) is this screen's.
    bool ours(int64_t named) const;
    void build(const std::optional<WorldMapMgr::TroopListInfo>& list);

    Kind kind_ = Kind::Throne;
    std::optional<int64_t> objectID_;
    std::shared_ptr<UIListView> list_;
    std::vector<std::shared_ptr<StarFieldTempleArmyInfoCell>> cells_;
    plat::Subscriptions events_;
};

}  // namespace varo
