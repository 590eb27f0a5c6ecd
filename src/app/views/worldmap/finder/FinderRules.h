#pragma once
// What the finder decides without widgets: the search kinds, the resource
// kind tabs a found tile is listed under (a gold tile under food) and the
// rows whose attack an own march already heads for.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/command/MapBlockRow.h"

namespace varo::finder {

inline constexpr int64_t kMonsterType = 1000, kResourceType = 2000;
inline constexpr double kFillStep = 0.03;
// The kind tabs in order: food, wood, stone, ore, silver.
inline constexpr std::array<int64_t, 5> kKinds = {357, 358, 359, 360, 341};

// The kind tab of a resource id (gold goes with food); none for others.
std::optional<size_t> kindTab(int64_t resourceID);
// The found tiles split by the kind tabs, in the found order; a block the
// tables lack is in none.
std::array<std::vector<BlockRow>, 5> splitByKind(const std::vector<BlockRow>& found);
// True when one of the player's own marches heads for the tile.
bool ownMarchHeadsFor(const MapPoint& tile);

}  // namespace varo::finder
