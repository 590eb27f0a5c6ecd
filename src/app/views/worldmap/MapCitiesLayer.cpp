/*
 * Puts the kingdom map's blocks and march lines on screen at a limited pace and turns taps into
 * pop-ups. A map update files records in mapdata_ and queues them in preDraw_; the timer's tick
 * then draws them, one visible block a time, with views borrowed from a pool per category. Marches
 * from the same update live in armyCacheData_, and get a line view just while their box is near
 * the screen. A cell grid, lineCells_, with wideLines_ beside it, finds those lines without a walk
 * over every march, so an entry's box may change only while it is out of the grid. A tap stores
 * its tile and record, flashes a highlight and opens the pop-up when the flash ends.
 */
#include "app/views/worldmap/MapCitiesLayer.h"

#include "app/kit/main/MapJumps.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/constant/StateDefine.h"
#include "app/constant/whole/Sound.h"
#include "app/constant/whole/WorldMap.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/main/MapJumps.h"
#include "app/models/ErrHandle.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/battle/ArmyMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/views/worldmap/MapGeometry.h"
#include "app/views/worldmap/MapLayer.h"
#include "app/widgets/Sounds.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Sprite.h"

namespace varo {

namespace mc = MapBlockCate;

namespace {
constexpr int64_t kPresident = 2512, kVicePresident = 2511;

// The cells of the line grid a box touches, corners included; a box
// beyond any map counts as touching every cell.
struct CellSpan {
    // The defaults form an empty span: x1 = -1 and y1 = -1 give a count of 0 x 0, and loops from
    // x0 to x1 do not run.
    int64_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool everywhere = false;
    int64_t count() const { return everywhere ? INT64_MAX : (x1 - x0 + 1) * (y1 - y0 + 1); }
};
CellSpan cellsOf(const plat::Rect& box) {
    // Floor, not a plain cast, keeps boxes left of or below zero in their own cells: -0.3 of a
    // cell is cell -1, not 0. A box from 0.5 to 2.2 cells touches cells 0 to 2. The 1e9 limit and
    // the finite checks come first because converting a huge or non-finite float to an integer is
    // undefined.
    const float size = MapCitiesLayer::kLineCell;
    if (!std::isfinite(box.minX()) || !std::isfinite(box.maxX()) || !std::isfinite(box.minY()) ||
        !std::isfinite(box.maxY()) || std::abs(box.minX()) > 1e9f || std::abs(box.maxX()) > 1e9f ||
        std::abs(box.minY()) > 1e9f || std::abs(box.maxY()) > 1e9f)
        return {0, 0, -1, -1, true};
    return {int64_t(std::floor(box.minX() / size)), int64_t(std::floor(box.minY() / size)),
            int64_t(std::floor(box.maxX() / size)), int64_t(std::floor(box.maxY() / size))};
}
// x fills the upper 32 bits and y the lower. The mask stops a negative y from spreading its sign
// over x: (1, -1) gives 0x1FFFFFFFF. Keys are distinct as long as both numbers fit in 32 bits.
int64_t cellKey(int64_t x, int64_t y) { return int64_t(uint64_t(x) << 32) ^ (y & 0xffffffff); }
// Removes the first match only and does nothing for an absent id, so callers may drop a line that
// was never shown or filed.
void eraseOne(std::vector<int64_t>& ids, int64_t id) {
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it != ids.end()) ids.erase(it);
}
}  // namespace

void MapCitiesLayer::setGotoArmyHook(std::function<bool(int64_t)> hook) { varo::setGotoArmyHook(std::move(hook)); }
bool MapCitiesLayer::gotoArmyHookSet() { return varo::gotoArmyHookSet(); }

std::shared_ptr<MapCitiesLayer> MapCitiesLayer::create(MapLayer* mapLayer) {
    return plat::makeNode<MapCitiesLayer>(mapLayer);
}

