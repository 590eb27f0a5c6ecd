#pragma once
// The requests that the queue screens make of managers outside the queues:
// the free finish of a building (the city's), the alliance's help (the
// alliance's) and a march's speed-up (the armies'). Each manager hands its
// request in when it is built (`set...`, a handle whose end takes it back);
// until then a request is logged and its wait ends at once, so that no
// screen waits for a reply that cannot come.
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/core/Subscription.h"

namespace varo::QueueRequests {

using FreeFinish = std::function<void(int64_t objectID, int64_t privateID)>;
using AllianceHelp = std::function<void(int64_t timeID, int64_t queueCate)>;
// The army, the march's timer, the item (or the shop id when bought) and
// the shop id of a purchase.
using MarchSpeedUp =
    std::function<void(int64_t armyID, int64_t timeID, int64_t objectID, bool buy, std::optional<int64_t> shopID)>;

[[nodiscard]] plat::Subscription setFreeFinish(FreeFinish request);
[[nodiscard]] plat::Subscription setAllianceHelp(AllianceHelp request);
[[nodiscard]] plat::Subscription setMarchSpeedUp(MarchSpeedUp request);

void SpeedUpUpgradeByVip(int64_t objectID, int64_t privateID);
void GetAllianceRequestHelp(int64_t timeID, int64_t queueCate);
void ReqSpeedUpBattleQueue(int64_t armyID, int64_t timeID, int64_t objectID, bool buy = false,
                           std::optional<int64_t> shopID = std::nullopt);

}  // namespace varo::QueueRequests
