#pragma once
// The troop table of an army seen on the map (a fortress's garrison, a
// scouted throne-war army): one row per troop kind with its name, count
// and level, under the title "title_troop_detail".
#include "app/command/MapBlockRow.h"

namespace varo::troopdetail {

// Opens the form over the running scene, one row per entry in list order.
void openForm(const TroopList& troops);

}  // namespace varo::troopdetail
