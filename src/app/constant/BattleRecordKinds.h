#pragma once
// The kinds of a battle record (sides, entry kinds, action kinds), with the
// numbers the test server shares; the classes of action kinds the replay
// tells apart.
#include <cstdint>

#include "shared/BattleRecordEnums.h"

namespace varo {

namespace ArmyCate = battlerecord::ArmyCate;
namespace Battle_Rule = battlerecord::Battle_Rule;
namespace ActionCate = battlerecord::ActionCate;

namespace BattleActionClass {
inline constexpr bool isAttack(int64_t k) {
    return k == ActionCate::A_Border || k == ActionCate::A_Ranged || k == ActionCate::A_Siege ||
           k == ActionCate::A_HitBack;
}
inline constexpr bool isLoss(int64_t k) { return k == ActionCate::A_Loss || k == ActionCate::A_LossBeAttack; }
inline constexpr bool isDeath(int64_t k) { return k == ActionCate::A_PersonDie || k == ActionCate::A_DieBeAttack; }
inline constexpr bool isMove(int64_t k) { return k == ActionCate::A_Move || k == ActionCate::A_PressingMove; }
// The kinds that strike, by their numbers, whichever attack name each has.
inline constexpr bool isStriking(int64_t k) { return k == 304 || k == 305 || k == 306 || k == 5; }
}  // namespace BattleActionClass

}  // namespace varo
