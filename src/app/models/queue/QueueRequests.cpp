/*
 * Passes a screen's request on to the handler that a manager has subscribed for it. The set
 * functions add to the request's own list and return the subscription; the request functions share
 * one routine that picks a handler and calls it, or ends the wait. The lists are made at first
 * use, so a manager may subscribe at any point of the start-up.
 */
#include "app/models/queue/QueueRequests.h"

#include "app/models/ScreenFeedback.h"
#include "platform/core/ListenerList.h"
#include "platform/core/Log.h"

namespace varo::QueueRequests {

namespace {

uint64_t nextHandle() {
    // Counts up from 1 for all four lists together, so a handle is not repeated even across
    // requests.
    static uint64_t handle = 0;
    return ++handle;
}

// One list per request (two of them share a signature).
enum class Request { FreeFinish, AllianceHelp, MarchSpeedUp, UnloadGem };

// FreeFinish and AllianceHelp are the same function type; without R they would share one list, and
// a help request could reach the finish handler.
template <Request R, class Fn>
plat::ListenerList<Fn>& handlers() {
    static plat::ListenerList<Fn> list;
    return list;
}

// The handler handed in last takes the request (one that stands in for a
// manager, as in tests, goes before it until its handle ends); without one
// it is logged.
template <Request R, class Fn, class... Args>
void ask(const char* what, Args... args) {
    // The walk only copies, a later entry overwriting an earlier one. The call comes after it, so
    // a handler may change the subscriptions while it runs.
    Fn latest;
    handlers<R, Fn>().dispatch([&](auto& entry) {
        latest = entry.fn;
        return true;
    });
    if (latest) {
        latest(args...);
        return;
    }
    plat::logWarnf("queue: no manager takes the request {} yet", what);
    Feedback::stopWaiting();
}

}  // namespace

plat::Subscription setFreeFinish(FreeFinish request) {
    return handlers<Request::FreeFinish, FreeFinish>().add(nextHandle(), std::move(request));
}
plat::Subscription setAllianceHelp(AllianceHelp request) {
    return handlers<Request::AllianceHelp, AllianceHelp>().add(nextHandle(), std::move(request));
}
plat::Subscription setMarchSpeedUp(MarchSpeedUp request) {
    return handlers<Request::MarchSpeedUp, MarchSpeedUp>().add(nextHandle(), std::move(request));
}

plat::Subscription setUnloadGem(GemRemoval request) {
    return handlers<Request::UnloadGem, GemRemoval>().add(nextHandle(), std::move(request));
}

void SpeedUpUpgradeByVip(int64_t objectID, int64_t privateID) {
    ask<Request::FreeFinish, FreeFinish>("SpeedUpUpgradeByVip", objectID, privateID);
}

void GetAllianceRequestHelp(int64_t timeID, int64_t queueCate) {
    ask<Request::AllianceHelp, AllianceHelp>("GetAllianceRequestHelp", timeID, queueCate);
}

void ReqSpeedUpBattleQueue(int64_t armyID, int64_t timeID, int64_t objectID, bool buy, std::optional<int64_t> shopID) {
    ask<Request::MarchSpeedUp, MarchSpeedUp>("ReqSpeedUpBattleQueue", armyID, timeID, objectID, buy, shopID);
}

void UnloadGem(const ObjectIdPair& equip, int64_t gemID, int64_t slot, int64_t downCate, bool buy,
               std::optional<int64_t> shopID) {
    ask<Request::UnloadGem, GemRemoval>("UnloadGem", equip, gemID, slot, downCate, buy, shopID);
}

}  // namespace varo::QueueRequests
