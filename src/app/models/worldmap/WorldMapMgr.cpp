/*
 * Keeps a bounded cache of map blocks and derives the march lists, throne places and map events
 * from it. Incoming bodies wait in pending_; storeSome works through them with a budget per frame,
 * passing each row to storeRow and SaveBlockData, and makeRoom then trims the cache. finishBody
 * announces a completed body and brings the current city's march book up to date. Init asks for
 * the map and the player's points, and readiness is told once both have come in. The cache is
 * keyed by GetPosKey, so a point needs its kingdom filled in by withKingdom before it is looked up
 * or compared.
 */
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/ModuleCatalogue.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <set>
#include <unordered_set>
#include <utility>

#include "app/ModuleMgr.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Queues.h"
#include "app/constant/whole/WorldMap.h"
#include "app/models/DataLoadMgr.h"
#include "app/models/ManagerSupport.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/QueueLogic.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"

namespace varo {

namespace mc = MapBlockCate;

WorldMapMgr::WorldMapMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {
    // Requested and pushed map data share takeMapData; only the requested kind passes true and so
    // counts towards the first load. The rows are moved into the queue, not copied.
    std::vector<Svrconn::CmdCallbackRow> rows = {
        // A part that does not decode still counts as in for the first data.
        takingReplyRow(
            WorldMapCmd::ReqMapDataBack, [this](WorldMapCmd::MapData&& r) { takeMapData(std::move(r), true); },
            [this] { InitCompleteNotice(MapReplyIn); }),
        takingReplyRow(WorldMapCmd::UpdateMapData,
                       [this](WorldMapCmd::MapData&& r) { takeMapData(std::move(r), false); }),
        replyRow(
            WorldMapCmd::ReqPlayerPointBack, [this](const WorldMapCmd::PlayerPoints& r) { ReqPlayerPointRsp(r); },
            [this] { InitCompleteNotice(PlayerPointsIn); }),
    };
    // Both calls append to the same vector, so they must come before addReplyRows hands it over.
    registerRequestReplies(rows);
    registerFortressReplies(rows);
    own(addReplyRows(rows));
    WorldMapCmd::registerallpbfiles();
    // Made at the game start, after the refresh of the managers that
    // existed then: the fortress list that refresh asks for goes with this
    // manager's first request, after the start's own ordered requests.
    fortressListOwed_ = true;
}

void WorldMapMgr::Init() {
    // The exchange clears the flag as it reads it, so a second Init does not ask for the list
    // again.
    if (std::exchange(fortressListOwed_, false)) ReqAllianceRequestFortressData();
    auto position = mgr<CityMgr>().GetCurrentCityPos();
    if (!position) plat::logInfo("WorldMapMgr: no current city yet; map data asked around 0,0");
    ReqMapData(position.value_or(MapPoint{}));
    ReqPlayerPoint();
}

void WorldMapMgr::StopAllTimer() {
    for (auto& [key, block] : mapdata_) block->StopAllTimer();
}

void WorldMapMgr::clearData() {
    // The timers are stopped while the blocks can still be reached through mapdata_. A block is
    // shared, so clearing the map alone would not end one that somebody else still holds.
    StopAllTimer();
    // At a logout the socket is already shut: the next game start asks.
    fortressListOwed_ = !connected();
    if (fortressListOwed_)
        plat::logInfo("WorldMapMgr: no connection; the fortress list is asked at the next game start");
    else
        ReqAllianceRequestFortressData();
    // Waiting rows go together with the frame task, or the rest of an old body would be stored
    // into the emptied cache.
    pending_.clear();
    storedBy_.clear();
    storing_.cancel();
    mapdata_.clear();
    roomEdge_.reset();
    countdown_.clear();
    curCenterPoint_.reset();
    reqCenterPoint_.reset();
    pointList_.clear();
    thornePointList_.clear();
    marches_.clear();
    // Arms the readiness notice again: both first answers have to come in anew before
    // InitCompleteNotice reports.
    isinit_ = true;
    initstates_ = {false, false};
    clearRequestState();
    clearFortressState();
}

bool WorldMapMgr::connected() {
    auto& registry = gModuleMgr();
    // Whether the connection object exists is asked first, because this also runs when none is
    // registered; that counts as not connected.
    return registry.hasObject("svrconn") && registry.getObject<Svrconn>("svrconn").state() == Svrconn::State::connected;
}

// ---- lookups ----

std::string WorldMapMgr::GetPosKey(const MapPoint& point) {
    // Kingdom 3, x 10, y 20 gives "k.3,x.10,y.20". Kingdom 0 would give a key of its own, which is
    // why callers resolve it first.
    return "k." + std::to_string(point.kingdom) + ",x." + std::to_string(point.x) + ",y." + std::to_string(point.y);
}

MapPoint WorldMapMgr::withKingdom(MapPoint point) const {
    // Kingdom 0 stands for the player's own kingdom.
    if (point.kingdom == 0) point.kingdom = mgr<PlayerMgr>().GetKingdom();
    return point;
}

std::shared_ptr<BlockData> WorldMapMgr::blockAt(const MapPoint& point) const {
    auto it = mapdata_.find(GetPosKey(withKingdom(point)));
    return it == mapdata_.end() ? nullptr : it->second;
}

std::shared_ptr<BlockData> WorldMapMgr::GetPointData(MapPoint& point) const {
    // Writes the resolved kingdom back into the caller's point, which GetCenterPointMapData relies
    // on for the points it returns.
    point = withKingdom(point);
    return blockAt(point);
}

std::vector<MapPoint> WorldMapMgr::GetCenterPointMapData() const {
    std::vector<MapPoint> points;
    if (!curCenterPoint_) return points;
    // Twice the view's extent to each side of the centre. If ScreenX were 10, x would run from 20
    // below to 20 above, 41 columns.
    const int64_t rx = 2 * WholeDefine::ScreenX, ry = 2 * WholeDefine::ScreenY;
    for (int64_t x = curCenterPoint_->x - rx; x <= curCenterPoint_->x + rx; ++x)
        for (int64_t y = curCenterPoint_->y - ry; y <= curCenterPoint_->y + ry; ++y) {
            MapPoint p{0, x, y};
            if (GetPointData(p)) points.push_back(p);
        }
    return points;
}

bool WorldMapMgr::checkCurCity(const MapPoint& point) const {
    auto city = GetCurrentCityPoint();
    // The kingdom is compared too and is not filled in here, so a point with kingdom 0 does not
    // match a city whose position names its kingdom.
    return city && *city == point;
}

std::optional<MapPoint> WorldMapMgr::GetCurrentCityPoint() const { return mgr<CityMgr>().GetCurrentCityPos(); }

std::optional<MapPoint> WorldMapMgr::getThronePos(int64_t throneId) const {
    auto it = thornePointList_.find(throneId);
    return it == thornePointList_.end() ? std::nullopt : std::optional(it->second);
}

std::map<std::string, int64_t> WorldMapMgr::getAllThornePoint() const {
    std::map<std::string, int64_t> out;
    for (const auto& [id, point] : thornePointList_) out[GetPosKey(point)] = id;
    return out;
}

// ---- requests ----

void WorldMapMgr::SetCenterPoint(const MapPoint& point) {
    // The kingdom is left at 0, so the view lies in the player's own kingdom.
    curCenterPoint_ = MapPoint{0, point.x, point.y};
    if (!CheckNeedRequest()) return;
    // Moves only when a request is sent, so small steps add up. With a ScreenX of 10, a first step
    // of 3 tiles asks nothing; a second one makes 6, which is more than half of 10, and asks.
    reqCenterPoint_ = curCenterPoint_;
    WorldMapCmd::sendReqMapDataXY(point.x, point.y);
}

void WorldMapMgr::RemoveCenterPoint() {
    // With both centres gone, the next SetCenterPoint sends a request wherever it lies.
    curCenterPoint_.reset();
    reqCenterPoint_.reset();
}

bool WorldMapMgr::CheckNeedRequest() const {
    if (!reqCenterPoint_ || !curCenterPoint_) return true;
    // Twice the distance against the whole extent: exactly half a view asks nothing.
    return std::llabs(curCenterPoint_->x - reqCenterPoint_->x) * 2 > WholeDefine::ScreenX ||
           std::llabs(curCenterPoint_->y - reqCenterPoint_->y) * 2 > WholeDefine::ScreenY;
}

void WorldMapMgr::ReqMapData(const MapPoint& point) { WorldMapCmd::sendReqMapData(point); }

void WorldMapMgr::ReqPlayerPoint() { WorldMapCmd::sendReqPlayerPoint(); }

void WorldMapMgr::RemoveBlockData(const std::string& key) {
    auto it = mapdata_.find(key);
    if (it == mapdata_.end()) return;
    // Stopped before the erase, since other holders may keep the block alive.
    it->second->StopAllTimer();
    mapdata_.erase(it);
}

// ---- handlers ----

void WorldMapMgr::ReqPlayerPointRsp(const WorldMapCmd::PlayerPoints& reply) {
    pointList_ = reply.pointList;
    InitCompleteNotice(PlayerPointsIn);
}

size_t WorldMapMgr::pendingBlocks() const {
    size_t n = 0;
    // Counts only rows still to be stored: a body of 500 rows with next at 200 adds 300.
    for (const PendingBody& body : pending_) n += body.rows.size() - body.next;
    return n;
}

void WorldMapMgr::takeMapData(WorldMapCmd::MapData&& reply, bool firstLoadPart) {
    // The sequence number grows with each body, so a larger one is newer; storeRow decides by it
    // which of two rows for a tile wins.
    pending_.push_back({++bodySeq_, std::move(reply.blockData), 0, firstLoadPart, {}});
    // The newest bodies are stored first: the oldest rest goes, its end
    // still told (a first-load part still counts as in).
    for (size_t waiting = pendingBlocks(); waiting > kMostWaitingRows && pending_.size() > 1;) {
        // Taken out of the queue before its end is announced, so it no longer counts as waiting.
        // The loop stops at one body, so the newest is kept even if it alone is over the limit.
        PendingBody oldest = std::move(pending_.front());
        pending_.erase(pending_.begin());
        const size_t rest = oldest.rows.size() - oldest.next;
        waiting -= rest;
        plat::logWarnf("WorldMapMgr: more than {} map blocks wait to be stored: {} of an older body not stored",
                       kMostWaitingRows, rest);
        finishBody(oldest, mgr<DataLoadMgr>().isDataLoadReady());
    }
    // The first share is stored at once. The task for later frames is started only if rows remain
    // and it is not already running.
    storeSome();
    if (!pending_.empty() && !storing_.active())
        storing_ = plat::sharedScheduler().schedule([this](double) { storeSome(); }, 0);
}

// A frame's share: the newest body's rows first, each body's in its order;
// a body's blocks are announced as they are stored, and its end as before.
void WorldMapMgr::storeSome() {
    // Asked once, so all rows of this share are treated alike.
    const bool ready = mgr<DataLoadMgr>().isDataLoadReady();
    // The budget is shared between bodies: if it were 100 and the newest body had 30 rows left,
    // the next older one would get 70 in the same frame.
    size_t budget = kBlocksPerFrame;
    while (budget > 0 && !pending_.empty()) {
        PendingBody& body = pending_.back();
        for (; budget > 0 && body.next < body.rows.size(); --budget)
            storeRow(std::move(body.rows[body.next++]), body, ready);
        if (body.next < body.rows.size()) break;
        // Moved out and popped before its end is announced. Because makeRoom reaches waiting
        // bodies through pending_, this one has to be passed to it separately.
        PendingBody done = std::move(body);
        pending_.pop_back();
        makeRoom(done);
        finishBody(done, ready);
    }
    if (!pending_.empty()) {
        PendingBody& body = pending_.back();
        // Room is made before the announcement, so no point is announced that was just dropped.
        // The exchange empties the list, and the body's next announcement names only points stored
        // after this one.
        makeRoom(body);
        if (!body.changed.empty()) dispatchEvent(WorldmapData{std::exchange(body.changed, {})});
        return;
    }
    // Ages matter only while bodies wait together; once the queue is empty, the next body is newer
    // than anything stored.
    storedBy_.clear();
    storing_.cancel();
}

void WorldMapMgr::finishBody(PendingBody& body, bool ready) {
    if (body.dropped > 0 || body.beyond > 0)
        plat::logInfof(
            "WorldMapMgr: the cache is at its bound of {}: {} blocks farthest from the view dropped, {} beyond them "
            "not taken",
            kBlockCap, body.dropped, body.beyond);
    // Sent even when nothing changed, so the end of a body can be noticed. The march book comes
    // next, and the first-load step last, when the body's blocks have been dealt with.
    dispatchEvent(WorldmapData{std::move(body.changed)});
    if (ready) checkMarchQueue();
    if (body.firstLoadPart) InitCompleteNotice(MapReplyIn);
}

void WorldMapMgr::storeRow(BlockRow&& row, PendingBody& body, bool ready) {
    // Both ends count as on the map: 0 and kMapMaxTile are accepted. A row that is skipped does
    // not stop the rest of its body.
    if (row.point.x < 0 || row.point.y < 0 || row.point.x > kMapMaxTile || row.point.y > kMapMaxTile) {
        plat::logWarn("WorldMapMgr: a block off the map skipped (" + std::to_string(row.point.x) + "," +
                      std::to_string(row.point.y) + ")");
        return;
    }
    if (!knownBlockCate(row.cate)) {
        plat::logWarn("WorldMapMgr: a block of unknown kind " + std::to_string(row.cate) + " skipped");
        return;
    }
    const MapPoint point = withKingdom(row.point);
    // A full cache takes no new block that it would drop at once.
    if (refusedByTheBound(point)) {
        ++body.beyond;
        return;
    }
    std::string key = GetPosKey(point);
    // Newer bodies are stored first, so an older row can come up later for the same tile: after
    // body 7 stored it, body 6's row is skipped. The second condition keeps the check going when
    // body 6 is the only one left. Two rows of one body have equal numbers, and the later one
    // wins. A lone body with nothing noted needs no table.
    if (pending_.size() > 1 || !storedBy_.empty()) {
        auto [at, added] = storedBy_.try_emplace(key, body.seq);
        if (!added && at->second > body.seq) return;  // a newer body stored it already
        at->second = body.seq;
    }
    auto block = std::make_shared<BlockData>(std::move(row), countdown_);
    // The row was moved into the block, so from here on only `stored` may be read.
    const BlockRow& stored = block->data();
    SaveBlockData(point, key, block, body.changed);
    // Fortress records wait for the data load; the block itself is cached either way.
    if (ready) UpFortressData(stored);
    if (stored.cate == mc::block_turret && stored.turretData)
        initTurretTime(stored.turretData->leftTime, stored.blockID);
    // Sent after SaveBlockData, so a listener that looks the point up gets the new block.
    dispatchModuleEvent(BlockChanged{std::string(WholeDefine::OperateType::CHANGE), point});
    offerToFinder(stored);
}

void WorldMapMgr::SaveBlockData(const MapPoint& point, const std::string& key, const std::shared_ptr<BlockData>& block,
                                std::vector<MapPoint>& changed) {
    std::shared_ptr<BlockData> old;
    if (auto it = mapdata_.find(key); it != mapdata_.end()) old = it->second;
    // An idle block marks an empty tile. It is cached like the others but reported as changed only
    // where something stood before; idle after idle, or after nothing, stays silent.
    const bool idle = block->GetBlockCate() == mc::Block_Ldle;
    if (old) {
        // The timer is handed over from the old block, which has to happen while that one is still
        // at hand.
        block->refreshTimer(old->getTimer());
        if (old->GetBlockCate() != mc::Block_Ldle && idle) changed.push_back(point);
    }
    if (!idle) changed.push_back(point);
    const int64_t cate = block->GetBlockCate();
    // The throne's place is noted by its id here, which getThronePos and the march lists read. A
    // throne block without throne data is cached but not announced.
    if ((cate == mc::Block_Throne || cate == mc::Block_ThroneBarracks) && block->getThroneData()) {
        thornePointList_[block->getThroneData()->throneID] = point;
        dispatchEvent(ThroneBlockUpdate{block});
    } else if (cate == mc::Block_Throne_NPC) {
        dispatchEvent(ThroneBlockUpdate{block});
    }
    // Stored before the march check, because that check reads the current city's outgoing marches
    // through the cache. If this block is the city itself, the old one would still list the march
    // that ended, and no MarchStop would go out.
    mapdata_[key] = block;
    if (old) CheckQueueRemove(*old, *block);
}

// Tiles that the bound must not drop or refuse, wherever the view is. Kingdoms are filled in
// because makeRoom and refusedByTheBound compare whole points. A tile may appear more than once,
// which does no harm to a search.
std::vector<MapPoint> WorldMapMgr::markedPlaces() const {
    std::vector<MapPoint> places;
    if (auto city = GetCurrentCityPoint()) places.push_back(withKingdom(*city));
    for (const MapPoint& p : pointList_) places.push_back(withKingdom(p));
    if (bossPoint_) places.push_back(withKingdom(*bossPoint_));
    for (const auto* listed : {&thornePointList_, &fortressPoint_, &mapFortressPoint_})
        for (const auto& entry : *listed) places.push_back(withKingdom(entry.second));
    return places;
}

MapPoint WorldMapMgr::viewMiddle() const {
    // The view's centre, else the centre last asked for, else the city.
    std::optional<MapPoint> centre = curCenterPoint_ ? curCenterPoint_ : reqCenterPoint_;
    if (!centre) centre = GetCurrentCityPoint();
    // With neither a centre nor a city this falls back to 0,0 in the player's kingdom.
    return withKingdom(centre.value_or(MapPoint{}));
}

int64_t WorldMapMgr::farness(const MapPoint& point, const MapPoint& middle) {
    // A tile of another kingdom gets the largest value and so is among the first to go.
    if (point.kingdom != middle.kingdom) return std::numeric_limits<int64_t>::max();
    // In the view's proportions: the drawing window (twice the view's
    // extent each way) is every point of a farness up to kWindowFarness.
    return std::max(std::llabs(point.x - middle.x) * WholeDefine::ScreenY,
                    std::llabs(point.y - middle.y) * WholeDefine::ScreenX);
}

bool WorldMapMgr::withinReachOfTheRequest(const MapPoint& point) const {
    // The drawing windows of every centre that asks nothing new: twice the
    // extent and half of it (strictly less than half moves the centre).
    if (!reqCenterPoint_) return false;
    // With a ScreenX of 10 the reach is 25 tiles: 25 gives 50, not above 50, and counts; 26 gives
    // 52 and does not.
    const MapPoint asked = withKingdom(*reqCenterPoint_);
    return point.kingdom == asked.kingdom && std::llabs(point.x - asked.x) * 2 <= 5 * WholeDefine::ScreenX &&
           std::llabs(point.y - asked.y) * 2 <= 5 * WholeDefine::ScreenY;
}

// Brings the cache back to kBlockCap by dropping the blocks farthest from the view's middle. It
// may stay above the bound, since blocks inside the drawing window and marked places are not
// candidates.
void WorldMapMgr::makeRoom(PendingBody& body) {
    if (mapdata_.size() <= kBlockCap) return;
    const MapPoint middle = viewMiddle();
    const std::vector<MapPoint> marked = markedPlaces();
    // Holds iterators, so the chosen blocks are erased without another lookup. Nothing may be
    // inserted into mapdata_ between collecting them and erasing them.
    struct Far {
        int64_t farness;
        decltype(mapdata_)::iterator at;
    };
    std::vector<Far> droppable;
    droppable.reserve(mapdata_.size());
    for (auto it = mapdata_.begin(); it != mapdata_.end(); ++it) {
        const MapPoint point = withKingdom(it->second->GetPoint());
        const int64_t far = farness(point, middle);
        if (far > kWindowFarness && std::find(marked.begin(), marked.end(), point) == marked.end())
            droppable.push_back({far, it});
    }
    // With 50 blocks over the bound but only 30 candidates, 30 go.
    const size_t excess = std::min(mapdata_.size() - kBlockCap, droppable.size());
    if (excess == 0) return;
    const auto last = droppable.begin() + std::ptrdiff_t(excess);
    // Sorts just enough: the first `excess` entries are the farthest, in no particular order, and
    // the one at last - 1 is the nearest of them. The return above ensures that this position
    // exists.
    std::nth_element(droppable.begin(), last - 1, droppable.end(),
                     [](const Far& a, const Far& b) { return a.farness > b.farness; });
    // Remembers the farness of the nearest block dropped, with the middle it was measured from;
    // refusedByTheBound compares new tiles with it.
    roomEdge_ = RoomEdge{middle, (last - 1)->farness};
    // Keys are copied, since the map entries that own them are erased in the loop.
    std::unordered_set<std::string> dropped;
    bool nearTheRequest = false;
    for (auto far = droppable.begin(); far != last; ++far) {
        // Read before the erase, which may destroy the block.
        nearTheRequest = nearTheRequest || withinReachOfTheRequest(withKingdom(far->at->second->GetPoint()));
        far->at->second->StopAllTimer();
        dropped.insert(far->at->first);
        mapdata_.erase(far->at);
    }
    body.dropped += dropped.size();
    const auto gone = [&](const MapPoint& p) { return dropped.contains(GetPosKey(withKingdom(p))); };
    // Points not yet announced are withdrawn from this body and from the waiting ones, or
    // WorldmapData would name tiles the cache no longer holds.
    std::erase_if(body.changed, gone);
    for (PendingBody& waiting : pending_) std::erase_if(waiting.changed, gone);
    // Only a drop that a view could come to without a new request makes
    // its next centre ask anew.
    if (nearTheRequest) reqCenterPoint_.reset();
}

bool WorldMapMgr::refusedByTheBound(const MapPoint& point) const {
    // Past the farthest block kept at the last making of room (for the
    // same middle), a new block would be the first to go.
    if (mapdata_.size() < kBlockCap || !roomEdge_ || !(roomEdge_->middle == viewMiddle())) return false;
    // A tile already in the cache may be replaced, since that adds no entry. A farness equal to
    // the edge is still accepted; only a greater one is refused.
    if (farness(point, roomEdge_->middle) <= roomEdge_->farness || mapdata_.contains(GetPosKey(point))) return false;
    // Tested last because the list is built anew for each call, and most of the cheaper tests
    // above spare it.
    const std::vector<MapPoint> marked = markedPlaces();
    return std::find(marked.begin(), marked.end(), point) == marked.end();
}

namespace {
bool listed(int64_t queueID, const std::vector<MarchEntry>& list) {
    return std::any_of(list.begin(), list.end(), [&](const MarchEntry& m) { return m.queueID == queueID; });
}
}  // namespace

void WorldMapMgr::CheckQueueRemove(const BlockData& oldBlock, const BlockData& newBlock) {
    // Fetched once for both checks, after the new block is in the cache.
    const auto cityOut = getCurCityOutPutArmyList();
    auto check = [&](const std::vector<MarchEntry>& before, const std::vector<MarchEntry>& after) {
        for (const auto& m : before)
            if (!listed(m.queueID, after) && !listed(m.queueID, cityOut))
                dispatchEvent(MarchStop{m.armyInfo.armyID, m.queueID});
    };
    // Outgoing and arriving marches are compared separately. A queue id 12 that was in the old
    // list but is in neither the new list nor the city's outgoing one gives a MarchStop.
    check(oldBlock.GetOutArmyList(), newBlock.GetOutArmyList());
    check(oldBlock.GetArriveArmyList(), newBlock.GetArriveArmyList());
}

// Rebuilds the book from the cached blocks, then announces a change only if the set of marches
// differs from last time. Running it after each body is therefore quiet when nothing happened.
void WorldMapMgr::checkMarchQueue() {
    // The book of the current city's marches follows the blocks.
    const CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
    // Without a current city this stays empty, and keepOnly then empties the book.
    std::set<int64_t> keep;
    std::vector<int64_t> ids;
    if (city) {
        for (const auto& m : GetCityBattleQueue(city->id())) {
            QueueEntry entry;
            *entry.timeInfo = *m.timeInfo;
            // The times were copied into the entry's own object, so setting the queue kind here
            // does not alter the march's time object.
            entry.timeInfo->queueCate = WholeDefine::QueueType::MarchQue;
            entry.cityID = city->cityID();
            entry.cate = m.cate;
            entry.target = {m.target.kingdom, m.target.x, m.target.y};
            entry.armyInfo.armyID = m.armyInfo.armyID;
            keep.insert(entry.timeID());
            ids.push_back(entry.timeID());
            marches_.put(std::move(entry));
        }
    }
    marches_.keepOnly(keep);
    const std::set<int64_t> before(tempTimeInfo_.begin(), tempTimeInfo_.end());
    // A different count is a change, and so is an unknown id: 4, 7 becoming 4, 9 is one, while 7,
    // 4 is not. After an empty list the count alone decides, so the loop is skipped.
    bool changedQueue = ids.size() != tempTimeInfo_.size();
    if (!tempTimeInfo_.empty())
        for (int64_t id : ids)
            if (!before.contains(id)) changedQueue = true;
    // The same ADD announcement is used when marches only went away.
    if (changedQueue) TimeQueueMgr::announce(WholeDefine::OperateType::ADD, WholeDefine::QueueType::MarchQue);
    tempTimeInfo_ = std::move(ids);
}

void WorldMapMgr::startMarchCountdown(const MarchEntry& march) {
    if (march.timeInfo) countdown_.start(march.timeInfo);
}

void WorldMapMgr::InitCompleteNotice(InitStep step) {
    initstates_[step] = true;
    // Steps may be reported many times, as each first-load body does. The notice goes out once,
    // when both are in, and then stays quiet until clearData arms it again.
    if (!isinit_ || !initstates_[MapReplyIn] || !initstates_[PlayerPointsIn]) return;
    isinit_ = false;
    sendInitNotice("WorldMapMgr");
}

// ---- march lists ----

namespace {
bool hasArmy(const std::vector<MarchEntry>& list, int64_t armyID) {
    return std::any_of(list.begin(), list.end(), [&](const MarchEntry& m) { return m.armyInfo.armyID == armyID; });
}
// Compares by army id, where listed above compares by queue id. The entry already in the list
// wins, and a repeat within `more` is dropped as well.
void appendNew(std::vector<MarchEntry>& list, const std::vector<MarchEntry>& more) {
    for (const auto& m : more)
        if (!hasArmy(list, m.armyInfo.armyID)) list.push_back(m);
}
}  // namespace

std::vector<MarchEntry> WorldMapMgr::GetCityBattleQueue(const ObjectIdPair& cityID) const {
    std::vector<MarchEntry> list;
    const CityItem* city = mgr<CityMgr>().GetCityItemByCityID(cityID);
    if (!city) return list;
    // The city's own block comes first, so its copy of an army is kept over one found at a throne
    // or a fortress. Places whose block is not cached add nothing.
    if (auto block = blockAt(city->mapBlock_.posInfo)) list = block->GetBattleQueue(false);
    for (const auto& [id, point] : thornePointList_)
        if (auto block = blockAt(point)) appendNew(list, block->GetThroneBattleQueue());
    for (const auto& [id, point] : fortressPoint_)
        if (auto block = blockAt(point)) appendNew(list, block->GetFortressBattleQueue());
    return list;
}

void WorldMapMgr::GetPointArmyData(std::vector<MarchEntry>& list) const {
    // Covers the points from the server's list; the block's kind decides which of its data holds
    // the armies, and other kinds add none.
    for (const auto& point : pointList_) {
        auto block = blockAt(point);
        if (!block) continue;
        switch (block->GetBlockCate()) {
            case mc::Block_Resources:
                // A resource tile without gathering data is passed over.
                if (auto gather = block->GetGatherResourceData()) list.push_back(*gather);
                break;
            case mc::Block_BeStationed:
                list.push_back(block->BeStationedData());
                break;
            case mc::Block_Throne:
            case mc::Block_ThroneBarracks:
                for (auto& m : block->getThroneArmyData()) list.push_back(std::move(m));
                break;
            case mc::Block_Fortress:
                for (auto& m : block->getFortressArmyData()) list.push_back(std::move(m));
                break;
            default:
                break;
        }
    }
}

// Collects from the city, then the listed points, then thrones and fortresses. The last two go
// through appendNew because a throne may already have been covered as a listed point.
std::vector<MarchEntry> WorldMapMgr::GetArmyList() const {
    std::vector<MarchEntry> list;
    if (auto city = GetCurrentCityPoint())
        if (auto block = blockAt(*city)) list = block->getArmyList();
    GetPointArmyData(list);
    for (const auto& [id, point] : thornePointList_)
        if (auto block = blockAt(point)) appendNew(list, block->getThroneArmyList());
    for (const auto& [id, point] : fortressPoint_)
        if (auto block = blockAt(point)) appendNew(list, block->getFortressArmyList());
    // Highest army id first; entries with equal ids keep the order in which they were collected.
    std::stable_sort(list.begin(), list.end(),
                     [](const MarchEntry& a, const MarchEntry& b) { return a.armyInfo.armyID > b.armyInfo.armyID; });
    return list;
}

// One inner list per throne tile that holds armies; a tile without any leaves no empty entry.
std::vector<std::vector<MarchEntry>> WorldMapMgr::GetAllArmyListFromThrone() const {
    std::vector<std::vector<MarchEntry>> out;
    for (const auto& point : pointList_) {
        auto block = blockAt(point);
        if (!block) continue;
        if (block->GetBlockCate() != mc::Block_Throne && block->GetBlockCate() != mc::Block_ThroneBarracks) continue;
        auto armies = block->getThroneArmyData();
        if (!armies.empty()) out.push_back(std::move(armies));
    }
    return out;
}

std::map<int64_t, std::vector<int64_t>> WorldMapMgr::GetThroneArmyIdList() {
    // armyIdList_ is rebuilt on each call and returned as a copy, so a caller's map does not
    // change with later calls.
    armyIdList_.clear();
    for (const auto& list : GetAllArmyListFromThrone())
        for (const auto& m : list) armyIdList_[m.throneId].push_back(m.armyInfo.armyID);
    return armyIdList_;
}

std::vector<MarchEntry> WorldMapMgr::getCurCityOutPutArmyList() const {
    auto city = GetCurrentCityPoint();
    // Empty without a city or while its block is not cached. CheckQueueRemove then judges by the
    // changed block alone.
    if (!city) return {};
    auto block = blockAt(*city);
    return block ? block->GetOutArmyList() : std::vector<MarchEntry>{};
}

namespace {
const ManagerRegistration<WorldMapMgr> VARO_UNIQUE_NAME(registration){"WorldMapMgr"};
}  // namespace

}  // namespace varo
