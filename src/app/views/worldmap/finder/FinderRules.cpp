/*
 * Files found tiles under the five resource tabs and compares a tile with the player's own
 * marches. splitByKind asks kindTab for the tab of each resource a block holds.
 */
#include "app/views/worldmap/finder/FinderRules.h"

#include "app/Mgr.h"
#include "app/config/ltable/WorldMapLT.h"
#include "app/constant/objectCate.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"

namespace varo::finder {

std::optional<size_t> kindTab(int64_t resourceID) {
    if (resourceID == objectCateID::GOLD) return 0;
    for (size_t i = 0; i < kKinds.size(); ++i)
        if (kKinds[i] == resourceID) return i;
    return std::nullopt;
}

std::array<std::vector<BlockRow>, 5> splitByKind(const std::vector<BlockRow>& found) {
    std::array<std::vector<BlockRow>, 5> kinds;
    for (const BlockRow& row : found) {
        const auto total = WorldMapLT::GetTotalResource(row.blockID);
        if (!total) continue;
        // A block that holds several listed resources goes under the tab of each: with 357 and 358
        // the same row is copied into tabs 0 and 1.
        for (const auto& [resource, amount] : *total)
            if (auto tab = kindTab(resource)) kinds[*tab].push_back(row);
    }
    return kinds;
}

bool ownMarchHeadsFor(const MapPoint& tile) {
    const int64_t self = mgr<PlayerMgr>().GetPlayerid();
    for (const MarchEntry& march : mgr<WorldMapMgr>().GetArmyList())
        if (march.armyInfo.playerID == self && march.target.x == tile.x && march.target.y == tile.y) return true;
    return false;
}

}  // namespace varo::finder
