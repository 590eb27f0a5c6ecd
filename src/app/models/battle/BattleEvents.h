#pragma once
// The view events of the battle view on the bus (gViewEvent).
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
// The next record of a battle of several records begins.
struct StartNewBattle {
    static constexpr std::string_view name = ViewEventEnum::event_start_new_battle;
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
// The battle ends: first the ground goes, then the side layers.
struct BattleUpdateMapMoveToStop {
    static constexpr std::string_view name = ViewEventEnum::event_battle_update_map_move_to_stop;
};
struct BattleEndCleanup {
    static constexpr std::string_view name = ViewEventEnum::event_battle_end_cleanup;
};
// An achievement finished while the battle view runs; shown after it.
struct AchievementBack {
    static constexpr std::string_view name = ViewEventEnum::event_achievement_back;
    int64_t id = 0;
};

}  // namespace varo::ViewEvents