void MapCitiesLayer::init(MapLayer* mapLayer) {
    mapLayer_ = mapLayer;
    setName("citiesMap");
    own(mgr<WorldMapMgr>().addEventListener(
        [this](const WorldMapMgr::WorldmapData& e) { onWorldmapData(e.pointList); }));
    own(mgr<ArmyMgr>().addEventListener([this](const ArmyMgr::CallbackArmy& e) { removeLine(e.queueID, true); }));
    own(mgr<WorldMapMgr>().addEventListener([this](const WorldMapMgr::MarchStop& e) { removeLine(e.queueID, true); }));
    own(mgr<ArmyMgr>().addEventListener([this](const ArmyMgr::MarchSpeedup& e) {
        auto it = armyCacheData_.find(e.queueID);
        // An ended march has already left the grid and stays ended; a speed-up does not bring it
        // back.
        if (it == armyCacheData_.end() || it->second.ended) return;
        ArmyEntry& entry = it->second;
        // Read before dropView, which empties the layer; it decides whether the line is drawn
        // again below.
        const bool drawn = entry.layer != nullptr;
        dropView(entry);
        // The id must leave the grid by the old box before placeArmy writes the new one.
        // Afterwards the old cells could no longer be worked out and would keep the id.
        fileLine(e.queueID, entry.box, false);
        entry.data = e.armyData;
        placeArmy(entry);
        fileLine(e.queueID, entry.box, true);
        if (drawn) drawArmy(entry);
    }));
    own(mgr<WorldMapMgr>().addEventListener([this](const WorldMapMgr::InvestigateSuccess& e) {
        // The view is null for a tile without a block and for one still waiting in preDraw_.
        if (auto* view = viewAt(e.point)) view->playZhencha();
    }));
    timer_ = schedule([this](double) { tick(); }, kTick);
}

// ---- map updates ----

void MapCitiesLayer::onWorldmapData(const std::vector<MapPoint>& points) {
    auto& manager = mgr<WorldMapMgr>();
    // Taken once for the whole batch: the map does not move while the points are worked through.
    const plat::Rect view = viewOnMap();
    for (const MapPoint& point : points) {
        const std::string key = WorldMapMgr::GetPosKey(point);
        auto record = manager.GetPointData(point);
        if (!record) {
            withdraw(key);
            continue;
        }
        const int64_t cate = record->GetBlockCate();
        if (cate != mc::Block_Ldle && cate != mc::Block_ProtectBlock && cate != mc::Block_FortressProtected) {
            // Only the record is replaced. A view already on the tile stays up until the tick
            // reaches it, and drawBlock then refreshes or swaps it.
            mapdata_[key].data = record;
            preDraw_[key] = record;
        } else {
            withdraw(key);
        }
        // Armies are taken in even where the block itself was just withdrawn. Those setting out
        // pass no owner, which leaves a target owner learnt earlier as it was.
        takeInArmies(record->GetOutArmyList(), std::nullopt, view);
        // The owner's id only: the owner's record is asked for by the
        // block's view, for blocks in the drawing window.
        takeInArmies(record->GetArriveArmyList(), record->data().playerID, view);
    }
    gViewEvent().dispatchEvent(ViewEvents::ArmylistRefresh{});
}

// ---- the drawing tick ----

void MapCitiesLayer::tick() {
    // Comes before the drag check, so queued march lines go on appearing while the map is dragged;
    // block drawing and cleaning pause.
    makeWaitingLines();
    if (mapLayer_ && mapLayer_->isTouchMapMove()) return;
    // One visible block is drawn per tick. Tiles that have left the screen are dropped from the
    // queue on the way without using up the turn.
    for (auto it = preDraw_.begin(); it != preDraw_.end();) {
        const MapPoint& point = it->second->GetPoint();
        if (mapLayer_ && !mapLayer_->isTilePosInScreen(point)) {
            it = preDraw_.erase(it);
            continue;
        }
        // A copy of the pointer, since the erase destroys the one held by the queue.
        auto record = it->second;
        preDraw_.erase(it);
        drawBlock(record);
        break;
    }
    MapLayerHost* host = mapLayer_ ? mapLayer_->host() : nullptr;
    // The host hears of a change only: once when the queue starts to hold blocks, once when it
    // runs empty.
    if (!preDraw_.empty() && !isDrawing_) {
        isDrawing_ = true;
        if (host) host->setDrawingIndicator(true);
    } else if (preDraw_.empty() && isDrawing_) {
        isDrawing_ = false;
        if (host) host->setDrawingIndicator(false);
    }
    if (++cleanInterval_ < kCleanTicks) return;
    cleanInterval_ = 0;
    // At most one off-screen tile is withdrawn per cleaning. The loop has to break after it,
    // because withdraw erases the very element the loop stands on.
    for (auto& [key, shown] : mapdata_) {
        if (mapLayer_ && mapLayer_->isTilePosInScreen(shown.data->GetPoint())) continue;
        withdraw(std::string(key));
        break;
    }
    trim();
}

