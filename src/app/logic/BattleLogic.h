#pragma once
// The rules over the troops a march or the bunker can take from the current
// city. Nothing here changes a model or sends anything.
#include "app/command/CityCmd.h"

namespace varo::BattleLogic {

// One {troop id, idle count} per troop kind (not traps) with idle units, in
// ascending troop id; locked kinds only when `withLocked` is set.
CityCmd::AmountList GetCutCityIdleTroop(bool withLocked = false);

}  // namespace varo::BattleLogic
