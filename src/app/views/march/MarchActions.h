#pragma once
// What the army list and the marching-army pop-up do to a march: recall it
// (through the one recall rule, with the town portal where it is needed)
// and open the speed-up items for it.
#include <functional>

#include "app/command/MapBlockRow.h"

namespace varo::marchactions {

// Sends the recall when the march may come home without the portal or the
// bag holds one; otherwise opens the portal's item window, whose button
// buys one when none is held and recalls when one is (the purchase alone
// recalls nothing). `sent` runs once the recall went out. False when the
// march cannot be recalled at all.
bool recall(const MarchEntry& march, std::function<void()> sent);

// The march record becomes a march queue and the speed-up items open for it.
// With `popToRoot` the stack is emptied first (the map's pop-up).
void speedUp(const MarchEntry& march, bool popToRoot);

}  // namespace varo::marchactions