void MapCitiesLayer::drawBlock(const std::shared_ptr<BlockData>& record) {
    const std::string key = WorldMapMgr::GetPosKey(record->GetPoint());
    auto it = mapdata_.find(key);
    if (it == mapdata_.end()) return;
    const int64_t cate = record->GetBlockCate();
    if (auto& shown = it->second.layer) {
        // The same category keeps its view and just takes the new record, with no trip through the
        // pool.
        if (shown->cate == cate) {
            shown->refreshLayer(record);
            return;
        }
        // A view keeps its category: a tile that changed kind (a monster
        // where a city stood) is shown by a view of its new kind, since the
        // old one would read the new record as its own (a city's view took
        // a monster's city id without an owner for a city of player 0).
        spareView(shown);
        shown.reset();
    }
    if (cate == mc::Block_ProtectBlock || cate == mc::Block_FortressProtected) return;
    takeView(cate, record);
}

BaseBlock* MapCitiesLayer::takeView(int64_t cate, const std::shared_ptr<BlockData>& record) {
    auto& spare = cateCityCache_[cate];
    // An empty pool is filled with kCatchCount hidden views at once, all built from this record;
    // resetView later fits each to the tile it is used for. The count has to be at least 1, as the
    // front of the pool is taken right after.
    if (spare.empty()) {
        for (int i = 0; i < kCatchCount; ++i) {
            auto view = BlockFactory::createBlock(cate, record, mapLayer_);
            view->setScale(MapLayer::MAP_SCALE_FACTOR);
            // spareView files a view under this number, so it must match the pool the view came
            // from.
            view->cate = cate;
            view->setVisible(false);
            addChild(view);
            view->addFortressRegion(record);
            spare.push_back(view);
        }
    }
    BaseBlock::Ptr view = spare.front();
    spare.erase(spare.begin());
    const MapPoint& p = record->GetPoint();
    view->setVisible(true);
    view->setAnchorPoint({0.5f, 0.5f});
    if (mapLayer_) view->setPosition(mapLayer_->mapPosFromTilePos(p));
    // Tiles with a larger x + y are drawn over those with a smaller one: (120, 80) gets 210 and
    // covers (119, 80) with 209.
    view->setLocalZOrder(int(p.x + p.y + 10));
    view->resetView(record);
    if (!view->getParent()) addChild(view);
    // The entry shares ownership of the view; the pointer returned is good only while the entry or
    // the node tree holds it.
    mapdata_[WorldMapMgr::GetPosKey(p)].layer = view;
    return view.get();
}

void MapCitiesLayer::withdraw(const std::string& key) {
    // The queue is cleared as well, otherwise a later tick would still spend its turn on a tile
    // that has no entry. An unknown key changes nothing.
    preDraw_.erase(key);
    auto it = mapdata_.find(key);
    if (it == mapdata_.end()) return;
    if (auto view = it->second.layer) spareView(view);
    mapdata_.erase(it);
}

void MapCitiesLayer::spareView(const BaseBlock::Ptr& view) {
    view->setVisible(false);
    // A null record tells the view that it shows no block any more. The node stays a hidden child
    // of this layer, ready for takeView.
    view->refreshLayer(nullptr);
    cateCityCache_[view->cate].push_back(view);
}

void MapCitiesLayer::trim() {
    for (auto& [cate, spare] : cateCityCache_) {
        // Two limits keep a pool from being trimmed again and again: nothing happens up to
        // kTrimAbove, then it is cut down to kTrimTo in one go. Each view must leave its parent
        // too, since the node tree would keep it alive after the pop.
        if (spare.size() <= kTrimAbove) continue;
        while (spare.size() > kTrimTo) {
            spare.back()->removeFromParent();
            spare.pop_back();
        }
    }
}

