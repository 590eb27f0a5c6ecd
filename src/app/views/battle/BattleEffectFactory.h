#pragma once
// The one-shot armature effects of the battle view. Each is made on the
// caller's parent, plays one named movement and removes itself when that
// movement completes; a parent that is gone shows nothing.
#include <string>

#include "platform/engine/Geometry.h"
#include "platform/engine/Node.h"

namespace varo::BattleEffectFactory {

void createBattleBeginEffect(plat::Node* parent);
// The bombing run: the silhouettes of the step's attacking aircraft on its bones.
void createHongzhajiEffect(plat::Node* parent, plat::Vec2 offset, const std::string& direction);
void createFeijiDeadEffect(plat::Node* parent, float scale, int64_t side);
void createTankCheZheEffect(plat::Node* parent, plat::Vec2 position, const std::string& direction, float scale,
                            plat::Vec2 anchor);
void createTaiTanZouLuEffect(plat::Node* parent);
void createTankMoveEffect(plat::Node* parent, const std::string& direction);
void createTankBattleEffect(plat::Node* parent, float scale);
void createCommonTroopAttackEffect(plat::Node* parent, int z, const std::string& armature,
                                   const std::string& animation = "Animation1");

// The armature names the factory makes, for the art and the tests.
inline constexpr const char* kArmatures[] = {"VS",       "hongzhaji_up",     "hongzhaji_down",   "feijisiwangbaozha",
                                             "Fxchezhe", "tankepiguyanchen", "houzuoliyancheng", "taitanzoulu"};

}  // namespace varo::BattleEffectFactory
