#pragma once
// The requests that the queue screens make of managers outside the queues:
// the free finish of a building (the city's), the alliance's help (the
// alliance's), a march's speed-up (the armies') and, from the speed-up
// screen's rows in their gem mode, a gem's removal (the equipment's). Each
// manager hands its
// request in when it is built (`set...`, a handle whose end takes it back);
// until then a request is logged and its wait ends at once, so that no
// screen waits for a reply that cannot come.
#include <cstdint>
#include <functional>
#include <optional>

#include "app/command/ObjectIdPair.h"
#include "platform/core/Subscription.h"

namespace varo::QueueRequests {

using FreeFinish = std::function<void(int64_t objectID, int64_t privateID)>;
using AllianceHelp = std::function<void(int64_t timeID, int64_t queueCate)>;
// The army, the march's timer, the item (or the shop id when bought) and
// the shop id of a purchase.
using MarchSpeedUp =
    std::function<void(int64_t armyID, int64_t timeID, int64_t objectID, bool buy, std::optional<int64_t> shopID)>;

// The equipment, the gem, its slot, the removal kind, and the shop id when
// the removal item is bought.
using GemRemoval = std::function<void(const ObjectIdPair& equip, int64_t gemID, int64_t slot, int64_t downCate,
                                      bool buy, std::optional<int64_t> shopID)>;

[[nodiscard]] plat::Subscription setFreeFinish(FreeFinish request);
[[nodiscard]] plat::Subscription setAllianceHelp(AllianceHelp request);
[[nodiscard]] plat::Subscription setMarchSpeedUp(MarchSpeedUp request);
[[nodiscard]] plat::Subscription setUnloadGem(GemRemoval request);

void SpeedUpUpgradeByVip(int64_t objectID, int64_t privateID);
void GetAllianceRequestHelp(int64_t timeID, int64_t queueCate);
void ReqSpeedUpBattleQueue(int64_t armyID, int64_t timeID, int64_t objectID, bool buy = false,
                           std::optional<int64_t> shopID = std::nullopt);
void UnloadGem(const ObjectIdPair& equip, int64_t gemID, int64_t slot, int64_t downCate, bool buy,
               std::optional<int64_t> shopID);

}  // namespace varo::QueueRequests