BaseBlock* MapCitiesLayer::viewAt(const MapPoint& point) const {
    auto it = mapdata_.find(WorldMapMgr::GetPosKey(point));
    return it == mapdata_.end() ? nullptr : it->second.layer.get();
}

size_t MapCitiesLayer::spareViews(int64_t cate) const {
    auto it = cateCityCache_.find(cate);
    return it == cateCityCache_.end() ? 0 : it->second.size();
}

// ---- marches ----

void MapCitiesLayer::takeInArmies(const std::vector<MarchEntry>& list, std::optional<int64_t> owner,
                                  const plat::Rect& view) {
    // A queue id already known keeps its march data and its place; only the target's owner is
    // updated here. New times reach an entry through the speed-up listener in init.
    for (const MarchEntry& march : list) {
        auto it = armyCacheData_.find(march.queueID);
        if (it == armyCacheData_.end()) {
            auto& entry = armyCacheData_[march.queueID];
            entry.data = march;
            entry.tagetPlayerID = owner;
            placeArmy(entry);
            // Filed before culling, because cullLine may find the march over and take it out of
            // the grid again.
            fileLine(march.queueID, entry.box, true);
            cullLine(entry, view);
            // A far march has no line yet: the hook hears of it all the same.
            if (!entry.layer) runGotoArmyHook(march.queueID);
            continue;
        }
        if (owner) it->second.tagetPlayerID = owner;
        if (it->second.layer) it->second.layer->setTargetPlayerID(owner);
    }
}

// Works out the two values culling relies on: the line's box on the map and the moment the march
// is over. The end is on the scheduler's clock: at 100 elapsed, with 30 of moving and 2 of rest,
// it is 132. A march without times counts as 0 remaining. The caller must have taken the old box
// out of the grid.
void MapCitiesLayer::placeArmy(ArmyEntry& entry) const {
    if (!mapLayer_) return;
    const MarchEntry& m = entry.data;
    entry.box = mapgeo::marchLine(mapLayer_->mapPosFromTilePos(m.out), mapLayer_->mapPosFromTilePos(m.target)).clip;
    const mapgeo::MarchTiming timing = mapgeo::marchTiming(double(m.timeInfo ? m.timeInfo->remaining : 0));
    entry.endsAt = plat::sharedScheduler().elapsed() + timing.move + timing.rest;
}

// Expects an entry without a view. A second call would list the id twice in shownLines_, and
// dropView takes out just one.
void MapCitiesLayer::drawArmy(ArmyEntry& entry) {
    if (!mapLayer_) return;
    auto line = MarchLineView::create(entry.data, entry.tagetPlayerID, *mapLayer_, MarchLineView::Form::MapLine);
    const int64_t queueID = entry.data.queueID;
    // The callback looks the march up by id instead of holding the entry, which may have been
    // erased or have lost its view by the time the line ends.
    line->onEnd = plat::weakly(this, [queueID](MapCitiesLayer& self) {
        auto it = self.armyCacheData_.find(queueID);
        if (it == self.armyCacheData_.end() || !it->second.layer) return;
        self.endLine(it->second);
    });
    entry.layer = line;
    entry.attack = false;
    addChild(line, kLineZ);
    shownLines_.push_back(queueID);
    runGotoArmyHook(queueID);
}

// With dropEntry false only the view goes, and the entry stays filed so that culling can draw it
// again. An id left in waitingLines_ does no harm: makeWaitingLines skips ids without an entry.
void MapCitiesLayer::removeLine(int64_t queueID, bool dropEntry) {
    auto it = armyCacheData_.find(queueID);
    if (it == armyCacheData_.end()) return;
    dropView(it->second);
    if (!dropEntry) return;
    fileLine(queueID, it->second.box, false);
    armyCacheData_.erase(it);
}

// The entry is kept and marked rather than erased. If a later map update still lists the march,
// takeInArmies finds the id and does not start its line anew; removeLine is what forgets it.
void MapCitiesLayer::endLine(ArmyEntry& entry) {
    dropView(entry);
    fileLine(entry.data.queueID, entry.box, false);
    entry.ended = true;
}

