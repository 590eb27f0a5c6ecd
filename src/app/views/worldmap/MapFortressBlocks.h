#pragma once
// The alliances' holdings on the world map: the fortress (its occupant's
// tag and badge, its animation, the outline of the 10 x 10 tiles it
// covers) and the turret (the pulsing outline of its range, the beam it
// turns onto an army that stops short of a target in its range). Both put
// their outline on the object layer beneath every block view; badges go
// through the alliance's one clamping lookup.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "app/command/MapBlockRow.h"
#include "app/command/alliance/AllianceBaseCmd.h"
#include "app/views/worldmap/MapBlocks.h"
#include "app/views/worldmap/MapCitiesLayer.h"
#include "platform/engine/Color.h"
#include "platform/engine/DrawNode.h"

namespace varo {

// The outline of the area a fortress or a turret covers, drawn around its
// own middle (the owner puts it on the covered area's centre).
class fortressRegion : public plat::Node {
public:
    using Ptr = std::shared_ptr<fortressRegion>;
    static constexpr float kTileW = 300, kTileH = 150;
    static constexpr double kPulseHalf = 10;
    static Ptr create(int64_t rang, bool isTurret, plat::Color color = {0, 255, 0});
    // The four corners around the middle: left, top, right, bottom.
    static std::vector<plat::Vec2> corners(int64_t rang, bool isTurret);
    plat::Color color() const { return color_; }
    int64_t rang() const { return rang_; }
    bool isTurret() const { return isTurret_; }
    plat::DrawNode* polygon() const { return polygon_.get(); }

private:
    fortressRegion(int64_t rang, bool isTurret, plat::Color color);
    int64_t rang_;
    bool isTurret_;
    plat::Color color_;
    plat::DrawNode::Ptr polygon_;
};

// The turret's rules, without nodes.
namespace TurretRules {
// Tiles the turret reaches on either axis (1 for a level without a row).
int64_t range(int64_t level);
bool inRange(const MapPoint& turret, int64_t range, const MapPoint& point);
// Marches that are never fired at: returning, reinforcing, trading.
bool sparedCate(int64_t cate);
struct Beam {
    float rotation = 0;  // degrees clockwise from straight up
    float scaleY = 1;
};
// The beam from the aiming point (h above the turret's place P, less a
// tile's height) to the army at A.
Beam beamTo(plat::Vec2 P, float h, plat::Vec2 A);
}  // namespace TurretRules

class FortressBlock : public BaseBlock {
public:
    const plat::Rect* visitBox() const override { return nullptr; }
    using BaseBlock::BaseBlock;
    static constexpr int64_t kRang = 4;
    static constexpr float kFootprintShift = 150;
    void resetView(const std::shared_ptr<BlockData>& blockData) override;
    void refreshLayer(const std::shared_ptr<BlockData>& blockData) override;
    void addFortressRegion(const std::shared_ptr<BlockData>& blockData) override;

    int64_t fortressID() const { return fortressID_; }
    int64_t level() const { return level_; }
    int64_t occupantAllianceID() const { return occupantAllianceID_; }
    fortressRegion* region() const { return region_.get(); }
    plat::Node* badge() const { return badge_; }
    // How many times an outline was drawn (a kept one is not drawn again).
    int regionsDrawn() const { return regionsDrawn_; }

protected:
    void initWidget() override;
    void addEvent() override;
    void initNameAndLevel() override;
    void onCleanup() override;

private:
    void takeRecord(const FortressRecord& record);
    void AllianceInfoByAID(int64_t aid);
    void initWidgetData();
    void addAnimation();
    void removeRegion();
    void updateView(const BlockRow& row);
    void FortressIncreaseLose(int64_t fortressID);
    void FortressLose(int64_t fortressID);

    int64_t fortressID_ = 0, level_ = 0, occupantAllianceID_ = 0;
    int64_t oldBlockDataAllianceID_ = 0;
    std::optional<AllianceBaseCmd::AllianceRow> AllianceInfo_;
    plat::Node* badge_ = nullptr;
    plat::Node* armature_ = nullptr;
    fortressRegion::Ptr region_;
    int regionsDrawn_ = 0;
};

class FortBlock : public BaseBlock {
public:
    const plat::Rect* visitBox() const override { return nullptr; }
    FortBlock(std::shared_ptr<BlockData> blockData, MapLayer* mapLayer);
    void resetView(const std::shared_ptr<BlockData>& blockData) override;
    void refreshLayer(const std::shared_ptr<BlockData>& blockData) override;
    void addFortressRegion(const std::shared_ptr<BlockData>& blockData) override;

    fortressRegion* region() const { return region_.get(); }
    plat::Node* beam() const { return beam_; }
    int shots() const { return shots_; }
    int64_t range() const;

protected:
    void initWidget() override;
    void addEvent() override;
    void initNameAndLevel() override;
    void onCleanup() override;

private:
    void getAllArmyLine();
    void addFortAnimation();
    void addAnimation();
    void turnTurretTo(const ViewEvents::RemoveArmylineRefresh& e);
    bool isOwerRegion(const MapPoint& start) const;
    void removeRegion();

    MapLayer* mapLayer_;
    const std::map<int64_t, MapCitiesLayer::ArmyEntry>* allArmyData_ = nullptr;
    plat::Node* idle_ = nullptr;
    plat::Node* beam_ = nullptr;
    fortressRegion::Ptr region_;
    int shots_ = 0;
};

}  // namespace varo
