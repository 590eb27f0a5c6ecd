/*
 * Routes each jump by the map's state: a live map gets it at once, an expected one gets it from
 * attach, and otherwise it is logged and dropped. The map is held weakly, so one destroyed without
 * detach counts as absent. The march hook at the end is separate state shared by the whole
 * program.
 */
#include "app/kit/main/MapJumps.h"

#include <utility>

#include "platform/core/Log.h"

namespace varo {

void MapJumps::expectMap() {
    expecting_ = true;
    map_.reset();
}

void MapJumps::attach(const std::shared_ptr<MapJumpTarget>& map) {
    map_ = map;
    expecting_ = false;
    // Taken out and cleared before delivery: a moved-from optional still holds a value, and the
    // old jump would stay waiting.
    auto waiting = std::move(waiting_);
    waiting_.reset();
    if (waiting && map) deliver(*map, *waiting);
}

void MapJumps::detach() {
    map_.reset();
    expecting_ = false;
    if (waiting_) plat::logInfo("MapJumps: a jump waiting for the world map is dropped: the city is back");
    waiting_.reset();
}

MapJumps::Outcome MapJumps::jumpToTilePos(std::optional<MapPoint> tile) { return ask({MapJump::Kind::Tile, tile, 0}); }

MapJumps::Outcome MapJumps::gotoArmyPos(int64_t queueID) { return ask({MapJump::Kind::Army, std::nullopt, queueID}); }

MapJumps::Outcome MapJumps::ask(const MapJump& jump) {
    if (auto map = map_.lock()) {
        deliver(*map, jump);
        return Outcome::Sent;
    }
    if (expecting_) {
        waiting_ = jump;
        return Outcome::Queued;
    }
    plat::logInfo("MapJumps: no world map to jump on; the jump is dropped");
    return Outcome::Dropped;
}

void MapJumps::deliver(MapJumpTarget& map, const MapJump& jump) {
    if (jump.kind == MapJump::Kind::Army) {
        map.gotoArmyPos(jump.queueID);
        return;
    }
    map.jumpToTilePos(jump.tile);
    // Comes after the jump, since the pointer's direction depends on where the map is centred.
    map.buttonDirectSet();
}

namespace {
std::function<bool(int64_t)>& gotoArmyHook() {
    static std::function<bool(int64_t)> hook;
    return hook;
}
}  // namespace

void setGotoArmyHook(std::function<bool(int64_t)> hook) { gotoArmyHook() = std::move(hook); }

bool gotoArmyHookSet() { return bool(gotoArmyHook()); }

bool runGotoArmyHook(int64_t queueID) {
    auto& hook = gotoArmyHook();
    if (!hook || !hook(queueID)) return false;
    hook = nullptr;
    return true;
}

}  // namespace varo