void MapCitiesLayer::dropView(ArmyEntry& entry) {
    eraseOne(shownLines_, entry.data.queueID);
    if (entry.layer && entry.layer->getParent()) entry.layer->removeFromParent();
    entry.layer.reset();
}

void MapCitiesLayer::fileLine(int64_t queueID, const plat::Rect& box, bool add) {
    // Adding and removing must be given the same box, as it decides both the cells and whether the
    // line counts as wide. A box over cells 0 to 2 by 1 to 2 takes 6 cells; above kWideLineCells
    // the id goes to one list instead of into every cell.
    const CellSpan span = cellsOf(box);
    if (span.count() > kWideLineCells) {
        if (add)
            wideLines_.push_back(queueID);
        else
            eraseOne(wideLines_, queueID);
        return;
    }
    for (int64_t x = span.x0; x <= span.x1; ++x)
        for (int64_t y = span.y0; y <= span.y1; ++y) {
            const int64_t key = cellKey(x, y);
            if (add) {
                lineCells_[key].push_back(queueID);
                continue;
            }
            auto it = lineCells_.find(key);
            if (it == lineCells_.end()) continue;
            eraseOne(it->second, queueID);
            // Empty cells are removed, so the size of lineCells_ is the number of cells in use,
            // which cullLines compares with the view.
            if (it->second.empty()) lineCells_.erase(it);
        }
}

plat::Vec2 MapCitiesLayer::getArmyOnMapPosition(int64_t queueID) const {
    auto it = armyCacheData_.find(queueID);
    // An unknown or ended march answers with kNoArmyPlace in both coordinates, which callers have
    // to test for.
    if (it == armyCacheData_.end() || it->second.ended) return {kNoArmyPlace, kNoArmyPlace};
    if (it->second.layer && it->second.layer->animationLayer()) {
        auto* army = it->second.layer->animationLayer();
        if (auto* skin = army->getAnimationNode()) return convertToNodeSpace(skin->convertToWorldSpace({0, 0}));
    }
    if (!mapLayer_) return {kNoArmyPlace, kNoArmyPlace};
    // A line not drawn (or without its figure): where its army would stand,
    // as the figure's corner of a drawn one.
    const MarchEntry& m = it->second.data;
    const auto line = mapgeo::marchLine(mapLayer_->mapPosFromTilePos(m.out), mapLayer_->mapPosFromTilePos(m.target));
    const auto& t = m.timeInfo;
    return mapgeo::armyPosition(line, t ? double(t->remaining) : 0, t ? double(t->interval) : 0) - plat::Vec2{100, 100};
}

// ---- the centre ----

plat::Rect MapCitiesLayer::viewOnMap() const {
    if (!mapLayer_) return {};
    const plat::Size s = mapLayer_->screen();
    // Two opposite screen corners are brought into this layer's space; the minimum and the
    // absolute size give a proper box whichever corner comes out smaller. The margin is added on
    // both sides, so lines are made a little before they come into sight.
    const plat::Vec2 a = convertToNodeSpace({0, 0}), b = convertToNodeSpace({s.width, s.height});
    return plat::Rect(std::min(a.x, b.x) - kLineMargin, std::min(a.y, b.y) - kLineMargin,
                      std::abs(b.x - a.x) + 2 * kLineMargin, std::abs(b.y - a.y) + 2 * kLineMargin);
}

void MapCitiesLayer::cullLine(ArmyEntry& entry, const plat::Rect& view) {
    const plat::Rect& box = entry.box;
    // Boxes that merely touch count as near.
    const bool near = box.minX() <= view.maxX() && box.maxX() >= view.minX() && box.minY() <= view.maxY() &&
                      box.maxY() >= view.minY();
    // Only the lines near the screen have views: a kingdom of marches costs
    // its entries alone, and a line's view is made as it comes near (its
    // army where its times put it now), unless its march has ended.
    if (!near) {
        if (entry.layer) dropView(entry);
        return;
    }
    if (entry.layer || entry.ended) return;
    // A march without a view has no onEnd to report its end, so the clock decides when the line
    // next comes near.
    if (plat::sharedScheduler().elapsed() >= entry.endsAt) return endLine(entry);
    const uint64_t frame = plat::FrameLoop::shared().frameCount();
    // The share of new lines is counted per frame across all callers, be it a map update, a move
    // of the centre or the waiting queue. With a share of 3, five lines coming near at once give
    // three drawn and two queued.
    if (frame != lineFrame_) {
        lineFrame_ = frame;
        linesMade_ = 0;
    }
    if (linesMade_ >= kLinesPerFrame) {
        // The flag stops a line that already waits from being queued again at each check.
        if (!entry.waiting) waitingLines_.push_back(entry.data.queueID);
        entry.waiting = true;
        return;
    }
    ++linesMade_;
    entry.waiting = false;
    drawArmy(entry);
}

