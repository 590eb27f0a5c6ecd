#pragma once
// The VIP rules: whether VIP is active (its activation buff has time left),
// the free speed-up of a building's queue, which tasks complete by
// themselves and what the VIP level adds to a property. No state: every
// answer reads the player's goods, the buffs and the VIP tables afresh. It
// stands beside the buff manager, whose bonus total asks it.
#include <cstdint>
#include <memory>

#include "app/command/TimeInfo.h"

namespace varo::VipLogic {

// The activation buff's time record; null when no activation buff is held.
std::shared_ptr<TimeInfo> GetActiveTime();
bool IsVipActive();
// Seconds of a building queue finished for free: the value of the VIP level
// while active, of level 0 otherwise; 0 when the table lacks the level.
int64_t GetBuildingSpeedUpTime();
// Only a value of exactly 1 at the level, and only while active.
bool IsCanAutoCompleteTask(int64_t vipCate);
// The VIP table's count of the privilege at the player's VIP level, active
// or not; 0 when the table lacks the level.
double GetVipCount(int64_t vipCate);
// The level's benefit for the property while active; 0 otherwise.
double GetVipAddition(int64_t propertyID);

}  // namespace varo::VipLogic
