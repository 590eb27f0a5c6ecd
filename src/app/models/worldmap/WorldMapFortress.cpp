// The world map manager's fortress, turret, super-resource and boss data.
#include <algorithm>

#include "app/Mgr.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/whole/Throne.h"
#include "app/constant/whole/WorldMap.h"
#include "app/models/ErrHandle.h"
#include "app/models/ManagerSupport.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"

namespace varo {

namespace {

namespace wc = WorldMapCmd;
namespace ts = WholeDefine::throneOccupyState;

// Without a current city the requests go out with a default id pair.
ObjectIdPair currentCity() { return mgr<CityMgr>().GetCurrentCityID().value_or(ObjectIdPair{}); }

// A record without a point leaves the place known before untouched.
void storePoint(std::map<int64_t, MapPoint>& points, const FortressRecord& record) {
    if (record.point) points[record.fortressID] = *record.point;
}

// The countdown starts full, with the remaining time equal to the interval. The caller owns the
// timer, and assigning it over an older one frees that one.
std::unique_ptr<TimerItem> countdownOf(int64_t seconds) {
    auto timer = std::make_unique<TimerItem>();
    auto record = std::make_shared<TimeInfo>();
    record->remaining = record->interval = seconds;
    timer->start(record);
    return timer;
}

// Troops found by scouting: the server's guards before players' armies.
template <class Event>
Event troopEvent(const TroopList& npc, const std::vector<ThroneArmyRow>& armies, std::vector<TroopList>& into) {
    // `into` is rebuilt in either case. Guards give it one entry and leave the armies out of the
    // event, even if some came along; without guards, three armies give three entries in the same
    // order.
    Event event;
    into.clear();
    if (!npc.empty()) {
        into.push_back(npc);
        event.mType = ts::NPC;
        event.npcTroops = npc;
    } else {
        for (const auto& row : armies) into.push_back(row.troopDataList);
        event.mType = ts::Player;
        event.armies = armies;
    }
    return event;
}

}  // namespace

// Appends to the rows that the constructor then registers in one go, so this has to run before
// addReplyRows.
void WorldMapMgr::registerFortressReplies(std::vector<Svrconn::CmdCallbackRow>& rows) {
    rows.push_back(replyRow(wc::AllianceRequestFortressDataBack,
                            [this](const wc::FortressList& r) { getAllianceRequestFortressDataRsp(r); }));
    rows.push_back(
        replyRow(wc::FortressArmyInfoBack, [this](const wc::FortressReply& r) { getFortressArmyInfoRsp(r); }));
    rows.push_back(
        replyRow(wc::DonateFortressBack, [this](const wc::FortressReply& r) { GetDonateFortressBackRsp(r); }));
    // Only an error is acted on here; a notice without one changes nothing.
    rows.push_back(replyRow(wc::NoticeFortressInfo, [](const wc::MapData& r) {
        if (r.err != ErrDefine::Err_None) ErrHandle::Handle(static_cast<int>(r.err));
    }));
    rows.push_back(
        replyRow(wc::FortressAllPointDataBack, [this](const wc::FortressList& r) { reqFortressAllPointData(r); }));
    // The point is stored before the signal, which carries no data. While it is set, markedPlaces
    // also spares that tile when the cache is trimmed.
    rows.push_back(replyRow(wc::BossPointBack, [this](const wc::PointReply& r) {
        bossPoint_ = r.point;
        dispatchEvent(UpdateBossPoint{});
    }));
    rows.push_back(replyRow(wc::TurretListBack, [this](const wc::TurretList& r) { getAllTurretBack(r); }));
    rows.push_back(replyRow(wc::CreateTurretBack, [](const wc::TurretReply& r) {
        if (r.err != ErrDefine::Err_None) ErrHandle::Handle(static_cast<int>(r.err));
    }));
    rows.push_back(replyRow(wc::TurretInfoListBack, [this](const wc::TurretReply& r) { reqTurretInfoBack(r); }));
    // The super resources reach the map as block rows; their replies change nothing.
    rows.push_back(replyRow(wc::CreateChamberBack, [](const wc::ErrReply&) {}));
    rows.push_back(replyRow(wc::ChamberResBack, [](const wc::ErrReply&) {}));
    rows.push_back(replyRow(wc::InvestChamberBack, [](const wc::PointReply&) {}));
}

// Called by clearData. The point maps emptied here also feed markedPlaces and the march lists, so
// places of the old session no longer count there.
void WorldMapMgr::clearFortressState() {
    FortressData_.clear();
    fortressPoint_.clear();
    mapFortressPoint_.clear();
    fortressTimer_.reset();
    fortressInfo_.clear();
    allPointDataList_.clear();
    turretList_.clear();
    turretAlltime_.clear();
    bossPoint_.reset();
    scoutedFortress_.reset();
    scoutedTurret_.reset();
}

// ---- own alliance fortresses ----

void WorldMapMgr::ReqAllianceRequestFortressData() { wc::sendAllianceRequestFortressData(); }

// Points into FortressData_, so it holds only until the next list reply, the loss of that fortress
// or a clear. Null means the fortress is not in the alliance's list.
const FortressRecord* WorldMapMgr::GetAllianceFortressData(int64_t fortressID) const {
    auto it = FortressData_.find(fortressID);
    return it == FortressData_.end() ? nullptr : &it->second;
}

// 0 when no fortress is held.
int64_t WorldMapMgr::GetFortressDataMaxLv() const {
    int64_t lv = 0;
    for (const auto& [id, f] : FortressData_) lv = std::max(lv, f.lv);
    return lv;
}

int64_t WorldMapMgr::fortressLevelOfAlliance() { return mgr<WorldMapMgr>().GetFortressDataMaxLv(); }

void WorldMapMgr::ReqDonateFortress(int64_t fortressID, int64_t level, int64_t donateType) {
    wc::sendDonateFortress(fortressID, level, donateType);
}

std::vector<MapPoint> WorldMapMgr::getAllianceFortressPoint(int64_t allianceID) const {
    std::vector<MapPoint> out;
    // Alliance 0 gets an empty answer, so fortresses whose occupant is 0 are not reported as
    // someone's.
    if (allianceID == 0) return out;
    // Goes over the fortresses met in map rows, not over the own list, so it answers for other
    // alliances too. The occupant is read from the cached block, and a fortress whose block has
    // left the cache is left out.
    for (const auto& [id, point] : mapFortressPoint_) {
        auto block = blockAt(point);
        if (block && block->data().fortressData && block->data().fortressData->occupant == allianceID)
            out.push_back(point);
    }
    return out;
}

void WorldMapMgr::initFortressTime(int64_t seconds) {
    // One countdown for all fortresses: the last record with time left.
    if (seconds > 0) fortressTimer_ = countdownOf(seconds);
}

void WorldMapMgr::getAllianceRequestFortressDataRsp(const wc::FortressList& reply) {
    // An empty list leaves the known records as they are and announces nothing.
    if (reply.fortressList.empty()) return;
    FortressData_.clear();
    for (const auto& record : reply.fortressList) {
        // Stored ahead of the three events, so a receiver that looks the id up finds the new
        // record.
        FortressData_[record.fortressID] = record;
        initFortressTime(record.leftProtectedTime);
        dispatchEvent(IncreaseFortress{record.fortressID});
        dispatchEvent(LegionFortress{record.fortressID});
        dispatchEvent(AgainFortressArmy{record.fortressID});
        storePoint(fortressPoint_, record);
    }
}

void WorldMapMgr::UpFortressData(const BlockRow& row) {
    if (row.cate != MapBlockCate::Block_Fortress || !row.fortressData) return;
    // false marks this as a map update, so FortressUpData announces no donation result.
    FortressUpData(*row.fortressData, false);
    dispatchEvent(MapFortress{row});
    initFortressTime(row.fortressData->leftProtectedTime);
    storePoint(mapFortressPoint_, *row.fortressData);
}

// Merges one record into the own list. It never adds a fortress: a known id is updated or, when
// the occupant has changed, removed. Map rows and donation replies both come through here and
// differ only in the event sent at the end.
void WorldMapMgr::FortressUpData(const FortressRecord& record, bool donation) {
    // Until the alliance's list has come in, a record is ignored altogether, the donation event
    // included.
    if (FortressData_.empty()) return;
    if (auto it = FortressData_.find(record.fortressID); it != FortressData_.end()) {
        FortressRecord& own = it->second;
        if (record.occupant == own.occupant) {
            // Fields are taken over one by one because the troops in fortressArmyData are not part
            // of this update; the kept ones stay.
            own.curExp = record.curExp;
            own.isInProtected = record.isInProtected;
            own.leftProtectedTime = record.leftProtectedTime;
            initFortressTime(record.leftProtectedTime);
            // The kept level does not fall: with 5 kept, a record of level 4 leaves 5.
            own.lv = std::max(own.lv, record.lv);
            storePoint(fortressPoint_, record);
            dispatchEvent(AgainFortressArmy{record.fortressID});
        } else {
            // `own` and `it` are invalid from here on, so the event is built from the incoming
            // record.
            FortressData_.erase(it);
            fortressPoint_.erase(record.fortressID);
            dispatchEvent(LoseFortress{record.fortressID, record.isInProtected});
        }
    }
    // Reached for ids outside the own list as well: a map row showing a fortress newly held by the
    // alliance is announced here although it is not added to FortressData_.
    if (donation)
        dispatchEvent(GradeFortressUp{record.curExp, record.fortressID, record.lv});
    else if (mgr<AllianceBaseMgr>().GetAllianceID() == record.occupant)
        dispatchEvent(LegionFortress{record.fortressID});
}

void WorldMapMgr::GetDonateFortressBackRsp(const wc::FortressReply& reply) {
    if (reply.err != ErrDefine::Err_None) {
        ErrHandle::Handle(static_cast<int>(reply.err));
        return;
    }
    FortressUpData(reply.fortress, true);
}

// ---- fortress army information ----

void WorldMapMgr::ReqFortressArmyInfo(int64_t fortressID) { wc::sendFortressArmyInfo(fortressID); }

void WorldMapMgr::ReqInvestigateFortressArmyInfo(int64_t fortressID) {
    wc::sendInvestigateFortressArmyInfo(fortressID, currentCity());
}

// Unlike FortressUpData this takes the troops over too and sends no event; the caller announces. A
// fortress that is not in the list, or is listed with another occupant, is left alone.
void WorldMapMgr::UpAllianceFortressData(const wc::FortressReply& reply) {
    auto it = FortressData_.find(reply.fortress.fortressID);
    if (it == FortressData_.end() || it->second.occupant != reply.fortress.occupant) return;
    FortressRecord& own = it->second;
    own.curExp = reply.fortress.curExp;
    own.fortressArmyData = reply.fortress.fortressArmyData;
    own.isInProtected = reply.fortress.isInProtected;
    own.leftProtectedTime = reply.fortress.leftProtectedTime;
    initFortressTime(reply.fortress.leftProtectedTime);
    own.lv = std::max(own.lv, reply.fortress.lv);
}

void WorldMapMgr::getFortressArmyInfoRsp(const wc::FortressReply& reply) {
    if (reply.err != ErrDefine::Err_None) {
        // After a failure the last scouting result stays in place, and the lost event tells a
        // waiting receiver that no new one follows.
        ErrHandle::Handle(static_cast<int>(reply.err));
        dispatchEvent(ThroneInvestLost{});
        return;
    }
    // A reply with guards does not touch the own record.
    if (reply.npcTroopList.empty()) UpAllianceFortressData(reply);
    auto event =
        troopEvent<InvestigateFortressArmyInfo>(reply.npcTroopList, reply.fortress.fortressArmyData, fortressInfo_);
    event.fortressID = reply.fortress.fortressID;
    // Kept before the dispatch, so a receiver that reads the stored result finds this reply and
    // not the one before.
    scoutedFortress_ = event;
    dispatchEvent(event);
}

// ---- all fortresses, turrets, super resources, the boss ----

void WorldMapMgr::getFortressAllPointData() { wc::sendFortressAllPointData(); }

void WorldMapMgr::reqFortressAllPointData(const wc::FortressList& reply) {
    // An empty reply keeps the former list, but the signal still goes out.
    if (!reply.fortressList.empty()) allPointDataList_ = reply.fortressList;
    dispatchEvent(FortressPoint{});
}

void WorldMapMgr::ReqTurretList() { wc::sendTurretList(); }

void WorldMapMgr::getAllTurretBack(const wc::TurretList& reply) {
    if (reply.err != ErrDefine::Err_None) {
        ErrHandle::Handle(static_cast<int>(reply.err));
        return;
    }
    // Replaced even by an empty list, unlike the fortress points above, so turrets that are gone
    // disappear.
    turretList_ = reply.turretList;
    dispatchEvent(GetAllianceTurretList{});
}

// Only sends the request. The answer arrives in reqTurretInfoBack, whose name suggests the
// opposite direction.
void WorldMapMgr::getTurretInfoBack(int64_t turretID, int64_t allianceID) {
    wc::sendTurretInfoList(currentCity(), turretID, allianceID);
}

void WorldMapMgr::reqTurretInfoBack(const wc::TurretReply& reply) {
    if (reply.err != ErrDefine::Err_None) {
        ErrHandle::Handle(static_cast<int>(reply.err));
        dispatchEvent(ThroneInvestLost{});
        return;
    }
    // Without guards the list is announced empty, as a fortress's is, so a
    // scouting window never waits for an answer that does not come.
    auto event = troopEvent<TurretInvestInfoRefresh>(reply.npcTroopList, {}, turretInfo_);
    event.turretID = reply.turretID;
    scoutedTurret_ = event;
    dispatchEvent(event);
}

// One countdown per block id, restarted by each update with time left. An update with zero keeps
// the timer already there.
void WorldMapMgr::initTurretTime(int64_t seconds, int64_t blockID) {
    if (seconds > 0) turretAlltime_[blockID] = countdownOf(seconds);
}

void WorldMapMgr::getChamberRes(const ObjectIdPair& cityID, int64_t turretID, int64_t owner) {
    wc::sendChamberRes(cityID, turretID, owner);
}
void WorldMapMgr::getLookChamber(const ObjectIdPair& cityID, int64_t turretID, int64_t owner) {
    wc::sendLookChamber(cityID, turretID, owner);
}
void WorldMapMgr::getInvestChamber(const ObjectIdPair& cityID, int64_t turretID, int64_t owner) {
    wc::sendInvestChamber(cityID, turretID, owner);
}

// The answer is stored in bossPoint_ by the handler in registerFortressReplies.
void WorldMapMgr::reqBossPoint(int64_t bossID) { wc::sendBossPoint(bossID); }

}  // namespace varo
