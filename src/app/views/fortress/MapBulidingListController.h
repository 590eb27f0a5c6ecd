#pragma once
// Building on the world map: the alliance's leaders put an alliance map
// building (the turret is the only kind) on the idle tile the pop-up was
// opened for. A wheel of the kinds, the chosen kind's name and picture, its
// three conditions with a tick or a cross (fund, fortress level, count) and
// two build buttons, by alliance fund and by gold. A build sends and pops
// the screen at once; the new turret comes with the map's block updates and
// the server's refusal as the world map manager's tip.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/command/MapPoint.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/views/fortress/TurretBuildRules.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace varo {

class BuildingCellLayer;
class CircleScroll;
class UIPushButton;

// One condition row: an icon, a text and the tick ("yes.png") or the cross
// ("no.png", the text in the warning red).
class MapBulidResLayer : public plat::ui::Layout {
public:
    struct Row {
        std::string name;  // the icon file
        double values1 = 0;
        double values2 = 0;
        int tag = 0;  // 1 fund, 2 fortress level, 3 count
        bool met = false;
        std::string text;
    };
    // The fund's icon is the game's large gold picture at 0.4: about 40
    // points, whatever size the picture is drawn at.
    static constexpr float kFundIconWidth = 40;
    static std::shared_ptr<MapBulidResLayer> create(const Row& row);

    const Row& row() const { return row_; }
    std::string text() const;
    std::string markImage() const;

private:
    friend plat::NodeMaker;
    MapBulidResLayer() = default;
    void init(const Row& row);
    WidgetStore widgets_{"MapBulidResLayer"};
    Row row_;
};

class MapBulidingListController : public SimpleControllerBase {
public:
    static constexpr const char* kName = "MapBulidingListController";
    static constexpr const char* kLayout = "building_list_map.csb";
    static constexpr int kInfoZOrder = 99;
    // The kinds on the wheel, each named by its alliance technology.
    static const std::vector<int64_t>& kinds();

    static std::shared_ptr<MapBulidingListController> create(const MapPoint& point);

    void translateWidget() override;
    // The wheel's selection (from 1): draws the kind's values, rows and buttons.
    void selectItem(int index);
    void refreshSelection();
    void btnFund();
    void btnGold();
    void btnInfo();

    const MapPoint& point() const { return point_; }
    int64_t kind() const { return kind_; }
    int64_t allianceID() const { return allianceID_; }
    const turretbuild::Values& values() const { return values_; }
    const std::vector<std::shared_ptr<MapBulidResLayer>>& rows() const { return rows_; }
    UIPushButton* fundButton() const;
    UIPushButton* goldButton() const;
    CircleScroll* wheel() const { return wheel_.get(); }
    BuildingCellLayer* cell(size_t index) const;
    bool sent() const { return sent_; }
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    MapBulidingListController() : SimpleControllerBase("MapBulidingListController") {}
    void init(const MapPoint& point);
    void buildWheel();
    void fitFundCaption();
    // Sends once; both buttons stay off until the screen goes.
    void build(int64_t costType);

    MapPoint point_;
    int64_t kind_ = 0;
    int64_t allianceID_ = 0;
    bool sent_ = false;
    turretbuild::Values values_;
    std::vector<std::shared_ptr<MapBulidResLayer>> rows_;
    std::vector<std::shared_ptr<BuildingCellLayer>> cells_;
    std::shared_ptr<CircleScroll> wheel_;
};

}  // namespace varo
