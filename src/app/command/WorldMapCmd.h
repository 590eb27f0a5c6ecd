#pragma once
// The world map command module: the map blocks around a point, the points
// of the player's armies and the alliance's fortress list.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/command/MapPoint.h"
#include "app/command/cmdbase.h"

namespace varo::WorldMapCmd {

struct Block {
    MapPoint point;
    int64_t blockID = 0;
};

struct MapData {
    std::vector<Block> blockData;
};

struct PlayerPoints {
    std::vector<MapPoint> pointList;
};

// Registers the descriptor files of the key "WorldMap".
void registerallpbfiles();

void sendReqMapData(const MapPoint& point);
void sendReqPlayerPoint();
void sendAllianceRequestFortressData();

std::optional<MapData> readReqMapData(plat::CommandMessage& message);
std::optional<PlayerPoints> readReqPlayerPoint(plat::CommandMessage& message);

extern const CmdReply<MapData> ReqMapDataBack;
extern const CmdReply<PlayerPoints> ReqPlayerPointBack;

}  // namespace varo::WorldMapCmd
