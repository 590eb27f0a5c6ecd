#pragma once
// The constants of the battle view: the pace of the blocks, the sounds of
// each troop type, the places of group layers, cells and models, the model
// scales and the per-model tuning of vehicles. The values that depend on
// the screen come from the screen size when the table is first read.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/engine/Geometry.h"

namespace varo::BattleDefine {

inline constexpr double ActionDelay = 0.8;
inline constexpr double AttackDelay = 0.4;
inline constexpr double AnimationFrameRate = 0.02;

struct Cell {
    plat::Vec2 apos;
    plat::Vec2 pos;
    int order = 0;
};
struct Rut {
    float x = 0, y = 0, scale = 1;
};
struct TankTuning {
    std::optional<plat::Vec2> shadowAtk, shadowDef;
    std::optional<Rut> rutAtk, rutDef;
    std::optional<double> recoilDelay;
};
struct Sound {
    std::string attack, dead, move, beAttacked;
};

struct Tables {
    float W = 640, H = 960;
    double modelScale = 0.65, modelScale_270 = 0.55;
    std::map<int, Cell> pos_atk, pos_def, pos_chengfang;
    std::map<int, double> BlockActionDelay_Atk, BlockActionDelay_Def;
    std::map<int, plat::Vec2> TankAttackRecoil_Atk, TankAttackRecoil_Def;
    plat::Vec2 pos_atk_layer[2], pos_def_layer[2];
    plat::Vec2 MyBattleBlockPosition[3], EnemyBattleBlockPosition[3];
    std::map<int64_t, TankTuning> tanks;  // by model id (the recoil by troop id)
    std::map<std::string, std::string> NeedChangeModelIDTable;
    std::map<int64_t, Sound> BattleSound;  // by troop type, and by troop id for some city defences
};

// The tables, made from the screen size at the first call.
const Tables& tables();
// The sound of a troop type, or of a city-defence troop id with a row of its own.
const Sound& soundOf(int64_t typeOrTroopID);

}  // namespace varo::BattleDefine
