#pragma once
// The troop table of an army seen on the map (a fortress's garrison, a
// scouted throne-war army): one row per troop kind with its name, count
// and level, under the title "title_troop_detail".
#include <cstdint>
#include <utility>
#include <vector>

namespace varo::troopdetail {

// Opens the form over the running scene. The map's army lists carry no
// level of their own: each troop stands at 1.
void openForm(const std::vector<std::pair<int64_t, int64_t>>& troops);

}  // namespace varo::troopdetail