void MapCitiesLayer::makeWaitingLines() {
    if (waitingLines_.empty()) return;
    const plat::Rect view = viewOnMap();
    // A line checked again may wait once more: the frame's share is then spent.
    for (size_t n = waitingLines_.size(); n > 0 && !waitingLines_.empty(); --n) {
        const int64_t queueID = waitingLines_.front();
        waitingLines_.pop_front();
        auto it = armyCacheData_.find(queueID);
        if (it == armyCacheData_.end() || !it->second.waiting) continue;
        // Cleared before the check: the id has just left the queue, and cullLine would not put it
        // back if the flag were still set.
        it->second.waiting = false;
        cullLine(it->second, view);
        if (it->second.waiting) break;
    }
}

void MapCitiesLayer::cullLines() {
    const plat::Rect view = viewOnMap();
    // The lines to check: those shown now (they may leave), those near the
    // view's cells (they may come) and the wide ones.
    nearLines_.assign(shownLines_.begin(), shownLines_.end());
    // The ids are gathered into a list of their own because cullLine changes shownLines_ and the
    // cells while it works.
    nearLines_.insert(nearLines_.end(), wideLines_.begin(), wideLines_.end());
    const CellSpan span = cellsOf(view);
    // Walks whichever is smaller: a view of 6 x 4 cells with 10 in use goes through the 10. A view
    // marked as everywhere lands here too, as its span has no cells to loop over. Lines picked up
    // from far cells are turned away by cullLine's own test.
    if (span.count() > int64_t(lineCells_.size())) {
        for (const auto& [key, ids] : lineCells_) nearLines_.insert(nearLines_.end(), ids.begin(), ids.end());
    } else {
        for (int64_t x = span.x0; x <= span.x1; ++x)
            for (int64_t y = span.y0; y <= span.y1; ++y) {
                auto it = lineCells_.find(cellKey(x, y));
                if (it != lineCells_.end()) nearLines_.insert(nearLines_.end(), it->second.begin(), it->second.end());
            }
    }
    // A line that is shown and crosses four of the cells is listed five times; after this it is
    // checked once.
    std::sort(nearLines_.begin(), nearLines_.end());
    nearLines_.erase(std::unique(nearLines_.begin(), nearLines_.end()), nearLines_.end());
    for (int64_t queueID : nearLines_) {
        auto it = armyCacheData_.find(queueID);
        if (it != armyCacheData_.end()) cullLine(it->second, view);
    }
}

void MapCitiesLayer::updateCenterPos(const MapPoint& pos) {
    // Moving the centre is what brings marches in and lets them go. Blocks are not touched here;
    // tick withdraws those that left the screen.
    cullLines();
    auto& manager = mgr<WorldMapMgr>();
    manager.SetCenterPoint({0, pos.x, pos.y});
    manager.setCurPositionRecord(pos);
}

// ---- taps ----

