#pragma once
// The view events that the battle view's parts send one another on the bus
// (gViewEvent); what the battle model tells them is FightMgr's own.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/constant/ViewEventEnum.h"

namespace varo::ViewEvents {

// A unit model loaded its sheet (`resName`: model id and direction suffix).
struct BattleAddTpResource {
    static constexpr std::string_view name = ViewEventEnum::event_battle_add_tp_resource;
    std::string resName;
};
// A side loses `bloodNum` troops; -1 empties its panel.
struct BattleUpdateHpAtk {
    static constexpr std::string_view name = ViewEventEnum::event_battle_update_hp_atk;
    int64_t bloodNum = 0;
};
struct BattleUpdateHpDef {
    static constexpr std::string_view name = ViewEventEnum::event_battle_update_hp_def;
    int64_t bloodNum = 0;
};
// A tank block took a loss: the screen shakes.
struct BattleShake {
    static constexpr std::string_view name = ViewEventEnum::event_battle_shake;
};
// Aircraft reached the end of their fly-out: a bombing run over the other half.
struct BattleFeijiAttackFormAtk {
    static constexpr std::string_view name = ViewEventEnum::event_battle_feijiAttack_form_Atk;
};
struct BattleFeijiAttackFormDef {
    static constexpr std::string_view name = ViewEventEnum::event_battle_feijiAttack_form_Def;
};

}  // namespace varo::ViewEvents
