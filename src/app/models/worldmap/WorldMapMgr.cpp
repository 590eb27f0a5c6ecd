#include "app/models/worldmap/WorldMapMgr.h"
#include "app/ModuleCatalogue.h"

#include "app/ModuleMgr.h"
#include "app/constant/globalcmd.h"
#include "app/models/ManagerSupport.h"
#include "app/models/RecordFields.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/CmdPB.h"
#include "platform/core/Log.h"

namespace varo {

namespace {
constexpr const char* kMapData = "tutorial.MapDataPB";
constexpr const char* kPlayerPoint = "tutorial.PlayerPointPB";
}  // namespace

WorldMapMgr::WorldMapMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {
    using namespace globalcmd;
    addReplyRows({
        replyRow(CMD_WORLD_MAP_MODULE, STC_REQUEST_MAPDATA_BACK, kMapData,
                 [this](const plat::Record& body) { reqMapDataRsp(body); }),
        replyRow(CMD_WORLD_MAP_MODULE, STC_REQUEST_PLAYER_POINT_BACK, kPlayerPoint,
                 [this](const plat::Record& body) { ReqPlayerPointRsp(body); }),
    });
    CmdPB::registerpbformodule("WorldMap");
}

void WorldMapMgr::Init() {
    auto position = gModuleMgr().sharedMgr<CityMgr>("CityMgr").GetCurrentCityPos();
    if (!position) plat::logInfo("WorldMapMgr: no current city yet; map data asked around 0,0");
    ReqMapData(position.value_or(MapPoint{}));
    ReqPlayerPoint();
}

void WorldMapMgr::ReqMapData(const MapPoint& point) {
    CmdPB::sendpbtable(globalcmd::CMD_WORLD_MAP_MODULE, globalcmd::CTS_REQUEST_MAPDATA, {{"point", point.toRecord()}},
                       kMapData);
}

void WorldMapMgr::ReqPlayerPoint() {
    sendHeaderOnly(globalcmd::CMD_WORLD_MAP_MODULE, globalcmd::CTS_REQUEST_PLAYER_POINT);
}

void WorldMapMgr::clearData() {
    sendHeaderOnly(globalcmd::CMD_WORLD_MAP_MODULE, globalcmd::CTS_ALLIANCE_REQUEST_FORTRESS_DATA);
    blocks_.clear();
    pointList_.clear();
    isinit_ = true;
    initstates_ = {false, false};
}

void WorldMapMgr::Refresh() {
    clearData();
    removeAllModuleEventListeners();
}

void WorldMapMgr::reqMapDataRsp(const plat::Record& body) {
    for (const auto& block : listField(body, "blockData")) {
        const MapPoint p = MapPoint::fromRecord(recordField(block, "point"));
        blocks_[{p.x, p.y}] = plat::field<int64_t>(block, "blockID", 0);
    }
    InitCompleteNotice(MapReplyIn);
}

void WorldMapMgr::ReqPlayerPointRsp(const plat::Record& body) {
    pointList_.clear();
    for (const auto& p : listField(body, "pointList")) pointList_.push_back(MapPoint::fromRecord(p));
    InitCompleteNotice(PlayerPointsIn);
}

void WorldMapMgr::InitCompleteNotice(InitStep step) {
    initstates_[step] = true;
    if (!isinit_ || !initstates_[MapReplyIn] || !initstates_[PlayerPointsIn]) return;
    isinit_ = false;
    sendInitNotice("WorldMapMgr");
}

namespace {
const ManagerRegistration<WorldMapMgr> registration{"WorldMapMgr"};
}  // namespace

}  // namespace varo
