/*
 * Asks the server for map data and army points, and shapes the answers into map points and blocks.
 * Coordinates cross the border between struct and record in two mirrored helpers, one for requests
 * and one for replies. The readers run through CmdPB::readbody, and the CmdReply constants carry
 * them together with the pair their reply arrives under; static initialisation then lists both for
 * decoding ahead.
 */
#include "app/command/WorldMapCmd.h"

#include <nlohmann/json.hpp>

#include "app/command/CmdPB.h"
#include "app/command/DecodeAhead.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"

namespace varo::WorldMapCmd {

namespace {

constexpr const char* kMapDataPB = "tutorial.MapDataPB";
constexpr const char* kPlayerPointPB = "tutorial.PlayerPointPB";

MapPoint pointOf(const plat::Record& r) {
    return {plat::field<int64_t>(r, "kingdom", 0), plat::field<int64_t>(r, "x", 0), plat::field<int64_t>(r, "y", 0)};
}

// The reverse of pointOf: {1, 20, 30} becomes {"kingdom": 1, "x": 20, "y": 30}. Both must use the
// same three keys, or a point would not survive the way out and back.
plat::Record pointRecord(const MapPoint& p) { return {{"kingdom", p.kingdom}, {"x", p.x}, {"y", p.y}}; }

// A block nests its position under "point" beside its blockID, so the position is taken out as a
// record of its own first.
MapData mapDataOf(const plat::Record& body) {
    MapData data;
    for (const auto& block : listField(body, "blockData"))
        data.blockData.push_back({pointOf(recordField(block, "point")), plat::field<int64_t>(block, "blockID", 0)});
    return data;
}

// Here the list entries are the points themselves, with no wrapping "point" key as in the map
// blocks.
PlayerPoints playerPointsOf(const plat::Record& body) {
    PlayerPoints points;
    for (const auto& p : listField(body, "pointList")) points.pointList.push_back(pointOf(p));
    return points;
}

}  // namespace

void registerallpbfiles() { CmdPB::registerpbformodule("WorldMap"); }

// Request and reply share one message type: the request sets only "point", and mapDataOf reads
// only "blockData".
void sendReqMapData(const MapPoint& point) {
    CmdPB::sendpbtable(globalcmd::CMD_WORLD_MAP_MODULE, globalcmd::CTS_REQUEST_MAPDATA, {{"point", pointRecord(point)}},
                       kMapDataPB);
}

void sendReqPlayerPoint() {
    CmdPB::sendcmdcallback(globalcmd::CMD_WORLD_MAP_MODULE, globalcmd::CTS_REQUEST_PLAYER_POINT, nullptr);
}

void sendAllianceRequestFortressData() {
    CmdPB::sendcmdcallback(globalcmd::CMD_WORLD_MAP_MODULE, globalcmd::CTS_ALLIANCE_REQUEST_FORTRESS_DATA, nullptr);
}

std::optional<MapData> readReqMapData(plat::CommandMessage& message) {
    return CmdPB::readbody(kMapDataPB, message, mapDataOf);
}

std::optional<PlayerPoints> readReqPlayerPoint(plat::CommandMessage& message) {
    return CmdPB::readbody(kPlayerPointPB, message, playerPointsOf);
}

constinit const CmdReply<MapData> ReqMapDataBack{globalcmd::CMD_WORLD_MAP_MODULE, globalcmd::STC_REQUEST_MAPDATA_BACK,
                                                 readReqMapData};
constinit const CmdReply<PlayerPoints> ReqPlayerPointBack{globalcmd::CMD_WORLD_MAP_MODULE,
                                                          globalcmd::STC_REQUEST_PLAYER_POINT_BACK, readReqPlayerPoint};

namespace {
// Large bodies of these replies are decoded on the network thread.
const bool decodedAhead = CmdPB::decodeAhead(
    {CmdPB::aheadBody(ReqMapDataBack, kMapDataPB), CmdPB::aheadBody(ReqPlayerPointBack, kPlayerPointPB)});
}  // namespace

}  // namespace varo::WorldMapCmd
