#pragma once
// The layer above the world map's ground: a view for every cached block
// around the view (built at most one a tick, none while the map is moved,
// pooled per category for reuse), a line with its moving army for every
// march the blocks list that passes near the view (made as it comes near,
// dropped as it goes), the tap highlight and the pop-up of the tapped
// block, and the hand-over of the view's centre to the map manager.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/command/MapBlockRow.h"
#include "app/models/worldmap/BlockData.h"
#include "app/views/worldmap/MapBlocks.h"
#include "app/views/worldmap/MarchViews.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace varo {

class MapLayer;

class MapCitiesLayer : public plat::Node {
public:
    static constexpr int kCatchCount = 1;
    static constexpr size_t kTrimAbove = 3 * kCatchCount;
    static constexpr size_t kTrimTo = 2;
    static constexpr double kTick = 1.0 / 30;
    static constexpr int kCleanTicks = 300;
    static constexpr int kHighlightZ = 100000000;
    static constexpr int kLineZ = 1000000;
    static constexpr double kHighlightHalf = 0.15;
    // How far past the screen's edges a line still counts as on screen.
    static constexpr float kLineMargin = 600;
    // The lines are filed by the square cells of the map their boxes
    // touch, so a new centre checks only the lines near it. A line touching
    // more cells than kWideLineCells is checked at every centre instead.
    static constexpr float kLineCell = 2048;
    static constexpr int kWideLineCells = 64;
    // The jump to a march without a line lands here, off the map.
    static constexpr float kNoArmyPlace = 125;
    // At most this many line views are made a frame; the other lines that
    // came near wait for the next ticks, so a body of many marches costs no
    // long frame.
    static constexpr size_t kLinesPerFrame = 8;

    struct ArmyEntry {
        MarchEntry data;
        std::optional<int64_t> tagetPlayerID;
        std::shared_ptr<MarchLineView> layer;  // only while the line is near the view
        bool attack = false;
        plat::Rect box;     // the line's box on the map, drawn or not
        double endsAt = 0;  // scheduler time at which the line goes
        bool ended = false;
        bool waiting = false;  // among the lines whose views wait for a tick
    };
    struct Shown {
        std::shared_ptr<BlockData> data;
        BaseBlock::Ptr layer;
    };

    static std::shared_ptr<MapCitiesLayer> create(MapLayer* mapLayer);

    void interactPosition(plat::Vec2 mapPos, const MapPoint& tiledPos);
    void updateCenterPos(const MapPoint& pos);
    plat::Vec2 getArmyOnMapPosition(int64_t queueID) const;
    const std::map<int64_t, ArmyEntry>& getAllArmylineData() const { return armyCacheData_; }
    MapLayer* mapLayer() const { return mapLayer_; }

    // ---- what the layer holds (tests, the turret views) ----
    const std::unordered_map<std::string, Shown>& mapdata() const { return mapdata_; }
    size_t waitingCount() const { return preDraw_.size(); }
    BaseBlock* viewAt(const MapPoint& point) const;
    size_t spareViews(int64_t cate) const;
    bool isDrawing() const { return isDrawing_; }
    // The lines drawn now (those near the view).
    size_t drawnLines() const { return shownLines_.size(); }
    // The lines near the view whose views wait for the next ticks.
    size_t waitingLines() const { return waitingLines_.size(); }
    plat::Node* blockLight() const { return blockLight_.get(); }
    // The pop-up the last highlight opened ("" for none yet), with its tile.
    const std::string& lastPopup() const { return lastPopup_; }
    // The go-to-army hook: one screen that left for the map to show a march
    // sets it; called with each new line's queue id, it ends when it
    // answers true.
    static void setGotoArmyHook(std::function<bool(int64_t queueID)> hook);
    static bool gotoArmyHookSet();

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    MapCitiesLayer() = default;
    void init(MapLayer* mapLayer);
    void onWorldmapData(const std::vector<MapPoint>& points);
    void tick();
    void drawBlock(const std::shared_ptr<BlockData>& record);
    BaseBlock* takeView(int64_t cate, const std::shared_ptr<BlockData>& record);
    void withdraw(const std::string& key);
    // Hides a view and puts it back among the spare ones of its category.
    void spareView(const BaseBlock::Ptr& view);
    void trim();
    // `view` is the view's box on the map (viewOnMap), taken once for a batch.
    void takeInArmies(const std::vector<MarchEntry>& list, std::optional<int64_t> owner, const plat::Rect& view);
    // The line's box and end from its march's times now.
    void placeArmy(ArmyEntry& entry) const;
    void drawArmy(ArmyEntry& entry);
    void removeLine(int64_t queueID, bool dropEntry);
    // Drops a line's view (its place among those shown); the entry stays.
    void dropView(ArmyEntry& entry);
    // The line's march is over: no view is made for it again.
    void endLine(ArmyEntry& entry);
    // Makes the views of the lines near the screen, drops the others'.
    void cullLines();
    void cullLine(ArmyEntry& entry, const plat::Rect& view);
    // Makes the views of the lines that waited, a frame's share.
    void makeWaitingLines();
    void fileLine(int64_t queueID, const plat::Rect& box, bool add);
    plat::Rect viewOnMap() const;
    void openPopup();
    bool fortressArea(const MapPoint& tile);

    MapLayer* mapLayer_ = nullptr;
    std::unordered_map<std::string, Shown> mapdata_;
    std::unordered_map<std::string, std::shared_ptr<BlockData>> preDraw_;
    std::map<int64_t, std::vector<BaseBlock::Ptr>> cateCityCache_;
    std::map<int64_t, ArmyEntry> armyCacheData_;
    std::unordered_map<int64_t, std::vector<int64_t>> lineCells_;
    std::vector<int64_t> wideLines_, shownLines_, nearLines_;
    std::deque<int64_t> waitingLines_;
    uint64_t lineFrame_ = 0;  // the frame whose line views linesMade_ counts
    size_t linesMade_ = 0;
    bool isDrawing_ = false;
    int cleanInterval_ = 0;
    MapPoint tmpPoint_;
    std::shared_ptr<BlockData> tmpblockData_;
    plat::Node::Ptr blockLight_;
    int64_t playerPost_ = 0;
    std::string lastPopup_;
    plat::Subscription timer_;
};

}  // namespace varo
