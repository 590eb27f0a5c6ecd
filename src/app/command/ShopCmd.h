#pragma once
// The shop command module. For now the one request of test set-ups: adding
// goods to the player directly, built only in a developer build and never
// sent from a screen.
#include <cstdint>
#include <utility>
#include <vector>

namespace varo::ShopCmd {

// Registers the descriptor files of the keys "Shop" and "GrowPlan".
void registerallpbfiles();

#ifdef VARO_DEVELOPER_BUILD
// Asks the server to add each (object id, count) to the player; no reply.
void sendReqAddItem(const std::vector<std::pair<int64_t, int64_t>>& goods);
#endif

}  // namespace varo::ShopCmd
