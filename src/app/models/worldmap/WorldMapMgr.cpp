#include "app/models/worldmap/WorldMapMgr.h"
#include "app/ModuleCatalogue.h"

#include "app/ModuleMgr.h"
#include "app/models/ManagerSupport.h"
#include "app/models/city/CityMgr.h"
#include "platform/core/Log.h"

namespace varo {

WorldMapMgr::WorldMapMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {
    own(addReplyRows({
        // A part that does not decode still counts as in for the first data.
        replyRow(
            WorldMapCmd::ReqMapDataBack, [this](const WorldMapCmd::MapData& r) { reqMapDataRsp(r); },
            [this] { InitCompleteNotice(MapReplyIn); }),
        replyRow(
            WorldMapCmd::ReqPlayerPointBack, [this](const WorldMapCmd::PlayerPoints& r) { ReqPlayerPointRsp(r); },
            [this] { InitCompleteNotice(PlayerPointsIn); }),
    }));
    WorldMapCmd::registerallpbfiles();
}

void WorldMapMgr::Init() {
    auto position = mgr<CityMgr>().GetCurrentCityPos();
    if (!position) plat::logInfo("WorldMapMgr: no current city yet; map data asked around 0,0");
    ReqMapData(position.value_or(MapPoint{}));
    ReqPlayerPoint();
}

void WorldMapMgr::ReqMapData(const MapPoint& point) { WorldMapCmd::sendReqMapData(point); }

void WorldMapMgr::ReqPlayerPoint() { WorldMapCmd::sendReqPlayerPoint(); }

void WorldMapMgr::clearData() {
    WorldMapCmd::sendAllianceRequestFortressData();
    blocks_.clear();
    pointList_.clear();
    marches_.clear();
    isinit_ = true;
    initstates_ = {false, false};
}

void WorldMapMgr::Refresh() { clearData(); }

void WorldMapMgr::reqMapDataRsp(const WorldMapCmd::MapData& reply) {
    for (const auto& block : reply.blockData) blocks_[{block.point.x, block.point.y}] = block.blockID;
    InitCompleteNotice(MapReplyIn);
}

void WorldMapMgr::ReqPlayerPointRsp(const WorldMapCmd::PlayerPoints& reply) {
    pointList_ = reply.pointList;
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