void MapCitiesLayer::interactPosition(plat::Vec2, const MapPoint& tiledPos) {
    MapPoint tile = tiledPos;
    // All nine tiles of this square stand for one block whose record is read at (175, 175), so a
    // tap on (173, 174) is moved there.
    if (tile.x >= 173 && tile.x <= 175 && tile.y >= 173 && tile.y <= 175) tile.x = tile.y = 175;
    auto& manager = mgr<WorldMapMgr>();
    // The second column lies towards smaller x and the second row towards larger y. For a fortress
    // at (50, 60), a tap on (49, 61) becomes (50, 60), the tile that holds its record.
    for (const auto& [id, v] : manager.GetMapFortressPointList())
        if (v.x - tile.x >= 0 && v.x - tile.x <= 1 && tile.y - v.y >= 0 && tile.y - v.y <= 1) {
            // A fortress covers two by two tiles from its point.
            tile.x = v.x;
            tile.y = v.y;
        }
    // Tested after the tile was moved and before anything is stored, so a tap outside the map
    // leaves a running highlight and its pop-up alone.
    if (tile.x < WholeDefine::MapMinX || tile.x > WholeDefine::MapMaxX || tile.y < WholeDefine::MapMinY ||
        tile.y > WholeDefine::MapMaxY)
        return;
    tmpPoint_ = tile;
    tmpblockData_ = manager.GetPointData(tile);
    // A new tap during the flash stops the old light's sequence, and with it the pop-up it would
    // have opened.
    if (blockLight_) {
        blockLight_->stopAllActions();
        blockLight_->removeFromParent();
        blockLight_.reset();
    }
    auto light = plat::Sprite::create("#block_light.png", {300, 150});
    light->setName("blockLight");
    light->setOpacity(0);
    plat::Vec2 at = mapLayer_ ? mapLayer_->mapPosFromTilePos(tile) : plat::Vec2{};
    float scale = 1;
    const int64_t cate = tmpblockData_ ? tmpblockData_->GetBlockCate() : mc::Block_Ldle;
    if (cate == mc::Block_Throne) {
        scale = 3;
        at = at + plat::Vec2{20, 130};
    } else if (cate == mc::Block_Fortress) {
        scale = 2;
        at = at + plat::Vec2{150, 0};
    }
    light->setScale(scale * MapLayer::MAP_SCALE_FACTOR);
    light->setPosition(at);
    addChild(light, kHighlightZ);
    blockLight_ = light;
    // The light fades in and out once, and the pop-up opens only after both halves.
    light->runAction(
        plat::Sequence::create({plat::FadeTo::create(kHighlightHalf, 255), plat::FadeTo::create(kHighlightHalf, 0),
                                plat::CallFunc::create(plat::weakly(this, [](MapCitiesLayer& self) {
                                    // The member is emptied before the pop-up opens, so it no
                                    // longer names a finished light. The local pointer keeps the
                                    // sprite alive until it has been taken off the layer.
                                    auto done = self.blockLight_;
                                    self.blockLight_.reset();
                                    self.openPopup();
                                    if (done) done->removeFromParent();
                                }))}));
}

// Tells whether the player holds one of the two posts above and the tile lies in the area of a
// fortress occupied by the player's alliance. Without an alliance or the player's own record the
// answer is no.
bool MapCitiesLayer::fortressArea(const MapPoint& tile) {
    const int64_t alliance = mgr<AllianceBaseMgr>().GetAllianceID();
    if (alliance == 0) return false;
    auto own = mgr<OtherMgr>().GetPlayerDataNotRequest();
    if (!own) return false;
    // A post of 0 does not overwrite the one remembered from an earlier call.
    if (own->alliancePost != 0) playerPost_ = own->alliancePost;
    if (playerPost_ != kPresident && playerPost_ != kVicePresident) return false;
    auto& manager = mgr<WorldMapMgr>();
    for (const MapPoint& v : manager.getAllianceFortressPoint(alliance)) {
        auto record = manager.GetPointData(v);
        if (!record || !record->data().fortressData || record->data().fortressData->occupant != own->aid) continue;
        // The area is ten by ten tiles and lopsided: a fortress at (100, 100) covers x 95 to 104
        // and y 96 to 105.
        if (tile.x >= v.x - 5 && tile.x <= v.x + 4 && tile.y >= v.y - 4 && tile.y <= v.y + 5) return true;
    }
    return false;
}

