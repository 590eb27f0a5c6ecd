#pragma once
// The client's cache of the world map: the blocks the server listed and the
// points where the player's armies stand. Its first load is complete when
// both the blocks around the player's city and the player's points are in.
#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "app/Manager.h"
#include "app/command/MapPoint.h"
#include "app/command/WorldMapCmd.h"
#include "app/component/ModuleEvent.h"
#include "app/models/queue/QueueOwner.h"

namespace varo {

class WorldMapMgr : public Manager, public WithModuleEvent {
public:
    explicit WorldMapMgr(const plat::Record& properties);

    // The first requests: the blocks around the current city, then the
    // player's points.
    void Init();
    void ReqMapData(const MapPoint& point);
    void ReqPlayerPoint();

    // Asks for the own alliance's fortress list, empties the cache and the
    // point lists, and re-arms the one-time start notice.
    void clearData() override;
    void Refresh() override;

    const std::vector<MapPoint>& GetPlayerPointList() const { return pointList_; }
    size_t blockCount() const { return blocks_.size(); }
    // The own marches (type 6) in the server's order, each with its city,
    // category, target and army.
    TimeQueueBook& marchQueues() { return marches_; }

private:
    enum InitStep { MapReplyIn = 0, PlayerPointsIn = 1 };

    void reqMapDataRsp(const WorldMapCmd::MapData& reply);
    void ReqPlayerPointRsp(const WorldMapCmd::PlayerPoints& reply);
    void InitCompleteNotice(InitStep step);

    std::map<std::pair<int64_t, int64_t>, int64_t> blocks_;  // (x, y) -> block id
    std::vector<MapPoint> pointList_;
    TimeQueueBook marches_;
    bool isinit_ = true;
    std::array<bool, 2> initstates_{false, false};
};

}  // namespace varo