void MapCitiesLayer::openPopup() {
    const MapPoint& tile = tmpPoint_;
    plat::Record args{{"kingdom", tile.kingdom}, {"x", tile.x}, {"y", tile.y}};
    // A tile without a record is treated as Block_Ldle. The cases below that read tmpblockData_
    // directly depend on this, since any other category can only come from a record.
    const int64_t cate = tmpblockData_ ? tmpblockData_->GetBlockCate() : mc::Block_Ldle;
    const auto burningSound = [&] {
        const auto city = tmpblockData_ ? tmpblockData_->GetCityData().second : nullptr;
        if (city && city->cityState == StateDefine::BlockState::Fired)
            functionCommon::playSoundDeffect(WholeDefine::Sound::BURNING);
        else
            functionCommon::playSoundDeffect(int64_t(20004));
    };
    // Holds args by reference, so fields added later in the switch still reach the screen.
    const auto open = [&](const ScreenName& name) {
        lastPopup_ = name.str();
        ScreenRegistry::global().open(name, args);
    };
    const auto home = mgr<CityMgr>().GetCurrentCityPos();
    // The player's own city is recognised by position before the category is looked at, so it
    // opens even when the tile has no record. A home kingdom of 0 matches any kingdom.
    if (home && home->x == tile.x && home->y == tile.y && (home->kingdom == 0 || home->kingdom == tile.kingdom)) {
        burningSound();
        return open(VARO_SCREEN("OwnCityInfoLayer"));
    }
    switch (cate) {
        case mc::Block_Ldle:
            args["fortressArea"] = fortressArea(tile);
            return open(VARO_SCREEN("ClearingInfoLayer"));
        case mc::Block_Resources:
            return open(VARO_SCREEN("ResBlockInfoLayer"));
        case mc::Block_Monster:
            return open(VARO_SCREEN("MonsterInfoLayer"));
        case mc::Block_Monster_Time:
            return open(VARO_SCREEN("TimedMonsterLayer"));
        case mc::Block_City:
            burningSound();
            return open(VARO_SCREEN("OtherCityInfoLayer"));
        case mc::Block_BeStationed:
            return open(VARO_SCREEN("CampsLayer"));
        case mc::Block_ProtectBlock:
            // No screen opens here, only a tip; its key is noted in lastPopup_ in place of a
            // screen name.
            lastPopup_ = "tip_error_produce_block";
            return ErrHandle::PopupTip(ErrHandle::tipOfKey("tip_error_produce_block"));
        case mc::Block_Throne:
        case mc::Block_ThroneBarracks:
            return open(VARO_SCREEN("StarFieldTempleBarracksLayer"));
        case mc::Block_Throne_NPC:
            return open(VARO_SCREEN("TempleNpcLayer"));
        case mc::Block_Fortress:
            // The pop-up is made from the tapped block's record: without it
            // the fortress would be scouted and looked up as id 0.
            if (const auto& f = tmpblockData_->data().fortressData) {
                args["fortressID"] = f->fortressID;
                args["occupant"] = f->occupant;
                args["lv"] = f->lv;
                args["curExp"] = f->curExp;
                args["isInProtected"] = f->isInProtected;
            }
            return open(VARO_SCREEN("FortressLayer"));
        case mc::block_turret: {
            const int64_t alliance = mgr<AllianceBaseMgr>().GetAllianceID();
            const auto& turret = tmpblockData_->data().turretData;
            const int64_t owner = turret ? turret->owner : 0;
            // Likewise the turret's block id (its scouting names it), owner
            // and level.
            args["blockID"] = tmpblockData_->GetBlockID();
            if (turret) {
                args["owner"] = turret->owner;
                args["lv"] = turret->lv;
                args["leftTime"] = turret->leftTime;
            }
            // With alliance 7, a turret of 7 opens the first window, and one of 9 or of nobody (0)
            // the second. When both are 0 nothing opens and lastPopup_ is cleared.
            if (owner != 0 && owner == alliance) return open(VARO_SCREEN("TurretWindow"));
            if (owner != alliance) return open(VARO_SCREEN("TurretOtherWindow"));
            lastPopup_.clear();
            return;
        }
        default:
            lastPopup_.clear();
            return;
    }
}

void MapCitiesLayer::onCleanup() {
    // The timer is cancelled first, so no tick runs on the lists emptied below.
    timer_.cancel();
    mgr<WorldMapMgr>().RemoveCenterPoint();
    cateCityCache_.clear();
    lineCells_.clear();
    wideLines_.clear();
    shownLines_.clear();
    Node::onCleanup();
}

}  // namespace varo
